/*
 * Holds the fighter in place with a widened collider, no gravity and huge drag for kStanceTime.
 * PowerORREK sets this up and OrrekStop ends it through OrrekCancel, which may also be called
 * earlier. The orrekSkill flag tells whether the collider is at stance size, so flag and radius
 * must change in the right order.
 */
#include "game/fighters/skills/OrrekSkill.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Presentation.h"

namespace game {

float OrrekSkill::NormalRadius(const YourZorlin& self) {
    // Sized from the fighter's own body, as ZEPH's burst is: while a stance runs the body is
    // the stance's size.
    const float current = SkillSteps::ColliderRadius(self);
    // A running stance of 0.26 gives 0.26 / 3.25 = 0.08, so starting again during a stance does
    // not widen the body twice.
    return self.orrekSkill() ? current / kStanceScale : current;
}

void OrrekSkill::PowerORREK(YourZorlin& self) {
    // Read before the flag is set; afterwards a normal body of 0.08 would be divided down to about
    // 0.025.
    const float normalRadius = NormalRadius(self);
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

    self.StartRoutine(OrrekStop(&self));
}

engine::Routine OrrekSkill::OrrekStop(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(kStanceTime);
    if (self)
        OrrekCancel(*self);
}

void OrrekSkill::OrrekCancel(YourZorlin& self) {
    if (!self.orrekSkill())
        return;
    // This must come before the flag is cleared, because NormalRadius divides only while it is
    // set. The other way round the body would stay at stance size.
    SkillSteps::SetColliderRadius(self, NormalRadius(self));
    self.SetOrrekSkill(false);
    self.gameObject().tag = Tags::Player;
    if (auto* rb = self.body()) {
        rb->SetDrag(0.0f);
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    }
    present::RemoveGlow(&self.gameObject());
    self.SetSteady(false);
}

}  // namespace game
