#include "game/fighters/skills/OrrekSkill.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Presentation.h"

namespace game {

void OrrekSkill::PowerORREK(YourZorlin& self) {
    // Sized from the fighter's own body, as ZEPH's burst is; a second stance within the first
    // keeps the size from before both.
    const float current = SkillSteps::ColliderRadius(self);
    const float normalRadius = self.orrekSkill() ? current / kStanceScale : current;

    self.SetOrrekSkill(true);
    if (auto* rb = self.body()) {
        rb->SetDrag(kDrag);
        rb->SetGravityScale(0.0f);
    }
    SkillSteps::SetColliderRadius(self, normalRadius * kStanceScale);

    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Effects/BAHU", t.position(), t.rotation(), &self.gameObject(), kStanceTime);

    self.SetSteady(true);
    self.StunnedRoutine(kStanceTime);
    self.BeInvincible(0, kStanceTime, true);

    self.StartRoutine(OrrekStop(&self, normalRadius));
}

engine::Routine OrrekSkill::OrrekStop(engine::Ref<YourZorlin> self, float normalRadius) {
    co_await engine::Wait(kStanceTime);
    if (!self)
        co_return;
    self->SetOrrekSkill(false);
    SkillSteps::SetColliderRadius(*self, normalRadius);
    self->gameObject().tag = Tags::Player;
    if (auto* rb = self->body()) {
        rb->SetDrag(0.0f);
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    }
    present::RemoveGlow(&self->gameObject());
    self->SetSteady(false);
}

}  // namespace game
