#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// What a contact hook receives: the other side of the contact, seen from the receiver. Read after
// the physics step, so velocities are the ones after the impact.
struct Collision2D {
    Ref<GameObject> gameObject;           // the other collider's object
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
    int contactCount = 0;                 // 1 or 2 for a real touch
    Vec2 contacts[2];

    Vec2 GetContact(int i = 0) const { return contacts[i < contactCount ? i : 0]; }
    const std::string& tag() const { return gameObject->tag; }
    const std::string& name() const { return gameObject->name; }
};

}  // namespace engine
