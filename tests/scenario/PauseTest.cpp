// The pause menu of a real match: what opens it, what pausing does to game time, real-time
// routines and the seats' keys, and where resuming and leaving go.

#include "game/frontend/PauseController.h"

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LaunchFlags.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/fighters/YourZorlin.h"
#include "game/match/GameController.h"
#include "game/match/References.h"
#include "game/progress/LocalData.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

using engine::InputState;
using engine::Key;

// Counts the ticks of one game-time and one real-time routine.
class Ticker final : public engine::Behaviour {
  public:
    int gameTicks = 0;
    int realTicks = 0;

  protected:
    // Both endless routines start in the same frame, so the difference between the two counters
    // comes only from which clock each one waits on.
    void Start() override {
        StartRoutine(Tick(this, false));
        StartRoutine(Tick(this, true));
    }

  private:
    // Takes a Ref and not a bare pointer because the coroutine frame keeps its own copy of the
    // parameters and may resume after the behaviour is gone.
    static engine::Routine Tick(engine::Ref<Ticker> t, bool real) {
        for (;;) {
            if (real)
                co_await engine::WaitRealtime(0.1);
            else
                co_await engine::Wait(0.1);
            // Tested after the wait and before the counters are touched, since the object can be
            // destroyed while the routine sleeps.
            if (!t)
                co_return;
            ++(real ? t->realTicks : t->gameTicks);
        }
    }
};

// SetUp opens the Battle scene with both seats human and lets it run for a second, so each test
// begins in an unpaused match.
class PauseTest : public FrontEndFixture {
  public:
    // For the table of ways to pause.
    using FrontEndFixture::Input;
    using FrontEndFixture::KeyPress;
    using FrontEndFixture::Press;
    using FrontEndFixture::Step;

  protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        StandIn(SceneNames::Tips);
        Pref(Prefs::GAMEMODEint, 1);
        Pref(Prefs::PLAYER1isHOOMAN, 1);
        Pref(Prefs::PLAYER2isHOOMAN, 1);
        Open(SceneNames::Battle);
        Wait(1.0);
        pause = FindLive(engine, "PauseMenu")->GetComponent<PauseController>();
    }
    // Reads the panel on screen, not the clock, so the tests check the time scale separately and a
    // panel without a stopped clock would be noticed.
    bool Paused() const { return Shown("PausePanel"); }
    PauseController* pause = nullptr;
};

using Trigger = std::function<void(PauseTest&)>;
// One way of opening the menu. The action must have it open by the time it returns, because the
// test looks straight afterwards; that is why the entries that only change the input also step a
// frame themselves.
struct Opener {
    const char* name;
    Trigger open;
};
void PrintTo(const Opener& o, std::ostream* os) {
    *os << o.name;
}

class PauseOpeners : public PauseTest, public ::testing::WithParamInterface<Opener> {};

TEST_P(PauseOpeners, StopGameTimeUntilResumed) {
    ASSERT_FALSE(Paused());
    GetParam().open(*this);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
    // Compared exactly below: at a scale of 0 a frame adds nothing, so even one frame leaking into
    // game time would show.
    const double frozen = engine.clocks().time;
    Step(30);
    EXPECT_EQ(engine.clocks().time, frozen);
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(Press("ResumeButton"));
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    // Gives the clock a frame to move before it is compared with the frozen value.
    Step();
    EXPECT_GT(engine.clocks().time, frozen);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PauseOpeners,
    ::testing::Values(Opener{"Escape", [](PauseTest& t) { t.KeyPress(Key::kEscape); }},
                      Opener{"PadStart",
                             [](PauseTest& t) {
                                 // The button is never released here, so the 30 paused frames that
                                 // follow also show that a held Start does not toggle the menu
                                 // shut again.
                                 t.Input([](InputState& in) {
                                     in.PressJoystickButton(PauseController::kStartButton);
                                 });
                                 t.Step();
                             }},
                      Opener{"PauseButton",
                             [](PauseTest& t) { ASSERT_TRUE(t.Press("PauseButton")); }},
                      Opener{"FocusLost",
                             [](PauseTest& t) {
                                 t.Input([](InputState& in) { in.LoseFocus(); });
                                 t.Step();
                             }},
                      Opener{"PadUnplugged", [](PauseTest& t) {
                                 t.Input([](InputState& in) { in.UnplugPad(); });
                                 t.Step();
                             }}));

TEST_F(PauseTest, EscapeOrStartAgainResumes) {
    KeyPress(Key::kEscape);
    ASSERT_TRUE(Paused());
    KeyPress(Key::kEscape);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    Input([](InputState& in) { in.PressJoystickButton(PauseController::kStartButton); });
    Step();
    EXPECT_TRUE(Paused());
    // Press and release each get a frame of their own, which makes the next press a fresh one that
    // can toggle the menu back.
    Input([](InputState& in) { in.ReleaseJoystickButton(PauseController::kStartButton); });
    Step();
    Input([](InputState& in) { in.PressJoystickButton(PauseController::kStartButton); });
    Step();
    EXPECT_FALSE(Paused());
}

TEST_F(PauseTest, WithTheDeveloperKeysEscapeScoresInstead) {
    // Set after the Battle scene has opened, so the flag has to be read when the key arrives and
    // not once at the start of the match.
    LaunchFlags::devKeys = true;
    const int kills = References::GameController()->WingleOne->kills;
    KeyPress(Key::kEscape);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(References::GameController()->WingleOne->kills, kills + 1);
}

