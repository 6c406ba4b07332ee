// The whole loop of a head-to-head by scripted keys alone, from launch: boot loader, main menu,
// selection, stage screen, the match, the result, the tips and back to the main menu. The match
// is decided by the developer kill key of seat two, the one key here that is not a player's.

#include "engine/input/Input.h"
#include "game/core/LaunchFlags.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/progress/LocalData.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/SaveController.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

using engine::Key;

class WholeLoopTest : public FrontEndFixture {
  protected:
    // Frames until the scene is `scene`, at most `seconds` of them.
    bool StepUntil(const char* scene, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && engine.sceneName() != scene; ++i)
            Step();
        return engine.sceneName() == scene;
    }
    // Taps `key` every quarter second until the scene is `scene`.
    bool TapUntil(Key key, const char* scene, double seconds) {
        for (double t = 0.0; t < seconds && engine.sceneName() != scene; t += 0.25) {
            KeyPress(key);
            Step(13);
        }
        return engine.sceneName() == scene;
    }
};

TEST_F(WholeLoopTest, AHeadToHeadFromLaunchBackToTheMenuByKeysAlone) {
    SaveController::SaveGame();  // a player who has been here before: no tutorial first
    LaunchFlags::devKeys = true;
    CreateRunSingletons(engine, 3);
    ASSERT_TRUE(engine.LoadSceneNow(*engine.content().SceneName(0)));
    EXPECT_EQ(engine.sceneName(), SceneNames::Loading);
    ASSERT_TRUE(StepUntil(SceneNames::MainMenu, 2.0));
    Step(5);

    KeyPress(Key::kRight);  // from arcade to head to head
    KeyPress(Key::kReturn);
    ASSERT_TRUE(StepUntil(SceneNames::ZorlinSelect, 1.0));
    EXPECT_EQ(Stored(Prefs::GAMEMODEint), 1);
    Step(5);
    KeyPress(Key::kW);   // seat one's cursor from its list up to its ready button
    KeyPress(Key::kUp);  // seat two's likewise
    KeyPress(Key::kSpace);
    KeyPress(Key::kReturn);
    ASSERT_TRUE(StepUntil(SceneNames::StageNumber, 1.0));

    ASSERT_TRUE(StepUntil(SceneNames::Battle, 10.0));
    const int goal = Stored(Prefs::KILLGOALint) + 1;  // KILL1, KILL2, KILL3: one to three
    ASSERT_LE(goal, 3);
    Step(60);
    for (int i = 0; i < goal; ++i) {
        KeyPress(Key::kP);
        Step(30);
    }
    ASSERT_TRUE(StepUntil(SceneNames::BattleResult, 10.0));
    EXPECT_EQ(Stored(Prefs::WINGLETWO_KILLSint), goal);

    ASSERT_TRUE(TapUntil(Key::kReturn, SceneNames::Tips, 10.0));
    ASSERT_TRUE(TapUntil(Key::kReturn, SceneNames::MainMenu, 10.0));
    EXPECT_EQ(Stored(Prefs::SHOW_ADS), 0);
    EXPECT_EQ(Stored(Prefs::CONTINUE_COUNT), 0);
}

}  // namespace
}  // namespace game::test
