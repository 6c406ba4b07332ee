// The front end with one kind of input at a time, from launch: the keyboard alone, a game pad
// alone and the mouse alone reach the settings, change one and come back.

#include "engine/ui/RectTransform.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/SaveController.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

using engine::InputState;
using engine::Key;

class FrontEndInputTest : public FrontEndFixture {
  protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        SaveController::SaveGame();  // a player who has played: the menu, not the tutorial
        CreateRunSingletons(engine, 1);
        ASSERT_TRUE(engine.LoadSceneNow(SceneNames::Loading));
        for (int i = 0; i < 120 && engine.sceneName() != SceneNames::MainMenu; ++i)
            Step();
        ASSERT_EQ(engine.sceneName(), SceneNames::MainMenu);
        Step(5);
    }
    // The d-pad pushed one way for a frame.
    void Dpad(float h, float v) {
        Input([h, v](InputState& in) {
            in.SetAxis("DPAD_H", h);
            in.SetAxis("DPAD_V", v);
        });
        Step();
        Input([](InputState& in) {
            in.SetAxis("DPAD_H", 0.0f);
            in.SetAxis("DPAD_V", 0.0f);
        });
        Step();
    }
    void StepToScene(const char* scene) {
        for (int i = 0; i < 10 && engine.sceneName() != scene; ++i)
            Step();
        ASSERT_EQ(engine.sceneName(), scene);
        Step(2);
    }
};

TEST_F(FrontEndInputTest, TheKeyboardAlone) {
    // Arcade is focused first; down twice and right reach the settings.
    KeyPress(Key::kDown);
    KeyPress(Key::kDown);
    KeyPress(Key::kRight);
    KeyPress(Key::kReturn);
    StepToScene(SceneNames::Settings);
    KeyPress(Key::kRight);  // from the computer's "<" to its ">"
    KeyPress(Key::kSpace);
    EXPECT_EQ(TextOf("DifficultyText"), "2 - Normal");
    KeyPress(Key::kEscape);  // the back button, wherever the focus is
    StepToScene(SceneNames::MainMenu);
    EXPECT_EQ(Stored(Prefs::DIFFICULTY), 1);
}

TEST_F(FrontEndInputTest, AGamePadAlone) {
    Dpad(0.0f, -1.0f);
    Dpad(0.0f, -1.0f);
    Dpad(1.0f, 0.0f);
    Pad(0);  // A presses
    StepToScene(SceneNames::Settings);
    Dpad(1.0f, 0.0f);
    Pad(0);
    Pad(0);
    EXPECT_EQ(TextOf("DifficultyText"), "3 - HARD");
    Pad(1);  // B goes back
    StepToScene(SceneNames::MainMenu);
    EXPECT_EQ(Stored(Prefs::DIFFICULTY), 2);
}

TEST_F(FrontEndInputTest, TheMouseAlone) {
    Click("SettingsButton");
    StepToScene(SceneNames::Settings);
    Click("DifficultyTextBack");
    EXPECT_EQ(TextOf("DifficultyText"), "4 - PRO");
    Click("BackButton");
    StepToScene(SceneNames::MainMenu);
    EXPECT_EQ(Stored(Prefs::DIFFICULTY), 3);
}

}  // namespace
}  // namespace game::test
