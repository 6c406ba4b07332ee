/*
 * Tests how the arguments of a simulation become SimulateOptions, mostly by calling
 * ParseSimulateOptions directly. The table pins the complete text of each error, so a change to
 * the wording, a list of names or a limit shows up here. Further tests cover the defaults, the two
 * option spellings, the lists a round robin takes and the numbers that kill goals are stored as.
 * The last test goes through ParseCommandLine instead, to show where the game's own flags stop and
 * the simulation's begin.
 */
#include "game/launch/SimulateOptions.h"

#include <gtest/gtest.h>

#include "game/launch/CommandLine.h"

namespace game {
namespace {

struct BadOption {
    std::vector<std::string> args;
    const char* expected;  // the whole line
};

class SimulateOptionErrors : public ::testing::TestWithParam<BadOption> {};

// Every bad value is named in the one line, with what would have been accepted.
TEST_P(SimulateOptionErrors, GiveOneClearLine) {
    const ParsedSimulateOptions parsed = ParseSimulateOptions(GetParam().args);
    EXPECT_EQ(parsed.error, GetParam().expected);
    // Guards the table as well: an expected text with a line break in it could pass the comparison
    // above.
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
}

// Some rows look valid at first sight. T109 and PADDING1 are ZorlinName entries but not real
// characters, so matching an enum name is not enough. SURVIVAL, ARCADE and TRAIN_YOUR_ZORLIN are
// known modes, refused with the reason why. Common number parsers accept nan, and 5m begins with a
// number, so the range and the whole text both count. EASY,,PRO is reported for its empty item,
// while EASY,PRO has good items and gets as far as the missing --round-robin.
INSTANTIATE_TEST_SUITE_P(
    Table, SimulateOptionErrors,
    ::testing::Values(
        BadOption{{"--bogus"}, "unknown --simulate option '--bogus' (see --simulate --help)"},
        BadOption{{"--matches"}, "--matches needs a value (see --simulate --help)"},
        BadOption{{"--json=yes"}, "--json takes no value"},
        BadOption{{"--mode", "BRAWL"}, "--mode needs HEAD_TO_HEAD or HOLD_HANDS, not 'BRAWL'"},
        BadOption{{"--mode", "END"}, "--mode needs HEAD_TO_HEAD or HOLD_HANDS, not 'END'"},
        BadOption{{"--mode", "SURVIVAL"},
                  "--mode SURVIVAL ends only when a human seat is killed, so two computer seats "
                  "never finish it; use HEAD_TO_HEAD or HOLD_HANDS"},
        BadOption{{"--mode", "ARCADE"},
                  "--mode ARCADE is one person's ladder (its stages and opponents are chosen for "
                  "a human seat); use HEAD_TO_HEAD or HOLD_HANDS"},
        BadOption{{"--mode=TRAIN_YOUR_ZORLIN"},
                  "--mode TRAIN_YOUR_ZORLIN never ends (hazards do not kill in training); use "
                  "HEAD_TO_HEAD or HOLD_HANDS"},
        BadOption{{"--p1", "T109"},
                  "--p1 needs a character (ZEPH, TAVRO, KESSA, DROSS, VELKO, GUMBRO, TEEL, UZ, "
                  "SOLWICK, NESSARA, CORVEN, DAVO, WUFFO, TOMLO, VORLA, GORMO, ZUBI, PELLA, "
                  "SEVRIN, ORREK, MOREL, OSKO, GRANDEL, DARK_G, AZO) or random, not 'T109'"},
        BadOption{{"--p2", "PADDING1"},
                  "--p2 needs a character (ZEPH, TAVRO, KESSA, DROSS, VELKO, GUMBRO, TEEL, UZ, "
                  "SOLWICK, NESSARA, CORVEN, DAVO, WUFFO, TOMLO, VORLA, GORMO, ZUBI, PELLA, "
                  "SEVRIN, ORREK, MOREL, OSKO, GRANDEL, DARK_G, AZO) or random, not 'PADDING1'"},
        BadOption{{"--difficulty", "4"}, "--difficulty needs EASY, NORMAL, HARD or PRO, not '4'"},
        BadOption{{"--stage", "END"},
                  "--stage needs a stage (TOWN_OUTSKIRTS, RADIANT_CASTLE, MAGICAL_ACADEMY, "
                  "LUSH_FOREST, OCEAN_PARADISE, STRATOSPHERE, INNER_SPACE, THE_ARCHITECT, "
                  "RANDOM), not 'END'"},
        BadOption{{"--kill-goal", "4"}, "--kill-goal needs 1, 2, 3 or 5, not '4'"},
        BadOption{{"--kill-goal", "0"}, "--kill-goal needs 1, 2, 3 or 5, not '0'"},
        BadOption{{"--matches", "0"}, "--matches needs a whole number from 1 to 100000, not '0'"},
        BadOption{{"--matches", "2.5"},
                  "--matches needs a whole number from 1 to 100000, not '2.5'"},
        BadOption{{"--seed", "-1"}, "--seed needs a whole number of 0 or more, not '-1'"},
        BadOption{{"--max-minutes", "0"},
                  "--max-minutes needs a number of game minutes above 0 and up to 1440, not '0'"},
        BadOption{{"--max-minutes", "nan"},
                  "--max-minutes needs a number of game minutes above 0 and up to 1440, not "
                  "'nan'"},
        BadOption{{"--max-minutes", "5m"},
                  "--max-minutes needs a number of game minutes above 0 and up to 1440, not "
                  "'5m'"},
        BadOption{{"--difficulty", "EASY,,PRO"},
                  "--difficulty needs EASY, NORMAL, HARD or PRO, not 'EASY,,PRO'"},
        BadOption{{"--difficulty", "EASY,PRO"}, "a list of difficulties needs --round-robin"},
        BadOption{{"--round-robin", "--p1", "ZEPH"},
                  "--round-robin plays every pair: leave out --p1 and --p2"},
        BadOption{{"--jobs", "4"}, "--characters, --jobs and --plot need --round-robin"},
        BadOption{{"--round-robin", "--jobs", "0"},
                  "--jobs needs a whole number from 1 to 256, not '0'"}));

TEST(SimulateOptions, DefaultsAreOneRandomHeadToHeadToThreeKills) {
    const ParsedSimulateOptions parsed = ParseSimulateOptions({});
    ASSERT_EQ(parsed.error, "");
    const SimulateOptions& o = parsed.options;
    EXPECT_EQ(o.mode, Enums::GameMode::HEAD_TO_HEAD);
    // An empty optional stands for a random character; the next test gets the same result from the
    // word random.
    EXPECT_FALSE(o.p1.has_value());
    EXPECT_FALSE(o.p2.has_value());
    EXPECT_EQ(o.difficulty, SettingsEnums::Difficulty::EASY);
    EXPECT_EQ(o.stage, Enums::Stage::RANDOM);
    EXPECT_EQ(o.killGoal, 3);
    EXPECT_EQ(o.matches, 1);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_FALSE(o.json);
}

// Mixes values given as the next argument with values after an equals sign. The lower-case
// hold_hands and dark_g must match HOLD_HANDS and DARK_G, so the case of these names does not
// matter.
TEST(SimulateOptions, ReadsEveryOptionInEitherSpelling) {
    const ParsedSimulateOptions parsed =
        ParseSimulateOptions({"--mode", "hold_hands", "--p1=dark_g", "--p2", "random",
                              "--difficulty", "PRO", "--stage=THE_ARCHITECT", "--kill-goal", "5",
                              "--matches=7", "--seed", "99", "--max-minutes", "0.25", "--json"});
    ASSERT_EQ(parsed.error, "");
    const SimulateOptions& o = parsed.options;
    EXPECT_EQ(o.mode, Enums::GameMode::HOLD_HANDS);
    EXPECT_EQ(o.p1, Enums::ZorlinName::DARK_G);
    EXPECT_FALSE(o.p2.has_value());
    EXPECT_EQ(o.difficulty, SettingsEnums::Difficulty::PRO);
    EXPECT_EQ(o.stage, Enums::Stage::THE_ARCHITECT);
    EXPECT_EQ(o.killGoal, 5);
    EXPECT_EQ(o.matches, 7);
    EXPECT_EQ(o.seed, 99u);
    // Minutes may be a fraction, unlike --matches, which refuses 2.5. The value 0.25 is exact in
    // binary.
    EXPECT_DOUBLE_EQ(o.maxMinutes, 0.25);
    EXPECT_TRUE(o.json);
}

TEST(SimulateOptions, TheRoundRobinTakesListsOfDifficultiesAndCharacters) {
    const ParsedSimulateOptions parsed =
        ParseSimulateOptions({"--round-robin", "--difficulty", "all", "--characters",
                              "kessa,ZEPH,kessa", "--jobs=3", "--plot", "map.png"});
    ASSERT_EQ(parsed.error, "");
    const SimulateOptions& o = parsed.options;
    using D = SettingsEnums::Difficulty;
    EXPECT_TRUE(o.roundRobin);
    // The word all expands to the four difficulties, from EASY up to PRO.
    EXPECT_EQ(o.difficulties, (std::vector{D::EASY, D::NORMAL, D::HARD, D::PRO}));
    // Characters keep the order in which they were first named and a repeat is dropped, so
    // kessa,ZEPH,kessa gives KESSA and then ZEPH.
    EXPECT_EQ(o.characters, (std::vector{Enums::ZorlinName::KESSA, Enums::ZorlinName::ZEPH}));
    EXPECT_EQ(o.jobs, 3);
    EXPECT_EQ(o.plot, "map.png");
    // With a list, the single difficulty field takes the first entry as typed: PRO,HARD gives PRO,
    // so the list is not sorted first.
    EXPECT_EQ(
        ParseSimulateOptions({"--round-robin", "--difficulty", "PRO,HARD"}).options.difficulty,
        D::PRO);
}

// The stored setting is the position in the list 1, 2, 3, 5, counted from 0, so a goal of 5 is
// stored as 3. A goal of 4 has no position and gives -1.
TEST(SimulateOptions, KillGoalsMapToTheStoredSetting) {
    EXPECT_EQ(KillGoalSetting(1), 0);
    EXPECT_EQ(KillGoalSetting(2), 1);
    EXPECT_EQ(KillGoalSetting(3), 2);
    EXPECT_EQ(KillGoalSetting(5), 3);
    EXPECT_EQ(KillGoalSetting(4), -1);
}

// The game's own flags and the simulation's share a spelling (--seed, --help); after --simulate
// every argument is the simulation's.
TEST(SimulateOptions, TheCommandLineHandsOverEverythingAfterTheFlag) {
    ParsedCommandLine parsed = ParseCommandLine({"--simulate", "--seed", "5", "--matches", "2"});
    ASSERT_EQ(parsed.error, "");
    ASSERT_TRUE(parsed.options.simulate.has_value());
    EXPECT_EQ(parsed.options.simulate->seed, 5u);
    EXPECT_EQ(parsed.options.simulate->matches, 2);
    // The game's own seed stays unset, which shows that the 5 went to the simulation alone.
    EXPECT_FALSE(parsed.options.seed.has_value());

    parsed = ParseCommandLine({"--simulate", "--help"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.simulate->showHelp);
    // Help asked for after --simulate belongs to the simulation, so the game's own help flag must
    // stay off.
    EXPECT_FALSE(parsed.options.showHelp);

    // The game accepts --frames, but after --simulate it is looked up among the simulation's
    // options and refused with the simulation's message.
    parsed = ParseCommandLine({"--simulate", "--frames", "10"});
    EXPECT_EQ(parsed.error, "unknown --simulate option '--frames' (see --simulate --help)");
}

}  // namespace
}  // namespace game
