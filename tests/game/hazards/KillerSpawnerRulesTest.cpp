// The spawner's interval draws per setting, mode and barrage, and its tutorial rule, checked
// statistically over many seeded draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>

#include "engine/core/Random.h"
#include "game/hazards/KillerSpawner.h"

namespace game {
namespace {

using GameMode = Enums::GameMode;

// Both bounds are inclusive, and equal bounds stand for a fixed interval.
struct IntervalCase {
    const char* what;
    // Each lambda fixes the setting, mode and barrage, so differently shaped interval functions
    // fit one test body.
    std::function<float(engine::Random&)> draw;
    float low, high;
};

class SpawnerIntervalTest : public testing::TestWithParam<IntervalCase> {};

TEST_P(SpawnerIntervalTest, DrawsCoverTheRangeUniformly) {
    const IntervalCase& c = GetParam();
    // The fixed seed repeats the same draws on each run, so the tolerances below can't fail by
    // chance from one run to the next.
    engine::Random rng(20240611);
    constexpr int kDraws = 20000;
    // lowest() and not min(), which for a float is the smallest positive value.
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    double sum = 0.0;
    int lowerHalf = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float v = c.draw(rng);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
        lowerHalf += v < (c.low + c.high) / 2 ? 1 : 0;
    }
    const float width = c.high - c.low;
    EXPECT_GE(lo, c.low);
    EXPECT_LE(hi, c.high);
    // The draws must also come within 1% of each end, or a range that is too narrow would pass.
    // For 8 to 12 that means a lowest draw of at most 8.04 and a highest of at least 11.96.
    EXPECT_LE(lo, c.low + 0.01f * width);
    EXPECT_GE(hi, c.high - 0.01f * width);
    // The small constant leaves room for rounding when the width is zero.
    EXPECT_NEAR(sum / kDraws, (c.low + c.high) / 2, 0.02 * width + 1e-6);
    // With a fixed interval no draw lies below the midpoint, so the share would be 0 and not one
    // half.
    if (width > 0) {
        EXPECT_NEAR(lowerHalf / double(kDraws), 0.5, 0.02);
    }
}

using S = KillerSpawner;
constexpr auto kVersus = GameMode::HEAD_TO_HEAD;
constexpr auto kCoop = GameMode::HOLD_HANDS;

// The setting runs 0 LOW, 1 MID, 2 HIGH, and the unknown 7 is treated as MID. A barrage overrides
// co-op, and co-op overrides the setting: chainsaws at setting 0 draw 8 to 12 in versus, 4 to 5 in
// co-op and exactly 2 in a barrage.
INSTANTIATE_TEST_SUITE_P(
    Loops, SpawnerIntervalTest,
    testing::Values(
        IntervalCase{"chainsaws LOW",
                     [](auto& r) { return S::ChainsawInterval(r, 0, kVersus, false); }, 8, 12},
        IntervalCase{"chainsaws MID",
                     [](auto& r) { return S::ChainsawInterval(r, 1, kVersus, false); }, 6, 9},
        IntervalCase{"chainsaws HIGH",
                     [](auto& r) { return S::ChainsawInterval(r, 2, GameMode::SURVIVAL, false); },
                     4, 7},
        IntervalCase{"chainsaws co-op ignore the setting",
                     [](auto& r) { return S::ChainsawInterval(r, 0, kCoop, false); }, 4, 5},
        IntervalCase{"chainsaw barrage beats co-op",
                     [](auto& r) { return S::ChainsawInterval(r, 0, kCoop, true); }, 2, 2},
        IntervalCase{"chainsaws, unknown setting as MID",
                     [](auto& r) { return S::ChainsawInterval(r, 7, kVersus, false); }, 6, 9},
        IntervalCase{"missiles LOW",
                     [](auto& r) { return S::MissileInterval(r, 0, kVersus, false); }, 8, 16},
        IntervalCase{"missiles MID",
                     [](auto& r) { return S::MissileInterval(r, 1, GameMode::ARCADE, false); }, 7,
                     14},
        IntervalCase{"missiles HIGH",
                     [](auto& r) { return S::MissileInterval(r, 2, kVersus, false); }, 6, 12},
        IntervalCase{"missiles co-op",
                     [](auto& r) { return S::MissileInterval(r, 2, kCoop, false); }, 6, 8},
        IntervalCase{"missile barrage",
                     [](auto& r) { return S::MissileInterval(r, 2, kVersus, true); }, 3, 3},
        IntervalCase{"food LOW", [](auto& r) { return S::FoodInterval(r, 0); }, 7, 16},
        IntervalCase{"food MID", [](auto& r) { return S::FoodInterval(r, 1); }, 5.5f, 12},
        IntervalCase{"food HIGH", [](auto& r) { return S::FoodInterval(r, 2); }, 4, 10},
        IntervalCase{"jellyfish LOW", [](auto& r) { return S::JellyfishInterval(r, 0); }, 9, 18},
        IntervalCase{"jellyfish MID", [](auto& r) { return S::JellyfishInterval(r, 1); }, 7.5f, 14},
        IntervalCase{"jellyfish HIGH", [](auto& r) { return S::JellyfishInterval(r, 2); }, 6, 12}),
    [](const testing::TestParamInfo<IntervalCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, so the descriptions must still differ once other characters become underscores.
        // "food LOW" turns into "food_LOW".
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Step 109 shows that the whole number is compared and not its last digit, and outside the
// tutorial the step has no effect.
TEST(SpawnerRulesTest, TutorialStepsThreeAndNineHoldTheKillersBack) {
    struct Case {
        bool tutorial;
        int seq;
        bool held;
    };
    const Case cases[] = {{true, 3, true},    {true, 9, true},   {true, 5, false},
                          {true, 109, false}, {false, 3, false}, {false, 9, false}};
    for (const Case& c : cases)
        EXPECT_EQ(KillerSpawner::DontSpawnAtStart(c.tutorial, c.seq), c.held)
            << "tutorial " << c.tutorial << " step " << c.seq;
}

}  // namespace
}  // namespace game
