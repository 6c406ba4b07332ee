// The game's adverts: the settings holder that starts the service once per run, what the house
// cards advertise, and a rewarded card shown by the offline service end to end.

#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/LocalAdvertisingService.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameContent.h"
#include "game/content/ScreenKit.h"
#include "game/frontend/AdsManager.h"
#include "game/frontend/HouseAdvertCard.h"
#include "game/frontend/HouseAdverts.h"
#include "game/progress/LocalData.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/SaveController.h"
#include "tests/scenario/SeatScreenFixture.h"
#include "tests/support/FakeAdvertisingService.h"

namespace game::test {
namespace {

using engine::test::FakeAdvertisingService;

// Checks the advert chain from the manager that starts the service, through the choice of what a
// card offers, to a card on screen and the result its listeners get. The manager tests use a fake
// service to count starts, while the rest work with the offline service that CreateRunSingletons
// sets up. The card tests call Show, drive the card by frames, keys or clicks, and read the
// outcome from a recording listener. A placement needs some time after the start before it is
// ready, so the tests let a second pass first.
class HouseAdvertsTest : public SeatScreenFixture {
  protected:
    HouseAdvertsTest() : SeatScreenFixture("sz-adverts") {}

    // The id and mode are filled in while the construction scope is still open and before a frame
    // runs; the service is expected to be started with exactly these values.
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
    // The second manager exists before the first frame, so this covers two managers competing in
    // one scene; the third one below covers a copy that arrives after a scene change.
    MakeManager("other", false);
    e().RunFrame(1.0 / 60.0);
    ASSERT_EQ(ads.initializeCalls.size(), 1u);
    EXPECT_EQ(ads.initializeCalls[0].gameId, "house");
    EXPECT_TRUE(ads.initializeCalls[0].testMode);
    EXPECT_EQ(AdsManager::instance.get(), first);
    EXPECT_EQ(e().scene().FindObjectsOfType<AdsManager>().size(), 1u) << "the copy removed itself";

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
    // The banner has a placement id too, but the house service is not expected to fill it.
    EXPECT_FALSE(local->IsReady(HouseAdverts::kBannerPlacement));
}

TEST_F(HouseAdvertsTest, CardsAdvertiseModesAndCharactersWithPicturesThatExist) {
    RegisterGameContent(e());
    SaveController::LockStuffOnStart();
    // A fixed seed makes the 200 picks the same in each run, so a failure can be repeated.
    engine::Random random(5);
    std::set<std::string> titles;
    bool sawMode = false, sawOwned = false, sawLocked = false;
    for (int i = 0; i < 200; ++i) {
        const HouseAdverts::Advert a = HouseAdverts::Pick(random);
        SCOPED_TRACE(a.title);
        EXPECT_FALSE(a.line.empty());
        EXPECT_TRUE(e().content().FindTemplate(a.picture)) << a.picture;
        for (const char* boss : {"Zorlins/DARK_GX", "Zorlins/AZOX"})
            EXPECT_TRUE(a.picture != boss && a.partner != boss) << "bosses are never offered";
        titles.insert(a.title);
        // The kind of advert is read from its content: a partner picture means a mode, the word
        // "shop" in the line means a locked character, and anything else counts as an owned one.
        // Rewording the lines can therefore break this sorting.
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
    // Without this check the loop could pass on a single kind of advert and leave the other
    // branches untried.
    EXPECT_TRUE(sawMode && sawOwned && sawLocked);
    EXPECT_TRUE(titles.count("Play HOLD HANDS"));
    EXPECT_FALSE(titles.count("Play Train Your Zorlin"));
}

// Writes the callbacks the game's listeners would get.
class Listener : public engine::AdvertisingListener {
  public:
    void OnAdvertReady(const std::string& id) override { lines.push_back("ready " + id); }
    void OnAdvertError(const std::string& m) override { lines.push_back("error " + m); }
    void OnAdvertStarted(const std::string& id) override { lines.push_back("started " + id); }
    // The last word is the result, so a rewarded card watched to the end reads "finished
    // rewardedVideo finished".
    void OnAdvertFinished(const std::string& id, engine::AdvertResult r) override {
        lines.push_back("finished " + id + " " + engine::AdvertResultName(r));
    }
    std::vector<std::string> lines;
};

class HouseAdvertCardTest : public HouseAdvertsTest {
  protected:
    // The content is registered and the Shop scene loaded before the run singletons are made. The
    // second of waiting lets the placements become ready, and clearing the lines afterwards drops
    // those notices, so a test sees only what its own Show causes.
    void SetUp() override {
        HouseAdvertsTest::SetUp();
        RegisterGameContent(e());
        Destinations({"Shop", "Elsewhere"});
        SaveController::LockStuffOnStart();
        ASSERT_TRUE(e().LoadSceneNow("Shop"));
        CreateRunSingletons(e(), 9);
        ads = dynamic_cast<engine::LocalAdvertisingService*>(&engine::AdvertisingService::Of(e()));
        ads->AddListener(&listener);
        Seconds(1.0);
        listener.lines.clear();
    }
    // Looked up afresh on each call, because the card comes and goes; null means that no card is
    // up. CardButton follows the result without a check, so it needs a card on screen.
    engine::GameObject* Card() { return e().scene().Find("HouseAdvertCard(Clone)"); }
    engine::Button* CardButton(const char* name) {
        return Card()->FindDescendant(name)->GetComponent<engine::Button>();
    }

    // Borrowed from the engine, which holds the service.
    engine::LocalAdvertisingService* ads = nullptr;
    Listener listener;
};

TEST_F(HouseAdvertCardTest, ARewardedCardCountsDownThenClosesAsFinished) {
    ads->Show(HouseAdverts::kRewardedPlacement);
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(listener.lines, (std::vector<std::string>{"started rewardedVideo"}));
    EXPECT_FALSE(Card()->FindDescendant("SkipButton")->activeSelf());
    engine::Button* close = CardButton("CloseButton");
    // The label counts whole seconds, rounded up, of a lock of about 5 s: it reads 5 after one
    // frame, and 3 at about 2.02 s, when some 2.98 s are left.
    e().RunFrame(1.0 / 60.0);
    EXPECT_FALSE(close->interactable);
    EXPECT_EQ(kit::ButtonLabel(close)->text, "5");
    Seconds(2.0);
    EXPECT_EQ(kit::ButtonLabel(close)->text, "3");
    // Escape is the card's way back, but not before the lock is over.
    keys->down = {engine::Key::kEscape};
    Seconds(1.0);
    keys->up = {engine::Key::kEscape};
    EXPECT_NE(Card(), nullptr);
    // This brings the total to about 0.02 + 2 + 1 + 2.1 = 5.12 s, just past the lock.
    Seconds(2.1);
    EXPECT_TRUE(close->interactable);
    EXPECT_EQ(kit::ButtonLabel(close)->text, HouseAdvertCard::kClose);
    keys->down = {engine::Key::kReturn};
    Seconds(0.1);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(listener.lines.back(), "finished rewardedVideo finished");
}

TEST_F(HouseAdvertCardTest, ARegularCardCanBeSkippedAtOnce) {
    ads->Show(HouseAdverts::kRegularPlacement);
    ASSERT_NE(Card(), nullptr);
    e().RunFrame(1.0 / 60.0);
    engine::UiSystem::Click(&CardButton("SkipButton")->gameObject());
    // The click is followed by a frame so that the card can be gone when it is looked up.
    e().RunFrame(1.0 / 60.0);
    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(listener.lines.back(), "finished video skipped");
}

TEST_F(HouseAdvertCardTest, LeavingTheScreenUnderACardFailsIt) {
    ads->Show(HouseAdverts::kRewardedPlacement);
    // The load takes effect in the next frame and takes the card with it. The listener must still
    // get a result, here "failed", or the game would wait for an advert that no longer exists.
    e().LoadScene("Elsewhere");
    e().RunFrame(1.0 / 60.0);
    EXPECT_EQ(listener.lines.back(), "finished rewardedVideo failed");
    Seconds(1.0);
    EXPECT_TRUE(ads->IsReady(HouseAdverts::kRewardedPlacement)) << "ready again for the next show";
}

}  // namespace
}  // namespace game::test
