#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider2D;
struct Collision2D;

using RoutineId = uint64_t;

// A scripted component. Hooks, in the order a frame calls them (see Engine::RunFrame):
//   Start           once, before the object's first physics step or frame after it went live;
//   FixedUpdate     every physics step (Time::deltaTime() is the step length there);
//   OnCollisionEnter / OnCollisionStay, OnTriggerEnter / OnTriggerStay
//                   after each physics step, for contacts that began or still touch;
//   Update          every frame (game time);
// plus the Component hooks Awake, OnEnable, OnDisable and OnDestroy. A disabled behaviour gets
// none of the per-step, per-frame or contact hooks; its routines go on.
class Behaviour : public Component {
  public:
    Behaviour() { behaviour_ = this; }

    // Runs `routine` now up to its first wait; it then belongs to this behaviour's object and ends
    // when the object is deactivated or destroyed. Returns 0 (and drops the routine) when the
    // object is inactive.
    RoutineId StartRoutine(Routine routine);
    // Whether StartRoutine would take a routine now (the object is active and not being
    // destroyed).
    bool CanStartRoutine() const;
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool started() const { return started_; }
    // False once the do-nothing default of the stay hook has run: stay contacts are then not
    // built for this behaviour at all.
    bool mayHandleCollisionStay() const { return mayHandleCollisionStay_; }
    bool mayHandleTriggerStay() const { return mayHandleTriggerStay_; }

  protected:
    virtual void Start() {}
    // The do-nothing defaults mark the behaviour so the frame loops pass it by from then on.
    virtual void Update() { mayUpdate_ = false; }
    virtual void FixedUpdate() { mayFixedUpdate_ = false; }
    virtual void OnCollisionEnter(const Collision2D&) {}
    virtual void OnCollisionStay(const Collision2D&) { mayHandleCollisionStay_ = false; }
    virtual void OnTriggerEnter(Collider2D&) {}
    virtual void OnTriggerStay(Collider2D&) { mayHandleTriggerStay_ = false; }

  private:
    friend class Engine;
    bool started_ = false;
    bool startQueued_ = false;
    bool mayUpdate_ = true;
    bool mayFixedUpdate_ = true;
    bool mayHandleCollisionStay_ = true;
    bool mayHandleTriggerStay_ = true;
};

}  // namespace engine
