// The pause menu over skills that change the clock: pausing freezes ZUBI's stopped clock too, and
// resuming gives back the time scale that was in force, whether a stop or slow motion; AZO's
// grey look does not fade on under the menu.

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/fighters/skills/AzoTimeStop.h"
#include "game/fighters/skills/ZubiSkill.h"
#include "game/frontend/PauseController.h"
#include "game/match/MatchClock.h"
#include "tests/scenario/LaterSkillFixture.h"

namespace game::test {
namespace {

using Z = Enums::ZorlinName;

// Fires real skills in a match, opens and closes the pause menu around them, and compares the
// clock and the picture before, during and after. The menu is worked by the Escape key, by clicks
// on its buttons between frames, or by a direct call to its Back, and MenuShown asks
// PauseController whether the pause took. Step counts frames, which go on under the menu while
// engine::Time::time stands still. Where a skill matters it is fired and stepped before the pause,
// because the expectations rest on the clock or look it has already changed.
class PauseSkillsTest : public LaterSkillFixture {
  protected:
    // The key is down for exactly one frame, so that frame sees a single press. The same call
    // opens the menu or closes it, depending on which state it finds.
    void Escape() {
        Down(engine::Key::kEscape);
        Step();
        Up(engine::Key::kEscape);
    }
    // The menu's own buttons, pressed between frames as a tap would.
    void Tap(const char* button) {
        engine::GameObject* o = Live(button);
        ASSERT_NE(o, nullptr) << button;
        engine::UiSystem::Click(o);
    }
    bool MenuShown() {
        engine::GameObject* menu = Live("PauseMenu");
        auto* pause = menu ? menu->GetComponent<PauseController>() : nullptr;
        return pause && pause->isPaused();
    }
};

struct ClockCase {
    const char* name;
    Z character;
};

class PauseOverClockSkills : public PauseSkillsTest,
                             public ::testing::WithParamInterface<ClockCase> {};

TEST_P(PauseOverClockSkills, PausingHoldsTheSkillsClockAndResumingGivesItBack) {
    BuildReal(GetParam().character, Z::DROSS);
    Fire(one);
    Step(3);
    // Whatever scale the skill chose, be it a full stop or a fraction. Comparing with this value,
    // not with 1, lets one test body serve all three characters.
    const double before = engine::Time::timeScale();
    ASSERT_LT(before, 1.0) << "the skill changed the clock";

    Tap("PauseButton");
    ASSERT_TRUE(MenuShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
    const double frozenAt = engine::Time::time();
    const engine::Vec3 at = one->transform().position();
    // 360 frames are 6 s of real time, so a skill that counted real time straight through the
    // pause would run out here and change the scale.
    Step(6 * 60);  // longer than any of these skills
    EXPECT_EQ(engine::Time::time(), frozenAt);
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
    EXPECT_EQ(one->transform().position(), at);
    EXPECT_EQ(Live("ZubiSmash(Clone)"), nullptr);

    Tap("ResumeButton");
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(engine::Time::timeScale(), before);
}

INSTANTIATE_TEST_SUITE_P(Skills, PauseOverClockSkills,
                         ::testing::Values(ClockCase{"ZUBI", Z::ZUBI},
                                           ClockCase{"CORVEN", Z::CORVEN},
                                           ClockCase{"MOREL", Z::MOREL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseSkillsTest, ZubisFreezeLastsItsFullLengthOfUnpausedTime) {
    BuildReal(Z::ZUBI, Z::DROSS);
    Fire(one);
    int unpaused = 0;
    // Stops at the smash or when the frames run out, and counts a frame only if it ends unpaused.
    // The frame that opens the menu therefore adds 0 and the one that closes it adds 1: 60 + 0 + 0
    // + 1 + 155 gives the 216 expected below.
    auto stepCounting = [&](int frames) {
        for (int i = 0; i < frames && !Live("ZubiSmash(Clone)"); ++i) {
            Step();
            unpaused += MatchClock::paused() ? 0 : 1;
        }
    };
    stepCounting(60);
    Down(engine::Key::kEscape);
    stepCounting(1);
    Up(engine::Key::kEscape);
    ASSERT_TRUE(MenuShown());
    // 300 frames under the menu are more than the whole 216-frame freeze, so a timer that ran on
    // here would bring the smash out too early.
    stepCounting(5 * 60);
    Down(engine::Key::kEscape);
    stepCounting(1);
    Up(engine::Key::kEscape);
    ASSERT_FALSE(MenuShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0) << "still frozen after resuming";
    stepCounting(5 * 60);
    ASSERT_NE(Live("ZubiSmash(Clone)"), nullptr);
    EXPECT_EQ(unpaused, 216) << "3.6 s of the match's real time";
    EXPECT_EQ(engine::Time::timeScale(), ZubiSkill::kSmashTimeScale);
}

TEST_F(PauseSkillsTest, ASlowMotionStartedUnderTheMenuWaitsForTheResume) {
    BuildReal(Z::ZEPH, Z::DROSS);
    Escape();
    ASSERT_TRUE(MenuShown());
    // What a blow landing in the frame the menu opened does.
    MatchClock::SetTimeScale(0.25);
    // The new scale is kept for the resume and not applied at once; otherwise the match would run
    // at quarter speed behind the menu.
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
    const double frozenAt = engine::Time::time();
    Step(10);
    EXPECT_EQ(engine::Time::time(), frozenAt);
    Escape();
    EXPECT_EQ(engine::Time::timeScale(), 0.25);
}

TEST_F(PauseSkillsTest, AzosGreyLookHoldsUnderTheMenu) {
    BuildReal(Z::AZO, Z::DROSS);
    Fire(one);
    Step(3);
    AzoTimeStop* stop = AzoTimeStop::Holding();
    ASSERT_NE(stop, nullptr);
    const float fading = stop->grade();
    // The fade must be strictly between its ends. One that had not begun or was already complete
    // would hold still anyway, and the equality under the menu would prove nothing.
    ASSERT_GT(fading, 0.0f);
    ASSERT_LT(fading, 1.0f) << "still fading in";
    const auto* camera = engine.scene().FindWithTag("MainCamera")->GetComponent<engine::Camera>();
    const engine::Color tint = camera->worldTint;

    Escape();
    ASSERT_TRUE(MenuShown());
    Step(60);
    EXPECT_EQ(stop->grade(), fading);
    EXPECT_EQ(camera->worldTint, tint);

    Escape();
    ASSERT_FALSE(MenuShown());
    Step(30);
    EXPECT_EQ(stop->grade(), 1.0f) << "the fade goes on after resuming";
}

TEST_F(PauseSkillsTest, LeavingThroughThePauseMenuForgetsThePause) {
    BuildReal(Z::ZUBI, Z::DROSS);
    Fire(one);
    Step();
    Escape();
    ASSERT_TRUE(MenuShown());
    // Leaving is not resuming: the scale must become 1, not the stopped clock that was in force
    // before the pause, or the next scene would start frozen.
    engine.scene().Find("PauseMenu")->GetComponent<PauseController>()->Back();
    EXPECT_FALSE(MatchClock::paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
}

}  // namespace
}  // namespace game::test