TEST_F(PauseTest, RealTimeRoutinesGoOnWhileGameTimeRoutinesWait) {
    auto* ticker = engine.CreateObject("Ticker")->AddComponent<Ticker>();
    // Lets Start run, so both routines are already waiting when the pause begins.
    Step();
    ASSERT_TRUE(Press("PauseButton"));
    const int game = ticker->gameTicks;
    const int real = ticker->realTicks;
    Step(60);
    EXPECT_EQ(ticker->gameTicks, game);
    // 60 frames are about 1 s, or ten waits of 0.1 s. Asking for 9 leaves room for one wait that
    // straddles the edge of the stretch.
    EXPECT_GE(ticker->realTicks, real + 9);
}

TEST_F(PauseTest, TheSeatsKeysDoNothingWhilePaused) {
    YourZorlin* one = References::GameController()->WingleOne.get();
    ASSERT_TRUE(Press("PauseButton"));
    Step();
    // Taken a frame after the pause, so any movement from here on could come only from the key
    // pressed next.
    const engine::Vec3 at = one->transform().position();
    Input([](InputState& in) { in.PressKey(Key::kD); });
    Step(20);
    // Let go before the resume, so that no held key carries over into the running match.
    Input([](InputState& in) { in.ReleaseKey(Key::kD); });
    Step();
    EXPECT_EQ(one->transform().position().x, at.x);
    EXPECT_EQ(one->body()->velocity().x, 0.0f);
    ASSERT_TRUE(Press("ResumeButton"));
    Step(2);
    EXPECT_TRUE(References::GameController()->enabled());
}

TEST_F(PauseTest, ResumingWithSpaceDoesNotAlsoFireSeatOnesSpecial) {
    YourZorlin* one = References::GameController()->WingleOne.get();
    KeyPress(Key::kEscape);
    ASSERT_TRUE(Paused());
    // Filled only once the menu is open, so the gauge is ready at the moment Space arrives. A
    // special fired by the same press would spend it and fail the last check.
    one->SpecialCurrent = one->SpecialMax;
    KeyPress(Key::kSpace);  // the focus rests on resume
    EXPECT_FALSE(Paused());
    EXPECT_GE(one->SpecialCurrent, one->SpecialMax);
}

// The card names the seats' keys on itself, clear of the match's buttons under the shade.
TEST_F(PauseTest, TheCardHoldsTheKeyNamesClearOfTheMatchsButtons) {
    ASSERT_TRUE(Press("PauseButton"));
    Step();
    auto rectOf = [this](const char* name) {
        return FindLive(engine, name)->GetComponent<engine::RectTransform>()->canvasRect();
    };
    // Shared edges count as inside, so a label flush with the card's border passes.
    auto inside = [](const engine::Rect& in, const engine::Rect& r) {
        return r.x >= in.x && r.y >= in.y && r.max().x <= in.max().x && r.max().y <= in.max().y;
    };
    // One separating axis is enough, and touching edges count as apart: spans of 0 to 10 and 10 to
    // 20 in x do not overlap, because 10 <= 10.
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.max().x <= b.x || b.max().x <= a.x || a.max().y <= b.y || b.max().y <= a.y;
    };
    const engine::Rect card = rectOf("PauseCard");
    engine::GameObject* menu = FindLive(engine, "PauseMenu");
    // Walks up the parents and includes the menu itself. The pause menu's own buttons have to be
    // left out, since only the match's buttons under the shade must stay clear of the labels.
    auto inMenu = [menu](const engine::GameObject* o) {
        for (; o; o = o->parent())
            if (o == menu)
                return true;
        return false;
    };
    // Runs on over both labels, so each active match button is counted twice and two such buttons
    // are enough to reach the 4 asked for below. Without the count, a scene with no buttons would
    // pass unnoticed.
    int buttons = 0;
    for (const char* label : {"SeatOneKeys", "SeatTwoKeys"}) {
        SCOPED_TRACE(label);
        const engine::Rect r = rectOf(label);
        EXPECT_TRUE(inside(card, r));
        for (const auto& o : engine.scene().objects()) {
            auto* b = o->GetComponent<engine::Button>();
            if (!b || !o->activeInHierarchy() || inMenu(o.get()))
                continue;
            ++buttons;
            EXPECT_TRUE(apart(r, o->GetComponent<engine::RectTransform>()->canvasRect()))
                << o->name;
        }
    }
    EXPECT_GE(buttons, 4) << "the seats' buttons were looked at";
}

TEST_F(PauseTest, LeavingGoesToTheTipsWithoutAContinue) {
    // Set first, so that finding it false afterwards shows that leaving cleared it.
    LocalData::isContinue = true;
    ASSERT_TRUE(Press("PauseButton"));
    ASSERT_TRUE(Press("LeaveButton"));
    // The scale goes back to 1 on the way out, although the match was never resumed; the next
    // scene would otherwise inherit the stopped clock.
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    EXPECT_FALSE(LocalData::isContinue);
    EXPECT_EQ(Stored(Prefs::SHOW_ADS), 1);
    EXPECT_TRUE(Logged("Before Tips: false"));
    EXPECT_EQ(Asked(), SceneNames::Tips);
}

}  // namespace
}  // namespace game::test
