/*
 * Holds a body's settings in plain fields and mirrors each change into a Box2D body while one
 * exists. Setters with numeric input first turn away non-finite values, then store, then forward
 * if body_ is set, so settings made without a body are still kept. Velocity and position are read
 * from the live body when there is one, otherwise from the stored velocity or the transform.
 * Whatever makes Box2D recompute mass must be followed by ApplyMass.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// Returning true lets a setter test, report and leave in one condition; the && means a finite
// value never gets here.
bool Rigidbody2D::Refuse(const char* what, float x, float y) const {
    // Box2D asserts on a non-finite state and poisons every body it touches; the caller's
    // arithmetic is at fault, so the value is dropped and named, a bounded number of times.
    engine().physics().CountNonFinite();
    // One counter serves all bodies: after 20 lines nothing more is logged, while the world's
    // count keeps rising.
    static int logged = 0;
    if (logged < kMaxRefusalLines) {
        ++logged;
        Log::Error(std::string("Physics: refused a non-finite ") + what + " (" + std::to_string(x) +
                   ", " + std::to_string(y) + ") for '" + gameObject().name + "'");
    }
    return true;
}

void Rigidbody2D::OnEnable() {
    engine().physics().OnBodyEnabled(this);
}
void Rigidbody2D::OnDisable() {
    engine().physics().OnBodyDisabled(this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    type_ = type;
    if (!body_)
        return;
    body_->SetType(ToB2(type));
    // A body that turns dynamic takes mass_ here; for the other types ApplyMass returns early.
    ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
    // Steps change the body's velocity through contacts, gravity and drag, so velocity_ may be
    // stale while a body exists.
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!Finite(v) && Refuse("velocity", v.x, v.y))
        return;
    velocity_ = v;
    if (body_)
        body_->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond) && Refuse("angular velocity", degreesPerSecond, 0.0f))
        return;
    angularVelocity_ = degreesPerSecond;
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative damping near -1 / step divides by zero inside Box2D.
    if (!std::isfinite(drag) && Refuse("drag", drag, 0.0f))
        return;
    drag_ = std::max(drag, 0.0f);
    if (body_)
        body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) && Refuse("angular drag", drag, 0.0f))
        return;
    angularDrag_ = std::max(drag, 0.0f);
    if (body_)
        body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!std::isfinite(scale) && Refuse("gravity scale", scale, 0.0f))
        return;
    gravityScale_ = scale;
    if (body_)
        body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    if (!std::isfinite(mass) && Refuse("mass", mass, 0.0f))
        return;
    // Mass stays above zero because AddForce divides by it and ApplyMass scales inertia with it.
    mass_ = mass > 0.0f ? mass : 0.0001f;
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_)
        return;
    body_->SetFixedRotation(freeze);
    // SetFixedRotation recomputes the mass from density, which would drop the override.
    ApplyMass();
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (body_)
        body_->SetBullet(bullet);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (!Finite(force) && Refuse("force", force.x, force.y))
        return;
    if (!body_) {
        // Without a body an impulse goes straight into the stored velocity: 6 on a mass of 2 adds
        // 3. A continuous force has no step to act over and is dropped.
        if (mode != ForceMode::kImpulse)
            return;
        // A finite but huge impulse on a light body overflows, and Box2D asserts on the
        // velocity when the body is made.
        const Vec2 v = velocity_ + force / mass_;
        if (!Finite(v) && Refuse("velocity after an impulse", v.x, v.y))
            return;
        velocity_ = v;
        return;
    }
    if (mode == ForceMode::kImpulse) {
        // The true wakes a sleeping body, which would otherwise ignore the push.
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->ApplyForceToCenter(ToB2(force), true);
    }
}

Vec2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::ApplyMass() {
    // Box2D recomputes mass from density on every fixture or type change; the override wins.
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Inertia scales with mass so the shape's resistance to turning stays in proportion: a density
    // mass of 4 with inertia 8 and mass_ 1 gives k 0.25 and inertia 2. The centre is kept.
    if (md.mass > 0.0f) {
        const float k = mass_ / md.mass;
        md.I *= k;
    } else {
        // No fixture gives any mass, so there is nothing to scale: the body acts as a point at its
        // origin that torque can't spin.
        md.center = {0.0f, 0.0f};
        md.I = 0.0f;
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

}  // namespace engine
