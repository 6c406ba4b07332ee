#pragma once

// ZEPH's shock effect: a visual that removes itself 2 s after creation.

#include "game/fighters/skillobjects/DestroyAfter.h"

namespace game {

class ShogyoEffect : public DestroyAfter {
  public:
    static constexpr double kLife = 2.0;

    ShogyoEffect() : DestroyAfter(kLife) {}
};

}  // namespace game
