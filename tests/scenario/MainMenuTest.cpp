// The main menu's buttons: the mode each stores and the screen each opens, the arcade continue
// panel, and what the menu does when it opens.

#include "game/frontend/MainMenuController.h"

#include "game/match/MatchTrace.h"

#include "game/audio/AudioManager.h"
#include "game/core/Enums.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/progress/LocalData.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

// SetUp stores this before the menu opens, so a test that reads 77 back knows that no press
// overwrote the stored mode. It must stay different from the number of every mode a button stores.
constexpr int kUntouched = 77;  // a "GameMode" no button writes

class MainMenuFixture : public FrontEndFixture {
  protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        for (const char* s : {SceneNames::ZorlinSelect, SceneNames::StageNumber,
                              SceneNames::Profiles, SceneNames::Secret, SceneNames::Tutorial})
            StandIn(s);
        Pref(Prefs::GAMEMODEint, kUntouched);
    }
    // A missing audio manager counts as no splash: a row that expects the sound then fails cleanly
    // instead of dereferencing null, but a row that expects silence passes.
    bool SplashPlayed() const {
        return AudioManager::instance && AudioManager::instance->IsSFXPlaying("SFX_SPLASH");
    }
};

struct Route {
    const char* button;
    int mode;  // kUntouched: the button stores none
    const char* scene;
    bool splash;
};

// GoogleTest finds this by argument-dependent lookup and names the button in a failure message,
// where it would otherwise dump the struct's bytes.
void PrintTo(const Route& r, std::ostream* os) {
    *os << r.button;
}

class MainMenuRoutes : public MainMenuFixture, public ::testing::WithParamInterface<Route> {};

// The request and the stored mode are checked right after the press, the running scene after one
// more frame. For TrainButton that means Profiles is asked for while the mode still reads 77.
TEST_P(MainMenuRoutes, EachButtonStoresItsModeAndOpensItsScreen) {
    const Route& r = GetParam();
    // Starts away from zero so that the check for 0 below proves the tutorial route reset it. The
    // value is static, so it does not go away with a scene.
    TutorialManager::tutorialSeq = 5;
    Open(SceneNames::MainMenu);
    ASSERT_TRUE(Press(r.button));
    EXPECT_EQ(Asked(), r.scene);
    EXPECT_EQ(Stored(Prefs::GAMEMODEint), r.mode);
    EXPECT_EQ(SplashPlayed(), r.splash);
    // The string_view makes == compare characters; two plain char pointers would compare
    // addresses.
    if (std::string_view(r.scene) == SceneNames::Tutorial) {
        EXPECT_EQ(TutorialManager::tutorialSeq, 0);
    }
    Step();
    EXPECT_EQ(engine.sceneName(), r.scene);
}

using Mode = Enums::GameMode;
// No name generator is given, so the cases are numbered 0 to 8 in row order and a row inserted
// higher up renumbers those after it. The arcade row expects the selection screen at once, so it
// depends on no run being in progress when the menu opens.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MainMenuRoutes,
    ::testing::Values(
        Route{"ArcadeButton", static_cast<int>(Mode::ARCADE), SceneNames::ZorlinSelect, true},
        Route{"HeadButton", static_cast<int>(Mode::HEAD_TO_HEAD), SceneNames::ZorlinSelect, true},
        Route{"SurvivalButton", static_cast<int>(Mode::SURVIVAL), SceneNames::ZorlinSelect, true},
        Route{"CoopButton", static_cast<int>(Mode::HOLD_HANDS), SceneNames::ZorlinSelect, true},
        Route{"TrainButton", kUntouched, SceneNames::Profiles, true},
        Route{"SettingsButton", kUntouched, SceneNames::Settings, true},
        Route{"CreditsButton", kUntouched, SceneNames::Credits, true},
        Route{"SecretButton", kUntouched, SceneNames::Secret, false},
        Route{"TutorialButton", kUntouched, SceneNames::Tutorial, false}));

class MainMenuTest : public MainMenuFixture {};

