#pragma once

// Removes its object a fixed time after creation. Templates use it to bound the life of skill
// objects that no code removes (punches, cranes, knives, shots, the homing stick), so a long
// match does not pile them up.

#include "engine/core/Behaviour.h"

namespace game {

class DestroyAfter : public engine::Behaviour {
  public:
    explicit DestroyAfter(double seconds = 1.0) : seconds(seconds) {}
    double seconds;

  protected:
    void Awake() override;
};

}  // namespace game
