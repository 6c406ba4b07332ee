#include "game/fighters/skills/ZephSkill.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"

namespace game {

void ZephSkill::PowerZEPH(YourZorlin& self) {
    self.ZephSkill = true;

    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Particles/CircleWavePink", t.position(), t.rotation(), nullptr, 1.0);
    SkillSteps::Spawn("Effects/shogyo", t.position(), t.rotation(), &self.gameObject(), 3.0);

    SkillSteps::SetColliderRadius(self, kRadius);
    if (auto* rb = self.body()) {
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetGravityScale(0.0f);
        rb->SetMass(kMass);
    }
    self.SetSteady(true);

    self.BeInvincible(0, kDuration, true);
    self.StunnedRoutine(kDuration);

    self.StartRoutine(ZephReset(&self));
}

engine::Routine ZephSkill::ZephReset(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(kDuration);
    if (!self)
        co_return;
    self->gameObject().tag = Tags::Player;
    self->ZephSkill = false;
    self->SetSteady(false);
    SkillSteps::SetColliderRadius(*self, SkillSteps::kNormalRadius);
    if (auto* rb = self->body()) {
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
        rb->SetMass(SkillSteps::kNormalMass);
    }
}

}  // namespace game
