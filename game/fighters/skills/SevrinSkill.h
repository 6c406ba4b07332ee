#pragma once

// SEVRIN's skill: copies of the opponent while he hides. Five clones dressed as the opponent
// hop about from where it is, stinging it on every touch, while SEVRIN is cloaked as NESSARA
// cloaks; after five seconds they go and he shows himself again.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class SevrinSkill {
  public:
    static constexpr int kClones = 5;
    static constexpr double kCloneLife = 5.0;
    static constexpr float kHopSpeed = 10.0f;
    static constexpr float kHopTilt = 20.0f;
    static constexpr float kHideTime = 5.0f;

    static void PowerSEVRIN(YourZorlin& self);

    // One clone's hops, each after a random 0.5 to 1.5 s, until the clone is gone.
    static engine::Routine SilaMoves(engine::Ref<engine::GameObject> sila);

  private:
    static engine::Routine SevrinShow(engine::Ref<YourZorlin> self);
};

}  // namespace game
