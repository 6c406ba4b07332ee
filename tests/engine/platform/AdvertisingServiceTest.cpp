/*
 * Drives a LocalAdvertisingService inside an Engine by running frames, and checks what its
 * listeners hear and what its presenter is asked to draw. In the fixture, Initialize starts the
 * wait for placements to become ready, Show hands a card to the presenter, and Close, Skip or
 * Abandon ends that card by the ticket it carried. A Recorder turns the callbacks into text lines,
 * so tests can compare both wording and order. Time moves only when frames are run, so waits are
 * chosen to fall clearly on one side of a configured delay. The later tests cover shows that fail
 * and listeners that are added twice, removed or destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/LocalAdvertisingService.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

using test::kFrame;

// Writes every callback as one line, in order.
class Recorder : public AdvertisingListener {
  public:
    void OnAdvertReady(const std::string& id) override { lines.push_back("ready " + id); }
    void OnAdvertError(const std::string& message) override { lines.push_back("error " + message); }
    void OnAdvertStarted(const std::string& id) override { lines.push_back("started " + id); }
    // Id and result share one line, so an early skip of "video" reads "finished video skipped".
    void OnAdvertFinished(const std::string& id, AdvertResult result) override {
        lines.push_back("finished " + id + " " + AdvertResultName(result));
    }
    std::vector<std::string> lines;
};

LocalAdvertisingService::Config TwoPlacements() {
    LocalAdvertisingService::Config config;
    // The flag reaches the presenter as Showing::skippable, so only "video" can be skipped. The
    // order matters too, as the ready callbacks are expected in this sequence.
    config.placements = {{"rewardedVideo", false}, {"video", true}};
    config.readyAfterSeconds = 0.5;
    config.closableAfterSeconds = 5.0;
    return config;
}

class LocalAdvertsTest : public ::testing::Test {
  protected:
    LocalAdvertsTest() {
        auto owned = std::make_unique<LocalAdvertisingService>(TwoPlacements());
        // The raw pointer is taken before the move, because afterwards the engine owns the service
        // and owned is null.
        ads = owned.get();
        engine.AddService<AdvertisingService>(std::move(owned));
        // Returning true tells the service the card was drawn. The copy kept in cards is how tests
        // get the ticket they need to end the show.
        ads->SetPresenter([this](const LocalAdvertisingService::Showing& s) {
            cards.push_back(s);
            return true;
        });
        ads->AddListener(&recorder);
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a quotient of 35.9999 runs
    // 36 frames rather than 35.
    void Seconds(double s) { engine.RunFrames(static_cast<int>(s / kFrame + 0.5)); }
    // Initialised and both placements ready, with the log cleared.
    void Ready() {
        ads->Initialize("house", false);
        // 0.6 is just past the 0.5 second ready delay.
        Seconds(0.6);
        recorder.lines.clear();
    }

    // Declared before recorder so that it is destroyed after it: a listener leaves its service on
    // destruction, and the service must still exist then.
    Engine engine;
    LocalAdvertisingService* ads = nullptr;
    Recorder recorder;
    std::vector<LocalAdvertisingService::Showing> cards;
};

TEST_F(LocalAdvertsTest, OfFindsTheRegisteredServiceAndInstallsOneOtherwise) {
    EXPECT_EQ(&AdvertisingService::Of(engine), ads);
    // This engine has no service registered, so the first Of installs one and the second must
    // return that same object.
    Engine bare;
    AdvertisingService& installed = AdvertisingService::Of(bare);
    EXPECT_EQ(&AdvertisingService::Of(bare), &installed);
    EXPECT_FALSE(installed.IsInitialized());
}

TEST_F(LocalAdvertsTest, PlacementsBecomeReadyOnceAMomentAfterInitialising) {
    EXPECT_FALSE(ads->IsReady("rewardedVideo"));
    Seconds(1.0);
    EXPECT_TRUE(recorder.lines.empty()) << "nothing is ready before initialising";

    ads->Initialize("house", true);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_TRUE(ads->testMode());
    EXPECT_FALSE(ads->IsReady("rewardedVideo"));
    // Two steps of 0.3 straddle the 0.5 second delay: nothing is ready at 0.3, and both placements
    // are at 0.6.
    Seconds(0.3);
    EXPECT_TRUE(recorder.lines.empty());
    Seconds(0.3);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"ready rewardedVideo", "ready video"}));
    EXPECT_TRUE(ads->IsReady("rewardedVideo"));
    EXPECT_FALSE(ads->IsReady("banner"));
    Seconds(2.0);
    EXPECT_EQ(recorder.lines.size(), 2u) << "ready is told once, not every frame";
}

TEST_F(LocalAdvertsTest, AnEmptyGameIdReportsAnErrorAndNothingEverBecomesReady) {
    ads->Initialize("", false);
    Seconds(1.0);
    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_FALSE(ads->IsReady("rewardedVideo"));
    ASSERT_EQ(recorder.lines.size(), 1u);
    // rfind with position 0 can only match at the start, so this checks the prefix and leaves the
    // message wording free.
    EXPECT_EQ(recorder.lines[0].rfind("error ", 0), 0u);
}

TEST_F(LocalAdvertsTest, ARewardedCardClosesOnlyAfterFiveSecondsAndFinishes) {
    Ready();
    ads->Show("rewardedVideo");
    ASSERT_EQ(cards.size(), 1u);
    const int ticket = cards[0].ticket;
    EXPECT_FALSE(cards[0].skippable);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"started rewardedVideo"}));
    EXPECT_FALSE(ads->IsReady("rewardedVideo"));
    EXPECT_FALSE(ads->IsReady("video")) << "one card at a time";

    EXPECT_FALSE(ads->Skip(ticket));
    // 4.9 and then 0.2 more bring the card to 5.1 seconds, either side of the 5.0 limit with room
    // for frame rounding.
    Seconds(4.9);
    EXPECT_FALSE(ads->CanClose(ticket));
    EXPECT_FALSE(ads->Close(ticket));
    Seconds(0.2);
    EXPECT_TRUE(ads->Close(ticket));
    EXPECT_FALSE(ads->showing());
    EXPECT_EQ(recorder.lines.back(), "finished rewardedVideo finished");

    // It comes back a moment later for the next show.
    EXPECT_FALSE(ads->IsReady("rewardedVideo"));
    // The ready delay runs again after a show, so 0.6 seconds is enough for the placement to
    // return.
    Seconds(0.6);
    EXPECT_EQ(recorder.lines.back(), "ready rewardedVideo");
    EXPECT_TRUE(ads->IsReady("rewardedVideo"));
    EXPECT_FALSE(ads->Close(ticket)) << "a stale ticket does nothing";
}

TEST_F(LocalAdvertsTest, ASkippableCardSkippedEarlyIsSkippedAndLateIsFinished) {
    Ready();
    ads->Show("video");
    ASSERT_EQ(cards.size(), 1u);
    Seconds(1.0);
    EXPECT_TRUE(ads->Skip(cards[0].ticket));
    EXPECT_EQ(recorder.lines.back(), "finished video skipped");

    Seconds(0.6);
    ads->Show("video");
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_NE(cards[1].ticket, cards[0].ticket);
    // Past the 5.0 second limit a skip counts as a full view, so the same call that gave "skipped"
    // at 1.0 now gives "finished".
    Seconds(5.1);
    EXPECT_TRUE(ads->Skip(cards[1].ticket));
    EXPECT_EQ(recorder.lines.back(), "finished video finished");
}

TEST_F(LocalAdvertsTest, ACardThatGoesAwayUnclosedFails) {
    Ready();
    ads->Show("rewardedVideo");
    // A ticket that doesn't match the current card must leave the show running.
    ads->Abandon(cards[0].ticket + 1);
    EXPECT_TRUE(ads->showing()) << "another card's ticket";
    ads->Abandon(cards[0].ticket);
    EXPECT_EQ(recorder.lines.back(), "finished rewardedVideo failed");
    EXPECT_FALSE(ads->showing());
}

// Each way a show can fail: an error, then finished with failed, and no card.
struct FailedShow {
    const char* name;
    bool initialise;
    // Set against the 0.5 second ready delay: 1.0 is long enough for a placement to be ready, 0.1
    // is not.
    double waitSeconds;
    const char* placement;
    bool presenter;
    // Read only when presenter is true, since without a presenter there is nothing to ask.
    bool presenterDraws;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailedShow. Without it, a failing case would be printed as raw bytes.
void PrintTo(const FailedShow& c, std::ostream* os) {
    *os << c.name;
}

class FailedShowTest : public LocalAdvertsTest, public ::testing::WithParamInterface<FailedShow> {};

TEST_P(FailedShowTest, ReportsAnErrorAndAFailedFinish) {
    const FailedShow& c = GetParam();
    if (!c.presenter)
        ads->SetPresenter(nullptr);
    else if (!c.presenterDraws)
        ads->SetPresenter([](const LocalAdvertisingService::Showing&) { return false; });
    if (c.initialise)
        ads->Initialize("house", false);
    Seconds(c.waitSeconds);
    // Drops any ready lines from the wait, so the two lines checked below come from Show alone.
    recorder.lines.clear();

    ads->Show(c.placement);
    ASSERT_EQ(recorder.lines.size(), 2u);
    EXPECT_EQ(recorder.lines[0].rfind("error ", 0), 0u);
    EXPECT_EQ(recorder.lines[1], "finished " + std::string(c.placement) + " failed");
    EXPECT_FALSE(ads->showing());
    // In the first three cases the fixture's presenter is still installed, so an empty list proves
    // it was not called.
    EXPECT_TRUE(cards.empty());
}

// The last argument names each test after its case. GoogleTest needs these names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedShowTest,
    ::testing::Values(FailedShow{"NotInitialised", false, 1.0, "rewardedVideo", true, true},
                      FailedShow{"UnknownPlacement", true, 1.0, "banner", true, true},
                      FailedShow{"NotReadyYet", true, 0.1, "rewardedVideo", true, true},
                      FailedShow{"NoPresenter", true, 1.0, "rewardedVideo", false, false},
                      FailedShow{"CardNotDrawn", true, 1.0, "rewardedVideo", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdvertsTest, ACardThatCouldNotBeDrawnLeavesThePlacementToComeBack) {
    ads->SetPresenter([](const LocalAdvertisingService::Showing&) { return false; });
    Ready();
    ads->Show("rewardedVideo");
    Seconds(0.6);
    EXPECT_TRUE(ads->IsReady("rewardedVideo"));
}

TEST(AdvertisingListenerTest, ListenersAreToldOnceAndLeaveWhenDestroyed) {
    Engine engine;
    auto owned = std::make_unique<LocalAdvertisingService>(TwoPlacements());
    LocalAdvertisingService* ads = owned.get();
    engine.AddService<AdvertisingService>(std::move(owned));
    Recorder kept;
    ads->AddListener(&kept);
    // The second add of the same listener has no effect: with gone added the count is 2, not 3,
    // and the one error below is heard once.
    ads->AddListener(&kept);
    {
        Recorder gone;
        ads->AddListener(&gone);
        EXPECT_EQ(ads->listenerCount(), 2u);
    }
    EXPECT_EQ(ads->listenerCount(), 1u);
    // The empty id reports its error within the call, so no frames need to run.
    ads->Initialize("", false);
    EXPECT_EQ(kept.lines.size(), 1u);
}

// A listener that, when told, removes another: the removed one hears nothing more.
class Remover : public AdvertisingListener {
  public:
    void OnAdvertError(const std::string&) override { service->RemoveListener(victim); }
    AdvertisingService* service = nullptr;
    AdvertisingListener* victim = nullptr;
};

TEST(AdvertisingListenerTest, AListenerRemovedDuringACallbackIsNotCalled) {
    Engine engine;
    AdvertisingService& ads = AdvertisingService::Of(engine);
    Remover remover;
    Recorder victim;
    remover.service = &ads;
    remover.victim = &victim;
    // The remover is added first so that it is told first, while the victim is still waiting its
    // turn in the same round of callbacks.
    ads.AddListener(&remover);
    ads.AddListener(&victim);
    ads.Initialize("", false);
    EXPECT_TRUE(victim.lines.empty());
    EXPECT_EQ(ads.listenerCount(), 1u);
}

TEST(AdvertisingListenerTest, AListenerOutlivingOneOfItsServicesLeavesOnlyTheOther) {
    Engine kept;
    AdvertisingService& staying = AdvertisingService::Of(kept);
    auto listener = std::make_unique<Recorder>();
    staying.AddListener(listener.get());
    {
        Engine gone;
        // The listener is now registered with two services, and this one dies first with its
        // engine, so the listener has to forget it.
        AdvertisingService::Of(gone).AddListener(listener.get());
    }
    kept.MakeCurrent();
    listener.reset();  // must not reach back into the freed service
    EXPECT_EQ(staying.listenerCount(), 0u);
}

}  // namespace
}  // namespace engine
