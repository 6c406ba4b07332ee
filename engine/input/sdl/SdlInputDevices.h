#pragma once

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {

// SDL's devices into the engine's input state. The window's event pump forwards every event
// that is not about the window itself to HandleSdlInputEvent; events of no interest are ignored.
//
//   keyboard   scancodes (physical keys) to Key; auto-repeat is not a new press;
//   mouse      the left button, motion and wheel as pointer -1, in window pixels; SDL's mouse
//              events made up from touches are dropped, the touches themselves count;
//   touch      each finger a pointer by its finger id, at the normalised position times the size
//              of the window it touched;
//   game pads  through SDL's game controller API, opened when plugged in and closed when pulled
//              out; every pad feeds the same state, and its own pad slot (the lowest free one;
//              a pad pulled out keeps its slot, matched by GUID and serial, until it returns).
//              Buttons A=0, B=1, X=2, Y=3, left shoulder=4, right shoulder=5, back=6, start=7;
//              "DPAD_H" and "DPAD_V" (right and up positive) follow the d-pad while any of its
//              directions is held, else the left stick past a dead zone.
void HandleSdlInputEvent(const SDL_Event& event, InputState& input);

// Starts SDL's game controller subsystem with controller events on. SDL's own mapping database
// and SDL_GAMECONTROLLERCONFIG apply by themselves; a mapping file shipped as
// "input/gamecontrollerdb.txt" is added on top. Pads already plugged in arrive as device-added
// events. Returns false (with one log line) when the subsystem cannot start; keyboard, mouse and
// touch work regardless.
bool InitSdlInputDevices();
// Closes every open pad and forgets the pads' state; pairs with InitSdlInputDevices.
void ShutdownSdlInputDevices();

// Window size used for touches whose window SDL cannot name (and in tests); the window service
// keeps it current.
void SetSdlTouchWindowSize(int width, int height);

// Stick travel below this fraction of full scale reads as 0.
inline constexpr float kStickDeadZone = 0.25f;

}  // namespace engine
