#pragma once

// The simulation's report as text or one JSON document. Everything but the timing follows from
// the options and the seed alone; the timing (wall seconds, speed) is measured, and the JSON keeps
// it apart in "timing".

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/launch/MatchSimulator.h"

namespace game {

struct SimulationSummary {
    int matches = 0;
    int finished = 0;
    int unfinished = 0;
    // Wins by character name, most first (ties by name).
    std::vector<std::pair<std::string, int>> wins;
    int seatWins[2] = {0, 0};
    double averageGameSeconds = 0.0;  // of the finished matches
    double gameSeconds = 0.0;         // all matches, finished or not
    uint64_t frames = 0;
    int special = 0;
    int technical = 0;
    int counter = 0;
    uint64_t nonFinitePhysics = 0;  // all matches
};

SimulationSummary Summarize(const SimulationReport& report);

// The lower-case name of a finish as reported ("special", "technical", "counter", "accident",
// "vorla", "coop").
const char* FinishName(ChainsawMove::Followup finish);

// A few lines for one match.
std::string MatchText(const SimulateOptions& options, const MatchResult& match);
// The summary lines, speed last.
std::string SummaryText(const SimulationReport& report);
// The whole report; with `withTiming` false the measured part is left out, so two runs of the
// same seed give the same text.
std::string ReportJson(const SimulationReport& report, bool withTiming = true);

}  // namespace game
