/*
 * Turns device events into state that game code reads by polling. A press or release changes a
 * held bit and also sets an edge bit that lasts until the next BeginFrame, so BeginFrame has to
 * run before the events of a frame go in. Merged buttons and axes, the per-slot pad shares and the
 * pointers are separate stores: a setter here changes one of them and does not update the others.
 * The static Input helpers forward to the state of the current engine.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr std::string_view kKeyNames[] = {
    "Unknown",     "A",           "B",        "C",      "D",         "E",          "F",
    "G",           "H",           "I",        "J",      "K",         "L",          "M",
    "N",           "O",           "P",        "Q",      "R",         "S",          "T",
    "U",           "V",           "W",        "X",      "Y",         "Z",          "0",
    "1",           "2",           "3",        "4",      "5",         "6",          "7",
    "8",           "9",           "Space",    "Return", "Escape",    "Tab",        "Backspace",
    "Left",        "Right",       "Up",       "Down",   "LeftShift", "RightShift", "LeftCtrl",
    "RightCtrl",   "LeftAlt",     "RightAlt", "F1",     "F2",        "F3",         "F4",
    "F5",          "F6",          "F7",       "F8",     "F9",        "F10",        "F11",
    "F12",         "Comma",       "Period",   "Slash",  "Semicolon", "Minus",      "Equals",
    "LeftBracket", "RightBracket"};
// Checks the count only, not the order: a name must sit at the index of its enum value, as "A" at
// 1 does for Key::kA.
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::kCount));

// The size test comes first because std::equal with three iterators would read past the end of a
// shorter `b`. The casts are needed because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    // A number outside the table, Key::kCount included, reads as "Unknown" instead of indexing
    // past the end.
    return i < std::size(kKeyNames) ? kKeyNames[i] : kKeyNames[0];
}

Key KeyFromName(std::string_view name) {
    for (size_t i = 1; i < std::size(kKeyNames); ++i)
        if (SameName(kKeyNames[i], name))
            return static_cast<Key>(i);
    return Key::kUnknown;
}

// Clears edges only. Held bits, axes and pad directions carry over until an event changes them.
void InputState::BeginFrame() {
    pressed_.reset();
    released_.reset();
    joyPressed_.reset();
    joyReleased_.reset();
    focusLost_ = false;
    padUnplugged_ = false;
    for (PadShare& pad : pads_)
        pad.pressed.reset();
    // A pointer that went up stays listed, with `up` set, until this call, so readers get one
    // frame to see it. The mouse entry goes too while it is not held, and its next event adds it
    // again.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.held; });
    for (Pointer& p : pointers_) {
        p.down = false;
        p.up = false;
        p.wheel = {};
    }
}

void InputState::PressKey(Key key) {
    if (key == Key::kUnknown || held_[Index(key)])
        return;  // auto-repeat is not a new press
    // A key tapped within one frame ends with held false but both edges set, so GetKeyDown still
    // reports the tap.
    held_[Index(key)] = true;
    pressed_[Index(key)] = true;
}

void InputState::ReleaseKey(Key key) {
    // A release without a press before it leaves no edge.
    if (key == Key::kUnknown || !held_[Index(key)])
        return;
    held_[Index(key)] = false;
    released_[Index(key)] = true;
}

void InputState::PressJoystickButton(int button) {
    if (button < 0 || button >= kJoystickButtons || joyHeld_[button])
        return;
    joyHeld_[button] = true;
    joyPressed_[button] = true;
}

void InputState::ReleaseJoystickButton(int button) {
    if (button < 0 || button >= kJoystickButtons || !joyHeld_[button])
        return;
    joyHeld_[button] = false;
    joyReleased_[button] = true;
}

bool InputState::GetJoystickButton(int b) const {
    return b >= 0 && b < kJoystickButtons && joyHeld_[b];
}
bool InputState::GetJoystickButtonDown(int b) const {
    return b >= 0 && b < kJoystickButtons && joyPressed_[b];
}
bool InputState::GetJoystickButtonUp(int b) const {
    return b >= 0 && b < kJoystickButtons && joyReleased_[b];
}

void InputState::SetPadButton(int pad, int button, bool held) {
    if (pad < 0 || pad >= kPads || button < 0 || button >= kJoystickButtons)
        return;
    PadShare& share = pads_[static_cast<size_t>(pad)];
    // Compares with the old held bit, so this must come before the assignment below. Repeating
    // held=true gives no second edge. Releases leave no edge in a pad's share.
    if (held && !share.held[button])
        share.pressed[button] = true;
    share.held[button] = held;
}

void InputState::SetPadDirection(int pad, Vec2 direction) {
    // Each axis is clamped by itself, so a full diagonal stays (1, 1), longer than 1.
    if (pad >= 0 && pad < kPads)
        pads_[static_cast<size_t>(pad)].direction = {std::clamp(direction.x, -1.0f, 1.0f),
                                                     std::clamp(direction.y, -1.0f, 1.0f)};
}

bool InputState::GetPadButton(int pad, int button) const {
    return pad >= 0 && pad < kPads && button >= 0 && button < kJoystickButtons &&
           pads_[static_cast<size_t>(pad)].held[button];
}

bool InputState::GetPadButtonDown(int pad, int button) const {
    return pad >= 0 && pad < kPads && button >= 0 && button < kJoystickButtons &&
           pads_[static_cast<size_t>(pad)].pressed[button];
}

Vec2 InputState::GetPadDirection(int pad) const {
    return pad >= 0 && pad < kPads ? pads_[static_cast<size_t>(pad)].direction : Vec2{};
}

void InputState::SetPadSlot(int pad, PadSlot state, std::string_view name) {
    if (pad < 0 || pad >= kPads)
        return;
    PadShare& share = pads_[static_cast<size_t>(pad)];
    share.slot = state;
    // Keeps the name for an away pad as well, but only if the caller passes it again: with the
    // default argument the name becomes empty.
    share.name = state == PadSlot::kEmpty ? std::string() : std::string(name);
}

InputState::PadSlot InputState::GetPadSlot(int pad) const {
    return pad >= 0 && pad < kPads ? pads_[static_cast<size_t>(pad)].slot : PadSlot::kEmpty;
}

const std::string& InputState::PadName(int pad) const {
    // Gives the returned reference something that outlives the call when the slot is out of range.
    static const std::string kNone;
    return pad >= 0 && pad < kPads ? pads_[static_cast<size_t>(pad)].name : kNone;
}

void InputState::SetAxis(NameKey name, float value) {
    value = std::clamp(value, -1.0f, 1.0f);
    for (auto& [n, v] : axes_)
        if (n == name) {
            v = value;
            return;
        }
    // The first value set for a name adds its entry. Entries stay for good; ReleaseAll only zeroes
    // them.
    axes_.emplace_back(name, value);
}

bool InputState::quiet() const {
    // Edges count too, so a frame with a quick tap is not quiet even though nothing is held any
    // more. Pointers and the per-slot pad shares are not looked at.
    if (held_.any() || pressed_.any() || released_.any() || joyHeld_.any() || joyPressed_.any() ||
        joyReleased_.any())
        return false;
    return std::all_of(axes_.begin(), axes_.end(), [](const auto& a) { return a.second == 0.0f; });
}

float InputState::GetAxis(NameKey name) const {
    for (auto& [n, v] : axes_)
        if (n == name)
            return v;
    // An axis nobody has set reads the same as one at rest.
    return 0.0f;
}

Pointer* InputState::FindPointer(int64_t id) {
    for (Pointer& p : pointers_)
        if (p.id == id)
            return &p;
    return nullptr;
}

Pointer& InputState::PointerFor(int64_t id) {
    if (Pointer* p = FindPointer(id))
        return *p;
    // Growing the vector can move its elements, so a Pointer* or Pointer& obtained earlier must
    // not be used after this.
    Pointer& fresh = pointers_.emplace_back();
    fresh.id = id;
    return fresh;
}

void InputState::PointerDown(int64_t id, Vec2 position) {
    Pointer& p = PointerFor(id);
    p.position = position;
    p.down = true;
    p.held = true;
}

void InputState::PointerMove(int64_t id, Vec2 position) {
    // The mouse may move before any click; a finger only exists from its down.
    if (id == -1)
        PointerFor(id).position = position;
    else if (Pointer* p = FindPointer(id))
        p->position = position;
}

void InputState::PointerUp(int64_t id, Vec2 position) {
    if (Pointer* p = FindPointer(id)) {
        p->position = position;
        // A mouse that only moved has an entry but is not held, so an up event for it updates the
        // position without an edge.
        if (p->held)
            p->up = true;
        p->held = false;
    }
}

void InputState::Wheel(Vec2 delta) {
    // Several wheel events in one frame add up; BeginFrame sets the sum back to zero.
    PointerFor(-1).wheel += delta;
}

void InputState::ReleaseAll() {
    // Goes through ReleaseKey and ReleaseJoystickButton so that readers see release edges, as if
    // the player had let go. Index 0 is never held, since PressKey refuses kUnknown.
    for (size_t i = 0; i < held_.size(); ++i)
        if (held_[i])
            ReleaseKey(static_cast<Key>(i));
    for (int b = 0; b < kJoystickButtons; ++b)
        ReleaseJoystickButton(b);
    for (auto& [n, v] : axes_)
        v = 0.0f;
    // Only held bits and directions are dropped: a pad press from this frame still reads as
    // pressed until BeginFrame. What gamePads_ keeps for each pad is not touched here.
    for (PadShare& pad : pads_) {
        pad.held.reset();
        pad.direction = {};
    }
    // PointerUp changes the entry in place and never adds or removes one, so calling it inside
    // this loop keeps the iteration valid.
    for (Pointer& p : pointers_)
        if (p.held)
            PointerUp(p.id, p.position);
}

InputState& Input::State() {
    return Engine::Current().input();
}
bool Input::GetKey(Key key) {
    return State().GetKey(key);
}
bool Input::GetKeyDown(Key key) {
    return State().GetKeyDown(key);
}
bool Input::GetKeyUp(Key key) {
    return State().GetKeyUp(key);
}
bool Input::GetJoystickButton(int b) {
    return State().GetJoystickButton(b);
}
bool Input::GetJoystickButtonDown(int b) {
    return State().GetJoystickButtonDown(b);
}
bool Input::GetJoystickButtonUp(int b) {
    return State().GetJoystickButtonUp(b);
}
float Input::GetAxis(NameKey name) {
    return State().GetAxis(name);
}

}  // namespace engine
