#include "game/hazards/HoppingCreature.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/SpeedLimit.h"

namespace game {

namespace {
// Heights, relative to the creature, of the hazard probes on each side.
constexpr float kProbeHeights[] = {0.5f, 0.0f, -0.5f, -1.5f};
}  // namespace

engine::Rigidbody2D* HoppingCreature::body() const {
    return gameObject().GetComponent<engine::Rigidbody2D>();
}

void HoppingCreature::Start() {
    const auto& layers = engine::Engine::Current().physics().layers();
    wallMask_ = layers.GetMask({Layers::Wall});
    killerMask_ = layers.GetMask({Layers::Killer});
    StartRoutine(changeBot(this));
}

engine::Routine HoppingCreature::changeBot(engine::Ref<HoppingCreature> self) {
    while (self) {
        co_await engine::Wait(kSizeCycle);
        if (!self)
            co_return;
        self->botSize = engine::Random::Global().Float(kMinBotSize, kMaxBotSize);
    }
}

void HoppingCreature::Update() {
    if (stunnedDuration > 0.0f) {
        canMove = false;
        stunnedDuration -= static_cast<float>(engine::Time::deltaTime());
    } else {
        canMove = true;
    }
}

void HoppingCreature::FixedUpdate() {
    if (engine::Rigidbody2D* rb = body())
        LimitSpeed(*rb, kSpeedLimit);

    // The probes only read the world, so they are cast in the order that decides the hop and
    // stop as soon as the outcome is known: a stun or a low ceiling holds the creature, a near
    // floor makes the side a coin toss whatever the hazards, and a hazard on the left wins over
    // one on the right.
    if (!canMove)
        return;
    auto& physics = engine::Engine::Current().physics();
    const uint32_t walls = wallMask_;
    const engine::Vec2 at = transform().position().xy();
    if (physics.RaycastAny(at, {0.0f, 1.0f}, kCeilingProbe, walls))
        return;
    if (physics.RaycastAny(at, {0.0f, -1.0f}, botSize, walls)) {
        if (engine::Random::Global().Int(0, 1) == 0)
            TwoLeft();
        else
            TwoRight();
        return;
    }
    const uint32_t killers = killerMask_;
    auto anyHazard = [&](float dx) {
        for (float dy : kProbeHeights)
            if (physics.RaycastAny({at.x, at.y + dy}, {dx, 0.0f}, kHazardProbe, killers))
                return true;
        return false;
    };
    if (anyHazard(-1.0f))
        TwoRight();
    else if (anyHazard(1.0f))
        TwoLeft();
}

void HoppingCreature::TwoLeft() {
    Hop(kHopTilt, false);
}

void HoppingCreature::TwoRight() {
    Hop(-kHopTilt, true);
}

void HoppingCreature::Hop(float tilt, bool mirrored) {
    if (gameObject().isDestroyPending())
        return;
    transform().SetRotation(tilt);
    if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true))
        sprite->flipX = mirrored;
    if (engine::Rigidbody2D* rb = body())
        rb->SetVelocity(transform().up() * hopSpeed());
}

}  // namespace game
