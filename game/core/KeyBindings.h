#pragma once

// The keyboard keys of the match: each seat's left, right and special, rebindable on the
// settings screen and kept in stored settings. Every text that names a match key asks here.

#include <array>
#include <string>

#include "engine/input/Input.h"

namespace game {

enum class SeatAction { kLeft, kRight, kSpecial };

class KeyBindings {
  public:
    static constexpr int kSeats = 2;
    static constexpr int kActions = 3;
    // seat 1 or 2; left, right, special.
    using Set = std::array<std::array<engine::Key, kActions>, kSeats>;

    static engine::Key Default(int seat, SeatAction action);
    // The stored key, or the default when none is stored or the stored one cannot be bound.
    static engine::Key Get(int seat, SeatAction action);
    static Set All();

    // Keys a seat may take: not Escape (it cancels and pauses), F11 and F12 (full screen and
    // screenshots work everywhere), nor an unknown key.
    static bool CanBind(engine::Key key);
    // Stores `key` for the action. A key another action holds is swapped: that action takes
    // this one's old key. False (nothing stored) for a key that cannot be bound.
    static bool Bind(int seat, SeatAction action, engine::Key key);

    // The settings key of an action.
    static const char* PrefKey(int seat, SeatAction action);
    // How a key is written for the player: "A", "SPACE", "LEFT SHIFT".
    static std::string Label(engine::Key key);
    // The bound key of an action, as Label writes it.
    static std::string LabelOf(int seat, SeatAction action) { return Label(Get(seat, action)); }
    // A seat's three keys in order, for help texts: "A / D / SPACE".
    static std::string Summary(int seat);
    // A help text with "{LEFT}", "{RIGHT}" and "{SPECIAL}" replaced by the seat's bound keys.
    static std::string Fill(std::string text, int seat);
};

}  // namespace game
