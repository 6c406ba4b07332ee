#pragma once

// SOLWICK's skill: a storm of punches. For two seconds SOLWICK hangs still and invincible in a
// violet aura while forty punches fly at the opponent from around him.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class SolwickSkill {
  public:
    static constexpr float kDrag = 70.0f;
    static constexpr float kStormTime = 2.0f;
    static constexpr int kPunches = 40;
    static constexpr float kPunchGap = 0.05f;
    static constexpr float kPunchSpeed = 12.0f;
    static constexpr float kScatter = 1.0f;  // punches start up to this far off in x and y

    static void PowerSOLWICK(YourZorlin& self);

    // One punch, then the next with `bala` - 1 until none is left.
    static engine::Routine OraOra(engine::Ref<YourZorlin> self, int bala);

  private:
    static engine::Routine OraEnd(engine::Ref<YourZorlin> self);
};

}  // namespace game
