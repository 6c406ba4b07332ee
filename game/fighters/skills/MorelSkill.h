#pragma once

// MOREL's skill: a call that takes the opponent out. In slowed time MOREL appears on the
// opponent, sends it flying to the right, stunned and hurt, and takes the call.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class MorelSkill {
  public:
    static constexpr double kTimeScale = 0.25;
    static constexpr float kTilt = 20.0f;
    static constexpr float kSelfDrag = 50.0f;
    static constexpr float kSendSpeed = 15.0f;  // always to the right
    static constexpr float kOpponentDrag = 20.0f;
    static constexpr float kSteadyTime = 0.7f;
    static constexpr float kStun = 2.5f;
    static constexpr int kDamage = 15;

    static void PowerMOREL(YourZorlin& self);

  private:
    static engine::Routine MorelSkillEnd(engine::Ref<YourZorlin> self);
};

}  // namespace game
