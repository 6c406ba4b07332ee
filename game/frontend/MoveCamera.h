#pragma once

// The match camera's steady scroll to the right. Hazards, creatures and warning markers keep their
// place on screen by being its children or by moving at its speed.

#include "engine/core/Behaviour.h"

namespace game {

class MoveCamera : public engine::Behaviour {
  public:
    // Scrolling; the time-stop skill clears it while it holds.
    bool isMoving = false;

    static constexpr float kSpeed = 2.0f;  // world units per second of game time

  protected:
    void Awake() override { isMoving = true; }
    void FixedUpdate() override;
};

}  // namespace game
