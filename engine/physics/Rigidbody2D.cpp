#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::OnEnable() {
    engine().physics().OnBodyEnabled(this);
}
void Rigidbody2D::OnDisable() {
    engine().physics().OnBodyDisabled(this);
}
void Rigidbody2D::OnDestroy() {}

void Rigidbody2D::SetBodyType(BodyType type) {
    type_ = type;
    if (!body_)
        return;
    body_->SetType(type == BodyType::kStatic      ? b2_staticBody
                   : type == BodyType::kKinematic ? b2_kinematicBody
                                                  : b2_dynamicBody);
    ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
    if (!body_)
        return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (body_)
        body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_)
        body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_)
        body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_)
        body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass > 0.0f ? mass : 0.0001f;
    ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_)
        return;
    body_->SetFixedRotation(freeze);
    ApplyMass();
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    if (body_)
        body_->SetBullet(bullet);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (!body_) {
        if (mode == ForceMode::kImpulse)
            velocity_ += force / mass_;
        return;
    }
    if (mode == ForceMode::kImpulse) {
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body_->ApplyForceToCenter({force.x, force.y}, true);
    }
}

Vec2 Rigidbody2D::position() const {
    if (!body_)
        return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::ApplyMass() {
    // Box2D recomputes mass from density on every fixture or type change; the override wins.
    if (!body_ || body_->GetType() != b2_dynamicBody)
        return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 0.0f) {
        const float k = mass_ / md.mass;
        md.I *= k;
    } else {
        md.center = {0.0f, 0.0f};
        md.I = 0.0f;
    }
    md.mass = mass_;
    body_->SetMassData(&md);
}

}  // namespace engine
