#pragma once

#include "engine/core/Vec.h"

namespace engine {

class GameObject;

// Where an object sits: local position (z orders drawing), rotation in degrees about the screen
// axis (positive turns counter-clockwise) and scale, all relative to the parent.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition;
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};

    GameObject& gameObject() const { return owner_; }

    // World values, composed through the parents. A root object's are its local ones, read
    // here without a call: most objects with a body are roots, and these are read every step.
    Vec3 position() const { return parent_ ? WorldPose().Position3() : localPosition; }
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3{world, position().z}); }
    // degrees in (-180, 180]
    float rotation() const {
        return parent_ ? WorldPose().rotation : NormalizeDegrees(localRotation);
    }
    void SetRotation(float worldDegrees);
    // Multiplied down from the root alone, as WorldPose() composes it: checked every step for
    // colliders under a moving parent, whose pose would otherwise be composed just for this.
    Vec2 lossyScale() const {
        if (!parent_)
            return localScale;
        const Vec2 p = parent_->lossyScale();
        return {p.x * localScale.x, p.y * localScale.y};
    }

    // Unit vectors of the object's own axes in world space.
    Vec2 up() const;
    Vec2 right() const;
    // z of the unit quaternion of the rotation, taken over (-180, 180]: negative exactly when
    // the object is turned clockwise.
    float QuaternionZ() const;

    // Position, depth, rotation and scale in the world, composed in one walk up the parents.
    struct Pose {
        Vec2 position;
        float z = 0.0f;
        float rotation = 0.0f;
        Vec2 scale{1.0f, 1.0f};
        Vec3 Position3() const { return {position, z}; }
    };
    Pose WorldPose() const {
        if (!parent_)
            return {localPosition.xy(), localPosition.z, NormalizeDegrees(localRotation),
                    localScale};
        return ComposedPose();
    }

    Vec2 TransformPoint(Vec2 local) const;
    // The same, given the pose WorldPose() returned, for a caller that already holds it.
    Vec2 TransformPoint(Vec2 local, const Pose& world) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 InverseTransformPoint(Vec2 world, const Pose& pose) const;
    // A world direction turned into the object's frame (unscaled): Rotate(v, -rotation), with
    // the cosine and sine kept for the next call at the same rotation.
    Vec2 InverseRotate(Vec2 v, const Pose& pose) const;
    // Moves the object to a world position, keeping its depth (and rotation), or to a world
    // position and rotation; returns the new world pose. The values are those of SetPosition,
    // SetRotation and WorldPose in turn, with the parent's pose read once instead of at every
    // call. Every body is placed so after every step; most are roots, placed inline.
    Pose PlaceInWorld(Vec2 world) {
        if (parent_)
            return PlaceUnderParent(world, nullptr);
        localPosition = {world, localPosition.z};
        return {world, localPosition.z, NormalizeDegrees(localRotation), localScale};
    }
    Pose PlaceInWorld(Vec2 world, float worldDegrees) {
        if (parent_)
            return PlaceUnderParent(world, &worldDegrees);
        localPosition = {world, localPosition.z};
        // Normalised once: the pose's own normalising would leave it as it is.
        localRotation = NormalizeDegrees(worldDegrees);
        return {world, localPosition.z, localRotation, localScale};
    }
    void Translate(Vec2 worldDelta) { SetPosition(position().xy() + worldDelta); }
    void Rotate(float degrees) { localRotation = NormalizeDegrees(localRotation + degrees); }

  private:
    friend class GameObject;

    // The pose of an object with a parent.
    Pose ComposedPose() const;
    // PlaceInWorld for an object with a parent; no rotation keeps the local one.
    Pose PlaceUnderParent(Vec2 world, const float* worldDegrees);

    struct Locals {
        Vec3 position;
        float rotation;
        Vec2 scale;
    };
    // The pose last composed under a parent, with what it was composed from: it stands while
    // the parent's pose and the local values are unchanged bit for bit, so reading it again
    // costs a comparison instead of a composition.
    struct Composition {
        Pose parentPose;
        Locals locals{};
        Pose pose;
        bool valid = false;
    };
    // Cosine and sine of a world rotation in degrees, kept for the last rotation asked about.
    struct Trig {
        float rotation = 0.0f;
        float cos = 1.0f, sin = 0.0f;
    };
    static const Trig& TrigOf(float worldDegrees, Trig& kept);

    GameObject& owner_;
    // The parent object's transform, kept by GameObject whenever the parent changes.
    const Transform* parent_ = nullptr;
    mutable Composition composed_;
    mutable Trig trig_;         // of the world rotation
    mutable Trig inverseTrig_;  // of its opposite, for points brought into this frame
};

}  // namespace engine
