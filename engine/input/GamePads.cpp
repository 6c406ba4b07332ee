#include "engine/input/GamePads.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

static_assert(GamePads::kButtons <= InputState::kJoystickButtons);
static_assert(GamePads::kSlots == InputState::kPads);

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr std::string_view kButtonNames[GamePads::kButtons] = {
    "a",    "b",     "x",         "y",         "leftshoulder", "rightshoulder",
    "back", "start", "leftstick", "rightstick"};

}  // namespace

std::optional<GamePads::Control> GamePads::ControlFromName(std::string_view name) {
    using Kind = Control::Kind;
    for (int b = 0; b < kButtons; ++b)
        if (SameName(name, kButtonNames[b]))
            return Control{Kind::kButton, b, Dpad::kUp, Stick::kX};
    constexpr std::pair<std::string_view, Dpad> kDpad[] = {{"dpup", Dpad::kUp},
                                                           {"dpdown", Dpad::kDown},
                                                           {"dpleft", Dpad::kLeft},
                                                           {"dpright", Dpad::kRight}};
    for (const auto& [text, d] : kDpad)
        if (SameName(name, text))
            return Control{Kind::kDpad, 0, d, Stick::kX};
    if (SameName(name, "leftx"))
        return Control{Kind::kStick, 0, Dpad::kUp, Stick::kX};
    if (SameName(name, "lefty"))
        return Control{Kind::kStick, 0, Dpad::kUp, Stick::kY};
    return std::nullopt;
}

bool GamePads::SlotTaken(int slot) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [slot](const auto& entry) { return entry.second.slot == slot; });
}

// The one kept for it if it was here before, else the lowest slot neither taken nor kept for
// another, else the lowest one kept for another (more pads than slots have come and gone).
int GamePads::FreeSlot(const std::string& identity) const {
    if (!identity.empty())
        for (int slot = 0; slot < kSlots; ++slot)
            if (keptFor_[static_cast<size_t>(slot)] == identity && !SlotTaken(slot))
                return slot;
    for (int slot = 0; slot < kSlots; ++slot)
        if (keptFor_[static_cast<size_t>(slot)].empty() && !SlotTaken(slot))
            return slot;
    for (int slot = 0; slot < kSlots; ++slot)
        if (!SlotTaken(slot))
            return slot;
    return -1;
}

GamePads::Pad& GamePads::PadOf(int64_t id, const std::string& identity) {
    auto it = pads_.find(id);
    if (it != pads_.end())
        return it->second;
    const int slot = FreeSlot(identity);
    Pad& pad = pads_[id];
    pad.slot = slot;
    pad.identity = identity;
    return pad;
}

int GamePads::SlotOf(int64_t id) const {
    auto it = pads_.find(id);
    return it == pads_.end() ? -1 : it->second.slot;
}

int GamePads::Plug(int64_t id, const std::string& identity, const std::string& name,
                   InputState& input) {
    Pad& pad = PadOf(id, identity);
    // A pad whose events came before its arrival is named now, so it can come back to its slot.
    if (pad.identity.empty())
        pad.identity = identity;
    if (pad.slot >= 0) {
        keptFor_[static_cast<size_t>(pad.slot)] = pad.identity;
        input.SetPadSlot(pad.slot, InputState::PadSlot::kPresent, name);
    }
    return pad.slot;
}

void GamePads::Unplug(int64_t id, InputState& input) {
    auto it = pads_.find(id);
    if (it == pads_.end())
        return;
    // Pulling out a pad nobody played with is no reason to interrupt anything.
    if (it->second.used)
        input.UnplugPad();
    const int slot = it->second.slot;
    if (slot >= 0) {
        // The slot waits for this pad to come back; a pad that could not be named leaves it free.
        std::string& kept = keptFor_[static_cast<size_t>(slot)];
        kept = it->second.identity;
        input.SetPadSlot(slot,
                         kept.empty() ? InputState::PadSlot::kEmpty : InputState::PadSlot::kAway,
                         input.PadName(slot));
    }
    pads_.erase(it);
    for (int b = 0; b < kButtons; ++b)
        input.SetPadButton(slot, b, false);
    input.SetPadDirection(slot, {});
    // What only this pad held is let go.
    for (int b = 0; b < kButtons; ++b)
        SyncButton(b, input);
    SyncAxes(input);
}

void GamePads::Button(int64_t id, int button, bool pressed, InputState& input) {
    if (button < 0 || button >= kButtons)
        return;
    Pad& pad = PadOf(id);
    pad.used = pad.used || pressed;
    pad.buttons[button] = pressed;
    input.SetPadButton(pad.slot, button, pressed);
    SyncButton(button, input);
}

void GamePads::DpadButton(int64_t id, Dpad direction, bool pressed, InputState& input) {
    Pad& pad = PadOf(id);
    pad.used = pad.used || pressed;
    switch (direction) {
        case Dpad::kUp:
            pad.up = pressed;
            break;
        case Dpad::kDown:
            pad.down = pressed;
            break;
        case Dpad::kLeft:
            pad.left = pressed;
            break;
        case Dpad::kRight:
            pad.right = pressed;
            break;
    }
    SyncAxes(input);
}

void GamePads::StickAxis(int64_t id, Stick axis, float value, InputState& input) {
    Pad& pad = PadOf(id);
    const float v = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    (axis == Stick::kX ? pad.stickX : pad.stickY) = v;
    SyncAxes(input);
}

// A button is held while any pad holds it.
void GamePads::SyncButton(int button, InputState& input) const {
    const bool held = std::any_of(pads_.begin(), pads_.end(), [button](const auto& entry) {
        return entry.second.buttons[button];
    });
    if (held)
        input.PressJoystickButton(button);
    else
        input.ReleaseJoystickButton(button);
}

Vec2 GamePads::Direction(const Pad& pad) {
    if (pad.up || pad.down || pad.left || pad.right)
        return {static_cast<float>(pad.right) - static_cast<float>(pad.left),
                static_cast<float>(pad.up) - static_cast<float>(pad.down)};
    const Vec2 stick(pad.stickX, -pad.stickY);
    const float length = stick.Length();
    if (length < kStickDeadZone)
        return {};
    // Rescale past the dead zone so the axis still sweeps smoothly from 0 to 1.
    const float scaled = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone));
    return stick * (scaled / length);
}

// Of all pads, the one pushed furthest on each axis decides it.
void GamePads::SyncAxes(InputState& input) const {
    Vec2 result;
    for (const auto& [id, pad] : pads_) {
        const Vec2 d = Direction(pad);
        if (std::fabs(d.x) > std::fabs(result.x))
            result.x = d.x;
        if (std::fabs(d.y) > std::fabs(result.y))
            result.y = d.y;
    }
    input.SetAxis(InputState::kDpadH, result.x);
    input.SetAxis(InputState::kDpadV, result.y);
    for (const auto& [id, pad] : pads_)
        input.SetPadDirection(pad.slot, Direction(pad));
}

}  // namespace engine
