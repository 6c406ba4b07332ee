/*
 * Turns the arguments after `--simulate` into a SimulateOptions, or into one line saying what is
 * wrong. Flags() maps each flag to a handler that checks its value and stores it;
 * ParseSimulateOptions runs the handlers in argument order and stops at the first error. Rules
 * that involve several flags are checked once all have been read, so the order of flags on the
 * command line does not matter to them. Names are upper-cased before the lookup, while messages
 * quote the value as it was typed.
 */
#include "game/launch/SimulateOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/core/EnumTraits.h"
#include "game/core/ZorlinRules.h"
#include "game/launch/FlagTable.h"

namespace game {
namespace {

using Mode = Enums::GameMode;

// The limits on matches and jobs are put into their error messages from these constants, but the
// --max-minutes message spells out 1440, so it must change together with kMaxMinutes.
constexpr int kMaxMatches = 100000;
constexpr double kMaxMinutes = 24.0 * 60.0;
constexpr int kMaxJobs = 256;

// "A,B,C" -> its items; an empty item stays, so that the caller refuses it.
std::vector<std::string> SplitList(const std::string& text) {
    // "A,,B" gives "A", "" and "B", and a trailing comma gives a last empty item. Even empty text
    // yields one item, so the result is never empty.
    std::vector<std::string> items;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        // Without a further comma the length is a huge number, which substr cuts at the end of the
        // text.
        items.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos)
            return items;
        from = comma + 1;
    }
}

std::string Upper(std::string text) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Why a mode cannot be played by two computer seats, or "" when it can.
std::string ModeRefusal(Mode mode) {
    // These modes parse as valid names, so each refusal gives its own reason instead of calling
    // the name unknown.
    switch (mode) {
        case Mode::HEAD_TO_HEAD:
        case Mode::HOLD_HANDS:
            return "";
        case Mode::ARCADE:
            return "--mode ARCADE is one person's ladder (its stages and opponents are chosen for "
                   "a human seat); use HEAD_TO_HEAD or HOLD_HANDS";
        case Mode::SURVIVAL:
            return "--mode SURVIVAL ends only when a human seat is killed, so two computer seats "
                   "never finish it; use HEAD_TO_HEAD or HOLD_HANDS";
        case Mode::TRAIN_YOUR_ZORLIN:
            return "--mode TRAIN_YOUR_ZORLIN never ends (hazards do not kill in training); use "
                   "HEAD_TO_HEAD or HOLD_HANDS";
        default:
            return "--mode needs HEAD_TO_HEAD or HOLD_HANDS";
    }
}

std::string CharacterList() {
    std::string names;
    for (Enums::ZorlinName z : RealCharacters())
        names += (names.empty() ? "" : ", ") + ToString(z);
    return names;
}

// "random" empties the seat, which also undoes a character set by an earlier flag or by the
// starting options. On an error the seat keeps its value.
std::string ParseCharacter(const char* flag, const std::string& v,
                           std::optional<Enums::ZorlinName>& out) {
    const std::string name = Upper(v);
    if (name == "RANDOM") {
        out.reset();
        return "";
    }
    const auto z = ParseEnum<Enums::ZorlinName>(name);
    if (!z || !IsRealCharacter(*z))
        return std::string(flag) + " needs a character (" + CharacterList() + ") or random, not '" +
               v + "'";
    out = *z;
    return "";
}

