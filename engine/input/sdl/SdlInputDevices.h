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
//              out, each known to the input state's GamePads by its instance id and identified
//              by GUID and serial (so a pad pulled out gets its slot back when it returns).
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

}  // namespace engine
