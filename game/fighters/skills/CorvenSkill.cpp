/*
 * Starts and ends the hack. PowerCORVEN pins the caster with drag and no gravity, stuns the
 * opponent and starts a routine that calls CorvenReset after kHackTime; others may call the reset
 * sooner. The caster's CorvenSkill flag marks the hack as running from the cast to the reset.
 */
#include "game/fighters/skills/CorvenSkill.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/MatchClock.h"

namespace game {

void CorvenSkill::PowerCORVEN(YourZorlin& self) {
    // A second cast during the hack would start another reset routine and overwrite the stored
    // effect, so the first effect would no longer be found and destroyed.
    if (self.CorvenSkill)
        return;
    if (auto* rb = self.body()) {
        rb->SetDrag(kDrag);
        rb->SetGravityScale(0.0f);
    }
    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Particles/CircleWaveWhite", t.position(), t.rotation(), nullptr, 1.0);
    self.BeInvincible(0, kHackTime, true);

    YourZorlin* opponent = self.otherZorlin.get();
    if (opponent) {
        engine::Transform& o = opponent->transform();
        self.SetHackedEffect(engine::Instantiate("Effects/hacked", o.position(), o.rotation(),
                                                 &opponent->gameObject()));
    }

    self.CorvenSkill = true;
    if (opponent) {
        opponent->StunnedRoutine(kHackTime);
        opponent->SetSteady(true);
    }
    self.StartRoutine(CorvenResetRoutine(&self));
    MatchClock::SetTimeScale(kTimeScale);
}

engine::Routine CorvenSkill::CorvenResetRoutine(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(kHackTime);
    if (self)
        CorvenReset(*self);
}

void CorvenSkill::CorvenReset(YourZorlin& self) {
    if (auto* rb = self.body()) {
        rb->SetDrag(0.0f);
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    }
    // There is no effect when the cast found no opponent. Clearing the stored one afterwards keeps
    // a repeated reset from destroying it twice.
    if (engine::GameObject* hacked = self.hackedEffect())
        engine::Destroy(hacked);
    self.SetHackedEffect(nullptr);
    self.CorvenSkill = false;
    if (YourZorlin* opponent = self.otherZorlin.get()) {
        opponent->SetSteady(false);
        // Ends the stun as well, which matters when the reset comes before kHackTime is over.
        opponent->stunnedDuration = 0.0f;
    }
}

}  // namespace game
