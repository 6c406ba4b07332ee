#pragma once

#include <box2d/box2d.h>

#include "engine/core/Vec.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// Between the engine's physics values and Box2D's; for the physics sources only.
inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

inline b2BodyType ToB2(Rigidbody2D::BodyType t) {
    switch (t) {
        case Rigidbody2D::BodyType::kKinematic:
            return b2_kinematicBody;
        case Rigidbody2D::BodyType::kStatic:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

}  // namespace engine
