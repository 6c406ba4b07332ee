#pragma once

// ZEPH's skill: a short shock burst in place. For half a second ZEPH becomes a heavy, wide,
// still and invincible shock; whatever touches him then is stunned and thrown off by his
// contact handler (ZephSkill set).

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class ZephSkill {
  public:
    // The burst is five times as wide as the fighter (0.4 against a body of 0.08).
    static constexpr float kBurstScale = 5.0f;
    static constexpr float kMass = 9990.0f;
    static constexpr float kDuration = 0.5f;

    static void PowerZEPH(YourZorlin& self);

  private:
    // Ends the burst: the fighter's normal body back, its collider at `normalRadius`.
    static engine::Routine ZephReset(engine::Ref<YourZorlin> self, float normalRadius);
};

}  // namespace game
