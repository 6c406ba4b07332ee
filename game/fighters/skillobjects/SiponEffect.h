#pragma once

// The glue DROSS's sneeze leaves on a fighter: a visual that removes itself 10 s after creation.

#include "engine/core/Behaviour.h"

namespace game {

class SiponEffect : public engine::Behaviour {
  public:
    static constexpr double kLife = 10.0;

  protected:
    void Awake() override;
};

}  // namespace game
