/*
 * Hides a fighter and, for NESSARA, brings her back a second later with a strike on the opponent.
 * PowerNESS calls Cloak and starts NessShow, which calls Uncloak after its wait. Cloak and Uncloak
 * also serve SEVRIN's skill. They share the NessSkill flag: Cloak sets it, but Uncloak leaves both
 * flag and tag alone, so the routine that calls Uncloak must reset them itself.
 */
#include "game/fighters/skills/NessaraSkill.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/MatchClock.h"
#include "game/match/Presentation.h"
#include "game/match/Sound.h"

namespace game {

namespace {

engine::SpriteRenderer* SpriteOf(YourZorlin& self) {
    return self.gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void ShowChild(YourZorlin& self, const char* name, bool shown) {
    if (engine::GameObject* child = self.gameObject().FindChild(name))
        child->SetActive(shown);
}

void SetColliderEnabled(YourZorlin& self, bool enabled) {
    if (auto* collider = self.gameObject().GetComponent<engine::Collider2D>())
        collider->SetEnabled(enabled);
}

}  // namespace

void NessaraSkill::PowerNESS(YourZorlin& self) {
    // A second use while cloaked would start another NessShow and so a second strike.
    if (self.NessSkill)
        return;
    Cloak(self);
    self.StartRoutine(NessShow(&self));
}

void NessaraSkill::Cloak(YourZorlin& self) {
    if (auto* rb = self.body())
        rb->SetDrag(kCloakDrag);
    SetColliderEnabled(self, false);
    // The target keeps the sprite's own red, green and blue and drops just the alpha, so the fade
    // does not shift the hue. White stands in when there is no sprite.
    engine::Color clear = engine::Color::White();
    if (const engine::SpriteRenderer* sprite = SpriteOf(self))
        clear = sprite->color;
    clear.a = 0.0f;
    self.SetCloakColor(clear);
    self.NessSkill = true;
    if (self.YouIndicator)
        self.YouIndicator->SetActive(false);
    ShowChild(self, "AURA", false);
    ShowChild(self, "MAGIC_LOOP", false);
}

void NessaraSkill::CloakStep(YourZorlin& self, float step) {
    // Each step covers a share of what is left: with a step of 0.02 s the share is 0.1, so alpha
    // goes 1, 0.9, 0.81. The clamp keeps a step longer than 0.2 s from overshooting the target.
    if (engine::SpriteRenderer* sprite = SpriteOf(self))
        sprite->color = engine::Color::Lerp(sprite->color, self.cloakColor(),
                                            std::clamp(kFadeRate * step, 0.0f, 1.0f));
    self.gameObject().tag = Tags::Invincible;
}

void NessaraSkill::Uncloak(YourZorlin& self) {
    SetColliderEnabled(self, true);
    ShowChild(self, "AURA", true);
}

engine::Routine NessaraSkill::NessShow(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(kHiddenTime);
    if (!self)
        co_return;
    engine::Transform& t = self->transform();
    engine::Rigidbody2D* rb = self->body();
    self->acceleration = 2.0f;
    // Upright from here on, so t.up() below points straight up for both the throw and her own hop.
    t.SetRotation(0.0f);
    if (rb) {
        rb->SetDrag(kShowDrag);
        // With this mass a contact hardly moves her. The last part of the routine sets it back
        // half a second later.
        rb->SetMass(kShowMass);
    }
    Uncloak(*self);
    self->SpecialKillTimer = 1.5f;
    self->SetSpecialUseTimer(1.0f);
    sound::PlaySFX("SFX_TING");

    YourZorlin* opponent = self->otherZorlin.get();
    if (!opponent || opponent->gameObject().CompareTag(Tags::Dead)) {
        // With nobody to strike she reappears at the camera's centre and keeps her own z.
        const engine::Vec2 cam = present::CameraPosition(self->cameraMain.get());
        t.SetPosition(engine::Vec3{cam.x, cam.y, t.position().z});
    } else {
        MatchClock::SetTimeScale(0.2);
        sound::PlaySFX("SFX_MEDIUMHIT");
        // Placed before the move, so this effect shows where she was hiding and not where she
        // strikes.
        engine::Instantiate("Particles/hitheavy", t.position(), t.rotation());
        t.SetPosition(opponent->transform().position());
        if (auto* theirs = opponent->body())
            theirs->SetVelocity(t.up() * kStrikeSpeed);
        opponent->StunnedRoutine(kStrikeStun);
        opponent->HPCurrent -= kStrikeDamage;
    }

    // CloakStep writes the Invincible tag while NessSkill is set. Tag and flag are therefore reset
    // with no wait between them, or a physics step could put the old tag back.
    self->gameObject().tag = Tags::Player;
    if (rb)
        rb->SetVelocity(t.up() * 5.0f);
    self->NessSkill = false;

    co_await engine::Wait(0.5);
    if (!self)
        co_return;
    if (auto* body = self->body())
        body->SetMass(SkillSteps::kNormalMass);
    self->BeInvincible(0, 0.5f, false);
}

}  // namespace game
