#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Transform::Pose Transform::WorldPose() const {
    GameObject* parent = owner_.parent();
    if (!parent)
        return {localPosition.xy(), localPosition.z, NormalizeDegrees(localRotation), localScale};
    const Pose p = parent->transform().WorldPose();
    const Vec2 offset =
        engine::Rotate({localPosition.x * p.scale.x, localPosition.y * p.scale.y}, p.rotation);
    return {p.position + offset,
            p.z + localPosition.z,
            NormalizeDegrees(p.rotation + localRotation),
            {p.scale.x * localScale.x, p.scale.y * localScale.y}};
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    const Pose p = WorldPose();
    return p.position + engine::Rotate({local.x * p.scale.x, local.y * p.scale.y}, p.rotation);
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Pose p = WorldPose();
    Vec2 v = engine::Rotate(world - p.position, -p.rotation);
    return {p.scale.x != 0 ? v.x / p.scale.x : 0.0f, p.scale.y != 0 ? v.y / p.scale.y : 0.0f};
}

Vec3 Transform::position() const {
    if (!owner_.parent())
        return localPosition;
    const Pose p = WorldPose();
    return {p.position, p.z};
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
    return WorldPose().rotation;
}

void Transform::SetRotation(float worldDegrees) {
    GameObject* parent = owner_.parent();
    float base = parent ? parent->transform().rotation() : 0.0f;
    localRotation = NormalizeDegrees(worldDegrees - base);
}

Vec2 Transform::lossyScale() const {
    return WorldPose().scale;
}

float Transform::QuaternionZ() const {
    return std::sin(rotation() * kDegToRad * 0.5f);
}

}  // namespace engine
