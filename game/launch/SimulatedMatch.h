#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "game/launch/MatchResult.h"
#include "game/launch/SimulateOptions.h"

namespace engine {
class Engine;
}

namespace game {

class GameController;

// One computer-versus-computer match on the real "Battle" scene in an engine of its own, with
// only what the game logic needs: silent audio, no window, no UI routing, no drawing. The
// choices go into the in-memory settings store as the selection screens would write them; the
// match ends when it stores its result (the result screen, which would award points, is left
// out), or is given up at the game-time cap. Run it inside a SimulationSandbox.
class SimulatedMatch {
  public:
    SimulatedMatch(const SimulateOptions& options, int number, Enums::ZorlinName p1,
                   Enums::ZorlinName p2, uint64_t seed, bool presentation = false);
    ~SimulatedMatch();
    SimulatedMatch(const SimulatedMatch&) = delete;
    SimulatedMatch& operator=(const SimulatedMatch&) = delete;

    // Runs one 1/60 s frame; false once the match is over (before or at this frame).
    bool Step();
    bool over() const { return over_; }
    // Plays to the end and returns the result.
    const MatchResult& Play();
    const MatchResult& result() const { return result_; }
    engine::Engine& engine() { return *engine_; }

  private:
    void Observe();
    void Conclude();
    // Whether the winner is stored, read again only after the settings change.
    bool WinnerStored();

    SimulateOptions options_;
    MatchResult result_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Ref<GameController> gc_;
    bool over_ = false;
    uint64_t settingsSeen_ = 0;
    bool winnerStored_ = false;
};

}  // namespace game
