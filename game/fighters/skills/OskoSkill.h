#pragma once

// OSKO's skill: five paper cranes, one every half second, each flying at the opponent from
// where OSKO is in a puff of smoke.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class OskoSkill {
  public:
    static constexpr int kCranes = 5;
    static constexpr float kCraneSpeed = 15.0f;
    static constexpr float kCraneGap = 0.5f;

    // Starts OskoShoot with all five cranes.
    static void PowerOSKO(YourZorlin& self);

    // One crane, then the next with `bala` - 1 until none is left.
    static engine::Routine OskoShoot(engine::Ref<YourZorlin> self, int bala);
};

}  // namespace game
