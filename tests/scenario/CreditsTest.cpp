// The credits: the tap table over the timed sequence, and the 2000 points that only staying to
// the end (135 s) earns.

#include "game/frontend/CreditsController.h"

#include "game/audio/AudioManager.h"
#include "game/core/SceneNames.h"
#include "game/progress/LocalData.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

class CreditsTest : public FrontEndFixture {
  protected:
    // The panel showing now, 1 to 5, or 0.
    int Showing() const {
        for (int i = 1; i <= 5; ++i)
            if (Shown("TTC" + std::to_string(i)))
                return i;
        return 0;
    }
    void Tap() { ASSERT_TRUE(Press("TapArea")); }
};

TEST_F(CreditsTest, TapsMoveThroughTheFivePanelsInTurn) {
    Open(SceneNames::Credits);
    Wait(24.5);
    Tap();  // before the first panel: nothing
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(Asked(), "");
    Wait(0.75);
    EXPECT_EQ(Showing(), 1);
    Tap();
    EXPECT_EQ(Showing(), 2);
    Tap();
    EXPECT_EQ(Showing(), 3);
    Tap();  // the explosion: nothing shows for 5 s, and taps do nothing meanwhile
    EXPECT_EQ(Showing(), 0);
    Wait(4.5);
    Tap();
    EXPECT_EQ(Showing(), 0);
    Wait(0.75);
    EXPECT_EQ(Showing(), 4);
    EXPECT_TRUE(AudioManager::instance->IsSFXPlaying("SFX_INSTANT"));
    Tap();
    EXPECT_EQ(Showing(), 5);
    EXPECT_EQ(Asked(), "");
    Tap();
    EXPECT_EQ(Asked(), SceneNames::MainMenu);
}

TEST_F(CreditsTest, LeavingEarlyForgoesTheReward) {
    LocalData::BP = 100;
    Open(SceneNames::Credits);
    Wait(26.0);
    for (int i = 0; i < 3; ++i)
        Tap();
    Wait(5.5);
    Tap();
    Tap();  // from the fifth panel: straight to the menu
    Step();
    EXPECT_EQ(engine.sceneName(), SceneNames::MainMenu);
    Wait(150.0);
    EXPECT_EQ(LocalData::BP, 100);
}

TEST_F(CreditsTest, StayingToTheEndEarnsTwoThousandPointsThenTheMenu) {
    LocalData::BP = 100;
    Open(SceneNames::Credits);
    EXPECT_TRUE(AudioManager::instance->IsBGMPlaying("BGM_PSALM6"));
    Wait(134.5);
    EXPECT_EQ(LocalData::BP, 100);
    Wait(0.75);
    EXPECT_EQ(LocalData::BP, 100 + CreditsController::kReward);
    EXPECT_TRUE(AudioManager::instance->IsSFXPlaying("SFX_HEALS"));
    Wait(9.0);
    EXPECT_EQ(engine.sceneName(), SceneNames::Credits);
    Wait(1.25);
    EXPECT_EQ(engine.sceneName(), SceneNames::MainMenu);
    EXPECT_EQ(LocalData::BP, 100 + CreditsController::kReward);
}

TEST_F(CreditsTest, CreditsOpenedFromTheMenuEarnNothing) {
    LocalData::BP = 100;
    Open(SceneNames::MainMenu);
    ASSERT_TRUE(Press("CreditsButton"));
    Step();
    ASSERT_EQ(engine.sceneName(), SceneNames::Credits);
    Wait(140.0);
    EXPECT_EQ(LocalData::BP, 100);
    EXPECT_FALSE(CreditsController::fromMenu);
}

}  // namespace
}  // namespace game::test
