/*
 * Runs the matches of `--simulate` and prints what came of them, either one after another in this
 * process or, for a round robin, through worker processes. RunSimulation picks the path: help, the
 * sweep, or a MatchSimulator whose callback prints each match as it ends. Every random choice of a
 * plain run comes from one generator in a fixed order, which is what ties a report to its seed.
 * Both paths treat a report without matches as failure and return 1, with the reason on stderr.
 */
#include "game/launch/MatchSimulator.h"

#include <cstdio>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"
#include "game/core/ZorlinRules.h"
#include "game/launch/RoundRobin.h"
#include "game/launch/SimulatedMatch.h"
#include "game/launch/SimulationReport.h"
#include "game/launch/SimulationSandbox.h"
#include "game/launch/WinRatePlot.h"
#include "game/launch/WinRateTable.h"

namespace game {
namespace {

Enums::ZorlinName DrawCharacter(engine::Random& random) {
    // Draws again until the number is a real character, so one call may take several values from
    // the generator and shift everything drawn after it.
    for (;;) {
        const auto z = static_cast<Enums::ZorlinName>(random.Int(0, 47));
        if (IsRealCharacter(z))
            return z;
    }
}

}  // namespace

MatchSimulator::MatchSimulator(SimulateOptions options) : options_(std::move(options)) {}

SimulationReport MatchSimulator::Run(const std::function<void(const MatchResult&)>& onMatch) {
    SimulationReport report;
    report.options = options_;
    engine::Stopwatch watch;
    {
        // The sandbox's scope closes before the stopwatch is read, so the wall time includes its
        // removal.
        SimulationSandbox sandbox;
        if (!sandbox.ready())
            return report;
        // One generator for the run's own choices; each match's engine gets a seed from it.
        engine::Random run(options_.seed);
        for (int i = 1; i <= options_.matches; ++i) {
            // The order p1, p2, seed is part of what a run's seed means. A seat fixed by an option
            // draws nothing, so fixing one also changes the engine seeds that follow.
            const Enums::ZorlinName p1 = options_.p1 ? *options_.p1 : DrawCharacter(run);
            const Enums::ZorlinName p2 = options_.p2 ? *options_.p2 : DrawCharacter(run);
            const uint64_t seed = run.NextRaw();
            SimulatedMatch match(options_, i, p1, p2, seed, presentation_);
            report.matches.push_back(match.Play());
            // The callback gets a reference into the vector, which the next push_back may move:
            // copy the result to keep it.
            if (onMatch)
                onMatch(report.matches.back());
        }
    }
    report.wallSeconds = watch.Seconds();
    return report;
}

namespace {

// `--round-robin`: the sweep in worker processes, then its report, win rates and plot.
int RunRoundRobin(const SimulateOptions& options) {
    const RoundRobin sweep(options);
    std::string error;
    const SimulationReport report = sweep.Run(&error);
    if (report.matches.empty()) {
        std::fprintf(stderr, "smash-zorlins: --simulate: %s\n", error.c_str());
        return 1;
    }
    // Built for JSON output too, because the plot below needs it.
    const WinRateTable table = WinRateTable::Of(report);
    if (options.json) {
        std::fputs(ReportJson(report).c_str(), stdout);
    } else {
        std::printf(
            "round robin: %zu characters, every ordered pair, %d match(es) a pair at %zu "
            "difficulty(ies): %zu matches\n",
            sweep.characters().size(), options.matches, sweep.difficulties().size(),
            report.matches.size());
        std::fputs("win rates against the others (both seats, mirrors left out):\n", stdout);
        std::fputs(table.Text().c_str(), stdout);
        std::fputs(SummaryText(report).c_str(), stdout);
    }
    // The report is already printed here, so a plot that cannot be saved still returns 1 after
    // full output. The notice goes to stderr to keep stdout a single JSON document.
    if (options.plot) {
        if (!WinRatePlot(table).Save(*options.plot, &error)) {
            std::fprintf(stderr, "smash-zorlins: --plot: %s\n", error.c_str());
            return 1;
        }
        std::fprintf(stderr, "win-rate heat map written to %s\n", options.plot->c_str());
    }
    return 0;
}

}  // namespace

int RunSimulation(const SimulateOptions& options) {
    if (options.showHelp) {
        std::fputs(SimulateHelp().c_str(), stdout);
        return 0;
    }
    if (options.roundRobin)
        return RunRoundRobin(options);
    MatchSimulator simulator(options);
    std::function<void(const MatchResult&)> onMatch;
    // With JSON the callback stays empty, since text for each match would break the document.
    if (!options.json)
        onMatch = [&options](const MatchResult& m) {
            std::fputs(MatchText(options, m).c_str(), stdout);
            // Shows each match as it ends even when stdout is a pipe.
            std::fflush(stdout);
        };
    const SimulationReport report = simulator.Run(onMatch);
    if (report.matches.empty()) {
        std::fprintf(stderr, "smash-zorlins: --simulate: cannot make a scratch data folder\n");
        return 1;
    }
    std::fputs(options.json ? ReportJson(report).c_str() : SummaryText(report).c_str(), stdout);
    return 0;
}

}  // namespace game
