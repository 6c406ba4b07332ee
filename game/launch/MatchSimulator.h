#pragma once

// Computer-versus-computer matches on the real match scene, headless: each match gets a fresh
// engine with only what the game logic needs (silent audio; no window, no UI routing, no
// drawing), the choices written as stored settings into an in-memory store, and a throw-away
// data folder, so the player's settings and save file are never read or written. A match ends
// when it stores its result, or is given up at the game-time cap.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/hazards/ChainsawMove.h"
#include "game/launch/SimulateOptions.h"

namespace game {

struct SeatResult {
    Enums::ZorlinName character = Enums::ZorlinName::ZEPH;
    int kills = 0;   // as the match stored them (versus), or counted (unfinished, co-op)
    int deaths = 0;  // deaths by a hazard, credited or not
    // Finishes this seat scored, as the game announced them.
    int special = 0;
    int technical = 0;
    int counter = 0;
    bool operator==(const SeatResult&) const = default;
};

struct KillRecord {
    double at = 0.0;     // game seconds since the match began
    int killerSeat = 0;  // 1 or 2
    int victimSeat = 0;
    ChainsawMove::Followup finish = ChainsawMove::Followup::ACCIDENT;
    bool operator==(const KillRecord&) const = default;
};

struct MatchResult {
    int number = 0;  // 1-based
    uint64_t seed = 0;
    Enums::Stage stage = Enums::Stage::TOWN_OUTSKIRTS;  // the stage played (after a RANDOM draw)
    SeatResult seats[2];
    bool finished = false;  // the match stored its result before the cap
    int winnerSeat = 0;     // versus: 1 or 2 once decided; 0 otherwise
    // The stored "Winner": the winner's character, or in co-op the fighter the game-over names.
    Enums::ZorlinName winner = Enums::ZorlinName::END;
    int score = 0;             // co-op: flies killed
    double decidedAt = -1.0;   // game seconds at the deciding frame; -1 if never decided
    double gameSeconds = 0.0;  // game seconds until the result was stored (or the cap)
    uint64_t frames = 0;       // frames run
    std::vector<KillRecord> kills;
    bool operator==(const MatchResult&) const = default;
};

struct SimulationReport {
    SimulateOptions options;
    std::vector<MatchResult> matches;
    double wallSeconds = 0.0;  // measured, so it differs between runs of the same seed
};

class MatchSimulator {
  public:
    explicit MatchSimulator(SimulateOptions options);

    // Plays every match in turn. `onMatch` (optional) hears of each as it ends.
    SimulationReport Run(const std::function<void(const MatchResult&)>& onMatch = {});

    // Adds the UI and drawing services (with a painter that draws nothing) to every match, as
    // plain headless runs have them: a check that the match plays the same without them.
    void SetPresentation(bool on) { presentation_ = on; }

  private:
    MatchResult Play(int number, Enums::ZorlinName p1, Enums::ZorlinName p2, uint64_t seed);

    SimulateOptions options_;
    bool presentation_ = false;
};

// Runs `--simulate`: the report on stdout (text or JSON); returns the exit code.
int RunSimulation(const SimulateOptions& options);

}  // namespace game
