#include "engine/input/sdl/SdlInputDevices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AssetLocator.h"

namespace engine {
namespace {

constexpr int kMappedButtons = 10;

// One plugged-in pad's share of the input state.
struct Pad {
    SDL_GameController* controller = nullptr;
    bool buttons[kMappedButtons] = {};
    bool up = false, down = false, left = false, right = false;
    float stickX = 0.0f, stickY = 0.0f;  // SDL's sense: y grows downwards
    bool used = false;                   // a button has been pressed on it
    int slot = -1;                       // the input state's pad slot; -1 beyond kPads
    std::string identity;                // GUID and serial; empty when SDL could not say
};

struct DeviceState {
    std::map<SDL_JoystickID, Pad> pads;
    // Per slot, the identity of the pulled-out pad it is kept for ("" when it is free).
    std::array<std::string, InputState::kPads> keptFor;
    int touchWidth = 1920;
    int touchHeight = 1080;
    bool subsystemStarted = false;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

Key KeyOfScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::kA) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::k1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::kF1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        case SDL_SCANCODE_0:
            return Key::k0;
        case SDL_SCANCODE_SPACE:
            return Key::kSpace;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::kReturn;
        case SDL_SCANCODE_ESCAPE:
            return Key::kEscape;
        case SDL_SCANCODE_TAB:
            return Key::kTab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::kBackspace;
        case SDL_SCANCODE_LEFT:
            return Key::kLeft;
        case SDL_SCANCODE_RIGHT:
            return Key::kRight;
        case SDL_SCANCODE_UP:
            return Key::kUp;
        case SDL_SCANCODE_DOWN:
            return Key::kDown;
        case SDL_SCANCODE_LSHIFT:
            return Key::kLeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::kRightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::kLeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::kRightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::kLeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::kRightAlt;
        case SDL_SCANCODE_COMMA:
            return Key::kComma;
        case SDL_SCANCODE_PERIOD:
            return Key::kPeriod;
        case SDL_SCANCODE_SLASH:
            return Key::kSlash;
        case SDL_SCANCODE_SEMICOLON:
            return Key::kSemicolon;
        case SDL_SCANCODE_MINUS:
            return Key::kMinus;
        case SDL_SCANCODE_EQUALS:
            return Key::kEquals;
        case SDL_SCANCODE_LEFTBRACKET:
            return Key::kLeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return Key::kRightBracket;
        default:
            return Key::kUnknown;
    }
}

// The game's button number of an SDL controller button; -1 for those it does not read (the
// d-pad arrives as axes).
int ButtonNumber(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        default:
            return -1;
    }
}

// A button is held while any pad holds it.
void SyncButton(int number, InputState& input) {
    bool held = false;
    for (auto& [id, pad] : State().pads)
        held = held || pad.buttons[number];
    if (held) {
        input.PressJoystickButton(number);
    } else {
        input.ReleaseJoystickButton(number);
    }
}

// Right and up positive; the d-pad overrides the stick while any of its directions is held.
Vec2 PadDirection(const Pad& pad) {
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
void SyncAxes(InputState& input) {
    Vec2 result;
    for (auto& [id, pad] : State().pads) {
        const Vec2 d = PadDirection(pad);
        if (std::fabs(d.x) > std::fabs(result.x))
            result.x = d.x;
        if (std::fabs(d.y) > std::fabs(result.y))
            result.y = d.y;
    }
    input.SetAxis("DPAD_H", result.x);
    input.SetAxis("DPAD_V", result.y);
    for (auto& [id, pad] : State().pads)
        input.SetPadDirection(pad.slot, PadDirection(pad));
}

bool SlotTaken(int slot) {
    for (auto& [id, pad] : State().pads)
        if (pad.slot == slot)
            return true;
    return false;
}

// The slot for a pad: the one kept for it if it was here before, else the lowest slot neither
// taken nor kept for another, else the lowest one kept for another (more pads than slots have
// come and gone); -1 when every slot holds a pad.
int FreeSlot(const std::string& identity) {
    const auto& kept = State().keptFor;
    if (!identity.empty())
        for (int slot = 0; slot < InputState::kPads; ++slot)
            if (kept[static_cast<size_t>(slot)] == identity && !SlotTaken(slot))
                return slot;
    for (int slot = 0; slot < InputState::kPads; ++slot)
        if (kept[static_cast<size_t>(slot)].empty() && !SlotTaken(slot))
            return slot;
    for (int slot = 0; slot < InputState::kPads; ++slot)
        if (!SlotTaken(slot))
            return slot;
    return -1;
}

// The pad of an SDL instance id, given a slot the first time it is seen.
Pad& PadOf(SDL_JoystickID id, const std::string& identity = {}) {
    auto it = State().pads.find(id);
    if (it != State().pads.end())
        return it->second;
    const int slot = FreeSlot(identity);
    Pad& pad = State().pads[id];
    pad.slot = slot;
    pad.identity = identity;
    return pad;
}

// Two pads of one model share a GUID; the serial, where SDL knows it, tells them apart.
std::string IdentityOf(SDL_GameController* controller) {
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(controller)), guid,
                              sizeof guid);
    const char* serial = SDL_GameControllerGetSerial(controller);
    return std::string(guid) + (serial ? std::string("/") + serial : std::string());
}

