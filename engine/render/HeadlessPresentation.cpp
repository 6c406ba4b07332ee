/*
 * Gives an engine the UI and drawing services it lacks; one that is already there is kept, so a
 * second call adds nothing.
 */
#include "engine/render/HeadlessPresentation.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/NullPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void AddHeadlessPresentation(Engine& engine) {
    if (!engine.GetService<UiSystem>())
        engine.AddService(std::make_unique<UiSystem>());
    if (!engine.GetService<RenderSystem>())
        engine.AddService(std::make_unique<RenderSystem>(std::make_unique<NullPainter>()));
}

}  // namespace engine
