/*
 * Two routines run beside the frame callbacks: one toggles the gravity flag, the other ends the
 * creature's life with a splat. Update turns the flag into a gravity sign, and FixedUpdate caps
 * the speed that gravity builds up.
 */
#include "game/hazards/TardigoodStuff.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/ResourcePaths.h"
#include "game/core/SpeedLimit.h"

namespace game {

void TardigoodStuff::Start() {
    StartRoutine(uhh(this));
    StartRoutine(ahh(this));
}

engine::Routine TardigoodStuff::uhh(engine::Ref<TardigoodStuff> self) {
    while (self) {
        co_await engine::Wait(kFlipCycle);
        // Tested again because the creature can be removed during the wait, and the flag must not
        // be written then.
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
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>())
        LimitSpeed(*rb, kSpeedLimit);
}

}  // namespace game
