#pragma once

// The computer's play for a seat. It steers only through what a player's buttons reach: hops
// left and right, brake, release and the special. One decision pass runs per frame and seat
// (AIver2); five background routines on the match controller vary its temper on fixed timers
// through flags that both computer seats share. The difficulty switches whole behaviours on.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec.h"

namespace game {

class GameController;
class YourZorlin;

class ComputerOpponent {
  public:
    // `count` hops left (right) for the seat that `fighter` is, each with its held timer
    // advanced, exactly as a held button does.
    static void AILeft(GameController& controller, YourZorlin* fighter, int count);
    static void AIRight(GameController& controller, YourZorlin* fighter, int count);

    // One decision pass for `theAI`; normally done within the frame it starts. Start it on the
    // controller's object.
    static engine::Routine AIver2(engine::Ref<GameController> controller,
                                  engine::Ref<YourZorlin> theAI);
    // What AIver2 does, without a routine (its linger after the random hop only waits); the match
    // controller runs one a frame for each computer seat.
    static void Think(GameController& controller, const engine::Ref<YourZorlin>& theAI);
    // The same pass, run at once. Returns true when the pass ended with the easy random hop,
    // after which AIver2 lingers 0.3 s.
    static bool Decide(GameController& controller, YourZorlin& theAI);

    // The five background routines, each repeating for the whole match.
    static engine::Routine ChangeBot(engine::Ref<GameController> controller);
    static engine::Routine ChangeCharge(engine::Ref<GameController> controller);
    static engine::Routine ChageMood1(engine::Ref<GameController> controller);
    static engine::Routine ChageMood2(engine::Ref<GameController> controller);
    static engine::Routine ChangeAIDash(engine::Ref<GameController> controller);
    // Starts the five on the controller, in their fixed order; once, at match start.
    static void StartBackgroundRoutines(GameController& controller);

    // Fires the special when the gauge is full and the opponent is in normal play.
    static void UseSpecial(YourZorlin& theAI);

    // Where the camera is: the controller's main camera, or the origin when it has none.
    static engine::Vec2 CameraPosition(const GameController& controller);

    static constexpr double kRandomHopLinger = 0.3;
};

}  // namespace game
