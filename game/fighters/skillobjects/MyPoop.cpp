/*
 * Keeps the dropping from colliding with its owner, then each frame drifts it right and caps its
 * body's speed.
 */
#include "game/fighters/skillobjects/MyPoop.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/SpeedLimit.h"

namespace game {

namespace {
constexpr float kDriftSpeed = 2.0f;
constexpr float kMaxSpeed = 16.0f;
}  // namespace

void MyPoop::Start() {
    engine::GameObject* owner = myWuffo.get();
    if (!owner)
        return;
    // The pair is ignored only if both objects have a collider.
    auto* mine = gameObject().GetComponent<engine::Collider2D>();
    auto* theirs = owner->GetComponent<engine::Collider2D>();
    if (mine && theirs)
        engine::Engine::Current().physics().IgnoreCollision(mine, theirs);
}

void MyPoop::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // The drift moves the transform directly, so it comes on top of the body's velocity and the
    // cap below does not count it.
    transform().Translate({kDriftSpeed * dt, 0.0f});
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>())
        LimitSpeed(*rb, kMaxSpeed);
}

}  // namespace game
