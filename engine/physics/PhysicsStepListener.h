#pragma once

class b2World;

namespace engine {

// Sees the Box2D world right before and right after each step of a PhysicsWorld, once the
// engine has moved its bodies in and before it writes them back. Benchmarks use it to replay a
// match's physics in a bare world; the game never needs it.
class PhysicsStepListener {
  public:
    virtual ~PhysicsStepListener() = default;
    virtual void BeforeStep(b2World& world, float seconds) = 0;
    virtual void AfterStep(b2World& world) = 0;
};

}  // namespace engine
