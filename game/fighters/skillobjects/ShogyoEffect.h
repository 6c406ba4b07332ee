#pragma once

// ZEPH's shock effect: a visual that removes itself 2 s after creation.

#include "engine/core/Behaviour.h"

namespace game {

class ShogyoEffect : public engine::Behaviour {
  public:
    static constexpr double kLife = 2.0;

  protected:
    void Awake() override;
};

}  // namespace game
