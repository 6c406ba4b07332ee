/*
 * Moves the fighter onto the opponent in slowed time, throws the opponent to the right with damage
 * and a stun, and holds both steady. MorelSkillEnd lifts the steadiness from both after
 * kSteadyTime. Without an opponent the fighter stays where it is and just its own half of the
 * steps runs.
 */
#include "game/fighters/skills/MorelSkill.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/MatchClock.h"
#include "game/match/Sound.h"

namespace game {

void MorelSkill::PowerMOREL(YourZorlin& self) {
    engine::Transform& t = self.transform();
    MatchClock::SetTimeScale(kTimeScale);
    // Created before the move, so the smoke marks the place MOREL leaves. The effects spawned
    // further down read the transform again and appear where he arrives.
    engine::Instantiate("Particles/SMOKE", t.position(), t.rotation());

    YourZorlin* opponent = self.otherZorlin.get();
    t.SetRotation(kTilt);
    if (opponent)
        t.SetPosition(opponent->transform().position());
    sound::PlaySFX("SFX_INSTANT");
    sound::PlaySFX("SFX_HEAVYHIT");
    // The ring is the full-gauge one, which never removes itself; it goes with the call.
    SkillSteps::Spawn("Particles/ACTIVATE", t.position(), t.rotation(), nullptr, 1.0);

    if (auto* rb = self.body())
        rb->SetDrag(kSelfDrag);
    if (opponent)
        if (auto* theirs = opponent->body()) {
            // The high drag set next eats up this speed quickly, so the throw is a short, hard
            // shove.
            theirs->SetVelocity({kSendSpeed, 0.0f});
            theirs->SetDrag(kOpponentDrag);
        }

    self.SetSteady(true);
    if (opponent)
        opponent->SetSteady(true);
    self.StartRoutine(MorelSkillEnd(&self));

    self.BeInvincible(0, 1.0f, true);
    if (opponent) {
        opponent->StunnedRoutine(kStun);
        opponent->HPCurrent -= kDamage;
        engine::Transform& o = opponent->transform();
        SkillSteps::Spawn("Effects/AFK", o.position(), o.rotation(), &opponent->gameObject(), 1.0);
    }
    SkillSteps::Spawn("Effects/CALLME", t.position(), t.rotation(), &self.gameObject(), 1.0);
}

engine::Routine MorelSkill::MorelSkillEnd(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(kSteadyTime);
    if (!self)
        co_return;
    self->SetSteady(false);
    // The opponent is looked up again after the wait, since the ref may have emptied meanwhile.
    if (YourZorlin* opponent = self->otherZorlin.get())
        opponent->SetSteady(false);
}

}  // namespace game
