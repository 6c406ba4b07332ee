#pragma once

// What `--simulate` is asked to run: computer-versus-computer matches, headless, with a report.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/SettingsEnums.h"

namespace game {

struct SimulateOptions {
    Enums::GameMode mode = Enums::GameMode::HEAD_TO_HEAD;
    // A seat's character; empty means a random real character for every match.
    std::optional<Enums::ZorlinName> p1, p2;
    SettingsEnums::Difficulty difficulty = SettingsEnums::Difficulty::EASY;
    Enums::Stage stage = Enums::Stage::RANDOM;  // RANDOM: the match draws one, as in play
    int killGoal = 3;                           // kills: 1, 2, 3 or 5
    int matches = 1;
    uint64_t seed = 1;
    double maxMinutes = 10.0;  // game time after which a match is given up as unfinished
    bool json = false;
    bool showHelp = false;
    // --round-robin: every ordered pair of `characters` (default: every real character), mirrors
    // included, `matches` times at each of `difficulties`, in `jobs` worker processes (0: one a
    // processor); `plot` names a win-rate heat map to draw.
    bool roundRobin = false;
    std::vector<SettingsEnums::Difficulty> difficulties;  // as given; empty: `difficulty` alone
    std::vector<Enums::ZorlinName> characters;
    int jobs = 0;
    std::optional<std::string> plot;
};

struct ParsedSimulateOptions {
    SimulateOptions options;
    std::string error;  // one line; empty when the options are good
};

// Reads the arguments that follow `--simulate`, over the options in `start`.
ParsedSimulateOptions ParseSimulateOptions(const std::vector<std::string>& args,
                                           const SimulateOptions& start = {});
std::string SimulateHelp();

// The stored "KillGoal" value for a number of kills (1, 2, 3, 5 -> 0..3), or -1.
int KillGoalSetting(int kills);

}  // namespace game
