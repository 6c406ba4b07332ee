#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 scale = lossyScale();
    Vec2 p = engine::Rotate({local.x * scale.x, local.y * scale.y}, rotation());
    Vec3 pos = position();
    return {pos.x + p.x, pos.y + p.y};
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec3 pos = position();
    Vec2 p = engine::Rotate(world - pos.xy(), -rotation());
    Vec2 scale = lossyScale();
    return {scale.x != 0 ? p.x / scale.x : 0.0f, scale.y != 0 ? p.y / scale.y : 0.0f};
}

Vec3 Transform::position() const {
    GameObject* parent = owner_.parent();
    if (!parent)
        return localPosition;
    const Transform& pt = parent->transform();
    Vec2 p = pt.TransformPoint(localPosition.xy());
    return {p.x, p.y, pt.position().z + localPosition.z};
}

void Transform::SetPosition(Vec3 world) {
    GameObject* parent = owner_.parent();
    if (!parent) {
        localPosition = world;
        return;
    }
    const Transform& pt = parent->transform();
    Vec2 local = pt.InverseTransformPoint(world.xy());
    localPosition = {local.x, local.y, world.z - pt.position().z};
}

float Transform::rotation() const {
    GameObject* parent = owner_.parent();
    float r = localRotation;
    if (parent)
        r += parent->transform().rotation();
    return NormalizeDegrees(r);
}

void Transform::SetRotation(float worldDegrees) {
    GameObject* parent = owner_.parent();
    float base = parent ? parent->transform().rotation() : 0.0f;
    localRotation = NormalizeDegrees(worldDegrees - base);
}

Vec2 Transform::lossyScale() const {
    GameObject* parent = owner_.parent();
    if (!parent)
        return localScale;
    Vec2 ps = parent->transform().lossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y};
}

float Transform::QuaternionZ() const {
    return std::sin(rotation() * kDegToRad * 0.5f);
}

}  // namespace engine
