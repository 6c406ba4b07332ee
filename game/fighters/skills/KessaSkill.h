#pragma once

// KESSA's skill: an anti-gravity field. For two seconds every killer, clone, fly and dropping
// floats up slowly, KESSA rises and her stunned opponent drifts up and sideways; then it all
// falls again.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class KessaSkill {
  public:
    static constexpr float kLiftedGravityScale = -0.11f;
    static constexpr float kSelfGravityScale = -0.12f;
    static constexpr float kOpponentGravityScale = -0.4f;
    static constexpr float kLiftedKillerSpeed = 1.0f;
    static constexpr float kOpponentDrift = 1.0f;
    static constexpr float kFieldTime = 2.0f;

    static void PowerKESSA(YourZorlin& self);

  private:
    static engine::Routine LumoRelease(engine::Ref<YourZorlin> self,
                                       std::vector<engine::Ref<engine::GameObject>> lifted);
};

}  // namespace game
