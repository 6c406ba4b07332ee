#include "engine/core/Transform.h"

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
uint64_t g_lastPoseVersion = 0;

bool SameBits(const void* a, const void* b, size_t size) {
    return std::memcmp(a, b, size) == 0;
}
}  // namespace

const Transform::PoseCache& Transform::Composed() const {
    const GameObject* parent = owner_.parent();
    const PoseCache* up = parent ? &parent->transform().ComposedWithTrig() : nullptr;
    const uint64_t parentVersion = up ? up->version : 0;
    const Locals now{localPosition, localRotation, localScale};
    PoseCache& c = cache_;
    if (c.version != 0 && c.parent == parent && c.parentVersion == parentVersion &&
        SameBits(&c.locals, &now, sizeof now))
        return c;
    if (!up) {
        c.pose = {localPosition.xy(), localPosition.z, NormalizeDegrees(localRotation), localScale};
    } else {
        const Pose& p = up->pose;
        const Vec2 offset =
            RotateBy({localPosition.x * p.scale.x, localPosition.y * p.scale.y}, up->cos, up->sin);
        c.pose = {p.position + offset,
                  p.z + localPosition.z,
                  NormalizeDegrees(p.rotation + localRotation),
                  {p.scale.x * localScale.x, p.scale.y * localScale.y}};
    }
    c.locals = now;
    c.parent = parent;
    c.parentVersion = parentVersion;
    c.version = ++g_lastPoseVersion;
    c.trig = false;
    return c;
}

const Transform::PoseCache& Transform::ComposedWithTrig() const {
    const PoseCache& c = Composed();
    if (!c.trig) {
        const float r = c.pose.rotation * kDegToRad;
        cache_.cos = std::cos(r);
        cache_.sin = std::sin(r);
        cache_.trig = true;
    }
    return c;
}

Vec2 Transform::up() const {
    const PoseCache& c = ComposedWithTrig();
    return RotateBy({0.0f, 1.0f}, c.cos, c.sin);
}

Vec2 Transform::right() const {
    const PoseCache& c = ComposedWithTrig();
    return RotateBy({1.0f, 0.0f}, c.cos, c.sin);
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    const PoseCache& c = ComposedWithTrig();
    const Pose& p = c.pose;
    return p.position + RotateBy({local.x * p.scale.x, local.y * p.scale.y}, c.cos, c.sin);
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Pose p = WorldPose();
    Vec2 v = engine::Rotate(world - p.position, -p.rotation);
    return {p.scale.x != 0 ? v.x / p.scale.x : 0.0f, p.scale.y != 0 ? v.y / p.scale.y : 0.0f};
}

Vec3 Transform::position() const {
    if (!owner_.parent())
        return localPosition;
    const Pose& p = Composed().pose;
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
