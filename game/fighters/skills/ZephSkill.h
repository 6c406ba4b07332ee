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
    static constexpr float kRadius = 0.4f;
    static constexpr float kMass = 9990.0f;
    static constexpr float kDuration = 0.5f;

    static void PowerZEPH(YourZorlin& self);

  private:
    // Ends the burst: the fighter's normal body back.
    static engine::Routine ZephReset(engine::Ref<YourZorlin> self);
};

}  // namespace game
