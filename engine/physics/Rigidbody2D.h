#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec.h"

class b2Body;

namespace engine {

class PhysicsWorld;

// A Box2D body under the object. Angles are degrees, angular velocity degrees per second; drag is
// Box2D's linear damping (v *= 1 / (1 + dt * drag) each step). The mass defaults to 1 whatever the
// collider size and stays as set through every shape or type change. Non-finite values (NaN,
// infinity) are refused and logged, never handed to Box2D; drag is never below 0.
class Rigidbody2D final : public Component {
  public:
    enum class BodyType { kDynamic, kKinematic, kStatic };
    enum class ForceMode { kForce, kImpulse };

    BodyType bodyType() const { return type_; }
    void SetBodyType(BodyType type);
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float speed() const { return velocity().Length(); }
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Continuous collision for fast small bodies.
    void SetBullet(bool bullet);

    void AddForce(Vec2 force, ForceMode mode = ForceMode::kForce);
    // World position of the body (the object's position between steps).
    Vec2 position() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    void ApplyMass();
    // Logs a refused non-finite value (the first few of a run); always true.
    bool Refuse(const char* what, float x, float y) const;
    static constexpr int kMaxRefusalLines = 20;

    BodyType type_ = BodyType::kDynamic;
    Vec2 velocity_{};
    float angularVelocity_ = 0.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool freezeRotation_ = false;
    bool bullet_ = false;

    b2Body* body_ = nullptr;
    Vec2 syncedPosition_{};
    float syncedRotation_ = 0.0f;
};

}  // namespace engine