TEST_F(MainMenuTest, AnArcadeRunInProgressAsksBeforeAnythingIsLoaded) {
    Pref(Prefs::STAGENUMBER, 4);
    LocalData::arcadeLastPick = Enums::ZorlinName::KESSA;
    Open(SceneNames::MainMenu);
    EXPECT_FALSE(Shown("ContinuePanel"));
    ASSERT_TRUE(Press("ArcadeButton"));
    EXPECT_TRUE(Shown("ContinuePanel"));
    EXPECT_EQ(Asked(), "");
    // Showing the panel commits nothing: the mode is stored once the player picks resume or start
    // over.
    EXPECT_EQ(Stored(Prefs::GAMEMODEint), kUntouched);

    ASSERT_TRUE(Press("ResumeButton"));
    EXPECT_EQ(Asked(), SceneNames::StageNumber);
    EXPECT_EQ(Stored(Prefs::GAMEMODEint), static_cast<int>(Mode::ARCADE));
    // The fighter comes from arcadeLastPick, set above, and resuming copies it into seat one's
    // preference.
    EXPECT_EQ(Stored(Prefs::WINGLEONEint), static_cast<int>(Enums::ZorlinName::KESSA));
    EXPECT_EQ(Stored(Prefs::STAGENUMBER), 4);  // the run resumes where it stood
}

TEST_F(MainMenuTest, StartingTheRunOverGoesToTheSelectionAndClosingLeavesItAlone) {
    Pref(Prefs::STAGENUMBER, 2);
    Open(SceneNames::MainMenu);
    ASSERT_TRUE(Press("ArcadeButton"));
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_FALSE(Shown("ContinuePanel"));
    EXPECT_EQ(Asked(), "");
    // The second press also shows that closing the panel leaves the arcade button usable.
    ASSERT_TRUE(Press("ArcadeButton"));
    ASSERT_TRUE(Press("StartOverButton"));
    EXPECT_EQ(Asked(), SceneNames::ZorlinSelect);
    EXPECT_EQ(Stored(Prefs::GAMEMODEint), static_cast<int>(Mode::ARCADE));
}

TEST_F(MainMenuTest, OpeningRestoresTheClockAndStrikesUpTheTitleAfterAMoment) {
    engine::Time::SetTimeScale(0.0);  // left paused by the screen before
    Open(SceneNames::MainMenu);
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    ASSERT_NE(AudioManager::instance, nullptr);
    // The two waits bracket the start of the music: silent at 0.25 seconds, playing by 0.35.
    Wait(0.25);
    EXPECT_FALSE(AudioManager::instance->IsBGMPlaying("BGM_TITLE"));
    Wait(0.1);
    EXPECT_TRUE(AudioManager::instance->IsBGMPlaying("BGM_TITLE"));
    EXPECT_TRUE(AudioManager::instance->IsSFXPlaying("SFX_HEAVYHIT"));
}

TEST_F(MainMenuTest, TheTraceNamesTheFocusAndEveryShownButtonWithItsRectangle) {
    Pref(Prefs::STAGENUMBER, 2);
    Open(SceneNames::MainMenu);
    // A plain substring search, so the expected text must match the trace's field order, spacing
    // and number format exactly.
    auto has = [](const std::string& line, const std::string& part) {
        return line.find(part) != std::string::npos;
    };
    std::string line = MatchTrace::Line(engine);
    EXPECT_TRUE(has(line, "\"focus\":\"ArcadeButton\"")) << line;
    EXPECT_TRUE(has(line,
                    "{\"name\":\"QuitButton\",\"x\":810,\"y\":30,\"w\":300,\"h\":120,"
                    "\"interactable\":true,\"focused\":false}"))
        << line;
    EXPECT_FALSE(has(line, "ResumeButton")) << "the hidden panel's buttons are not shown";
    KeyPress(engine::Key::kDown);
    EXPECT_TRUE(has(MatchTrace::Line(engine), "\"focus\":\"CoopButton\""));
    // Undoes the move down, so that Return lands on the arcade button. The stage stored above is
    // what makes that press open the panel.
    KeyPress(engine::Key::kUp);
    KeyPress(engine::Key::kReturn);  // the arcade button, by key: the panel opens on resume
    line = MatchTrace::Line(engine);
    EXPECT_TRUE(has(line, "\"focus\":\"ResumeButton\"")) << line;
    EXPECT_TRUE(has(line, "\"name\":\"StartOverButton\"")) << line;
}

}  // namespace
}  // namespace game::test
