#pragma once

// TAVRO's skill: he stops dead and charges for a second, invincible, then fires a beam at the
// opponent and recoils. The beam is a one-second bomb; its explosion hurts TAVRO's opponent
// through the fighter's contact handler.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class TavroSkill {
  public:
    static constexpr float kChargeDrag = 70.0f;
    static constexpr float kChargeTime = 1.0f;
    static constexpr float kBeamFuse = 1.0f;
    static constexpr float kBeamSpeed = 40.0f;
    static constexpr float kBeamMass = 9999.0f;
    static constexpr float kRecoil = 5.0f;

    static void PowerTAVRO(YourZorlin& self);

  private:
    static engine::Routine TavroBeam(engine::Ref<YourZorlin> self);
};

}  // namespace game
