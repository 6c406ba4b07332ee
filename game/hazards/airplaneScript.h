#pragma once

// An airplane of the stratosphere: it enters 15 units left of the view's centre and flies right
// across it. Its body bumps whatever it meets; the plane itself does nothing on contact.

#include "engine/core/Behaviour.h"

namespace game {

class airplaneScript : public engine::Behaviour {
  public:
    static constexpr float kSpeed = 3.5f;

  protected:
    void Awake() override;
};

}  // namespace game
