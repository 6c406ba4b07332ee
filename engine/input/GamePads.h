#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vec.h"

namespace engine {

class InputState;

// The game pads plugged in, whoever delivers their events: SDL's game controllers in a window,
// an input script in a headless run. Every pad, known by its device id, feeds the merged buttons
// and axes of the input state and its own pad slot (the lowest free one; a pad pulled out keeps
// its slot, matched by its identity, until it returns). Buttons are numbered A=0, B=1, X=2, Y=3,
// left shoulder=4, right shoulder=5, back=6, start=7, left stick=8, right stick=9; "DPAD_H" and
// "DPAD_V" (right and up positive) follow the d-pad while any of its directions is held, else the
// left stick past the dead zone.
class GamePads {
  public:
    static constexpr int kButtons = 10;
    static constexpr int kSlots = 4;  // the input state's pad slots
    enum class Dpad : uint8_t { kUp, kDown, kLeft, kRight };
    enum class Stick : uint8_t { kX, kY };  // the left stick; y grows downwards, as pads report it

    // A control by the name SDL's mapping strings give it ("a", "leftshoulder", "dpup", "leftx"),
    // any case.
    struct Control {
        enum class Kind : uint8_t { kButton, kDpad, kStick } kind = Kind::kButton;
        int button = 0;
        Dpad dpad = Dpad::kUp;
        Stick stick = Stick::kX;
        bool operator==(const Control&) const = default;
    };
    static std::optional<Control> ControlFromName(std::string_view name);

    // A pad arrives. `identity` (GUID and serial) brings a returning pad back to its slot; empty
    // when unknown. Returns the slot, -1 when every slot holds a pad.
    int Plug(int64_t id, const std::string& identity, const std::string& name, InputState& input);
    // A pad leaves and lets go of whatever it held; a pad someone pressed a button on pauses a
    // match (InputState::UnplugPad).
    void Unplug(int64_t id, InputState& input);
    // Events of a pad; a pad not plugged in yet is taken in without a name.
    void Button(int64_t id, int button, bool pressed, InputState& input);
    void DpadButton(int64_t id, Dpad direction, bool pressed, InputState& input);
    // `value` -1..1 of full travel.
    void StickAxis(int64_t id, Stick axis, float value, InputState& input);
    bool Has(int64_t id) const { return pads_.count(id) != 0; }
    // The slot of a pad plugged in, -1 if none.
    int SlotOf(int64_t id) const;

  private:
    struct Pad {
        bool buttons[kButtons] = {};
        bool up = false, down = false, left = false, right = false;
        float stickX = 0.0f, stickY = 0.0f;
        bool used = false;  // a button has been pressed on it
        int slot = -1;      // -1 beyond the input state's slots
        std::string identity;
    };
    Pad& PadOf(int64_t id, const std::string& identity = {});
    bool SlotTaken(int slot) const;
    int FreeSlot(const std::string& identity) const;
    static Vec2 Direction(const Pad& pad);
    void SyncButton(int button, InputState& input) const;
    void SyncAxes(InputState& input) const;

    std::map<int64_t, Pad> pads_;
    // Per slot, the identity of the pulled-out pad it is kept for ("" when it is free).
    std::array<std::string, kSlots> keptFor_;
};

// Stick travel below this fraction of full scale reads as 0.
inline constexpr float kStickDeadZone = 0.25f;

}  // namespace engine
