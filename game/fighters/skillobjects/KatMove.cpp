/*
 * Limits the companion's life and handles fighters entering its trigger. A hit stuns and stops the
 * victim, attaches a short fire effect and takes health directly.
 */
#include "game/fighters/skillobjects/KatMove.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioKeys.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/frontend/HitFeel.h"
#include "game/match/Sound.h"

namespace game {

namespace {
constexpr double kLife = 5.0;
constexpr float kStun = 0.75f;
constexpr double kFireLife = 1.3;
constexpr int kDamage = 4;
}  // namespace

void KatMove::Awake() {
    engine::Destroy(&gameObject(), kLife);
}

void KatMove::OnTriggerEnter(engine::Collider2D& other) {
    engine::GameObject& it = other.gameObject();
    // Other objects are ignored; both tags are listed because a fighter's tag may be either one.
    if (it.tag != Tags::Player && it.tag != Tags::Invincible)
        return;
    YourZorlin* victim = it.GetComponentInParent<YourZorlin>();
    if (!victim)
        return;
    sound::PlaySFX(SFXS::EXPLOSION);
    HitFeel::Impact(0.7f);
    victim->StunnedRoutine(kStun);
    if (engine::Rigidbody2D* rb = victim->body())
        rb->SetVelocity({0.0f, 0.0f});
    engine::GameObject& fighter = victim->gameObject();
    SkillSteps::Spawn("Particles/Fire", fighter.transform().position(), 0.0f, &fighter, kFireLife);
    // The timer goes to the victim's opponent, not to the victim, and is set before the health is
    // taken.
    if (YourZorlin* opponent = victim->otherZorlin.get())
        opponent->SpecialKillTimer = 1.0f;
    victim->HPCurrent -= kDamage;
}

}  // namespace game