// Built on the first call and kept for the rest of the program. A handler returns an empty string
// when the value was taken and the error line otherwise. The lambdas end in std::string() rather
// than "" because all returns of a lambda without a declared type must have the same type.
const FlagTable<SimulateOptions>& Flags() {
    static const FlagTable<SimulateOptions> flags = {
        {"--help", SwitchFlag(&SimulateOptions::showHelp)},
        {"--json", SwitchFlag(&SimulateOptions::json)},
        {"--mode",
         {true,
          [](SimulateOptions& o, const std::string& v) {
              const auto mode = ParseEnum<Mode>(Upper(v));
              if (!mode || *mode == Mode::END)
                  return "--mode needs HEAD_TO_HEAD or HOLD_HANDS, not '" + v + "'";
              if (std::string refusal = ModeRefusal(*mode); !refusal.empty())
                  return refusal;
              o.mode = *mode;
              return std::string();
          }}},
        {"--p1",
         {true, [](SimulateOptions& o,
                   const std::string& v) { return ParseCharacter("--p1", v, o.p1); }}},
        {"--p2",
         {true, [](SimulateOptions& o,
                   const std::string& v) { return ParseCharacter("--p2", v, o.p2); }}},
        {"--difficulty",
         {true,
          [](SimulateOptions& o, const std::string& v) {
              // Clearing first makes a repeated --difficulty replace the earlier list instead of
              // adding to it.
              o.difficulties.clear();
              for (const std::string& item :
                   SplitList(Upper(v) == "ALL" ? "EASY,NORMAL,HARD,PRO" : v)) {
                  const auto d = ParseEnum<SettingsEnums::Difficulty>(Upper(item));
                  if (!d || *d == SettingsEnums::Difficulty::END)
                      return "--difficulty needs EASY, NORMAL, HARD or PRO, not '" + v + "'";
                  // Repeats are dropped and the first position is kept, so "PRO,EASY,PRO" becomes
                  // PRO, EASY and the sweep does not play a level twice.
                  if (std::find(o.difficulties.begin(), o.difficulties.end(), *d) ==
                      o.difficulties.end())
                      o.difficulties.push_back(*d);
              }
              // The list holds at least one level here, because SplitList never returns an empty
              // list and a bad item has already returned. A plain run uses this single value; the
              // round robin uses the list.
              o.difficulty = o.difficulties.front();
              return std::string();
          }}},
        {"--round-robin", SwitchFlag(&SimulateOptions::roundRobin)},
        {"--characters",
         {true,
          [](SimulateOptions& o, const std::string& v) {
              // Replaces an earlier list and drops repeats, as --difficulty does. The order given
              // becomes the order of the sweep and so decides which seed each pairing gets.
              o.characters.clear();
              for (const std::string& item : SplitList(v)) {
                  const auto z = ParseEnum<Enums::ZorlinName>(Upper(item));
                  if (!z || !IsRealCharacter(*z))
                      return "--characters needs a list of characters (" + CharacterList() +
                             "), not '" + v + "'";
                  if (std::find(o.characters.begin(), o.characters.end(), *z) == o.characters.end())
                      o.characters.push_back(*z);
              }
              return std::string();
          }}},
        {"--jobs",
         {true,
          [](SimulateOptions& o, const std::string& v) {
              int n = 0;
              // 0 is refused although it is the field's default: one worker a processor is asked
              // for by leaving the flag out. ParseSimulateOptions relies on this to tell whether
              // the flag was given.
              if (!ParseExactNumber(v, n) || n < 1 || n > kMaxJobs)
                  return "--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) +
                         ", not '" + v + "'";
              o.jobs = n;
              return std::string();
          }}},
        {"--plot", TextFlag(&SimulateOptions::plot, "--plot needs a file")},
        {"--stage",
         {true,
          [](SimulateOptions& o, const std::string& v) {
              const auto s = ParseEnum<Enums::Stage>(Upper(v));
              // RANDOM is accepted like a stage name; only the END marker is turned away.
              if (!s || *s == Enums::Stage::END) {
                  std::string names;
                  // Lists the names from value 0 up to and including RANDOM, so a stage numbered
                  // after RANDOM would be missing from the message.
                  for (int i = 0; i <= static_cast<int>(Enums::Stage::RANDOM); ++i)
                      names += (i == 0 ? "" : ", ") + ToString(static_cast<Enums::Stage>(i));
                  return "--stage needs a stage (" + names + "), not '" + v + "'";
              }
              o.stage = *s;
              return std::string();
          }}},
        {"--kill-goal",
         {true,
          [](SimulateOptions& o, const std::string& v) {
              int kills = 0;
              // KillGoalSetting decides which goals exist, so 4 is refused here because it has no
              // stored value. The option keeps the number of kills, not the stored value.
              if (!ParseExactNumber(v, kills) || KillGoalSetting(kills) < 0)
                  return "--kill-goal needs 1, 2, 3 or 5, not '" + v + "'";
              o.killGoal = kills;
              return std::string();
          }}},
        {"--matches",
         {true,
          [](SimulateOptions& o, const std::string& v) {
              int n = 0;
              if (!ParseExactNumber(v, n) || n < 1 || n > kMaxMatches)
                  return "--matches needs a whole number from 1 to " + std::to_string(kMaxMatches) +
                         ", not '" + v + "'";
              o.matches = n;
              return std::string();
          }}},
        {"--seed", SeedFlag<SimulateOptions>()},
        {"--max-minutes",
         {true,
          [](SimulateOptions& o, const std::string& v) {
              double minutes = 0.0;
              // The isfinite test is needed for NaN, which is neither below nor above a limit and
              // would pass both comparisons. Fractions such as 0.5 are fine, and exactly 1440 is
              // allowed.
              if (!ParseExactNumber(v, minutes) || !std::isfinite(minutes) || minutes <= 0.0 ||
                  minutes > kMaxMinutes)
                  return "--max-minutes needs a number of game minutes above 0 and up to 1440, "
                         "not '" +
                         v + "'";
              o.maxMinutes = minutes;
              return std::string();
          }}},
    };
    return flags;
}

}  // namespace

