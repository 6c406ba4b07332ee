#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec.h"

class b2Fixture;
class b2Body;

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

// A collider shape attached to the nearest Rigidbody2D on its object or above it; without one it
// becomes a static collider of its own. Sizes follow the object's scale. A trigger reports
// overlaps (OnTriggerEnter/Stay) instead of colliding. Disabled colliders leave the world.
class Collider2D : public Component {
  public:
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider moves with, if any.
    Rigidbody2D* attachedRigidbody() const;
    // World-space centre of the shape.
    Vec2 worldCenter() const;

  protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void MarkDirty();

  private:
    friend class PhysicsWorld;
    Vec2 offset_{};
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    // Physics-world bookkeeping.
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when no Rigidbody2D carries this collider
    Rigidbody2D* host_ = nullptr;
    bool dirty_ = true;
    int appliedLayer_ = -1;
    Vec2 appliedScale_{};
    Vec2 appliedCenter_{};       // shape centre in the host body's frame
    float appliedAngle_ = 0.0f;  // shape angle in the host body's frame, degrees
    Vec2 syncedPosition_{};
    float syncedRotation_ = 0.0f;
};

class CircleCollider2D final : public Collider2D {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

  private:
    friend class PhysicsWorld;
    float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

  private:
    friend class PhysicsWorld;
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
