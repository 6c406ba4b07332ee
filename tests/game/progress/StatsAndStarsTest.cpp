// The profile screen's arithmetic: the stars count, the rank line, the unlocked count and the
// stars a character shows, from the progress record.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/StaticState.h"
#include "game/progress/LocalData.h"
#include "game/progress/ProfileController.h"
#include "game/progress/SaveController.h"
#include "game/progress/StatsPanel.h"

namespace game {
namespace {

using Z = Enums::ZorlinName;

// Each test starts from reset statics and the state of a new game, so the expected numbers build
// on that game's 10 stars and 8 unlocked characters. TearDown resets again to keep changes from
// later tests.
class StatsAndStarsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetAllStatics();
        SaveController::GetEmptySlots();
        SaveController::LockStuffOnStart();  // a new game, as the first launch creates it
    }
    void TearDown() override { ResetAllStatics(); }

    // Only takes the character off the locked list; no balance is charged.
    static void Buy(Z zorlin) { std::erase(LocalData::lockedZorlins, zorlin); }
};

TEST_F(StatsAndStarsTest, NewGameIsTenStarsRankThreeBacteriaWithEightUnlocked) {
    EXPECT_EQ(StatsPanel::StarsCount(), 10);
    // Integer division: 10 / 3 is rank 3.
    EXPECT_EQ(StatsPanel::RankLine(StatsPanel::StarsCount() / 3), "3 - Bacteria");
    EXPECT_EQ(StatsPanel::UnlockedCount(), 8);
}

TEST_F(StatsAndStarsTest, LadderFinishesAndPurchasesEachAddToTheStarsCount) {
    // Stars are stored from 0, and an entry counts its value plus one: 0 adds 1, so 10 becomes 11.
    LocalData::ZorlinStars[Z::ZEPH] = 0;  // ladder finished at EASY
    EXPECT_EQ(StatsPanel::StarsCount(), 11);
    // Replaces the entry and does not add to it: 10 + 3, not 11 + 3.
    LocalData::ZorlinStars[Z::ZEPH] = 2;  // finished again at HARD
    EXPECT_EQ(StatsPanel::StarsCount(), 13);

    Buy(Z::DAVO);
    EXPECT_EQ(StatsPanel::StarsCount(), 14);
    EXPECT_EQ(StatsPanel::UnlockedCount(), 9);
}

TEST_F(StatsAndStarsTest, HighScoresAndMatchesCountWithTruncatingDivision) {
    // Survival counts in full, unlike the two divided terms below.
    LocalData::SurvivalHighScore = 7;
    LocalData::CoopHighScore = 8;   // 8 / 3 = 2
    LocalData::TotalMatches = 199;  // 199 / 100 = 1
    EXPECT_EQ(StatsPanel::StarsCount(), 10 + 7 + 2 + 1);
}

TEST_F(StatsAndStarsTest, TheShopLevelGrowsFromTheSameTerms) {
    LocalData::ZorlinStars = {{Z::ZEPH, 3}, {Z::DROSS, 1}};
    LocalData::SurvivalHighScore = 25;
    LocalData::CoopHighScore = 10;
    LocalData::TotalMatches = 450;
    Buy(Z::TOMLO);
    Buy(Z::PELLA);
    // With the terms the tests above pin down, the stars count is 10 + 6 + 25 + 3 + 4 + 2 = 50, so
    // the level is 107 / 3 = 35. Comparing the two functions catches a change made to only one of
    // them.
    EXPECT_EQ(SaveController::ShopLevel(), (StatsPanel::StarsCount() + 57) / 3);
}

TEST_F(StatsAndStarsTest, RanksOutsideTheNamedOnesAreWrittenAsTheirNumber) {
    EXPECT_EQ(StatsPanel::RankLine(0), "0 - Atom");
    EXPECT_EQ(StatsPanel::RankLine(50), "50 - Goddess");
    EXPECT_EQ(StatsPanel::RankLine(51), "51 - God");
    // Names end at 51; from there on the number stands in for the name.
    EXPECT_EQ(StatsPanel::RankLine(52), "52 - 52");
    EXPECT_EQ(StatsPanel::RankLine(400), "400 - 400");
    // A locked list longer than a real one (a hand-edited save) must not index below Atom.
    EXPECT_EQ(StatsPanel::RankLine(-1), "-1 - -1");
}

TEST_F(StatsAndStarsTest, HugeSavedNumbersDoNotOverflowTheStarsCount) {
    LocalData::SurvivalHighScore = std::numeric_limits<int32_t>::max();
    LocalData::ZorlinStars = {{Z::ZEPH, std::numeric_limits<int32_t>::max()}};
    // The sum is 4294967305, past even an unsigned 32-bit number, so the count must be added up in
    // 64 bits. The 1 is the entry's plus one, the 10 the new game's stars.
    EXPECT_EQ(StatsPanel::StarsCount(),
              2 * static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1 + 10);
}

struct StarCase {
    const char* name;
    int entry;  // -1: no entry for the character
    int shown;
};

// The fixture is already a Test, so the parameter comes through WithParamInterface; TestWithParam
// would bring in a second Test base.
class StarsShownTest : public StatsAndStarsTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarsShownTest, OneStarPerDifficultyUpToThree) {
    const StarCase& c = GetParam();
    LocalData::ZorlinStars[Z::KESSA] = 1;  // another character's entry changes nothing
    // The -1 case must write nothing: operator[] alone would create an entry of 0, which shows one
    // star.
    if (c.entry >= 0)
        LocalData::ZorlinStars[Z::TEEL] = c.entry;
    EXPECT_EQ(ProfileController::StarsShown(Z::TEEL), c.shown);
}

// The stars shown are the entry plus one, capped at three, so Pro and an out-of-range 9 look like
// Hard.
INSTANTIATE_TEST_SUITE_P(Ladder, StarsShownTest,
                         ::testing::Values(StarCase{"NeverFinished", -1, 0}, StarCase{"Easy", 0, 1},
                                           StarCase{"Normal", 1, 2}, StarCase{"Hard", 2, 3},
                                           StarCase{"Pro", 3, 3}, StarCase{"BeyondPro", 9, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
