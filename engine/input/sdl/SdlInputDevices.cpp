/*
 * Turns SDL events into calls on the caller's InputState and owns the controller handles that SDL
 * needs open to report pad input. HandleSdlInputEvent picks a branch by event type; small helpers
 * translate scancodes, buttons, axis values and touch positions before anything reaches
 * InputState. Open controllers, the fallback touch size and the subsystem flag live in one shared
 * DeviceState. Pad events flow only after InitSdlInputDevices has succeeded, and a device-added
 * event must open a pad before its buttons and stick are reported.
 */
#include "engine/input/sdl/SdlInputDevices.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AssetLocator.h"

namespace engine {
namespace {

// One instance serves the whole program. The touch size holds its defaults until
// SetSdlTouchWindowSize replaces them.
struct DeviceState {
    // The controllers SDL has opened, by instance id.
    std::map<SDL_JoystickID, SDL_GameController*> controllers;
    int touchWidth = 1920;
    int touchHeight = 1080;
    // SDL counts subsystem starts, so this flag keeps the module to one start and one matching
    // quit, however often Init or Shutdown is called.
    bool subsystemStarted = false;
};

// Built on first use, so it does not depend on the initialisation order of other globals. Callers
// get a reference and change the shared state in place.
DeviceState& State() {
    static DeviceState state;
    return state;
}

// The three ranges are mapped by offset, so Key must keep its letters, digits 1 to 9 and function
// keys contiguous and in SDL's order. For example, SDL_SCANCODE_C lies 2 past A and becomes kA +
// 2.
Key KeyOfScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::kA) + (sc - SDL_SCANCODE_A));
    // SDL places 0 after 9 rather than before 1, so zero stays out of this range and has its own
    // case below.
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
        // Both Enter keys become one Key, so the game cannot tell them apart.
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
        // The event handler does not filter this value: presses and releases of unmapped keys
        // still reach InputState as kUnknown.
        default:
            return Key::kUnknown;
    }
}

// The game's button number of an SDL controller button; -1 for those it does not read (the
// d-pad arrives as axes).
int ButtonNumber(uint8_t button) {
    // These numbers differ from SDL's own, so a cast would not do: the left shoulder is 9 in SDL
    // but 4 here, and Back is 4 in SDL but 6 here.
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

// Two pads of one model share a GUID; the serial, where SDL knows it, tells them apart.
std::string IdentityOf(SDL_GameController* controller) {
    // A GUID is 16 bytes, printed as 32 hex digits plus the terminating zero.
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(controller)), guid,
                              sizeof guid);
    // Null when the serial is unknown. The identity is then the GUID alone, and two such pads of
    // one model get equal strings.
    const char* serial = SDL_GameControllerGetSerial(controller);
    return std::string(guid) + (serial ? std::string("/") + serial : std::string());
}

// The negative side reaches one step further than the positive: -32768 / 32767 is slightly below
// -1, and the clamp brings it back to -1.
float AxisFraction(int16_t value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

// The device index only serves to open the pad, since it can shift as devices come and go. From
// here on the pad is known by its instance id, which later events carry.
void AddPad(int deviceIndex, InputState& input) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("Cannot open game pad: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // An existing entry is left as it is, so a repeated added event for an open pad never reaches
    // Plug a second time.
    auto [it, added] = State().controllers.emplace(id, controller);
    if (!added) {
        SDL_GameControllerClose(controller);  // already open: drop the extra reference
        return;
    }
    // SDL may return null here, and a std::string must not be built from null.
    const char* name = SDL_GameControllerName(controller);
    const std::string shown = name ? name : "Game pad";
    // Slots count from zero, while the log shows them from one: slot 0 is "pad 1".
    const int slot = input.gamePads().Plug(id, IdentityOf(controller), shown, input);
    Log::Info("Game pad connected: " + shown + " (pad " + std::to_string(slot + 1) + ")");
}

// Closes the handle while the map entry still holds it, then erases the entry.
void RemovePad(SDL_JoystickID id, InputState& input) {
    auto it = State().controllers.find(id);
    if (it != State().controllers.end()) {
        SDL_GameControllerClose(it->second);
        State().controllers.erase(it);
    }
    // Runs even if no open handle was found, for instance when AddPad could not open the device.
    input.gamePads().Unplug(id, input);
}

// The d-pad of an SDL controller button, if it is one.
std::optional<GamePads::Dpad> DpadOf(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamePads::Dpad::kUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamePads::Dpad::kDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamePads::Dpad::kLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamePads::Dpad::kRight;
        default:
            return std::nullopt;
    }
}

