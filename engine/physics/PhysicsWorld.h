#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

class Engine;
class GameObject;
class Collider2D;
class Rigidbody2D;
class PhysicsStepListener;

struct RaycastHit2D {
    Ref<GameObject> gameObject;  // the hit collider's object
    Ref<Collider2D> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;  // of the cast length
};

// A contact as queued during a step and delivered after it.
struct ContactEvent {
    enum class Kind { kCollisionEnter, kCollisionStay, kTriggerEnter, kTriggerStay };
    Kind kind = Kind::kCollisionEnter;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    int pointCount = 0;
    Vec2 points[2];
};

// The Box2D world behind the engine's bodies and colliders. Transforms are authoritative between
// steps: before each step every body whose object (or a parent) moved is teleported there; after
// it the bodies are written back into the transforms. Box2D locks the world during a step, so
// contacts are only recorded then and delivered by the engine afterwards.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();

    PhysicsLayers& layers() { return layers_; }
    const PhysicsLayers& layers() const { return layers_; }
    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // The first collider on the layers of `layerMask` along the ray. Shapes that contain the start
    // point are skipped; triggers count. Queries see the transforms as they stood at the first
    // query of the current engine phase (a physics step, the Update pass, the routine pass); call
    // SyncTransforms first to see objects moved since.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                        uint32_t layerMask = 0xFFFFFFFFu);
    // Whether Raycast would find a collider; cheaper for a mask that selects few colliders, as it
    // tests just those and ends at the first hit.
    bool RaycastAny(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = 0xFFFFFFFFu);
    // Moves every body to its object's transform now.
    void SyncTransforms();
    // Called by the engine as it enters a phase of the frame.
    void BeginQueryPhase();
    // Stops (or restores) contacts between exactly these two colliders.
    void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    bool IsIgnoringCollision(const Collider2D* a, const Collider2D* b) const;

    // One step of `seconds`: sync in, Box2D step, write back, queue contacts.
    void Step(float seconds);
    std::vector<ContactEvent> TakeEvents();
    // Creates and removes Box2D bodies and fixtures to match the components (also run by Step).
    void Refresh();

    size_t bodyCount() const;
    // Non-finite values (NaN, infinity) the bridge refused to hand to Box2D, and bodies a step
    // left non-finite (put back where they were, at rest), since the world was made. Each is
    // logged too; a healthy match keeps this at 0.
    uint64_t nonFiniteCount() const { return nonFiniteCount_; }
    void CountNonFinite() { ++nonFiniteCount_; }
    // Told of every step until reset with nullptr; `listener` stays owned by the caller.
    void SetStepListener(PhysicsStepListener* listener);

    // Used by the components.
    void OnBodyEnabled(Rigidbody2D* body);
    void OnBodyDisabled(Rigidbody2D* body);
    void OnColliderEnabled(Collider2D* collider);
    void MarkStructureDirty();
    void OnColliderDisabled(Collider2D* collider);
    void OnColliderDestroyed(Collider2D* collider);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    PhysicsLayers layers_;
    uint64_t nonFiniteCount_ = 0;
};

}  // namespace engine