float AxisFraction(int16_t value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

void AddPad(int deviceIndex, InputState& input) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("Cannot open game pad: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    Pad& pad = PadOf(id, IdentityOf(controller));
    if (pad.controller) {
        SDL_GameControllerClose(controller);  // already open: drop the extra reference
        return;
    }
    pad.controller = controller;
    const char* name = SDL_GameControllerName(controller);
    const std::string shown = name ? name : "Game pad";
    if (pad.slot >= 0) {
        State().keptFor[static_cast<size_t>(pad.slot)] = pad.identity;
        input.SetPadSlot(pad.slot, InputState::PadSlot::kPresent, shown);
    }
    Log::Info("Game pad connected: " + shown + " (pad " + std::to_string(pad.slot + 1) + ")");
}

void RemovePad(SDL_JoystickID id, InputState& input) {
    auto it = State().pads.find(id);
    if (it == State().pads.end())
        return;
    if (it->second.controller)
        SDL_GameControllerClose(it->second.controller);
    // Pulling out a pad nobody played with is no reason to interrupt anything.
    if (it->second.used)
        input.UnplugPad();
    const int slot = it->second.slot;
    if (slot >= 0) {
        // The slot waits for this pad to come back; a pad SDL could not name leaves it free.
        std::string& kept = State().keptFor[static_cast<size_t>(slot)];
        kept = it->second.identity;
        input.SetPadSlot(slot,
                         kept.empty() ? InputState::PadSlot::kEmpty : InputState::PadSlot::kAway,
                         input.PadName(slot));
    }
    State().pads.erase(it);
    for (int b = 0; b < kMappedButtons; ++b)
        input.SetPadButton(slot, b, false);
    input.SetPadDirection(slot, {});
    // What only this pad held is let go.
    for (int b = 0; b < kMappedButtons; ++b)
        SyncButton(b, input);
    SyncAxes(input);
}

void HandleDpad(Pad& pad, uint8_t button, bool pressed) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            pad.up = pressed;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            pad.down = pressed;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            pad.left = pressed;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            pad.right = pressed;
            break;
        default:
            break;
    }
}

Vec2 TouchPosition(const SDL_TouchFingerEvent& finger) {
    int w = State().touchWidth;
    int h = State().touchHeight;
    if (SDL_Window* window = finger.windowID ? SDL_GetWindowFromID(finger.windowID) : nullptr)
        SDL_GetWindowSize(window, &w, &h);
    return {finger.x * static_cast<float>(w), finger.y * static_cast<float>(h)};
}

}  // namespace

void HandleSdlInputEvent(const SDL_Event& event, InputState& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (!event.key.repeat)
                input.PressKey(KeyOfScancode(event.key.keysym.scancode));
            break;
        case SDL_KEYUP:
            input.ReleaseKey(KeyOfScancode(event.key.keysym.scancode));
            break;

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT)
                break;
            const Vec2 at(static_cast<float>(b.x), static_cast<float>(b.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PointerDown(-1, at);
            } else {
                input.PointerUp(-1, at);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.PointerMove(-1, Vec2(static_cast<float>(event.motion.x),
                                           static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            const SDL_MouseWheelEvent& w = event.wheel;
            if (w.which == SDL_TOUCH_MOUSEID)
                break;
            const float sign = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Wheel(Vec2(w.preciseX * sign, w.preciseY * sign));
            break;
        }

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID)
                break;  // a touch SDL made up from the mouse
            const Vec2 at = TouchPosition(f);
            if (event.type == SDL_FINGERDOWN) {
                input.PointerDown(f.fingerId, at);
            } else if (event.type == SDL_FINGERUP) {
                input.PointerUp(f.fingerId, at);
            } else {
                input.PointerMove(f.fingerId, at);
            }
            break;
        }

        case SDL_CONTROLLERDEVICEADDED:
            AddPad(event.cdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemovePad(event.cdevice.which, input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
            Pad& pad = PadOf(event.cbutton.which);
            pad.used = pad.used || pressed;
            if (const int number = ButtonNumber(event.cbutton.button); number >= 0) {
                pad.buttons[number] = pressed;
                input.SetPadButton(pad.slot, number, pressed);
                SyncButton(number, input);
            } else {
                HandleDpad(pad, event.cbutton.button, pressed);
                SyncAxes(input);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad& pad = PadOf(event.caxis.which);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                pad.stickX = AxisFraction(event.caxis.value);
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                pad.stickY = AxisFraction(event.caxis.value);
            } else {
                break;
            }
            SyncAxes(input);
            break;
        }
        default:
            break;
    }
}

bool InitSdlInputDevices() {
    DeviceState& state = State();
    if (!state.subsystemStarted) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Warning(std::string("No game pads: ") + SDL_GetError());
            return false;
        }
        state.subsystemStarted = true;
    }
    SDL_GameControllerEventState(SDL_ENABLE);
    if (auto file = AssetLocator::Find("input/gamecontrollerdb.txt")) {
        if (SDL_GameControllerAddMappingsFromFile(file->c_str()) < 0)
            Log::Warning("Cannot read game pad mappings " + *file + ": " + SDL_GetError());
    }
    return true;
}

void ShutdownSdlInputDevices() {
    DeviceState& state = State();
    for (auto& [id, pad] : state.pads)
        if (pad.controller)
            SDL_GameControllerClose(pad.controller);
    state.pads.clear();
    state.keptFor = {};
    if (state.subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        state.subsystemStarted = false;
    }
}

void SetSdlTouchWindowSize(int width, int height) {
    State().touchWidth = std::max(width, 0);
    State().touchHeight = std::max(height, 0);
}

}  // namespace engine
