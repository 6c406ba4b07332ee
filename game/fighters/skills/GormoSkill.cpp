/*
 * Gives the caster extra weight and the GormoSkill flag for kRageTime, during which he is also
 * invincible; a routine started by the cast then puts the normal state back.
 */
#include "game/fighters/skills/GormoSkill.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"

namespace game {

void GormoSkill::PowerGORMO(YourZorlin& self) {
    self.GormoSkill = true;
    if (auto* rb = self.body()) {
        rb->SetGravityScale(kGravityScale);
        rb->SetMass(kMass);
    }
    self.SetSpecialUseTimer(kRageTime);
    self.BeInvincible(0, kRageTime, false);
    self.StartRoutine(GormoRageDuration(&self, kRageTime));
}

engine::Routine GormoSkill::GormoRageDuration(engine::Ref<YourZorlin> self, float duration) {
    co_await engine::Wait(duration);
    if (!self)
        co_return;
    // Tag, mass and gravity are set to fixed normal values, not to ones saved at the cast, so any
    // other change made to them during the rage is lost here.
    self->gameObject().tag = Tags::Player;
    if (auto* rb = self->body()) {
        rb->SetMass(SkillSteps::kNormalMass);
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    }
    self->GormoSkill = false;
}

}  // namespace game
