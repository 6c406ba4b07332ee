#pragma once

// The match's hold on the game clock. Pausing takes the time scale to 0 and keeps the one in
// force (slow motion, ZUBI's stopped clock) to give back on resuming. Everything in the match
// that changes the time scale goes through SetTimeScale, so a change made while paused (a blow
// landing in the frame the menu opened) becomes what resuming gives back instead of starting
// the clock under the menu. Routines that must stand still with the match but not stretch with
// slow motion wait with WaitRealtime here rather than the engine's.

#include "engine/core/Routine.h"

namespace game {

class MatchClock {
  public:
    static void SetTimeScale(double scale);
    static void Pause();
    // Gives back the time scale that was in force when the match paused.
    static void Resume();
    static bool paused();
    // Forgets a pause without touching the clock: the match is being left.
    static void Reset();

    // Real seconds that do not pass while the match is paused (at least until the next frame).
    static engine::Routine WaitRealtime(double seconds);
};

}  // namespace game
