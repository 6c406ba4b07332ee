/*
 * Runs the skill as a chain of routines on the fighter: PowerDARK_G holds him for the charge,
 * ToDarkCombo opens the combo, and DarkCombo strikes one blow, waits and starts itself again with
 * one hit fewer. EndCombo closes the chain when the hits run out or the opponent is missing or
 * inactive. The routines test self again after their timed waits, because the fighter may be gone
 * by then.
 */
#include "game/fighters/skills/DarkGSkill.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"

namespace game {

namespace {
constexpr float kChargeDrag = 100.0f;
constexpr double kFirstAuraLife = 1.2;
constexpr double kComboAuraLife = 3.0;
constexpr float kComboInvincibility = 5.0f;
constexpr float kComboSpecialUse = 3.0f;
constexpr float kBlowAcceleration = 2.0f;
constexpr float kBlowStun = 1.0f;
constexpr double kBlowEffectLife = 2.0;
}  // namespace

// hits counts down from 7, so blows 7, 5, 3 and 1 throw sideways and 6, 4 and 2 vertically. With
// DARK_G at x = 3 and the camera at x = 0, blow 7 sends the opponent left at 22. A position
// exactly level with the camera takes the second choice, right or up.
DarkGSkill::Throw DarkGSkill::ThrowOf(int hits, engine::Vec2 self, engine::Vec2 camera) {
    if (hits % 2 != 0)
        return self.x > camera.x ? Throw{{0.0f, 5.0f}, {-22.0f, 0.0f}}
                                 : Throw{{0.0f, 5.0f}, {12.0f, 0.0f}};
    return self.y > camera.y ? Throw{{0.0f, 2.0f}, {0.0f, -15.0f}}
                             : Throw{{0.0f, 5.0f}, {0.0f, 22.0f}};
}

void DarkGSkill::PowerDARK_G(YourZorlin& self) {
    sound::PlaySFX("SFX_POWERUP");
    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Effects/AuraViolet", t.position(), t.rotation(), &self.gameObject(),
                      kFirstAuraLife);
    if (auto* rb = self.body()) {
        rb->SetDrag(kChargeDrag);
        rb->SetAngularDrag(kChargeDrag);
        rb->SetGravityScale(0.0f);
    }
    self.stunnedDuration = kChargeTime;
    self.SetSteady(true);
    self.BeInvincible(0, kChargeTime, true);
    self.StartRoutine(ToDarkCombo(&self));
}

engine::Routine DarkGSkill::ToDarkCombo(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(kChargeTime);
    if (!self)
        co_return;
    self->stunnedDuration = kChargeTime;
    engine::Transform& t = self->transform();
    SkillSteps::Spawn("Effects/AuraViolet", t.position(), t.rotation(), &self->gameObject(),
                      kComboAuraLife);
    // Seven blows half a second apart take about 3.5 s, so the 5 s cover the whole combo.
    self->BeInvincible(0, kComboInvincibility, true);
    if (self->YouIndicator)
        self->YouIndicator->SetActive(false);
    self->StartRoutine(DarkCombo(self, kBlows));
    self->SetSpecialUseTimer(kComboSpecialUse);
    // Emptied here, after each blow and in EndCombo, so that the combo cannot fill the gauge for
    // the next special.
    self->SpecialCurrent = 0.0f;
}

engine::Routine DarkGSkill::DarkCombo(engine::Ref<YourZorlin> self, int hits) {
    if (!self)
        co_return;
    YourZorlin* opponent = self->otherZorlin.get();
    // The normal end arrives here too: the seventh blow starts a routine with hits at 0.
    if (!opponent || !opponent->gameObject().activeInHierarchy() || hits <= 0) {
        EndCombo(*self);
        co_await engine::NextFrame();
        co_return;
    }

    sound::PlaySFX("SFX_INSTANT");
    self->acceleration = kBlowAcceleration;
    engine::Transform& t = self->transform();
    const engine::Vec3 at = opponent->transform().position();
    self->SetLastHitEffect(
        SkillSteps::Spawn("Particles/hitheavy", at, t.rotation(), nullptr, kBlowEffectLife));
    opponent->StunnedRoutine(kBlowStun);
    self->ComboAddShow();
    // Takes the opponent's x and y but keeps DARK_G's own z.
    t.SetPosition(engine::Vec3{at.x, at.y, t.position().z});
    t.SetRotation(0.0f);
    engine::Rigidbody2D* rb = self->body();
    // Both bodies now share one spot; with so much more mass DARK_G is hardly moved by the
    // contact, and the opponent gives way.
    if (rb)
        rb->SetMass(kBlowMass);

    // Read after the teleport, so the throw is chosen by where DARK_G has landed, not where he
    // came from.
    const Throw blow =
        ThrowOf(hits, t.position().xy(), present::CameraPosition(self->cameraMain.get()));
    if (rb)
        rb->SetVelocity(blow.self);
    // Set rather than added, so the throw has the same speed whatever the opponent was doing.
    if (auto* theirs = opponent->body())
        theirs->SetVelocity(blow.opponent);

    co_await engine::Wait(kBlowGap);
    if (!self)
        co_return;
    if (auto* body = self->body()) {
        // The great mass lasts for one gap only and is set again by the next blow. The gravity
        // taken away by the charge comes back here after the first blow.
        body->SetMass(SkillSteps::kNormalMass);
        body->SetGravityScale(SkillSteps::kNormalGravityScale);
    }
    self->StartRoutine(DarkCombo(self, hits - 1));
    self->SpecialCurrent = 0.0f;
    co_await engine::NextFrame();
}

void DarkGSkill::EndCombo(YourZorlin& self) {
    self.SetSteady(false);
    if (auto* rb = self.body()) {
        rb->SetAngularDrag(SkillSteps::kNormalAngularDrag);
        // When the opponent was already dead at the first blow, nothing else gives the weight
        // and the fall of the charge back.
        rb->SetMass(SkillSteps::kNormalMass);
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
    }
    self.SpecialCurrent = 0.0f;
}

}  // namespace game
