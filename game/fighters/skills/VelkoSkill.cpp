#include "game/fighters/skills/VelkoSkill.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Sound.h"

namespace game {

void VelkoSkill::PowerVELKO(YourZorlin& self) {
    engine::Transform& t = self.transform();
    const engine::Vec3 at = t.position();
    engine::GameObject* bear = SkillSteps::Spawn(
        "Effects/VelBear", {at.x - 0.5f, at.y + 0.5f, at.z}, t.rotation(), &self.gameObject());
    self.StartRoutine(VelkoShoot(&self, kVolleys, bear));
}

engine::GameObject* VelkoSkill::Shoot(YourZorlin& self, engine::Vec3 at, float speed) {
    return SkillSteps::Launch(self, "Effects/Pew", at, speed);
}

engine::Routine VelkoSkill::VelkoShoot(engine::Ref<YourZorlin> self, int bala,
                                       engine::Ref<engine::GameObject> bear) {
    // Each pass is one volley; the loop stands for the routine starting a fresh copy of itself.
    for (; bala > 0; --bala) {
        if (!self)
            co_return;
        sound::PlaySFX("SFX_GUNFIRE");
        const engine::Vec3 at = self->transform().position();
        engine::Instantiate("Particles/hit", at, SkillSteps::CameraRotation(*self),
                            SkillSteps::CameraObject(*self));
        engine::Ref<engine::GameObject> shot = Shoot(*self, at, kShotSpeed);

        co_await engine::Wait(kBearDelay);
        if (!self)
            co_return;
        // A shot already gone gets no partner shot; neither does a partner already gone.
        if (shot && bear)
            Shoot(*self, bear->transform().position(), kBearShotSpeed);

        co_await engine::Wait(kVolleyGap);
    }
}

}  // namespace game
