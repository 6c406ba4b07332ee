// The selection screen names each seat's game pad and follows pads as they come and go; each
// seat's pad B is that seat's way back.

#include <ostream>

#include "engine/input/Input.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/frontend/ZorlinSelect.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

using Slot = engine::InputState::PadSlot;

// Checks the selection screen's pad names and each seat's B button, with pad slots set directly
// and B presses fed in as scripts. The mode and any ready press are put in place first, then a
// pad's B goes down and up, and the outcome is either a changed ready state or the main menu.
// SeatBack runs one row of its table per test.
class SelectionPads : public FrontEndFixture {};

TEST_F(SelectionPads, EachSeatShowsItsOwnPad) {
    Open(SceneNames::ZorlinSelect);
    EXPECT_EQ(TextOf("PadName1"), "NO GAME PAD");
    EXPECT_EQ(TextOf("PadName2"), "NO GAME PAD");

    // Slots count from 0 and the shown names from 1, so slot 0 is PAD 1 and belongs to seat one.
    Input([](engine::InputState& in) {
        in.SetPadSlot(0, Slot::kPresent, "Xbox 360 Controller");
        in.SetPadSlot(1, Slot::kPresent, "PS4 Controller");
    });
    Step();
    EXPECT_EQ(TextOf("PadName1"), "PAD 1: Xbox 360 Controller");
    EXPECT_EQ(TextOf("PadName2"), "PAD 2: PS4 Controller");

    // A pad that went away keeps its place and reads UNPLUGGED, unlike a slot that never had one,
    // and the other seat's text must not change.
    Input([](engine::InputState& in) { in.SetPadSlot(1, Slot::kAway, "PS4 Controller"); });
    Step();
    EXPECT_EQ(TextOf("PadName2"), "PAD 2: UNPLUGGED");
    EXPECT_EQ(TextOf("PadName1"), "PAD 1: Xbox 360 Controller");
}

struct BackCase {
    const char* name;
    Enums::GameMode mode;
    int readied;          // the seat pressed ready first, 0 none
    int pad;              // the pad whose B goes down: 1 seat one's, 2 seat two's
    bool ready1, ready2;  // afterwards
    bool leaves;
};
void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.name;
}

class SeatBack : public SelectionPads, public ::testing::WithParamInterface<BackCase> {};

TEST_P(SeatBack, TakesBackThatSeatsReadyElseLeaves) {
    const BackCase& c = GetParam();
    StandIn(SceneNames::MainMenu);
    // Stored before the screen opens, since the mode is read from the preferences.
    Pref(Prefs::GAMEMODEint, static_cast<int>(c.mode));
    Open(SceneNames::ZorlinSelect);
    auto* select = engine.scene().FindObjectOfType<ZorlinSelect>();
    ASSERT_NE(select, nullptr);
    if (c.readied) {
        ASSERT_TRUE(Press(c.readied == 1 ? "Ready1" : "Ready2"));
    }
    Step();
    const std::string pad = std::to_string(c.pad);
    // B goes down and comes up again one frame later; the three steps that follow leave room for
    // both.
    Script("1 pad " + pad + " down b\n2 pad " + pad + " up b");
    Step(3);
    ASSERT_EQ(engine.sceneName(), c.leaves ? SceneNames::MainMenu : SceneNames::ZorlinSelect);
    // The component belonged to the screen that was left, so it must not be read any more. In such
    // rows ready1 and ready2 go unchecked.
    if (c.leaves)
        return;
    EXPECT_EQ(select->isReady1, c.ready1);
    EXPECT_EQ(select->isReady2, c.ready2);
    auto label = [](engine::Button* b) {
        return b->gameObject().FindChild("Text")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(label(select->Ready1.get()),
              c.ready1 ? ZorlinSelect::kReady : ZorlinSelect::kNotReady);
    EXPECT_EQ(label(select->Ready2.get()),
              c.ready2 ? ZorlinSelect::kReady : ZorlinSelect::kNotReady);
}

using M = Enums::GameMode;
// In the arcade row seat two is ready only because it is the computer's. Nobody pressed that, so B
// has nothing to take back and leaves.
INSTANTIATE_TEST_SUITE_P(
    Table, SeatBack,
    ::testing::Values(
        BackCase{"SeatTwoTakesBackItsReady", M::HEAD_TO_HEAD, 2, 2, false, false, false},
        BackCase{"SeatOneTakesBackItsReady", M::HEAD_TO_HEAD, 1, 1, false, false, false},
        BackCase{"SeatTwoNotReadyLeaves", M::HEAD_TO_HEAD, 1, 2, true, false, true},
        BackCase{"SeatOneNotReadyLeaves", M::HEAD_TO_HEAD, 0, 1, false, false, true},
        BackCase{"TheComputersSwitchSeatIsNoChoice", M::ARCADE, 0, 2, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
