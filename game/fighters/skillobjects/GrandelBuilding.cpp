/*
 * Runs the building through timed phases and hurts fighters that touch it. The Sequence routine
 * only sets flags, speed and tilt; FixedUpdate turns speed and tilt into movement of the parent,
 * and Crush picks the damage from the flags. Between the rise and the fall, touching does no
 * damage.
 */
#include "game/fighters/skillobjects/GrandelBuilding.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"

namespace game {

namespace {
constexpr double kRiseTime = 0.25;
constexpr double kPauseTime = 0.75;
constexpr double kSlideTime = 2.5;
constexpr float kSlideSpeed = 2.0f;
constexpr float kFirstTilt = -0.1f;
constexpr float kTiltRate = 50.0f;  // degrees per second, per second
constexpr float kCrushStun = 1.0f;
constexpr int kCrushDamage = 2;
constexpr int kFallDamage = 1;
}  // namespace

void GrandelBuilding::Awake() {
    StartRoutine(Sequence(this));
}

engine::Routine GrandelBuilding::Sequence(engine::Ref<GrandelBuilding> self) {
    self->risingUp = true;
    // The object can be destroyed during a wait, so self is tested again after each one before it
    // is used.
    co_await engine::Wait(kRiseTime);
    if (!self)
        co_return;
    self->risingUp = false;
    co_await engine::Wait(kPauseTime);
    if (!self)
        co_return;
    self->speed = kSlideSpeed;
    co_await engine::Wait(kSlideTime);
    if (!self)
        co_return;
    // The first tilt must not be zero, because FixedUpdate leaves the rotation alone while rotate
    // is 0.
    self->rotate = kFirstTilt;
    self->fallingDown = true;
}

void GrandelBuilding::FixedUpdate() {
    engine::GameObject* building = gameObject().parent();
    if (!building)
        return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    building->transform().Translate({speed * dt, 0.0f});
    // Speed drops by 1 per second, so a slide that starts at 2 stops after about 2 s and 2 units,
    // half a second before the tilt begins.
    if (speed > 0.0f)
        speed -= dt;
    if (rotate != 0.0f) {
        building->transform().SetRotation(rotate);
        rotate -= kTiltRate * dt;
    }
}

void GrandelBuilding::OnCollisionEnter(const engine::Collision2D& collision) {
    if (!collision.gameObject)
        return;
    // The shove happens only when a touch begins, at twice the current slide speed: 4 at the start
    // of the slide, less later.
    if (collision.tag() != Tags::Wall && speed > 0.0f && collision.rigidbody)
        collision.rigidbody->SetVelocity({2.0f * speed, 0.0f});
    // The step in which the touch begins is a step of contact too.
    Crush(collision);
}

void GrandelBuilding::OnCollisionStay(const engine::Collision2D& collision) {
    Crush(collision);
}

void GrandelBuilding::Crush(const engine::Collision2D& collision) {
    if (!collision.gameObject || collision.tag() != Tags::Player)
        return;
    YourZorlin* victim = collision.gameObject->GetComponentInParent<YourZorlin>();
    if (!victim)
        return;
    YourZorlin* opponent = victim->otherZorlin.get();
    if (risingUp) {
        // Applies on every contact step, so damage grows with the time spent touching, while
        // repeated 1 s stuns do not add up.
        victim->HPCurrent -= kCrushDamage;
        victim->StunnedRoutine(kCrushStun);
        if (opponent)
            opponent->ComboAddShow();
    }
    if (fallingDown) {
        victim->HPCurrent -= kFallDamage;
        if (opponent)
            opponent->ComboAddShow();
    }
}

}  // namespace game
