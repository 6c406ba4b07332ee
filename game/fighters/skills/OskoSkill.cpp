#include "game/fighters/skills/OskoSkill.h"

#include "engine/core/Engine.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Sound.h"

namespace game {

void OskoSkill::PowerOSKO(YourZorlin& self) {
    self.StartRoutine(OskoShoot(&self, kCranes));
}

engine::Routine OskoSkill::OskoShoot(engine::Ref<YourZorlin> self, int bala) {
    // Each pass is one crane; the loop stands for the routine starting a fresh copy of itself.
    while (bala > 0) {
        if (!self)
            co_return;
        sound::PlaySFX("SFX_POP");
        const engine::Vec3 at = self->transform().position();
        engine::Instantiate("Particles/Smoke", at, SkillSteps::CameraRotation(*self),
                            SkillSteps::CameraObject(*self));
        SkillSteps::Launch(*self, "Effects/CRANE", at, kCraneSpeed);
        bala -= 1;
        co_await engine::Wait(kCraneGap);
    }
}

}  // namespace game
