#pragma once

// ORREK's skill: a cutting stance. For three seconds ORREK stands still, wide and invincible in
// a whirl of blades; everything that touches him is cut by his contact handler (OrrekSkill set).

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class OrrekSkill {
  public:
    // The stance reaches 3.25 times as far as the fighter (0.26 against a body of 0.08).
    static constexpr float kStanceScale = 3.25f;
    static constexpr float kDrag = 9999.0f;
    static constexpr float kStanceTime = 3.0f;

    static void PowerORREK(YourZorlin& self);
    // Ends a running stance at once; nothing when none runs.
    static void OrrekCancel(YourZorlin& self);

  private:
    static engine::Routine OrrekStop(engine::Ref<YourZorlin> self);
    static float NormalRadius(const YourZorlin& self);
};

}  // namespace game
