/*
 * Turns the results of a simulation into readable lines or one JSON document. Summarize adds the
 * matches up, and both SummaryText and ReportJson start from its totals, so the two agree;
 * MatchText describes a single match without them. Co-op runs have a score and no winning seat, so
 * the text forms branch on the mode. Output is built by appending short formatted pieces to a
 * string.
 */
#include "game/launch/SimulationReport.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>

#include "game/core/EnumTraits.h"

namespace game {
namespace {

using Followup = ChainsawMove::Followup;

constexpr double kFramesPerRealSecond = 60.0;

// The attribute has the compiler check the arguments (from the second on) against the format
// string (the first), as it does for printf.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    // A piece is cut at 511 characters, so lists of open length are appended item by item and
    // never formatted in one call. Callers may pass c_str() of a temporary, because it lives until
    // the whole call expression ends.
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

std::string Name(Enums::ZorlinName z) {
    return ToString(z);
}

bool IsCoop(const SimulateOptions& options) {
    return options.mode == Enums::GameMode::HOLD_HANDS;
}

std::string CharacterOption(const std::optional<Enums::ZorlinName>& z) {
    return z ? Name(*z) : std::string("random");
}

// Member names hold only capitals, digits and underscores, so they need no escaping.
std::string Quoted(const std::string& s) {
    return '"' + s + '"';
}

std::string SeatFinishes(const SeatResult& s) {
    return Format("%s %d special, %d technical, %d counter", Name(s.character).c_str(), s.special,
                  s.technical, s.counter);
}

// How fast the run went: game seconds per wall second and the real-time factor (frames at
// 60 a second against the wall time); both 0 without a measured wall time.
struct Speed {
    double gameSecondsPerWallSecond = 0.0;
    double realTimeFactor = 0.0;
};

// The two figures differ when game time does not advance by 1/60 s a frame. For 36000 frames, 540
// game seconds and 10 wall seconds, the first is 54 and the second 36000 / 60 / 10 = 60.
Speed SpeedOf(const SimulationSummary& s, double wallSeconds) {
    // Written as a negated comparison so that NaN is caught along with zero and negative times,
    // before the divisions.
    if (!(wallSeconds > 0.0))
        return {};
    return {s.gameSeconds / wallSeconds,
            static_cast<double>(s.frames) / kFramesPerRealSecond / wallSeconds};
}

}  // namespace

// The returned strings are literals, so callers need not free or copy them. ACCIDENT leaves the
// switch and shares the last return with any value outside the enumeration; without a default
// label, compilers can warn when a new finish is not handled.
const char* FinishName(Followup finish) {
    switch (finish) {
        case Followup::COOP:
            return "coop";
        case Followup::VORLA:
            return "vorla";
        case Followup::COUNTER:
            return "counter";
        case Followup::SPECIAL:
            return "special";
        case Followup::TECHNICAL:
            return "technical";
        case Followup::ACCIDENT:
            break;
    }
    return "accident";
}

// Finished and unfinished matches both count towards time, frames, finishes and non-finite values,
// but only finished ones towards wins and the average. Matches of 100 and 200 seconds that
// finished and one of 600 that did not give 900 game seconds and an average of 150.
SimulationSummary Summarize(const SimulationReport& report) {
    SimulationSummary s;
    std::map<std::string, int> wins;
    double finishedSeconds = 0.0;
    for (const MatchResult& m : report.matches) {
        ++s.matches;
        s.gameSeconds += m.gameSeconds;
        s.frames += m.frames;
        s.nonFinitePhysics += m.nonFinitePhysics;
        for (const SeatResult& seat : m.seats) {
            s.special += seat.special;
            s.technical += seat.technical;
            s.counter += seat.counter;
        }
        // The skip comes after the totals above and before the wins, so a match that was decided
        // but never stored its result gives nobody a win.
        if (!m.finished) {
            ++s.unfinished;
            continue;
        }
        ++s.finished;
        finishedSeconds += m.gameSeconds;
        // Seat 0 means no winning seat, as after a co-op loss. The check also keeps the index
        // below from going to -1.
        if (m.winnerSeat > 0) {
            ++s.seatWins[m.winnerSeat - 1];
            ++wins[Name(m.seats[m.winnerSeat - 1].character)];
        }
    }
    // The map hands the names over in alphabetical order and the stable sort keeps that order
    // among equal counts: A 2, B 3, C 2 becomes B, A, C.
    s.wins.assign(wins.begin(), wins.end());
    std::stable_sort(s.wins.begin(), s.wins.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // With no finished match the average stays 0 instead of dividing by zero.
    if (s.finished > 0)
        s.averageGameSeconds = finishedSeconds / s.finished;
    return s;
}

// Gives a heading line, then one line for the outcome, and outside co-op a third with the
// finishes. The outcome is one of four: unfinished or finished, each in co-op or not.
std::string MatchText(const SimulateOptions& options, const MatchResult& m) {
    const SeatResult& one = m.seats[0];
    const SeatResult& two = m.seats[1];
    // The casts to unsigned long long make the 64-bit counts match %llu on platforms where
    // uint64_t is another type.
    std::string out = Format("match %d (seed %llu): %s vs %s at %s\n", m.number,
                             static_cast<unsigned long long>(m.seed), Name(one.character).c_str(),
                             Name(two.character).c_str(), ToString(m.stage).c_str());
    const std::string length = Format("%.3f game seconds (%llu frames)", m.gameSeconds,
                                      static_cast<unsigned long long>(m.frames));
    if (!m.finished) {
        out += Format("  unfinished: stopped at the cap after %s", length.c_str());
        // The branches below complete the line begun above, so each has to end in a line break.
        if (IsCoop(options))
            out += Format(", %d flies, deaths %d-%d\n", m.score, one.deaths, two.deaths);
        else
            out += Format(", kills %d-%d%s\n", one.kills, two.kills,
                          m.winnerSeat > 0 ? " (decided, result not yet stored)" : "");
    } else if (IsCoop(options)) {
        out += Format("  game over after %s: %d flies, deaths %d-%d, the game-over names %s\n",
                      length.c_str(), m.score, one.deaths, two.deaths, Name(m.winner).c_str());
    } else {
        out += Format("  winner %s (seat %d), kills %d-%d, %s\n", Name(m.winner).c_str(),
                      m.winnerSeat, one.kills, two.kills, length.c_str());
    }
    if (!IsCoop(options))
        out += "  finishes: " + SeatFinishes(one) + "; " + SeatFinishes(two) + "\n";
    return out;
}

std::string SummaryText(const SimulationReport& report) {
    const SimulationSummary s = Summarize(report);
    std::string out = Format("summary: %d matches, %d finished, %d unfinished\n", s.matches,
                             s.finished, s.unfinished);
    // Wins and finishes are left out for co-op, where no seat wins.
    if (!IsCoop(report.options)) {
        std::string wins;
        for (const auto& [name, count] : s.wins)
            wins += (wins.empty() ? "" : ", ") + name + " " + std::to_string(count);
        out += "  wins: " + (wins.empty() ? std::string("none") : wins) + "\n";
        out += Format("  wins by seat: %d-%d\n", s.seatWins[0], s.seatWins[1]);
        out += Format("  finishes: %d special, %d technical, %d counter\n", s.special, s.technical,
                      s.counter);
    }
    out += Format("  average length %.3f game seconds; %.3f game seconds simulated\n",
                  s.averageGameSeconds, s.gameSeconds);
    out += Format("  non-finite physics values: %llu\n",
                  static_cast<unsigned long long>(s.nonFinitePhysics));
    const double wall = report.wallSeconds;
    // Without a measured wall time the speed line is dropped, whereas the JSON writes its timing
    // figures as 0.
    if (wall > 0.0) {
        const Speed speed = SpeedOf(s, wall);
        out += Format(
            "  speed: %.0f game seconds per wall second, %.0fx real time (%.3f wall seconds)\n",
            speed.gameSecondsPerWallSecond, speed.realTimeFactor, wall);
    }
    return out;
}

// The JSON is written by hand, so the order of the pieces fixes the nesting. Each object is closed
// by the last piece that belongs to it, and the final piece closes the document; a new field has
// to go in before the closing brace of its object.
std::string ReportJson(const SimulationReport& report, bool withTiming) {
    const SimulateOptions& o = report.options;
    const SimulationSummary s = Summarize(report);
    std::string out = "{\"options\":{";
    out += "\"mode\":" + Quoted(ToString(o.mode));
    out += ",\"p1\":" + Quoted(CharacterOption(o.p1));
    out += ",\"p2\":" + Quoted(CharacterOption(o.p2));
    out += ",\"difficulty\":" + Quoted(ToString(o.difficulty));
    // The lists are written only for a round robin, and so is each match's own difficulty further
    // down.
    if (o.roundRobin) {
        out += ",\"roundRobin\":{\"difficulties\":[";
        for (size_t i = 0; i < o.difficulties.size(); ++i)
            out += (i == 0 ? "" : ",") + Quoted(ToString(o.difficulties[i]));
        out += "],\"characters\":[";
        for (size_t i = 0; i < o.characters.size(); ++i)
            out += (i == 0 ? "" : ",") + Quoted(Name(o.characters[i]));
        out += "]}";
    }
    out += ",\"stage\":" + Quoted(ToString(o.stage));
    // The brace at the end closes "options". The "matches" here is the number asked for, while the
    // one in "summary" counts the results present. %g drops trailing zeros, so 10.0 is written as
    // 10 and 0.5 as 0.5.
    out += Format(",\"killGoal\":%d,\"matches\":%d,\"seed\":%llu,\"maxMinutes\":%g}", o.killGoal,
                  o.matches, static_cast<unsigned long long>(o.seed), o.maxMinutes);

    out += ",\"matches\":[";
    for (size_t i = 0; i < report.matches.size(); ++i) {
        const MatchResult& m = report.matches[i];
        // Puts each match on a line of its own; an empty report gives a plain [].
        out += i == 0 ? "\n" : ",\n";
        out += Format("{\"match\":%d,\"seed\":%llu,\"stage\":", m.number,
                      static_cast<unsigned long long>(m.seed));
        out += Quoted(ToString(m.stage));
        if (o.roundRobin)
            out += ",\"difficulty\":" + Quoted(ToString(m.difficulty));
        out += Format(",\"finished\":%s", m.finished ? "true" : "false");
        // The winner is null both for an unfinished match and for a finished one without a winning
        // seat, so "finished" is needed to tell them apart.
        if (m.finished && m.winnerSeat > 0)
            out += Format(",\"winner\":{\"seat\":%d,\"character\":%s}", m.winnerSeat,
                          Quoted(Name(m.winner)).c_str());
        else
            out += ",\"winner\":null";
        // Co-op adds the score and, once finished, the stored winner's name under "named", as
        // "winner" is null there.
        if (IsCoop(o))
            out += Format(",\"score\":%d,\"named\":%s", m.score,
                          m.finished ? Quoted(Name(m.winner)).c_str() : "null");
        out += Format(",\"gameSeconds\":%.3f,\"frames\":%llu,\"physicsSteps\":%llu", m.gameSeconds,
                      static_cast<unsigned long long>(m.frames),
                      static_cast<unsigned long long>(m.physicsSteps));
        out += Format(",\"nonFinitePhysics\":%llu",
                      static_cast<unsigned long long>(m.nonFinitePhysics));
        // A negative decidedAt means no outcome was seen, and the key is then missing altogether.
        // An unfinished match can still have it.
        if (m.decidedAt >= 0.0)
            out += Format(",\"decidedAt\":%.3f", m.decidedAt);
        out += ",\"seats\":[";
        for (int seat = 0; seat < 2; ++seat) {
            // The array index runs from 0 but the seat written is 1 or 2, which is what "by" and
            // "victim" in the kills refer to; there, 0 stands for neither seat.
            const SeatResult& r = m.seats[seat];
            out += Format(
                "%s{\"seat\":%d,\"character\":%s,\"kills\":%d,\"deaths\":%d,"
                "\"finishes\":{\"special\":%d,\"technical\":%d,\"counter\":%d}}",
                seat == 0 ? "" : ",", seat + 1, Quoted(Name(r.character)).c_str(), r.kills,
                r.deaths, r.special, r.technical, r.counter);
        }
        out += "],\"kills\":[";
        for (size_t k = 0; k < m.kills.size(); ++k) {
            const KillRecord& kill = m.kills[k];
            out += Format("%s{\"at\":%.3f,\"by\":%d,\"victim\":%d,\"finish\":\"%s\"}",
                          k == 0 ? "" : ",", kill.at, kill.killerSeat, kill.victimSeat,
                          FinishName(kill.finish));
        }
        out += "]}";
    }
    out += "],\n\"summary\":{";
    out += Format("\"matches\":%d,\"finished\":%d,\"unfinished\":%d", s.matches, s.finished,
                  s.unfinished);
    out += ",\"wins\":{";
    // The keys are written in the ranking's order, most wins first, though JSON readers need not
    // keep the order of an object's keys.
    for (size_t i = 0; i < s.wins.size(); ++i)
        out +=
            Format("%s%s:%d", i == 0 ? "" : ",", Quoted(s.wins[i].first).c_str(), s.wins[i].second);
    out += Format("},\"seatWins\":[%d,%d]", s.seatWins[0], s.seatWins[1]);
    out += Format(",\"finishes\":{\"special\":%d,\"technical\":%d,\"counter\":%d}", s.special,
                  s.technical, s.counter);
    out += Format(",\"averageGameSeconds\":%.3f,\"gameSeconds\":%.3f,\"frames\":%llu",
                  s.averageGameSeconds, s.gameSeconds, static_cast<unsigned long long>(s.frames));
    // The brace after the count closes "summary", so "timing" becomes its sibling and can be left
    // out without touching the rest.
    out +=
        Format(",\"nonFinitePhysics\":%llu}", static_cast<unsigned long long>(s.nonFinitePhysics));
    if (withTiming) {
        const Speed speed = SpeedOf(s, report.wallSeconds);
        out += Format(
            ",\n\"timing\":{\"wallSeconds\":%.3f,\"gameSecondsPerWallSecond\":%.1f,"
            "\"realTimeFactor\":%.1f}",
            report.wallSeconds, speed.gameSecondsPerWallSecond, speed.realTimeFactor);
    }
    out += "}\n";
    return out;
}

}  // namespace game
