/*
 * Turns the fighter into a projectile for a moment and then back. PowerUZ sets the flag, glow and
 * body values and starts UZRageDuration, which waits and hands over to UZCancel. UZCancel is the
 * single place that undoes the charge, so each body value changed at the start needs its
 * counterpart there.
 */
#include "game/fighters/skills/UzSkill.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteGlow.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/frontend/HitFeel.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"

namespace game {

void UzSkill::PowerUZ(YourZorlin& self) {
    self.UZSkill = true;
    sound::PlaySFX("SFX_EXPLOSION");
    HitFeel::Impact(0.7f);

    engine::GameObject& owner = self.gameObject();
    // A glow already present is kept as it is, so repeated use does not stack components.
    if (!owner.GetComponent<engine::SpriteGlow>())
        owner.AddComponent<engine::SpriteGlow>(engine::Color{1.0f, 0.0f, 0.0f, 1.0f});

    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Particles/ACTIVATEBLUE", t.position(), t.rotation(), nullptr, 1.0);

    if (auto* rb = self.body()) {
        // With drag and gravity at zero, nothing wears down the launch speed. The direction is
        // taken once, so the charge does not follow an opponent who moves aside.
        rb->SetDrag(0.0f);
        const YourZorlin* opponent = self.otherZorlin.get();
        const engine::Vec2 d =
            opponent ? SkillSteps::Towards(t.position().xy(), opponent->transform().position().xy())
                     : engine::Vec2{};
        rb->SetVelocity(d * kChargeSpeed);
        rb->SetMass(kMass);
        rb->SetGravityScale(0.0f);
        rb->SetAngularDrag(kAngularDrag);
    }
    t.SetRotation(0.0f);

    self.SetSteady(true);
    self.StunnedRoutine(kRageTime);
    self.BeInvincible(0, 1.5f, false);

    self.StartRoutine(UZRageDuration(&self, kRageTime));
}

engine::Routine UzSkill::UZRageDuration(engine::Ref<YourZorlin> self, float duration) {
    co_await engine::Wait(duration);
    if (self)
        UZCancel(*self);
}

void UzSkill::UZCancel(YourZorlin& self) {
    if (engine::Rigidbody2D* rb = self.body()) {
        rb->SetMass(SkillSteps::kNormalMass);
        rb->SetGravityScale(SkillSteps::kNormalGravityScale);
        rb->SetAngularDrag(SkillSteps::kNormalAngularDrag);
        rb->SetDrag(kEndDrag);
    }
    self.UZSkill = false;
    present::RemoveGlow(&self.gameObject());
    self.SetSteady(false);
    // Both timers are cleared before the call below, so the closing half second of invincibility
    // does not build on what remains of the 1.5 s granted at the start.
    self.stunnedDuration = 0.0f;
    self.invincibilityDuration = 0.0f;
    self.BeInvincible(0, 0.5f, true);
    // Comes after BeInvincible, so the fighter ends up tagged as a player whatever that call did
    // to the tag.
    self.gameObject().tag = Tags::Player;
}

}  // namespace game
