#pragma once

// The rise of GRANDEL's building out of the ground: the building is created below the screen
// and climbs `height` units in `duration` seconds of game time, easing out, before it slides.

#include "engine/core/Behaviour.h"

namespace game {

class BuildingRise : public engine::Behaviour {
  public:
    float height = 5.0f;
    float duration = 0.25f;

  protected:
    void FixedUpdate() override;

  private:
    float elapsed_ = 0.0f;
};

}  // namespace game