// The stored value is not the number of kills: 5 kills gives KILL5, stored as 3. A new goal needs
// a case here as well as a change to the --kill-goal message and the help text.
int KillGoalSetting(int kills) {
    switch (kills) {
        case 1:
            return static_cast<int>(Enums::KillGoal::KILL1);
        case 2:
            return static_cast<int>(Enums::KillGoal::KILL2);
        case 3:
            return static_cast<int>(Enums::KillGoal::KILL3);
        case 5:
            return static_cast<int>(Enums::KillGoal::KILL5);
        default:
            return -1;
    }
}

ParsedSimulateOptions ParseSimulateOptions(const std::vector<std::string>& args,
                                           const SimulateOptions& start) {
    ParsedSimulateOptions result;
    result.options = start;
    // On an error the returned options still hold whatever the earlier flags set, so callers must
    // look at the error first.
    for (size_t i = 0; i < args.size(); ++i) {
        result.error =
            ApplyFlag(Flags(), args, i, result.options, "--simulate option", "--simulate --help");
        if (!result.error.empty())
            return result;
    }
    const SimulateOptions& o = result.options;
    // Tests for a fixed character, not for the flag itself: "--p1 random" leaves the seat empty
    // and so goes with --round-robin. In the same way "EASY,EASY" shrinks to one level and passes
    // without it.
    if (o.roundRobin && (o.p1 || o.p2))
        result.error = "--round-robin plays every pair: leave out --p1 and --p2";
    else if (!o.roundRobin && o.difficulties.size() > 1)
        result.error = "a list of difficulties needs --round-robin";
    else if (!o.roundRobin && (o.plot || !o.characters.empty() || o.jobs > 0))
        result.error = "--characters, --jobs and --plot need --round-robin";
    return result;
}

// The defaults and the number of characters are typed in by hand, so a changed default in
// SimulateOptions, such as 3 kills or 10 minutes, must be changed here too.
std::string SimulateHelp() {
    return "Usage: smash-zorlins --simulate [options]\n"
           "\n"
           "Plays computer-versus-computer matches headless on the real match scene and reports\n"
           "each match and a summary. The player's settings and save file are never touched.\n"
           "\n"
           "  --mode MODE          HEAD_TO_HEAD (default) or HOLD_HANDS\n"
           "  --p1 NAME, --p2 NAME the seats' characters, or random (default: a character drawn\n"
           "                       from the seed for every match)\n"
           "  --difficulty LEVEL   EASY (default), NORMAL, HARD or PRO\n"
           "  --stage STAGE        a stage name, or RANDOM (default: the match draws one)\n"
           "  --kill-goal N        kills to win: 1, 2, 3 (default) or 5\n"
           "  --matches N          how many matches (default 1)\n"
           "  --seed N             seed of the whole run (default 1); the same seed gives the\n"
           "                       same report\n"
           "  --max-minutes M      game minutes after which a match counts as unfinished\n"
           "                       (default 10)\n"
           "  --json               print the report as one JSON document\n"
           "  --round-robin        every ordered pair of characters (mirrors too), --matches\n"
           "                       times at each difficulty given (--difficulty EASY,PRO or ALL)\n"
           "  --characters A,B,..  the round robin's characters (default: all 25)\n"
           "  --jobs N             worker processes of the round robin (default: one a\n"
           "                       processor); the report is the same for any N\n"
           "  --plot FILE          draw the round robin's win rates as a heat map PNG\n"
           "  --help               print this help\n";
}

}  // namespace game
