/*
 * Tests ParseCommandLine from both sides: bad argument lists must give an error of one line that
 * holds a telling fragment, and good ones must leave the error empty and fill the options. Tests
 * of good input assert the empty error before they read the options, so a refused command line
 * fails there first. The last test covers how a seed given before --simulate reaches the
 * simulation's own options.
 */
#include "game/launch/CommandLine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct BadLine {
    std::vector<std::string> args;
    const char* expectedFragment;
};

class CommandLineErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineErrors, GiveOneClearLine) {
    ParsedCommandLine parsed = ParseCommandLine(GetParam().args);
    // Bad input that is accepted fails here too: searching an empty error for a fragment gives
    // npos.
    EXPECT_NE(parsed.error.find(GetParam().expectedFragment), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineErrors,
    ::testing::Values(BadLine{{"--bogus"}, "unknown option '--bogus'"},
                      BadLine{{"--frames"}, "needs a value"},
                      BadLine{{"--frames", "0"}, "1 or more"},
                      BadLine{{"--frames", "ten"}, "'ten'"}, BadLine{{"--seed", "-4"}, "--seed"},
                      BadLine{{"--pref", "Difficulty"}, "KEY=VALUE"},
                      BadLine{{"--pref", "=3"}, "KEY=VALUE"},
                      BadLine{{"--pref", "Difficulty=hard"}, "whole-number"},
                      BadLine{{"--pref", "#Difficulty=1"}, "cannot be stored"},
                      BadLine{{"--pref", std::string(201, 'k') + "=1"}, "cannot be stored"},
                      BadLine{{"--headless=1"}, "takes no value"},
                      BadLine{{"--windowed", "--fullscreen"}, "exclude"},
                      BadLine{{"--input-script"}, "needs a value"},
                      BadLine{{"--input-script="}, "needs a file"}));

TEST(CommandLine, ReadsEveryFlagAndKeepsPrefsInOrder) {
    ParsedCommandLine parsed =
        ParseCommandLine({"--headless", "--frames", "600", "--seed=42", "--data-dir", "/tmp/x",
                          "--scene", "Battle", "--pref", "Difficulty=3", "--pref", "Difficulty=-1",
                          "--dump-prefs", "--dev-keys", "--input-script", "taps.txt"});
    ASSERT_EQ(parsed.error, "");
    const LaunchOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.dumpPrefs);
    EXPECT_TRUE(o.devKeys);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.scene, "Battle");
    EXPECT_EQ(o.inputScript, "taps.txt");
    ASSERT_EQ(o.prefs.size(), 2u);
    // A repeated key is neither merged nor overwritten: Difficulty=3 stays at index 0 and -1
    // follows it. The size assertion above guards this indexing.
    EXPECT_EQ(o.prefs[1], (std::pair<std::string, int>{"Difficulty", -1}));
}

TEST(CommandLine, ASeedBeforeSimulateSeedsTheSimulation) {
    struct Case {
        std::vector<std::string> args;
        uint64_t seed;
    };
    // A 5 before the flag carries over, a 7 after it beats the earlier 5, and without a seed the
    // default of SimulateOptions stands.
    for (const Case& c : {Case{{"--seed", "5", "--simulate"}, 5},
                          Case{{"--seed=5", "--simulate", "--seed", "7"}, 7},
                          Case{{"--simulate", "--matches", "2"}, SimulateOptions{}.seed}}) {
        ParsedCommandLine parsed = ParseCommandLine(c.args);
        ASSERT_EQ(parsed.error, "");
        ASSERT_TRUE(parsed.options.simulate);
        EXPECT_EQ(parsed.options.simulate->seed, c.seed) << c.args.front();
    }
}

}  // namespace
}  // namespace game
