/*
 * Stores collider settings and tells the PhysicsWorld when they change. Setters only mark the
 * collider dirty; its fixture is rebuilt at the world's next refresh, so several changes in a row
 * cost one rebuild.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::MarkDirty() {
    dirty_ = true;
    // Without this, raycasts before the next step would skip the refresh and still see the old
    // shape.
    engine().physics().MarkStructureDirty();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    MarkDirty();
}
void Collider2D::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    MarkDirty();
}
void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    MarkDirty();
}
void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    MarkDirty();
}

// The search starts at the collider's own object, so the nearest body wins. It does not check
// whether that body is enabled.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>())
            return rb;
    return nullptr;
}

Vec2 Collider2D::worldCenter() const {
    return transform().TransformPoint(offset_);
}

void Collider2D::OnEnable() {
    engine().physics().OnColliderEnabled(this);
}
void Collider2D::OnDisable() {
    engine().physics().OnColliderDisabled(this);
}
void Collider2D::OnDestroy() {
    engine().physics().OnColliderDestroyed(this);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkDirty();
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkDirty();
}

}  // namespace engine
