#pragma once

// CORVEN's skill: he hacks the opponent's movement. For two seconds of slowed time CORVEN hangs
// almost still while every hop he makes flies the stunned, upright opponent instead (the hop's
// CorvenSkill step in the match controller).

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class YourZorlin;

class CorvenSkill {
  public:
    static constexpr float kDrag = 1000.0f;
    static constexpr float kHackTime = 2.0f;
    static constexpr double kTimeScale = 0.3;

    static void PowerCORVEN(YourZorlin& self);
    // Ends the hack at once: CORVEN's body back and the opponent his own again.
    static void CorvenReset(YourZorlin& self);

  private:
    static engine::Routine CorvenResetRoutine(engine::Ref<YourZorlin> self);
};

}  // namespace game
