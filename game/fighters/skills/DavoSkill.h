#pragma once

// DAVO's skill: a black hole. It opens above DAVO, who holds still and invincible, and for four
// seconds the stunned opponent turns its top towards it and flies in (the pull, DavoSkill on the
// opponent, run by the opponent's own physics step).

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class DavoSkill {
  public:
    static constexpr float kHoleHeight = 1.5f;
    static constexpr float kDrag = 1500.0f;
    static constexpr float kHoldTime = 4.0f;
    static constexpr float kPullSpeed = 300.0f;  // per unit of step length: 6 at a 0.02 s step
    static constexpr float kTurnRate = 66666.0f;

    static void PowerDAVO(YourZorlin& self);

    // The pull's part of a physics step of `step` seconds, for a fighter whose DavoSkill is set
    // and whose target exists.
    static void Pull(YourZorlin& pulled, float step);

  private:
    static engine::Routine DavoReset(engine::Ref<YourZorlin> opponent,
                                     engine::Ref<engine::GameObject> hole);
};

}  // namespace game
