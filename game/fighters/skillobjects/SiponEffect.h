#pragma once

// The glue DROSS's sneeze leaves on a fighter: a visual that removes itself 10 s after creation.

#include "game/fighters/skillobjects/DestroyAfter.h"

namespace game {

class SiponEffect : public DestroyAfter {
  public:
    static constexpr double kLife = 10.0;

    SiponEffect() : DestroyAfter(kLife) {}
};

}  // namespace game
