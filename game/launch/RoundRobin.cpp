/*
 * Lays out the whole sweep up front, plays it in worker processes and merges the answers into one
 * report. The constructor fixes every match with its seed, so a worker needs only an index to know
 * what to play. Results travel back as text through EncodeMatchResult and DecodeMatchResult, which
 * must agree field by field. Run is all or nothing: one unreadable answer empties the report.
 */
#include "game/launch/RoundRobin.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Stopwatch.h"
#include "engine/platform/WorkerProcesses.h"
#include "game/core/ZorlinRules.h"
#include "game/launch/SimulatedMatch.h"
#include "game/launch/SimulationSandbox.h"

namespace game {
namespace {

// Hexadecimal floating text keeps every bit, where decimal output at the stream's default
// precision would round: 0.5 becomes 0x1p-1.
std::string Hex(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", v);
    return buffer;
}

// Goes through strtod because stream extraction does not read hexadecimal floats dependably. The
// whole word must be used up, so "0x1p-1z" fails.
bool ReadHex(std::istream& in, double& v) {
    std::string word;
    if (!(in >> word))
        return false;
    char* end = nullptr;
    v = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size();
}

template <class E>
bool ReadEnum(std::istream& in, E& e) {
    int v = 0;
    if (!(in >> v))
        return false;
    e = static_cast<E>(v);
    return true;
}

}  // namespace

// The field order is the format: a field added here must be read at the same place in
// DecodeMatchResult. The number of kills comes before the kills so that the reader knows how many
// to expect.
std::string EncodeMatchResult(const MatchResult& m) {
    std::ostringstream out;
    out << m.number << ' ' << m.seed << ' ' << static_cast<int>(m.stage) << ' '
        << static_cast<int>(m.difficulty);
    for (const SeatResult& s : m.seats)
        out << ' ' << static_cast<int>(s.character) << ' ' << s.kills << ' ' << s.deaths << ' '
            << s.special << ' ' << s.technical << ' ' << s.counter;
    out << ' ' << m.finished << ' ' << m.winnerSeat << ' ' << static_cast<int>(m.winner) << ' '
        << m.score << ' ' << Hex(m.decidedAt) << ' ' << Hex(m.gameSeconds) << ' ' << m.frames << ' '
        << m.physicsSteps << ' ' << m.nonFinitePhysics << ' ' << m.kills.size();
    for (const KillRecord& k : m.kills)
        out << ' ' << Hex(k.at) << ' ' << k.killerSeat << ' ' << k.victimSeat << ' '
            << static_cast<int>(k.finish);
    return out.str();
}

// Starts from a fresh result, so nothing of the caller's old value survives. On false, m may be
// partly filled. Empty text fails at the first number.
bool DecodeMatchResult(const std::string& text, MatchResult& m) {
    std::istringstream in(text);
    m = MatchResult();
    if (!(in >> m.number >> m.seed) || !ReadEnum(in, m.stage) || !ReadEnum(in, m.difficulty))
        return false;
    for (SeatResult& s : m.seats)
        if (!ReadEnum(in, s.character) ||
            !(in >> s.kills >> s.deaths >> s.special >> s.technical >> s.counter))
            return false;
    // The count is bounded before the resize, so a garbled one cannot ask for a huge allocation.
    size_t kills = 0;
    if (!(in >> m.finished >> m.winnerSeat) || !ReadEnum(in, m.winner) || !(in >> m.score) ||
        !ReadHex(in, m.decidedAt) || !ReadHex(in, m.gameSeconds) ||
        !(in >> m.frames >> m.physicsSteps >> m.nonFinitePhysics >> kills) || kills > 10000)
        return false;
    m.kills.resize(kills);
    for (KillRecord& k : m.kills)
        if (!ReadHex(in, k.at) || !(in >> k.killerSeat >> k.victimSeat) || !ReadEnum(in, k.finish))
            return false;
    // Anything left after the last kill means the text and the format disagree, so it is refused.
    std::string rest;
    return !(in >> rest);
}

// Defaults are written into options_ itself, so the accessors and the report show the lists really
// used. Seeds are drawn in the innermost loop: with characters A and B and two matches a pair, the
// order is AA, AA, AB, AB, BA, BA, BB, BB, and the first AB match has index 2 and number 3.
RoundRobin::RoundRobin(SimulateOptions options) : options_(std::move(options)) {
    if (options_.characters.empty())
        options_.characters = RealCharacters();
    if (options_.difficulties.empty())
        options_.difficulties = {options_.difficulty};
    engine::Random run(options_.seed);
    for (SettingsEnums::Difficulty d : options_.difficulties)
        for (Enums::ZorlinName p1 : options_.characters)
            for (Enums::ZorlinName p2 : options_.characters)
                for (int k = 0; k < options_.matches; ++k)
                    matches_.push_back({d, p1, p2, run.NextRaw()});
}

SimulationReport RoundRobin::Run(std::string* error) const {
    SimulationReport report;
    report.options = options_;
    engine::Stopwatch watch;
    // Each worker makes its own scratch folder on its first match and removes it at the end.
    std::optional<SimulationSandbox> sandbox;
    bool sandboxFailed = false;
    // Gives an empty string when the sandbox is not ready, which DecodeMatchResult later refuses.
    // The failure is remembered, so a worker does not try again for each match.
    auto play = [&](int i) -> std::string {
        if (!sandbox) {
            sandbox.emplace();
            sandboxFailed = !sandbox->ready();
        }
        if (sandboxFailed)
            return "";
        const Match& m = matches_[static_cast<size_t>(i)];
        // The copy carries this match's own difficulty, since options_ holds the whole list.
        SimulateOptions options = options_;
        options.difficulty = m.difficulty;
        SimulatedMatch match(options, i + 1, m.p1, m.p2, m.seed);
        return EncodeMatchResult(match.Play());
    };
    const int jobs = options_.jobs > 0 ? options_.jobs : engine::ProcessorCount();
    const std::vector<std::string> answers = engine::RunInWorkerProcesses(
        jobs, static_cast<int>(matches_.size()), play, [&sandbox] { sandbox.reset(); }, error);
    if (answers.size() != matches_.size())
        return report;
    for (const std::string& text : answers) {
        MatchResult result;
        if (!DecodeMatchResult(text, result)) {
            if (error)
                *error = "cannot make a scratch data folder";
            report.matches.clear();
            return report;
        }
        report.matches.push_back(std::move(result));
    }
    report.wallSeconds = watch.Seconds();
    return report;
}

}  // namespace game
