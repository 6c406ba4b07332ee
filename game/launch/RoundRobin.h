#pragma once

// The balance sweep of `--simulate --round-robin`: every ordered pair of the chosen characters
// (mirrors included) plays `matches` matches at each chosen difficulty. The matches are shared
// out among worker processes; each match's engine seed is drawn from the run's seed in the
// sweep's own order, so the merged report is the same whatever the number of workers.

#include <cstdint>
#include <string>
#include <vector>

#include "game/launch/MatchSimulator.h"

namespace game {

class RoundRobin {
  public:
    struct Match {
        SettingsEnums::Difficulty difficulty;
        Enums::ZorlinName p1, p2;
        uint64_t seed;
    };

    explicit RoundRobin(SimulateOptions options);

    // The sweep's matches in report order: by difficulty, then seat one, seat two, repeat.
    const std::vector<Match>& matches() const { return matches_; }
    const std::vector<Enums::ZorlinName>& characters() const { return options_.characters; }
    const std::vector<SettingsEnums::Difficulty>& difficulties() const {
        return options_.difficulties;
    }

    // Plays the sweep in `options.jobs` worker processes (0: one a processor). An empty report
    // and a line in `error` when a worker or the scratch folder fails.
    SimulationReport Run(std::string* error) const;

  private:
    SimulateOptions options_;
    std::vector<Match> matches_;
};

// A match result as one line of text and back (exact: floating values in hexadecimal), as the
// worker processes hand them over. False when the text is not one.
std::string EncodeMatchResult(const MatchResult& result);
bool DecodeMatchResult(const std::string& text, MatchResult& result);

}  // namespace game
