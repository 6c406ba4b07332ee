// The selection screen's line naming each seat's game pad.

#include "game/frontend/SeatPadLabel.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace game {
namespace {

using Slot = engine::InputState::PadSlot;

// The slot and name are fed to the input state; line is the whole text expected back.
struct PadLineCase {
    int seat;
    Slot slot;
    const char* name;
    const char* line;
};

class PadLines : public ::testing::TestWithParam<PadLineCase> {};

TEST_P(PadLines, NameTheSeatsOwnPad) {
    const PadLineCase& c = GetParam();
    engine::InputState input;
    // The other seat's pad never shows on this seat's line.
    input.SetPadSlot(2 - c.seat, Slot::kPresent, "Someone Else's Pad");
    // Seats count from 1 and slots from 0. Seat 1 uses slot 0 and the other pad goes to 2 - 1 = 1;
    // for seat 2 the two are reversed.
    input.SetPadSlot(c.seat - 1, c.slot, c.name);
    EXPECT_EQ(SeatPadLabel::Describe(input, c.seat), c.line);
}

// An absent pad keeps its name in the slot, yet the line shows UNPLUGGED instead. The long name is
// cut to 23 characters plus three dots, 26 in all.
INSTANTIATE_TEST_SUITE_P(
    Table, PadLines,
    ::testing::Values(
        PadLineCase{1, Slot::kPresent, "Xbox 360 Controller", "PAD 1: Xbox 360 Controller"},
        PadLineCase{2, Slot::kPresent, "PS4 Controller", "PAD 2: PS4 Controller"},
        PadLineCase{2, Slot::kAway, "PS4 Controller", "PAD 2: UNPLUGGED"},
        PadLineCase{1, Slot::kEmpty, "", "NO GAME PAD"},
        PadLineCase{1, Slot::kPresent, "Sony Interactive Entertainment Wireless Controller",
                    "PAD 1: Sony Interactive Entert..."}));

}  // namespace
}  // namespace game
