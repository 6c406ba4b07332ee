/*
 * One endless routine, begun at start, draws a character, puts its picture on the shared object
 * and hides it again after a wait. It holds its component through a Ref and tests it after that
 * wait, because the component may be gone by then.
 */
#include "game/frontend/ZorlinShow.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/ResourcePaths.h"
#include "game/match/Presentation.h"

namespace game {

void ZorlinShow::Start() {
    StartRoutine(ShowRoutine(this));
}

engine::Routine ZorlinShow::ShowRoutine(engine::Ref<ZorlinShow> self) {
    while (self) {
        engine::Engine& e = engine::Engine::Current();
        const auto zorlin = static_cast<Enums::ZorlinName>(e.random().Int(0, 20));
        const std::string path = ResourcePaths::ZorlinAnimationSetPath(zorlin);
        engine::GameObject* shown = self->zorlinX.get();
        // Values 8-15 name empty slots with no pose: the picture stays hidden for that turn.
        if (shown && e.content().FindTemplate(path)) {
            if (auto* image = shown->GetComponent<engine::Image>())
                present::SetPicture(image, path);
            else
                present::SetPicture(shown, path);
            shown->SetActive(true);
        }
        // The wait also runs when nothing was shown, so an empty slot costs a full turn and the
        // loop cannot spin without pausing.
        co_await engine::Wait(kShowSeconds);
        if (!self)
            co_return;
        if (self->zorlinX)
            self->zorlinX->SetActive(false);
    }
}

}  // namespace game
