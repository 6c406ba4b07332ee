/*
 * Runs the save controller through whole launches and through its single steps, then checks the
 * LocalData statics, the log and the file on disk. The launch tests build an engine, create the
 * run's objects and run one frame, and they look at the results only after that frame. Relaunch
 * resets the statics but leaves the save folder alone, so progress seen in the second launch has
 * come from disk. The shop tests need no engine: they fill the statics and call ShopLevel or
 * BuildForSale directly. The last tests replay the shuffle on a copy of its random generator.
 */
#include "game/progress/SaveController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "game/progress/ListExtensions.h"
#include "game/progress/LocalData.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/SaveCodec.h"
#include "game/progress/SecretController.h"
#include "tests/game/progress/SaveTestSupport.h"

namespace game {
namespace {

using Z = Enums::ZorlinName;
using S = Enums::Stage;

// The 37 entries in the order a new game creates them. Some tests compare this order exactly, so
// rearranging the list breaks them; after the launch shuffle only the sorted contents can be
// compared.
const std::vector<Z> kNewGameLocked = {
    Z::PELLA, Z::SOLWICK, Z::TOMLO, Z::VORLA, Z::CORVEN,  Z::NESSARA, Z::SEVRIN, Z::ORREK,
    Z::WUFFO, Z::DAVO,    Z::OSKO,  Z::MOREL, Z::GRANDEL, Z::DARK_G,  Z::AZO,    Z::GORMO,
    Z::ZUBI,  Z::T109,    Z::T110,  Z::T111,  Z::T112,    Z::T113,    Z::T114,   Z::T115,
    Z::T207,  Z::T208,    Z::T209,  Z::T210,  Z::T211,    Z::T212,    Z::T213,   Z::T214,
    Z::T215,  Z::T309,    Z::T310,  Z::T404,  Z::T405};

// Takes the list by value, so sorting for a comparison leaves the caller's list, often a LocalData
// static, in its own order.
std::vector<Z> Sorted(std::vector<Z> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class SaveControllerTest : public test::SaveFolderTest {
  protected:
    void SetUp() override {
        test::SaveFolderTest::SetUp();
        // The flag is static and would outlive a test. Cleared here, it can only be true later if
        // the launch in this test has set it.
        engine::Screen::SetKeepAwake(false);
    }

    // One launch as the launcher runs it: the run's objects, then a first frame.
    void Launch(uint64_t seed = 7) {
        engine_ = std::make_unique<engine::Engine>(seed);
        CreateRunSingletons(*engine_, seed);
        engine_->RunFrame(1.0 / 60.0);
    }
    // The next launch of the program: statics back to launch values, a new engine.
    void Relaunch(uint64_t seed = 7) {
        // The engine goes first, so whatever its objects do to the statics while they are
        // destroyed is wiped by the reset that follows. The log is cleared so that Logged sees the
        // second launch only; otherwise "Create New Game!" from the first would still be found.
        engine_.reset();
        ResetAllStatics();
        log_.clear();
        Launch(seed);
    }
    void TearDown() override {
        // The engine and its objects are destroyed while the base fixture is still set up.
        engine_.reset();
        test::SaveFolderTest::TearDown();
    }

    Save OnDisk() const {
        std::string error;
        auto save = SaveCodec::Decode(test::ReadBytes(folder_ + "/WingaruDisk.save"), &error);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed decode is
        // recorded here and an empty Save is returned, which keeps the caller from dereferencing
        // nothing.
        EXPECT_TRUE(save) << error;
        return save.value_or(Save{});
    }

    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SaveControllerTest, FirstLaunchCreatesAndSavesANewGameAndAsksForTheTutorial) {
    Launch();

    const Save saved = OnDisk();
    EXPECT_EQ(saved.locked, kNewGameLocked);  // saved before the launch shuffle
    EXPECT_EQ(saved.lockedStage, std::vector<S>{S::INNER_SPACE});
    EXPECT_EQ(saved.BP, 9001);
    EXPECT_EQ(saved.SurvivalHighScore, 0);
    EXPECT_EQ(saved.CoopHighScore, 0);
    EXPECT_EQ(saved.TotalMatches, 0);
    EXPECT_TRUE(saved.isUpdated0001);
    EXPECT_TRUE(saved.Stars.empty());
    EXPECT_TRUE(saved.arcadeEnemies.empty());
    EXPECT_EQ(saved.arcadeLastPick, Z::ZEPH);
    EXPECT_EQ(saved.continueCount, 0);

    EXPECT_TRUE(Logged("Create New Game!"));
    EXPECT_TRUE(Logged("Saved Game!"));
    EXPECT_TRUE(Logged("Unknown scene: Tutorial"));  // requested; the scene comes later
    EXPECT_TRUE(LocalData::toSave);
    EXPECT_TRUE(LocalData::pendingNotice.empty());
    EXPECT_TRUE(engine::Screen::keepAwake());
    ASSERT_TRUE(SaveController::instance);
    EXPECT_EQ(LocalData::emptySlotZorlins.size(), 20u);

    // Shuffled in memory, same entries; the first offer reaches tier 2 only (shop level 22).
    EXPECT_EQ(Sorted(LocalData::lockedZorlins), Sorted(kNewGameLocked));
    EXPECT_NE(LocalData::lockedZorlins, kNewGameLocked);
    EXPECT_TRUE(Logged("Shop level 22 "));
    // With 37 locked entries the list is longer than six, so three slots are filled by scanning; a
    // slot that finds nothing suitable holds PADDING1.
    ASSERT_EQ(LocalData::forSale.size(), 3u);
    for (Z offer : LocalData::forSale) {
        const int32_t v = static_cast<int32_t>(offer);
        EXPECT_TRUE(offer == Z::PADDING1 || (v >= 16 && v <= 21)) << ToString(offer);
    }
}

TEST_F(SaveControllerTest, NextLaunchLoadsWhatWasSaved) {
    Launch();
    // The values differ from the new-game ones, for example 4321 against 9001 BP, so a launch that
    // quietly started a new game could not pass.
    LocalData::BP = 4321;
    LocalData::SurvivalHighScore = 17;
    LocalData::CoopHighScore = 8;
    LocalData::TotalMatches = 99;
    LocalData::ZorlinStars = {{Z::ZEPH, 3}, {Z::OSKO, 1}};
    LocalData::arcadeEnemies = {Z::DROSS, Z::AZO};
    LocalData::arcadeLastPick = Z::KESSA;
    LocalData::continueCount = 2;
    LocalData::lockedZorlins = {Z::AZO, Z::T405};
    // An empty list has to come back empty and not as the new-game entry INNER_SPACE.
    LocalData::lockedStage = {};
    SaveController::SaveGame();

    Relaunch();

    EXPECT_TRUE(Logged("isUpdated0001: true"));
    EXPECT_TRUE(Logged("Loaded Game!"));
    EXPECT_FALSE(Logged("Create New Game!"));
    EXPECT_FALSE(Logged("Unknown scene: Tutorial"));
    EXPECT_EQ(LocalData::BP, 4321);
    EXPECT_EQ(LocalData::SurvivalHighScore, 17);
    EXPECT_EQ(LocalData::CoopHighScore, 8);
    EXPECT_EQ(LocalData::TotalMatches, 99);
    EXPECT_EQ(LocalData::ZorlinStars, (std::map<Z, int32_t>{{Z::ZEPH, 3}, {Z::OSKO, 1}}));
    EXPECT_EQ(LocalData::arcadeEnemies, (std::vector<Z>{Z::DROSS, Z::AZO}));
    EXPECT_EQ(LocalData::arcadeLastPick, Z::KESSA);
    EXPECT_EQ(LocalData::continueCount, 2);
    EXPECT_EQ(Sorted(LocalData::lockedZorlins), (std::vector<Z>{Z::AZO, Z::T405}));
    EXPECT_TRUE(LocalData::lockedStage.empty());
    EXPECT_TRUE(LocalData::isUpdated0001);
    EXPECT_TRUE(LocalData::toSave);
    // Two locked entries: the whole list goes on sale, then the padding.
    EXPECT_EQ(LocalData::forSale.size(), 5u);
}

TEST_F(SaveControllerTest, OneControllerPerRunSurvivingSceneLoads) {
    // Launch is not used here because the scene has to be registered on the engine before the
    // first frame.
    engine_ = std::make_unique<engine::Engine>(7);
    engine_->content().RegisterScene("Somewhere", [](engine::Engine&) {});
    CreateRunSingletons(*engine_, 7);
    engine_->RunFrame(1.0 / 60.0);
    engine::Ref<SaveController> first = SaveController::instance;
    ASSERT_TRUE(first);
    // Log lines stay for the whole test, so the count before the second controller is the baseline
    // for the check that it saved nothing.
    const auto saves = std::count(log_.begin(), log_.end(), "Saved Game!");

    engine::GameObject* copy = engine_->CreateObject("SaveController");
    // The raw pointer would dangle once the copy removes itself. The Ref turns false instead,
    // which is what the test looks at.
    engine::Ref<engine::GameObject> copyRef = copy;
    copy->AddComponent<SaveController>();
    engine_->LoadScene("Somewhere");
    engine_->RunFrame(1.0 / 60.0);

    EXPECT_FALSE(copyRef);  // the later copy removed itself ...
    EXPECT_TRUE(first);     // ... the first lives on through the load
    EXPECT_EQ(SaveController::instance, first.get());
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "Saved Game!"), saves);  // and did nothing
}

TEST_F(SaveControllerTest, AStartAfterTheLoadOnlySaves) {
    // toSave set before the launch makes the start take its short path: it writes the statics as
    // they are, without loading, creating a new game or building the shop offers. That is why
    // forSale stays empty and 55 BP reach the disk.
    LocalData::toSave = true;
    LocalData::BP = 55;
    Launch();
    EXPECT_TRUE(Logged("Saved Game!"));
    EXPECT_FALSE(Logged("Loaded Game!"));
    EXPECT_FALSE(Logged("Create New Game!"));
    EXPECT_TRUE(LocalData::forSale.empty());
    EXPECT_EQ(OnDisk().BP, 55);
}

TEST_F(SaveControllerTest, NewGameDefaultsLeaveTheOtherFieldsAlone) {
    LocalData::TotalMatches = 5;
    LocalData::CoopHighScore = 9;
    // ShopLevel counts the empty slots, so they must be filled before the level is checked below.
    SaveController::GetEmptySlots();
    SaveController::LockStuffOnStart();
    EXPECT_EQ(LocalData::lockedZorlins, kNewGameLocked);
    EXPECT_EQ(LocalData::lockedStage, std::vector<S>{S::INNER_SPACE});
    EXPECT_EQ(LocalData::BP, 9001);
    // The new-game defaults do reset this score, from 9 to 0, while the match count keeps its 5.
    // Five matches add nothing to the shop level, which therefore stays at 22.
    EXPECT_EQ(LocalData::CoopHighScore, 0);
    EXPECT_EQ(LocalData::TotalMatches, 5);
    EXPECT_EQ(SaveController::ShopLevel(), 22);
}

TEST_F(SaveControllerTest, EveryStaticStartsAtItsLaunchValue) {
    LocalData::lockedZorlins = {Z::AZO};
    LocalData::BP = 3;
    LocalData::toSave = true;
    LocalData::isContinue = true;
    LocalData::DynamicDifficulty = 2.5f;
    LocalData::arcadeLastPick = Z::UZ;
    LocalData::pendingNotice = "x";
    SecretController::AddBP = 40;

    // Relaunch depends on this reset: a toSave left true would send the next start down the path
    // that only saves.
    ResetAllStatics();

    EXPECT_TRUE(LocalData::lockedZorlins.empty());
    EXPECT_TRUE(LocalData::emptySlotZorlins.empty());
    EXPECT_TRUE(LocalData::lockedStage.empty());
    EXPECT_EQ(LocalData::BP, 0);
    EXPECT_EQ(LocalData::SurvivalHighScore, 0);
    EXPECT_EQ(LocalData::CoopHighScore, 0);
    EXPECT_FALSE(LocalData::toSave);
    EXPECT_FALSE(LocalData::isContinue);
    EXPECT_EQ(LocalData::continueCount, 0);
    EXPECT_TRUE(LocalData::forSale.empty());
    EXPECT_FALSE(LocalData::isUpdated0001);
    EXPECT_TRUE(LocalData::arcadeEnemies.empty());
    EXPECT_EQ(LocalData::arcadeLastPick, Z::ZEPH);
    EXPECT_EQ(LocalData::SpecialKillCount, 0);
    EXPECT_EQ(LocalData::TechnicalKillCount, 0);
    EXPECT_EQ(LocalData::TotalMatches, 0);
    EXPECT_TRUE(LocalData::ZorlinStars.empty());
    // The one number in this list that does not start at zero.
    EXPECT_EQ(LocalData::DynamicDifficulty, 1.0f);
    EXPECT_TRUE(LocalData::pendingNotice.empty());
    EXPECT_EQ(SecretController::AddBP, 0);
}

// slots and locked are list lengths, not entries, because only the sizes of those two lists enter
// the level.
struct ShopLevelCase {
    const char* name;
    std::map<Z, int32_t> stars;
    int32_t survival, coop, matches;
    size_t slots, locked;
    int32_t expected;
};

// Names the case in test listings.
void PrintTo(const ShopLevelCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the parameter through WithParamInterface because the fixture already derives from a test
// class; TestWithParam would bring in a second one.
class ShopLevel : public test::SaveFolderTest,
                  public ::testing::WithParamInterface<ShopLevelCase> {};

TEST_P(ShopLevel, FollowsTheProgress) {
    const auto& c = GetParam();
    LocalData::ZorlinStars = c.stars;
    LocalData::SurvivalHighScore = c.survival;
    LocalData::CoopHighScore = c.coop;
    LocalData::TotalMatches = c.matches;
    // Repeats one arbitrary entry to get a list of the wanted length.
    LocalData::emptySlotZorlins.assign(c.slots, Z::T109);
    LocalData::lockedZorlins.assign(c.locked, Z::T109);
    EXPECT_EQ(SaveController::ShopLevel(), c.expected);
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The level is a sum divided by 3 and cut toward zero. NewGame: 84 + 20 slots - 37 locked = 67,
// giving 22. One purchase makes 68, still 22; the second makes 69, giving 23. StarsCountPlusOne: 0
// and 3 stars count as 1 + 4, so 67 + 5 = 72, giving 24. The negative case: 84 - 200 = -116,
// giving -38, where rounding down would give -39. In the last case the sum exceeds three times
// kMax, so the level is held at kMax; the sum needs more than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopLevel,
    ::testing::Values(
        ShopLevelCase{"NewGame", {}, 0, 0, 0, 20, 37, 22},
        ShopLevelCase{"OneBought", {}, 0, 0, 0, 20, 36, 22},
        ShopLevelCase{"TwoBought", {}, 0, 0, 0, 20, 35, 23},
        ShopLevelCase{"StarsCountPlusOne", {{Z::ZEPH, 0}, {Z::AZO, 3}}, 0, 0, 0, 20, 37, 24},
        ShopLevelCase{"TruncatedParts", {}, 2, 5, 299, 20, 37, 24},  // 84+2+1+2+20-37 = 72
        ShopLevelCase{"NegativeTruncatesTowardZero", {}, 0, 0, 0, 0, 200, -38},
        ShopLevelCase{"HugeValuesDoNotOverflow",
                      {{Z::ZEPH, kMax}, {Z::UZ, kMax}},
                      kMax,
                      kMax,
                      kMax,
                      20,
                      0,
                      kMax}),
    [](const auto& info) { return std::string(info.param.name); });

// The order of expected matters, since it is compared with forSale slot by slot.
struct ForSaleCase {
    const char* name;
    std::vector<Z> locked;
    int32_t level;
    std::vector<Z> expected;
};

// Names the case in test listings.
void PrintTo(const ForSaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ForSale : public test::SaveFolderTest, public ::testing::WithParamInterface<ForSaleCase> {};

TEST_P(ForSale, OffersWhatTheLevelAllows) {
    LocalData::lockedZorlins = GetParam().locked;
    // Passing the level in lets each case choose it freely, without progress values that would add
    // up to it.
    SaveController::BuildForSale(GetParam().level);
    EXPECT_EQ(LocalData::forSale, GetParam().expected);
}

// The list length picks the rule. Up to six entries are all offered, whatever the level, and three
// paddings follow: 6 give 9 offers, 0 give 3. From seven on there are three slots, and the level
// decides: 44 lets GRANDEL and DARK_G through but not AZO, while 100 admits all three. A locked
// PADDING2 is thus offered from a list of six, but not from one of seven.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForSale,
    ::testing::Values(
        // At most six: all of them in order, no tier test, then the padding.
        ForSaleCase{"SixEntries",
                    {Z::T109, Z::PADDING2, Z::AZO, Z::SOLWICK, Z::T215, Z::ZEPH},
                    0,
                    {Z::T109, Z::PADDING2, Z::AZO, Z::SOLWICK, Z::T215, Z::ZEPH, Z::PADDING1,
                     Z::PADDING2, Z::PADDING3}},
        ForSaleCase{"Empty", {}, 22, {Z::PADDING1, Z::PADDING2, Z::PADDING3}},
        ForSaleCase{"SevenEntriesScan",
                    {Z::SOLWICK, Z::NESSARA, Z::CORVEN, Z::DAVO, Z::WUFFO, Z::TOMLO, Z::VORLA},
                    22,
                    {Z::SOLWICK, Z::NESSARA, Z::CORVEN}},
        // Each slot starts after the entry the previous one took; the offset is shared.
        ForSaleCase{
            "SkipsShareTheOffset",
            {Z::VORLA, Z::T207, Z::SOLWICK, Z::AZO, Z::NESSARA, Z::T109, Z::CORVEN, Z::ZUBI},
            22,
            {Z::SOLWICK, Z::NESSARA, Z::PADDING1}},
        ForSaleCase{"FewerThanThreeAcceptable",
                    {Z::AZO, Z::DARK_G, Z::GRANDEL, Z::ZUBI, Z::ORREK, Z::MOREL, Z::SOLWICK},
                    22,
                    {Z::PADDING1, Z::PADDING1, Z::SOLWICK}},
        ForSaleCase{"PlaceholdersNeverOffered",
                    {Z::T109, Z::T110, Z::T111, Z::T112, Z::T113, Z::T114,   Z::T115,   Z::T207,
                     Z::T208, Z::T209, Z::T210, Z::T211, Z::T212, Z::T213,   Z::T214,   Z::T215,
                     Z::T309, Z::T310, Z::T404, Z::T405, Z::AZO,  Z::DARK_G, Z::GRANDEL},
                    100,
                    {Z::AZO, Z::DARK_G, Z::GRANDEL}},
        ForSaleCase{"PaddingNeverOffered",
                    {Z::PADDING1, Z::PADDING2, Z::PADDING3, Z::T109, Z::T110, Z::T111, Z::T112},
                    100,
                    {Z::PADDING1, Z::PADDING1, Z::PADDING1}},
        ForSaleCase{"LevelIsInclusive",
                    {Z::GRANDEL, Z::DARK_G, Z::AZO, Z::T404, Z::T405, Z::T309, Z::T310},
                    44,
                    {Z::GRANDEL, Z::DARK_G, Z::PADDING1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListExtensions, ShortListsDrawNothing) {
    ListExtensions::rng.Seed(3);
    // Copied after seeding, so both generators stand at the same point. One draw inside Shuffle
    // would move rng ahead and make the NextRaw values at the end differ.
    engine::Random before = ListExtensions::rng;
    std::vector<Z> empty;
    std::vector<Z> one = {Z::AZO};
    ListExtensions::Shuffle(empty);
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<Z>{Z::AZO});
    EXPECT_EQ(ListExtensions::rng.NextRaw(), before.NextRaw());
}

TEST(ListExtensions, FisherYatesDrawsFromZeroToNMinusOne) {
    std::vector<int> list(52);
    for (int i = 0; i < 52; ++i)
        list[static_cast<size_t>(i)] = i;
    ListExtensions::rng.Seed(11);
    // The copy must be taken before Shuffle runs, or the replay would start from a later state and
    // produce another order.
    engine::Random replay = ListExtensions::rng;
    std::vector<int> expected = list;
    // n is the length of the part not yet settled. k is drawn while n still counts the last
    // element of that part, then n drops and becomes that element's index. For 52 entries the
    // first draw is Int(0, 51) and the swap partner is index 51. The loop ends at n = 1, after 51
    // draws.
    for (size_t n = expected.size(); n > 1;) {
        const size_t k = static_cast<size_t>(replay.Int(0, static_cast<int>(n) - 1));
        --n;
        std::swap(expected[k], expected[n]);
    }

    ListExtensions::Shuffle(list);

    EXPECT_EQ(list, expected);
    EXPECT_EQ(ListExtensions::rng.NextRaw(), replay.NextRaw());  // n - 1 draws, no more
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    // 52 sorted integers that begin at 0, end at 51 and have no equal neighbours must be 0 to 51
    // once each, so the shuffle neither lost nor doubled an entry. This holds independently of the
    // replay above.
    EXPECT_EQ(sorted[0], 0);
    EXPECT_EQ(sorted[51], 51);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

}  // namespace
}  // namespace game
