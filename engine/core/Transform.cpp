/*
 * Converts between local and world placement. Reads go through WorldPose, which for a child
 * recurses up the parents via ComposedPose; writes take the parent's pose and store the local
 * values that compose back to the requested world ones. Const reads also update the mutable pose
 * and trigonometry caches, and children use their parent's.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Bytes are compared, so 0 and -0 differ while a NaN matches its own bit pattern; T must have no
// padding.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

Transform::Pose Transform::ComposedPose() const {
    const Transform& pt = *parent_;
    const Pose p = pt.WorldPose();
    const Locals now{localPosition, localRotation, localScale};
    Composition& c = composed_;
    if (c.valid && SameBits(c.parentPose, p) && SameBits(c.locals, now))
        return c.pose;
    const Trig& turn = TrigOf(p.rotation, pt.trig_);
    // Scale, then turn, then shift: under a parent at (10, 0) turned 90 degrees with scale 2,
    // local (1, 0) becomes (2, 0), then (0, 2), then world (10, 2).
    const Vec2 offset =
        RotateBy({localPosition.x * p.scale.x, localPosition.y * p.scale.y}, turn.cos, turn.sin);
    c.pose = {p.position + offset,
              p.z + localPosition.z,
              NormalizeDegrees(p.rotation + localRotation),
              {p.scale.x * localScale.x, p.scale.y * localScale.y}};
    c.parentPose = p;
    c.locals = now;
    c.valid = true;
    return c.pose;
}

const Transform::Trig& Transform::TrigOf(float worldDegrees, Trig& kept) {
    if (!SameBits(kept.rotation, worldDegrees)) {
        const float r = worldDegrees * kDegToRad;
        kept = {worldDegrees, std::cos(r), std::sin(r)};
    }
    return kept;
}

Vec2 Transform::up() const {
    const Trig& turn = TrigOf(rotation(), trig_);
    return RotateBy({0.0f, 1.0f}, turn.cos, turn.sin);
}

Vec2 Transform::right() const {
    const Trig& turn = TrigOf(rotation(), trig_);
    return RotateBy({1.0f, 0.0f}, turn.cos, turn.sin);
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    return TransformPoint(local, WorldPose());
}

Vec2 Transform::TransformPoint(Vec2 local, const Pose& p) const {
    const Trig& turn = TrigOf(p.rotation, trig_);
    return p.position + RotateBy({local.x * p.scale.x, local.y * p.scale.y}, turn.cos, turn.sin);
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    return InverseTransformPoint(world, WorldPose());
}

Vec2 Transform::InverseTransformPoint(Vec2 world, const Pose& p) const {
    Vec2 v = InverseRotate(world - p.position, p);
    // A zero scale has no inverse, so that axis yields 0 instead of dividing by zero.
    return {p.scale.x != 0 ? v.x / p.scale.x : 0.0f, p.scale.y != 0 ? v.y / p.scale.y : 0.0f};
}

Vec2 Transform::InverseRotate(Vec2 v, const Pose& p) const {
    // Kept apart from trig_ so that alternating conversions in both directions do not evict each
    // other's values.
    const Trig& turn = TrigOf(-p.rotation, inverseTrig_);
    return RotateBy(v, turn.cos, turn.sin);
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    const Transform& pt = *parent_;
    const Pose pp = pt.WorldPose();
    const Vec2 local = pt.InverseTransformPoint(world.xy(), pp);
    localPosition = {local.x, local.y, world.z - pp.z};
}

Transform::Pose Transform::PlaceUnderParent(Vec2 world, const float* worldDegrees) {
    const Transform& pt = *parent_;
    const Pose pp = pt.WorldPose();
    const float z = pp.z + localPosition.z;  // WorldPose().z, composed as there
    const Vec2 local = pt.InverseTransformPoint(world, pp);
    localPosition = {local.x, local.y, z - pp.z};
    if (worldDegrees)
        localRotation = NormalizeDegrees(*worldDegrees - pp.rotation);
    // Composed from the locals just written, so it must come last.
    return WorldPose();
}

void Transform::SetRotation(float worldDegrees) {
    float base = parent_ ? parent_->rotation() : 0.0f;
    // With the parent at 170 and a target of -170, the difference -340 folds to 20; composing
    // gives 190, which folds back to -170.
    localRotation = NormalizeDegrees(worldDegrees - base);
}

float Transform::QuaternionZ() const {
    return std::sin(rotation() * kDegToRad * 0.5f);
}

}  // namespace engine
