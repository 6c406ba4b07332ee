// The whole loop by scripted keys only, from launch: boot loader, main menu, a head-to-head
// selection by both seats, the stage screen, the match, the result, the tips, and back to the
// main menu.

#include <string>
#include <vector>

#include "game/core/LaunchFlags.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/progress/RunSingletons.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

using engine::Key;

class FullLoopTest : public FrontEndFixture {
  protected:
    void TearDown() override {
        LaunchFlags::devKeys = false;
        FrontEndFixture::TearDown();
    }
    // Steps until the scene is `scene` (at most `seconds` of frames), noting each scene seen.
    bool StepTo(const char* scene, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && engine.sceneName() != scene; ++i)
            Step();
        return engine.sceneName() == scene;
    }
};

TEST_F(FullLoopTest, LaunchToAMatchAndBackToTheMenuByKeysAlone) {
    // The match ends by the developer kill key, so the test needs no skill.
    LaunchFlags::devKeys = true;
    CreateRunSingletons(engine, 1);
    ASSERT_TRUE(engine.LoadSceneNow(SceneNames::Loading));
    ASSERT_TRUE(StepTo(SceneNames::MainMenu, 3.0));
    Step(5);

    KeyPress(Key::kRight);  // from ARCADE to HEAD TO HEAD
    KeyPress(Key::kReturn);
    ASSERT_TRUE(StepTo(SceneNames::ZorlinSelect, 1.0));
    EXPECT_EQ(Stored(Prefs::GAMEMODEint), 1);
    Step(5);

    // Each seat: one character to the right, picked, then up to its ready toggle.
    KeyPress(Key::kD);
    KeyPress(Key::kRight);
    Step(20);
    KeyPress(Key::kSpace);
    KeyPress(Key::kReturn);
    KeyPress(Key::kW);
    KeyPress(Key::kUp);
    KeyPress(Key::kSpace);
    KeyPress(Key::kReturn);
    ASSERT_TRUE(StepTo(SceneNames::StageNumber, 1.0));
    const int one = Stored(Prefs::WINGLEONEint), two = Stored(Prefs::WINGLETWOint);
    EXPECT_EQ(Stored(Prefs::PLAYER1isHOOMAN), 1);
    EXPECT_EQ(Stored(Prefs::PLAYER2isHOOMAN), 0);

    ASSERT_TRUE(StepTo(SceneNames::Battle, 10.0));
    for (int kill = 0; kill < 12 && engine.sceneName() == SceneNames::Battle; ++kill) {
        KeyPress(Key::kP);
        StepTo(SceneNames::BattleResult, 6.0);
    }
    ASSERT_TRUE(StepTo(SceneNames::BattleResult, 10.0));
    // The developer key credits seat two, which won the match to two kills.
    EXPECT_EQ(Stored(Prefs::WINGLETWO_KILLSint), 2);
    EXPECT_EQ(Stored(Prefs::WINGLEONEint), one);
    EXPECT_EQ(Stored(Prefs::WINGLETWOint), two);

    Wait(4.0);
    KeyPress(Key::kReturn);
    ASSERT_TRUE(StepTo(SceneNames::Tips, 2.0));
    Wait(5.5);
    KeyPress(Key::kReturn);
    ASSERT_TRUE(StepTo(SceneNames::MainMenu, 1.0));
    EXPECT_EQ(Stored(Prefs::CONTINUE_COUNT), 0);
}

}  // namespace
}  // namespace game::test
