/*
 * Writes a seat's pad status into its label at start and on each frame. Refresh() asks Describe()
 * for the line, which depends only on the input state and the seat passed in, and replaces the
 * text only when it differs.
 */
#include "game/frontend/SeatPadLabel.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Long product names ("Sony Interactive Entertainment Wireless Controller") would run over the
// seat's panel.
constexpr size_t kLongestName = 26;

}  // namespace

std::string SeatPadLabel::Describe(const engine::InputState& input, int seat) {
    // Seats count from 1, pad slots from 0.
    const int slot = seat - 1;
    const std::string prefix = "PAD " + std::to_string(seat) + ": ";
    switch (input.GetPadSlot(slot)) {
        case engine::InputState::PadSlot::kPresent: {
            std::string name = input.PadName(slot);
            // A 30-byte name keeps its first 23 bytes plus "...", which makes 26.
            if (name.size() > kLongestName)
                name = name.substr(0, kLongestName - 3) + "...";
            return prefix + name;
        }
        case engine::InputState::PadSlot::kAway:
            return prefix + "UNPLUGGED";
        default:
            return "NO GAME PAD";
    }
}

void SeatPadLabel::Refresh() {
    if (!label)
        return;
    std::string line = Describe(engine::Input::State(), seat);
    if (label->text != line)
        label->text = std::move(line);
}

}  // namespace game
