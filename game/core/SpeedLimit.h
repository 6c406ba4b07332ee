#pragma once

#include "engine/physics/Rigidbody2D.h"

namespace game {

// Slows a body moving faster than `limit` to exactly `limit`, keeping its direction.
inline void LimitSpeed(engine::Rigidbody2D& body, float limit) {
    const engine::Vec2 v = body.velocity();
    const float speed = v.Length();
    if (speed > limit)
        body.SetVelocity(v * (limit / speed));
}

}  // namespace game
