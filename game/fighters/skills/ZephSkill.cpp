#include "game/fighters/skills/ZephSkill.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"

namespace game {

void ZephSkill::PowerZEPH(YourZorlin& self) {
    // The fighter's own size comes from its scene, so the burst is sized from it and the end
    // step returns to it. A second burst within the first keeps the size from before both.
    const float current = SkillSteps::ColliderRadius(self);
    const float normalRadius = self.ZephSkill ? current / kBurstScale : current;

    self.ZephSkill = true;

    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Particles/CircleWavePink", t.position(), t.rotation(), nullptr, 1.0);
    SkillSteps::Spawn("Effects/shogyo", t.position(), t.rotation(), &self.gameObject(), 3.0);

    SkillSteps::SetColliderRadius(self, normalRadius * kBurstScale);
    if (auto* rb = self.body()) {
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetGravityScale(0.0f);
        rb->SetMass(kMass);
    }
    self.SetSteady(true);

    self.BeInvincible(0, kDuration, true);
    self.StunnedRoutine(kDuration);

    self.StartRoutine(ZephReset(&self, normalRadius));
}

engine::Routine ZephSkill::ZephReset(engine::Ref<YourZorlin> self, float normalRadius) {
    co_await engine::Wait(kDuration);
    if (!self)
        co_return;
    self->gameObject().tag = Tags::Player;
    self->ZephSkill = false;
    self->SetSteady(false);
    SkillSteps::SetColliderRadius(*self, normalRadius);
    if (auto* rb = self->body()) {
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
        rb->SetMass(SkillSteps::kNormalMass);
    }
}

}  // namespace game
