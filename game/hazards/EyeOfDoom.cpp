/*
 * One timed routine, started on waking, plays the whole opening: 1.5 + 0.3 + 0.3 + 0.4 = 2.5 s up
 * to the lasers.
 */
#include "game/hazards/EyeOfDoom.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"

namespace game {

void EyeOfDoom::Awake() {
    sound::PlayVOX("VOX_THE_EYE");
    StartRoutine(ready(this));
}

engine::Routine EyeOfDoom::ready(engine::Ref<EyeOfDoom> self) {
    co_await engine::Wait(1.5);
    if (!self)
        co_return;
    // Both bounds can be drawn, so 0 to 2 must match the three entries of kLooks.
    present::SetTrigger(&self->gameObject(), kLooks[engine::Engine::Current().random().Int(0, 2)]);
    sound::PlaySFX("SFX_JUMP");
    co_await engine::Wait(0.3);
    sound::PlaySFX("SFX_JUMP");
    co_await engine::Wait(0.3);
    sound::PlaySFX("SFX_JUMP");
    co_await engine::Wait(0.4);
    // Tested again because the eye may have gone during the beeps, which do not touch it.
    if (!self)
        co_return;
    if (engine::GameObject* lasers = self->gameObject().FindChild(kLasers))
        lasers->SetActive(true);
    sound::PlaySFX("SFX_MECHA");
}

}  // namespace game
