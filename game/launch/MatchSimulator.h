#pragma once

// Computer-versus-computer matches, one after the other, each a SimulatedMatch with its own
// engine, inside one SimulationSandbox. The run's seed draws the random characters and every
// match's engine seed, so a seed always gives the same matches.

#include <functional>
#include <vector>

#include "game/launch/MatchResult.h"
#include "game/launch/SimulateOptions.h"

namespace game {

struct SimulationReport {
    SimulateOptions options;
    std::vector<MatchResult> matches;
    double wallSeconds = 0.0;  // measured, so it differs between runs of the same seed
};

class MatchSimulator {
  public:
    explicit MatchSimulator(SimulateOptions options);

    // Plays every match in turn. `onMatch` (optional) hears of each as it ends. An empty report
    // (no matches) means no scratch data folder could be made.
    SimulationReport Run(const std::function<void(const MatchResult&)>& onMatch = {});

    // Adds the UI and drawing services (with a painter that draws nothing) to every match, as
    // plain headless runs have them: a check that the match plays the same without them.
    void SetPresentation(bool on) { presentation_ = on; }

  private:
    SimulateOptions options_;
    bool presentation_ = false;
};

// Runs `--simulate`: the report on stdout (text or JSON); returns the exit code.
int RunSimulation(const SimulateOptions& options);

}  // namespace game
