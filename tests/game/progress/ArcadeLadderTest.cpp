/*
 * Tests the arcade ladder: the draw of opponents, the end of a run, the moves of the dynamic
 * difficulty and the arena of a stage. ArcadeLadder leaves the opponents and the dynamic
 * difficulty in static fields of LocalData, where the tests read them. The fixture therefore
 * resets all statics before and after each of its tests, so that no test sees another's values.
 */
#include "game/progress/ArcadeLadder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/core/StaticState.h"
#include "game/progress/LocalData.h"

namespace game {
namespace {

using Z = Enums::ZorlinName;

class ArcadeLadderTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetAllStatics(); }
    void TearDown() override { ResetAllStatics(); }
};

// Over many seeds: two of each of the first three tiers in order, never twice the same, then
// the three bosses.
TEST_F(ArcadeLadderTest, TwoOfEachTierNoRepeatsBossesLast) {
    std::set<Z> seenFirst;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::Global().Seed(seed);
        LocalData::arcadeEnemies = {Z::ZEPH};  // an old ladder is replaced, not extended
        ArcadeLadder::GetArcadeEnemies();
        const auto& l = LocalData::arcadeEnemies;
        ASSERT_EQ(l.size(), 9u);
        EXPECT_EQ(std::set<Z>(l.begin(), l.end()).size(), 9u) << "seed " << seed;
        // The first and last enum value of each tier, both included. Below, stage / 2 picks the
        // row: stages 0 and 1 must lie in 0 to 7, stages 2 and 3 in 16 to 21, stages 4 and 5 in 32
        // to 39.
        const int tiers[3][2] = {{0, 7}, {16, 21}, {32, 39}};
        for (int stage = 0; stage < 6; ++stage) {
            const int v = static_cast<int>(l[static_cast<size_t>(stage)]);
            EXPECT_GE(v, tiers[stage / 2][0]) << "seed " << seed << " stage " << stage + 1;
            EXPECT_LE(v, tiers[stage / 2][1]) << "seed " << seed << " stage " << stage + 1;
        }
        EXPECT_EQ(l[6], Z::GRANDEL);
        EXPECT_EQ(l[7], Z::DARK_G);
        EXPECT_EQ(l[8], Z::AZO);
        seenFirst.insert(l[0]);
    }
    EXPECT_EQ(seenFirst.size(), 8u) << "every tier 1 character can open the ladder";
}

struct EndCase {
    int stage, storedDifficulty, continues;
    bool over;
};

class RunEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(RunEnds, AfterStageEightOrNine) {
    const EndCase& c = GetParam();
    // The stored difficulty is raised before the check. At stage 9 a stored 0 becomes 1 and ends
    // the run, while a stored 1 becomes 2 and goes on, unless a continue was used.
    EXPECT_EQ(ArcadeLadder::RunIsOver(
                  c.stage, ArcadeLadder::StageEightDifficulty(c.storedDifficulty), c.continues),
              c.over);
}

// Stage 8 plays on THE_ARCHITECT, which raises EASY and NORMAL by one: without continues only
// EASY ends after stage 8.
INSTANTIATE_TEST_SUITE_P(Table, RunEnds,
                         ::testing::Values(EndCase{8, 0, 0, false}, EndCase{9, 0, 0, true},
                                           EndCase{9, 1, 0, false}, EndCase{9, 2, 0, false},
                                           EndCase{9, 3, 0, false}, EndCase{9, 2, 1, true},
                                           EndCase{9, 1, 2, true}, EndCase{10, 3, 0, true},
                                           EndCase{12, 3, 0, true}, EndCase{1, 0, 3, false}));

TEST_F(ArcadeLadderTest, DynamicDifficultyRisesByHalvesAndFallsByOneWithinOneToThree) {
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        ArcadeLadder::RaiseDynamicDifficulty();
        seen.push_back(LocalData::DynamicDifficulty);
    }
    ArcadeLadder::LowerDynamicDifficulty();
    seen.push_back(LocalData::DynamicDifficulty);
    ArcadeLadder::LowerDynamicDifficulty();
    seen.push_back(LocalData::DynamicDifficulty);
    for (int i = 0; i < 6; ++i)
        ArcadeLadder::RaiseDynamicDifficulty();
    seen.push_back(LocalData::DynamicDifficulty);
    // From 1.0, three raises give 1.5, 2.0 and 2.5. One step down gives 1.5, and the next would
    // give 0.5 but is held at 1.0. Six raises would reach 4.0 but stop at 3.0. Halves are exact in
    // binary, so comparing floats for equality works.
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 2.0f, 2.5f, 1.5f, 1.0f, 3.0f}));
}

TEST_F(ArcadeLadderTest, ArenasFollowTheLadder) {
    EXPECT_EQ(ArcadeLadder::ArenaOf(1), Enums::Stage::TOWN_OUTSKIRTS);
    EXPECT_EQ(ArcadeLadder::ArenaOf(8), Enums::Stage::THE_ARCHITECT);
    EXPECT_EQ(ArcadeLadder::ArenaOf(9), Enums::Stage::INNER_SPACE);
    // A stage below the first falls back to the first arena.
    EXPECT_EQ(ArcadeLadder::ArenaOf(0), Enums::Stage::TOWN_OUTSKIRTS);
}

}  // namespace
}  // namespace game
