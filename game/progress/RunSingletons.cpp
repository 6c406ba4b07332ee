#include "game/progress/RunSingletons.h"

#include "engine/core/Engine.h"
#include "game/frontend/ScreenshotKey.h"
#include "game/progress/ListExtensions.h"
#include "game/progress/SaveController.h"

namespace game {

void CreateRunSingletons(engine::Engine& engine, uint64_t seed) {
    // A stream of its own, apart from the match generator's.
    ListExtensions::rng.Seed(seed ^ 0x9E3779B97F4A7C15ull);
    engine::GameObject* saver = engine.CreateObject("SaveController");
    saver->AddComponent<SaveController>();
    engine.CreateObject("ScreenshotKey")->AddComponent<ScreenshotKey>();
}

}  // namespace game
