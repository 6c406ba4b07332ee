/*
 * Steers a physics body towards Target each frame and damages fighters tagged Player that enter
 * its trigger. Awake caches the body that Update drives; without one the stick does not steer. A
 * hit does not remove the stick, so it can strike again on a later entry.
 */
#include "game/fighters/skillobjects/LaserStickMove.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/AudioKeys.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/Sound.h"

namespace game {

namespace {
constexpr float kStun = 0.5f;
constexpr float kKillTimer = 0.5f;
constexpr int kDamage = 5;
}  // namespace

void LaserStickMove::Awake() {
    rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void LaserStickMove::Update() {
    engine::Rigidbody2D* body = rb.get();
    if (!body)
        return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const engine::Vec2 up = transform().up();
    // The velocity is replaced each frame, not added to: a 0.02 s frame gives 1234 * 0.02, about
    // 24.7 units per second.
    body->SetVelocity(up * (movespeed * dt));
    // A target that has gone leaves the stick flying straight on.
    if (engine::GameObject* target = Target.get()) {
        const engine::Vec2 toTarget =
            (target->transform().position().xy() - transform().position().xy()).Normalized();
        // Sine of the angle between the heading and the target direction. Heading up (0, 1) with
        // the target at the right (1, 0) gives 1, and the minus sign below makes that a clockwise
        // turn. It is 0 when aligned.
        const float crossZ = toTarget.x * up.y - toTarget.y * up.x;
        body->SetAngularVelocity(-crossZ * rotatespeed * dt);
    }
}

void LaserStickMove::OnTriggerEnter(engine::Collider2D& other) {
    engine::GameObject& it = other.gameObject();
    if (it.tag != Tags::Player)
        return;
    YourZorlin* victim = it.GetComponentInParent<YourZorlin>();
    if (!victim)
        return;
    sound::PlaySFX(SFXS::SLASH);
    victim->StunnedRoutine(kStun);
    if (engine::Rigidbody2D* body = victim->body())
        body->SetVelocity({0.0f, 0.0f});
    victim->HPCurrent -= kDamage;
    if (YourZorlin* opponent = victim->otherZorlin.get()) {
        opponent->SpecialKillTimer = kKillTimer;
        opponent->ComboAddShow();
    }
}

}  // namespace game
