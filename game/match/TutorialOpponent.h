#pragma once

// The tutorial's own opponent for seat two: an older rule set that reads the arena through
// fixed rays (hazards ahead, behind, far off; the walls above, below and behind) and acts at
// once, then mostly pauses a moment (AICanMoveRoutine), so it moves in bursts that a new player
// can read. It steers only through what a player's buttons reach, as the full opponent does.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class GameController;
class YourZorlin;

class TutorialOpponent {
  public:
    // One pass of the rule set for `WingleAI`; runs to its end at once.
    static void AIver1(GameController& controller, YourZorlin& WingleAI);

    // The cooldown: clears the seat's canAIMove flag for a moment of game time. Start it on the
    // controller's object.
    static engine::Routine AICanMoveRoutine(engine::Ref<GameController> controller,
                                            engine::Ref<YourZorlin> a);
    // How long the cooldown lasts at a difficulty.
    static double CooldownSeconds(int difficulty);
};

}  // namespace game
