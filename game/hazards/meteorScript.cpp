/*
 * Sends the meteor left at a set speed, spins it, and stuns fighters it hits. The hit takes no
 * health here and does not remove the meteor, so it can stun again.
 */
#include "game/hazards/meteorScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/Sound.h"

namespace game {

void meteorScript::Awake() {
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>())
        rb->SetVelocity({-kSpeed, 0.0f});
}

void meteorScript::FixedUpdate() {
    // Scaled by the step's time, so the spin rate does not depend on the step length.
    transform().Rotate(kSpin * static_cast<float>(engine::Time::deltaTime()));
}

void meteorScript::OnCollisionEnter(const engine::Collision2D& collision) {
    engine::GameObject* it = collision.gameObject.get();
    // Only the Player tag passes, so a fighter tagged Invincible is not stunned.
    if (!it || !it->CompareTag(Tags::Player))
        return;
    if (YourZorlin* victim = it->GetComponent<YourZorlin>())
        victim->StunnedRoutine(kStun);
    engine::Instantiate("Particles/hitheavy", transform().position(), transform().rotation());
    sound::PlaySFX("SFX_MEDIUMHIT");
}

}  // namespace game
