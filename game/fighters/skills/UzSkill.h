#pragma once

// UZ's skill: a charge. UZ glows red and rushes straight at the opponent, heavy, upright and
// invincible, for one second; whatever he rams then is stunned and thrown off by his contact
// handler (UZSkill set). UZCancel puts everything back.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class UzSkill {
  public:
    static constexpr float kChargeSpeed = 30.0f;
    static constexpr float kMass = 9999.0f;
    static constexpr float kAngularDrag = 999.0f;
    static constexpr float kRageTime = 1.0f;
    static constexpr float kEndDrag = 23.0f;

    static void PowerUZ(YourZorlin& self);
    // Ends the charge at once.
    static void UZCancel(YourZorlin& self);

  private:
    static engine::Routine UZRageDuration(engine::Ref<YourZorlin> self, float duration);
};

}  // namespace game
