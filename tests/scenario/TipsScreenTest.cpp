// The tips screen: the 5 s lock of its button, the arcade continue count, where the button
// leads, and what the advertising callbacks do to it.

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/frontend/TipsStuff.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"
#include "tests/scenario/SeatScreenFixture.h"
#include "tests/support/FakeAdvertisingService.h"

namespace game::test {
namespace {

using engine::test::FakeAdvertisingService;

// Each test goes through the same order: SetUp installs the fake adverts, the test sets any stored
// values, Open builds the screen, and only then are frames run. Values set after Open could come
// too late for the screen's first frame, which already settles the tip, the continue flag and the
// count.
class TipsScreenTest : public SeatScreenFixture {
  protected:
    TipsScreenTest() : SeatScreenFixture("sz-tips") {}

    void SetUp() override {
        SeatScreenFixture::SetUp();
        ads = &FakeAdvertisingService::Install(e());
        Destinations({SceneNames::StageNumber, SceneNames::MainMenu});
    }

    // The button with its label and the tip line: all the behaviour works on.
    void Open() {
        // The button is locked and its listeners are gone by the time Open returns, before any
        // frame; the tip text is checked only after a frame.
        engine::Engine::ConstructionScope scope(e());
        engine::GameObject* tip = e().CreateObject("Tip");
        engine::GameObject* o = e().CreateObject("ContinueButton");
        button = o->AddComponent<engine::Button>();
        // Stands in for an action bound in the scene. The count must stay 0, which shows that the
        // listener was really dropped.
        button->onClick.AddListener([this] { ++strayPresses; });
        label = e().CreateObject("Label", o)->AddComponent<engine::Text>("Wait for it...");
        tips = o->AddComponent<TipsStuff>();
        tips->theTip = tip->AddComponent<engine::Text>();
    }

    // Fires the event directly without looking at interactable, so a press during the lock tests
    // what is bound to the button, not whether it is enabled.
    void Press() { button->onClick.Invoke(); }

    FakeAdvertisingService* ads = nullptr;
    // This and the next two pointers are null until Open has run.
    TipsStuff* tips = nullptr;
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    int strayPresses = 0;
};

TEST_F(TipsScreenTest, TheButtonIsLockedForFiveSecondsEvenWhenAnAdvertIsReady) {
    Open();
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(button->onClick.empty()) << "actions bound in the scene are removed";
    e().RunFrame(1.0 / 60.0);
    EXPECT_FALSE(tips->theTip->text.empty());

    ads->SendReady("video");
    EXPECT_FALSE(button->interactable) << "only the rewarded placement unlocks it";
    ads->SendReady(tips->rewardedVideoAd);
    // Enabled is not the same as bound: the advert makes the button interactable, yet the presses
    // below lead nowhere until the 5 s are over.
    EXPECT_TRUE(button->interactable);
    Press();
    Seconds(4.9);
    Press();
    // One frame plus 4.9 s plus 0.05 s is about 4.97 s, just short of the lock's end; the 0.2 s
    // further down carries it to about 5.17 s.
    Seconds(0.05);
    EXPECT_EQ(e().sceneName(), "");
    EXPECT_EQ(label->text, "Wait for it...");

    Seconds(0.2);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(label->text, TipsStuff::kTapToContinue);
    Press();
    e().RunFrame(1.0 / 60.0);
    EXPECT_EQ(e().sceneName(), SceneNames::MainMenu);
    EXPECT_EQ(strayPresses, 0);
}

// Where the button leads and what happens to the stored continue count.
struct ContinueCase {
    const char* name;
    // Becomes LocalData::isContinue before the screen opens. True adds one to the stored count (1
    // becomes 2), false resets it (3 becomes 0).
    bool pending;
    int countBefore;
    int countAfter;
    const char* leadsTo;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ContinueCase.
void PrintTo(const ContinueCase& c, std::ostream* os) {
    *os << c.name;
}

class TipsContinueTest : public TipsScreenTest,
                         public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(TipsContinueTest, LeadsOnAndCountsContinues) {
    const ContinueCase& c = GetParam();
    engine::Settings::SetInt(Prefs::CONTINUE_COUNT, c.countBefore);
    // Starts at 1 so that both outcomes show: kept on a continue, cleared to 0 on the way to the
    // menu.
    engine::Settings::SetInt(Prefs::SHOW_ADS, 1);
    LocalData::isContinue = c.pending;
    Open();
    e().RunFrame(1.0 / 60.0);
    // The flag is used up by the first frame, so the log line checked below reports the value it
    // had before.
    EXPECT_FALSE(LocalData::isContinue);
    EXPECT_EQ(Stored(Prefs::CONTINUE_COUNT), c.countAfter);
    EXPECT_TRUE(Logged("During Tips: " + std::string(c.pending ? "True" : "False") + " asd: 1"));
    if (c.pending) {
        EXPECT_TRUE(Logged("continue count: " + std::to_string(c.countAfter)));
    }
    Seconds(5.1);
    Press();
    e().RunFrame(1.0 / 60.0);
    EXPECT_EQ(e().sceneName(), c.leadsTo);
    // Only the way back to the menu clears the flag of a match left through the pause menu.
    EXPECT_EQ(Stored(Prefs::SHOW_ADS), c.pending ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TipsContinueTest,
    ::testing::Values(ContinueCase{"FirstContinue", true, 0, 1, SceneNames::StageNumber},
                      ContinueCase{"SecondContinueInTheRun", true, 1, 2, SceneNames::StageNumber},
                      ContinueCase{"GaveUp", false, 3, 0, SceneNames::MainMenu},
                      ContinueCase{"NotArcade", false, 0, 0, SceneNames::MainMenu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TipsScreenTest, AnAdvertErrorShowsItsMessageAndUnlocksTheButton) {
    Open();
    e().RunFrame(1.0 / 60.0);
    ads->SendError("No adverts today");
    EXPECT_EQ(tips->theTip->text, "No adverts today");
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(Logged("Worked on my machine"));
    ads->SendStarted(tips->rewardedVideoAd);
    ads->SendFinished(tips->rewardedVideoAd, engine::AdvertResult::kFinished);
    EXPECT_EQ(tips->theTip->text, "No adverts today") << "started and finished change nothing";
    // Only a few frames have passed here, so the error has enabled the button but the press finds
    // no action.
    Press();
    e().RunFrame(1.0 / 60.0);
    EXPECT_EQ(e().sceneName(), "") << "still locked: nothing bound before the 5 s";
}

TEST_F(TipsScreenTest, TheScreenSavesTheProgress) {
    LocalData::BP = 4321;
    Open();
    e().RunFrame(1.0 / 60.0);
    // Checks only that the file exists after one frame, without a press; its contents are not
    // read.
    EXPECT_TRUE(std::filesystem::exists(engine::DataFolder::Path() + SaveController::SAVEFILE));
}

}  // namespace
}  // namespace game::test
