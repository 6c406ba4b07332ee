#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NameKey.h"
#include "engine/core/Vec.h"
#include "engine/input/GamePads.h"

namespace engine {

// Keyboard keys the game can read, independent of any windowing library. Their numbers are kept
// in stored settings (key bindings): add new keys just before kCount, never in between.
enum class Key : uint16_t {
    kUnknown = 0,
    kA,
    kB,
    kC,
    kD,
    kE,
    kF,
    kG,
    kH,
    kI,
    kJ,
    kK,
    kL,
    kM,
    kN,
    kO,
    kP,
    kQ,
    kR,
    kS,
    kT,
    kU,
    kV,
    kW,
    kX,
    kY,
    kZ,
    k0,
    k1,
    k2,
    k3,
    k4,
    k5,
    k6,
    k7,
    k8,
    k9,
    kSpace,
    kReturn,
    kEscape,
    kTab,
    kBackspace,
    kLeft,
    kRight,
    kUp,
    kDown,
    kLeftShift,
    kRightShift,
    kLeftCtrl,
    kRightCtrl,
    kLeftAlt,
    kRightAlt,
    kF1,
    kF2,
    kF3,
    kF4,
    kF5,
    kF6,
    kF7,
    kF8,
    kF9,
    kF10,
    kF11,
    kF12,
    kComma,
    kPeriod,
    kSlash,
    kSemicolon,
    kMinus,
    kEquals,
    kLeftBracket,
    kRightBracket,
    kCount
};

// Name of a key as scripts and help texts write it ("A", "Space", "Left", "F11").
std::string_view KeyName(Key key);
// The key of a name, case-insensitive; kUnknown if none.
Key KeyFromName(std::string_view name);

// A touch finger or the mouse, in window pixels (top-left origin), as delivered this frame.
struct Pointer {
    int64_t id = 0;  // the mouse is -1; fingers keep their id from down to up
    Vec2 position;
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
    bool held = false;  // is down now
    Vec2 wheel;         // mouse wheel this frame
};

// The input state of one frame: keys and game-pad buttons pressed, held and released, named axes
// and pointers. Filled by the device layer (or a script) at the start of every frame; read by
// game code through the static helpers.
class InputState {
  public:
    // Called once at the start of a frame, before new events: clears the "this frame" edges and
    // pointers that went up.
    void BeginFrame();

    // Events from devices or scripts.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void PressJoystickButton(int button);
    void ReleaseJoystickButton(int button);
    void SetAxis(NameKey name, float value);
    void PointerDown(int64_t id, Vec2 windowPosition);
    void PointerMove(int64_t id, Vec2 windowPosition);
    void PointerUp(int64_t id, Vec2 windowPosition);
    void Wheel(Vec2 delta);
    // Lets go of everything (focus lost, device unplugged).
    void ReleaseAll();
    // The window lost the keyboard focus, or a game pad that had been used was pulled out, in
    // this frame: a match pauses itself on either.
    void LoseFocus() { focusLost_ = true; }
    void UnplugPad() { padUnplugged_ = true; }
    bool focusLost() const { return focusLost_; }
    bool padUnplugged() const { return padUnplugged_; }

    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return pressed_[Index(key)]; }
    bool GetKeyUp(Key key) const { return released_[Index(key)]; }
    // Game-pad buttons, numbered A=0, B=1, X=2, Y=3, left shoulder=4, right shoulder=5, ...
    bool GetJoystickButton(int button) const;
    bool GetJoystickButtonDown(int button) const;
    bool GetJoystickButtonUp(int button) const;
    // "DPAD_H" and "DPAD_V": the d-pad and left stick, -1..1 (right and up positive). Asked
    // every frame: callers pass the keys below rather than the names.
    float GetAxis(NameKey name) const;
    static inline const NameKey kDpadH{"DPAD_H"};
    static inline const NameKey kDpadV{"DPAD_V"};
    const std::vector<Pointer>& pointers() const { return pointers_; }
    bool anyKeyDown() const { return pressed_.any() || joyPressed_.any(); }
    // No key or merged pad button is held, pressed or released this frame, and every named axis
    // is at rest.
    bool quiet() const;

    static constexpr int kJoystickButtons = 20;
    static constexpr int kPads = 4;

    // Each pad's own share, by slot (a pad takes the lowest free slot when plugged in), for
    // screens where each seat steers with its own pad; the merged buttons and axes above stay
    // what every other screen reads. Slots outside 0..kPads-1 read as nothing held.
    void SetPadButton(int pad, int button, bool held);
    void SetPadDirection(int pad, Vec2 direction);
    bool GetPadButton(int pad, int button) const;
    bool GetPadButtonDown(int pad, int button) const;
    // The d-pad or left stick, -1..1 per axis (right and up positive).
    Vec2 GetPadDirection(int pad) const;

    // Who holds a pad slot: nobody, a plugged-in pad, or a pad that was pulled out and gets the
    // slot back when it returns (so a seat keeps its pad across a re-plug). Set by the device
    // layer; `name` is the pad's product name, for screens that show which pad is whose.
    enum class PadSlot : uint8_t { kEmpty, kPresent, kAway };
    void SetPadSlot(int pad, PadSlot state, std::string_view name = {});
    PadSlot GetPadSlot(int pad) const;
    const std::string& PadName(int pad) const;

    // The pads behind the slots and the merged state: every device that delivers pad events
    // (SDL's controllers, an input script) goes through these.
    GamePads& gamePads() { return gamePads_; }

  private:
    static size_t Index(Key key) {
        return static_cast<size_t>(key) < static_cast<size_t>(Key::kCount)
                   ? static_cast<size_t>(key)
                   : 0;
    }
    Pointer* FindPointer(int64_t id);
    // The pointer of `id`, added (not held, at the origin) if it is not there yet.
    Pointer& PointerFor(int64_t id);

    std::bitset<static_cast<size_t>(Key::kCount)> held_, pressed_, released_;
    std::bitset<kJoystickButtons> joyHeld_, joyPressed_, joyReleased_;
    std::vector<std::pair<NameKey, float>> axes_;
    std::vector<Pointer> pointers_;
    struct PadShare {
        std::bitset<kJoystickButtons> held, pressed;
        Vec2 direction;
        PadSlot slot = PadSlot::kEmpty;
        std::string name;
    };
    std::array<PadShare, kPads> pads_{};
    GamePads gamePads_;
    bool focusLost_ = false;
    bool padUnplugged_ = false;
};

// Static helpers over the running engine's input state.
class Input {
  public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetJoystickButton(int button);
    static bool GetJoystickButtonDown(int button);
    static bool GetJoystickButtonUp(int button);
    static float GetAxis(NameKey name);
    static InputState& State();
};

}  // namespace engine
