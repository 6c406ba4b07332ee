#pragma once

// A button behaviour that starts the guided tutorial from its first step.

#include "engine/core/Behaviour.h"

namespace game {

class GoToTutorial final : public engine::Behaviour {
  public:
    void Go();
};

}  // namespace game