// Scales SDL's 0 to 1 coordinates to window units. With the default 1920 by 1080, a finger at
// (0.5, 0.25) lands at (960, 270).
Vec2 TouchPosition(const SDL_TouchFingerEvent& finger) {
    int w = State().touchWidth;
    int h = State().touchHeight;
    // A window id of 0 means no window, and a stale id yields null; in both cases the stored size
    // remains in use.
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
                // Down, move and up must all use the same id, -1, for InputState to see them as
                // one pointer.
                input.PointerDown(-1, at);
            } else {
                input.PointerUp(-1, at);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Motion is forwarded whether or not a button is held.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.PointerMove(-1, Vec2(static_cast<float>(event.motion.x),
                                           static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            const SDL_MouseWheelEvent& w = event.wheel;
            if (w.which == SDL_TOUCH_MOUSEID)
                break;
            // A flipped wheel reports reversed values, so they are negated back: a preciseY of 1
            // becomes -1.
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
            // For an added event, which is a device index; for the removal below, and for button
            // and axis events, it is an instance id. The two must not be mixed.
            AddPad(event.cdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemovePad(event.cdevice.which, input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
            GamePads& pads = input.gamePads();
            // The d-pad is tried only when the button has no number. A button that is neither,
            // such as Guide, is dropped.
            if (const int number = ButtonNumber(event.cbutton.button); number >= 0)
                pads.Button(event.cbutton.which, number, pressed, input);
            else if (auto dpad = DpadOf(event.cbutton.button))
                pads.DpadButton(event.cbutton.which, *dpad, pressed, input);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const uint8_t axis = event.caxis.axis;
            // The right stick and the triggers are ignored. The Y value keeps SDL's sign, where
            // positive means down.
            if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY)
                input.gamePads().StickAxis(
                    event.caxis.which,
                    axis == SDL_CONTROLLER_AXIS_LEFTX ? GamePads::Stick::kX : GamePads::Stick::kY,
                    AxisFraction(event.caxis.value), input);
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
        // Set only after success, so a failed start can be retried and Shutdown will not quit a
        // subsystem that never started.
        state.subsystemStarted = true;
    }
    SDL_GameControllerEventState(SDL_ENABLE);
    // A missing file is no error, and an unreadable one only logs a warning: pads still work with
    // the mappings SDL already has.
    if (auto file = AssetLocator::Find("input/gamecontrollerdb.txt")) {
        if (SDL_GameControllerAddMappingsFromFile(file->c_str()) < 0)
            Log::Warning("Cannot read game pad mappings " + *file + ": " + SDL_GetError());
    }
    return true;
}

// Controllers are closed before the subsystem quits, because their handles belong to it.
void ShutdownSdlInputDevices() {
    DeviceState& state = State();
    for (auto& [id, controller] : state.controllers)
        SDL_GameControllerClose(controller);
    // Closed handles must not stay in the map, or a later RemovePad or Shutdown would close them
    // again.
    state.controllers.clear();
    if (state.subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        state.subsystemStarted = false;
    }
}

// Negative sizes become 0, which puts touches that rely on the fallback at coordinate 0 on that
// axis.
void SetSdlTouchWindowSize(int width, int height) {
    State().touchWidth = std::max(width, 0);
    State().touchHeight = std::max(height, 0);
}

}  // namespace engine
