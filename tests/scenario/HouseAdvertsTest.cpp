// The game's adverts: the settings holder that starts the service once per run, what the house
// cards advertise, and a rewarded card shown by the offline service end to end.

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/platform/LocalAdvertisingService.h"
#include "game/content/GameContent.h"
#include "game/frontend/AdsManager.h"
#include "game/frontend/HouseAdverts.h"
#include "game/progress/LocalData.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/SaveController.h"
#include "tests/scenario/FrontEndFixture.h"
#include "tests/support/FakeAdvertisingService.h"

namespace game::test {
namespace {

using engine::test::FakeAdvertisingService;

class HouseAdvertsTest : public FrontEndFixture {
  protected:
    HouseAdvertsTest() : FrontEndFixture("sz-adverts") {}

    AdsManager* MakeManager(const std::string& id, bool test) {
        engine::Engine::ConstructionScope scope(e());
        auto* m = e().CreateObject("AdsManager")->AddComponent<AdsManager>();
        m->gameID = id;
        m->testMode = test;
        return m;
    }
};

TEST_F(HouseAdvertsTest, TheFirstManagerStartsTheServiceOnceAndOutlivesSceneLoads) {
    FakeAdvertisingService& ads = FakeAdvertisingService::Install(e());
    Destinations({"A", "B"});
    ASSERT_TRUE(e().LoadSceneNow("A"));
    AdsManager* first = MakeManager("house", true);
    AdsManager* second = MakeManager("other", false);
    e().RunFrame(1.0 / 60.0);
    ASSERT_EQ(ads.initializeCalls.size(), 1u);
    EXPECT_EQ(ads.initializeCalls[0].gameId, "house");
    EXPECT_TRUE(ads.initializeCalls[0].testMode);
    EXPECT_EQ(AdsManager::instance.get(), first);
    EXPECT_EQ(e().scene().FindObjectsOfType<AdsManager>().size(), 1u) << "the copy removed itself";
    (void)second;

    e().LoadScene("B");
    e().RunFrame(1.0 / 60.0);
    ASSERT_TRUE(AdsManager::instance);
    EXPECT_EQ(AdsManager::instance->GetGameID(), "house");
    MakeManager("third", false);
    e().RunFrame(1.0 / 60.0);
    EXPECT_EQ(ads.initializeCalls.size(), 1u);
}

TEST_F(HouseAdvertsTest, TheRunSingletonsStartTheHouseAdvertsWithTheGamesPlacements) {
    CreateRunSingletons(e(), 3);
    auto* local =
        dynamic_cast<engine::LocalAdvertisingService*>(&engine::AdvertisingService::Of(e()));
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->IsInitialized());
    EXPECT_EQ(local->gameId(), HouseAdverts::kGameId);
    ASSERT_TRUE(AdsManager::instance);
    EXPECT_EQ(AdsManager::instance->GetRewardedPlacementID(), HouseAdverts::kRewardedPlacement);
    Seconds(1.0);
    EXPECT_TRUE(local->IsReady(HouseAdverts::kRewardedPlacement));
    EXPECT_TRUE(local->IsReady(HouseAdverts::kRegularPlacement));
    EXPECT_FALSE(local->IsReady(HouseAdverts::kBannerPlacement));
}

TEST_F(HouseAdvertsTest, CardsAdvertiseModesAndCharactersWithPicturesThatExist) {
    RegisterGameContent(e());
    SaveController::LockStuffOnStart();
    engine::Random random(5);
    std::set<std::string> titles;
    bool sawMode = false, sawOwned = false, sawLocked = false;
    for (int i = 0; i < 200; ++i) {
        const HouseAdverts::Advert a = HouseAdverts::Pick(random);
        SCOPED_TRACE(a.title);
        EXPECT_FALSE(a.line.empty());
        EXPECT_TRUE(e().content().FindTemplate(a.picture)) << a.picture;
        titles.insert(a.title);
        if (!a.partner.empty()) {
            sawMode = true;
            EXPECT_TRUE(e().content().FindTemplate(a.partner)) << a.partner;
            EXPECT_NE(a.partner, a.picture);
        } else if (a.line.find("shop") != std::string::npos) {
            sawLocked = true;
        } else {
            sawOwned = true;
        }
    }
    EXPECT_TRUE(sawMode && sawOwned && sawLocked);
    EXPECT_TRUE(titles.count("Play HOLD HANDS"));
    EXPECT_FALSE(titles.count("Play Train Your Zorlin"));
}

}  // namespace
}  // namespace game::test
