#include "game/hazards/TardigoodStuff.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ResourcePaths.h"

namespace game {

void TardigoodStuff::Start() {
    StartRoutine(uhh(this));
    StartRoutine(ahh(this));
}

engine::Routine TardigoodStuff::uhh(engine::Ref<TardigoodStuff> self) {
    while (self) {
        co_await engine::Wait(kFlipCycle);
        if (!self)
            co_return;
        self->uh = !self->uh;
    }
}

engine::Routine TardigoodStuff::ahh(engine::Ref<TardigoodStuff> self) {
    co_await engine::Wait(kLife);
    if (!self)
        co_return;
    const auto& t = self->transform();
    if (engine::GameObject* splat =
            engine::Instantiate(ResourcePaths::BloodSplatSmol, t.position(), t.rotation()))
        engine::Destroy(splat, kSplatLife);
    engine::Destroy(&self->gameObject());
}

void TardigoodStuff::Update() {
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>())
        rb->SetGravityScale(uh ? -kGravity : kGravity);
}

void TardigoodStuff::FixedUpdate() {
    auto* rb = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!rb)
        return;
    const engine::Vec2 v = rb->velocity();
    const float speed = v.Length();
    if (speed > kSpeedLimitAbove && speed > kSpeedLimit)
        rb->SetVelocity(v * (kSpeedLimit / speed));
}

}  // namespace game
