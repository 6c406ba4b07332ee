// A whole guided tutorial, played headless from a first launch (no save file) to the main menu,
// once with the keyboard alone and once with the game pad alone: pages are moved on with the
// focused button, flying is practised with the controls, the smashing step is passed with
// scripted dashes into the opponent, and the last exercise ends with the opponent knocked into a
// saw. The steps the tutorial scene starts with must come in the table's order; then the main
// menu's tutorial button runs it all again from the first step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/core/SceneNames.h"
#include "game/core/Tags.h"
#include "game/progress/RunSingletons.h"
#include "tests/scenario/TutorialFixture.h"

namespace game::test {
namespace {

enum class Device { kKeyboard, kGamePad };

class TutorialRunTest : public TutorialFixture, public ::testing::WithParamInterface<Device> {
  protected:
    bool pad() const { return GetParam() == Device::kGamePad; }

    // Presses the focused button: Return, or the pad's A.
    void PressFocused() {
        pad() ? PadDown(0) : Down(engine::Key::kReturn);
        Step();
        pad() ? PadUp(0) : Up(engine::Key::kReturn);
    }
    // Holds seat one's right (D, or the pad's stick) or lets go.
    void HoldRight(bool held) {
        if (pad())
            Axis("DPAD_H", held ? 1.0f : 0.0f);
        else
            held ? Down(engine::Key::kD) : Up(engine::Key::kD);
    }
    void HoldLeft(bool held) {
        if (pad())
            Axis("DPAD_H", held ? -1.0f : 0.0f);
        else
            held ? Down(engine::Key::kA) : Up(engine::Key::kA);
    }

    // A dash of `from` into `to` at smashing speed, from the left.
    static void Dash(YourZorlin* from, YourZorlin* to) {
        const engine::Vec2 at = to->transform().position().xy();
        from->transform().SetPosition({at.x - 1.2f, at.y, 0.0f});
        from->transform().SetRotation(0.0f);
        from->acceleration = 3.0f;
        to->acceleration = 1.0f;
        from->body()->SetVelocity({20.0f, 0.0f});
        to->body()->SetVelocity({0.0f, 0.0f});
    }

    // Plays on from wherever the game is until the main menu opens; returns the steps the
    // tutorial scene started with on the way.
    std::vector<int> PlayThrough() {
        int seq = -1;        // the step whose scene is running, -1 before the tutorial
        int sinceStart = 0;  // frames since that scene started
        int pageFor = 0;     // frames the page has been shown
        int sawFrames = 0;   // frames a saw has been held on the opponent
        engine::GameObject* saw = nullptr;
        const size_t before = StepsLogged().size();
        size_t seen = before;
        for (int frame = 0; frame < 60 * 60 * 5; ++frame) {
            Step();
            if (engine.scene().name() == SceneNames::MainMenu)
                break;
            // A new "tutSeq" line: a tutorial scene has started with that step. Until then, a scene
            // just replaced is left alone.
            const std::vector<int> steps = StepsLogged();
            if (tm && SceneReplaced()) {
                tm = nullptr;
                seq = -1;
            }
            if (steps.size() != seen) {
                seen = steps.size();
                Reacquire();
                seq = steps.back();
                sinceStart = 0;
                pageFor = 0;
                saw = nullptr;
                sawFrames = 0;
                if (seq == 9)
                    smashesAtStep9.push_back(TutorialManager::smashCount);
            }
            if (!tm || engine.scene().name() != SceneNames::Tutorial)
                continue;
            ++sinceStart;

            if (PageShown()) {
                // Read the page a moment, then move on.
                if (++pageFor == 30)
                    PressFocused();
                continue;
            }
            switch (seq) {
                case 0:
                case 3:
                    // Flying practice: hold right, then left, half a second each.
                    if (sinceStart % 30 == 1)
                        HoldRight((sinceStart / 30) % 2 == 0);
                    if (sinceStart % 30 == 15)
                        HoldLeft((sinceStart / 30) % 2 == 1);
                    break;
                case 9:
                    // Dashes into the opponent every 3 s once both are in normal play.
                    if (sinceStart > 240 && sinceStart % 180 == 0)
                        Dash(one, two);
                    if (sinceStart > 240 && sinceStart % 180 == 10) {
                        const engine::Vec3 at = one->transform().position();
                        two->transform().SetPosition({at.x + 4.0f, at.y, 0.0f});
                    }
                    break;
                case 17:
                    // The opponent, out of health, meets a saw.
                    if (sinceStart == 240) {
                        two->HPCurrent = 0;
                        saw = engine.Instantiate("Killers/ChainsawDown",
                                                 two->transform().position(), 0.0f);
                    }
                    if (saw && !two->gameObject().CompareTag(Tags::Dead) && sawFrames++ < 600)
                        saw->transform().SetPosition(two->transform().position());
                    break;
                default:
                    break;
            }
        }
        std::vector<int> steps = StepsLogged();
        steps.erase(steps.begin(), steps.begin() + static_cast<long>(before));
        return steps;
    }

    // Moves the focus onto the named button with the arrows or the pad's stick.
    bool FocusOn(const char* name) {
        auto* ui = engine.GetService<engine::UiSystem>();
        for (int tries = 0; tries < 24; ++tries) {
            engine::Selectable* focused = ui->Focused(engine);
            if (focused && focused->gameObject().name == name)
                return true;
            const bool right = tries % 6 < 4;  // along a row, then down to the next one
            if (pad()) {
                Axis(right ? "DPAD_H" : "DPAD_V", right ? 1.0f : -1.0f);
                Step();
                Axis(right ? "DPAD_H" : "DPAD_V", 0.0f);
            } else {
                const engine::Key key = right ? engine::Key::kRight : engine::Key::kDown;
                Down(key);
                Step();
                Up(key);
            }
            Step(2);
        }
        return false;
    }

    std::vector<int> smashesAtStep9;  // the smash count as each smashing step began
};

TEST_P(TutorialRunTest, AFirstLaunchLeadsThroughTheWholeTutorialToTheMainMenuAndTheMenuAgain) {
    // The launch: the game's content, the run's singletons (the save controller finds no save
    // and asks for the tutorial) and the first registered scene, the boot loader.
    Install();
    CreateRunSingletons(engine, 1);
    const std::string* first = engine.content().SceneName(0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(engine.LoadSceneNow(*first));

    const std::vector<int> expected{0,   1,  101, 102, 2,  3,  4,  5,  6,  7,  8,  9,
                                    109, 10, 11,  12,  13, 14, 15, 16, 17, 18, 19, 20};
    EXPECT_EQ(PlayThrough(), expected);
    ASSERT_EQ(engine.scene().name(), SceneNames::MainMenu);

    // Again from the menu's tutorial button, with the same device: from its first step, and the
    // smashing step counts three smashes of its own.
    Step(10);
    ASSERT_TRUE(FocusOn("TutorialButton"));
    PressFocused();
    EXPECT_EQ(PlayThrough(), expected);
    EXPECT_EQ(engine.scene().name(), SceneNames::MainMenu);
    EXPECT_EQ(smashesAtStep9, (std::vector<int>{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialRunTest,
                         ::testing::Values(Device::kKeyboard, Device::kGamePad),
                         [](const auto& info) {
                             return info.param == Device::kKeyboard ? "Keyboard" : "GamePad";
                         });

}  // namespace
}  // namespace game::test
