// The selection screen names each seat's game pad and follows pads as they come and go.

#include "engine/input/Input.h"
#include "game/core/SceneNames.h"
#include "tests/scenario/FrontEndFixture.h"

namespace game::test {
namespace {

using Slot = engine::InputState::PadSlot;

class SelectionPads : public FrontEndFixture {};

TEST_F(SelectionPads, EachSeatShowsItsOwnPad) {
    Open(SceneNames::ZorlinSelect);
    EXPECT_EQ(TextOf("PadName1"), "NO GAME PAD");
    EXPECT_EQ(TextOf("PadName2"), "NO GAME PAD");

    Input([](engine::InputState& in) {
        in.SetPadSlot(0, Slot::kPresent, "Xbox 360 Controller");
        in.SetPadSlot(1, Slot::kPresent, "PS4 Controller");
    });
    Step();
    EXPECT_EQ(TextOf("PadName1"), "PAD 1: Xbox 360 Controller");
    EXPECT_EQ(TextOf("PadName2"), "PAD 2: PS4 Controller");

    Input([](engine::InputState& in) { in.SetPadSlot(1, Slot::kAway, "PS4 Controller"); });
    Step();
    EXPECT_EQ(TextOf("PadName2"), "PAD 2: UNPLUGGED");
    EXPECT_EQ(TextOf("PadName1"), "PAD 1: Xbox 360 Controller");
}

}  // namespace
}  // namespace game::test
