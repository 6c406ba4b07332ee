/*
 * Splits the skill into two steps joined by a routine. PowerTAVRO pins the fighter in place and
 * starts TavroBeam, which waits out the charge, takes aim only then, launches the beam and pushes
 * the fighter back. Gravity switched off in the first step comes back in the second, so a change
 * to one needs a look at the other.
 */
#include "game/fighters/skills/TavroSkill.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skillobjects/bombTimer.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Sound.h"

namespace game {

void TavroSkill::PowerTAVRO(YourZorlin& self) {
    sound::PlaySFX("SFX_POWERUP");
    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Effects/Aura", t.position(), t.rotation(), &self.gameObject(), 2.0);

    if (auto* rb = self.body()) {
        rb->SetDrag(kChargeDrag);
        rb->SetGravityScale(0.0f);
    }
    // Set outright: the charge is exactly this long whatever stun was running.
    self.stunnedDuration = 2.0f;
    self.SetSteady(true);
    self.BeInvincible(0, 2.0f, true);

    self.StartRoutine(TavroBeam(&self));
}

engine::Routine TavroSkill::TavroBeam(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(kChargeTime);
    // The fighter may be gone after the wait, so the reference is tested before anything is read
    // through it.
    if (!self)
        co_return;
    engine::Rigidbody2D* rb = self->body();
    if (rb)
        rb->SetDrag(kChargeDrag);
    sound::PlaySFX("SFX_SHOT");
    self->StartRoutine(SkillSteps::ResetDragRoutine(self, 1.0f));

    const engine::Vec3 at = self->transform().position();
    const YourZorlin* opponent = self->otherZorlin.get();
    // Without an opponent the direction is zero, so the beam gets no speed and the fighter no
    // recoil.
    const engine::Vec2 d = opponent
                               ? SkillSteps::Towards(at.xy(), opponent->transform().position().xy())
                               : engine::Vec2{};

    engine::GameObject* beam = engine::Instantiate(
        "Effects/PewPew", at, self->transform().rotation(), SkillSteps::CameraObject(*self));
    if (beam) {
        if (auto* fuse = beam->GetComponent<bombTimer>())
            fuse->timex = kBeamFuse;
        SkillSteps::IgnoreOwnObject(*self, beam);
        if (auto* beamBody = beam->GetComponent<engine::Rigidbody2D>()) {
            beamBody->SetVelocity(d * kBeamSpeed);
            beamBody->SetMass(kBeamMass);
        }
    }
    // The kick runs opposite to the shot at an eighth of its speed, 5 against 40. It sits outside
    // the beam test, so gravity returns even when no beam was made.
    if (rb) {
        rb->SetVelocity(d * -kRecoil);
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    }
}

}  // namespace game
