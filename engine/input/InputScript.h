#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/input/Input.h"

namespace engine {

// One scripted input event, due at an engine frame (the first frame of a run is 1).
struct ScriptedInputEvent {
    enum class Kind {
        kKeyDown,
        kKeyUp,
        kPointerDown,
        kPointerMove,
        kPointerUp,
        kFocusLost,
        kPadUnplugged,
        kPadDown,  // a pad's button or d-pad direction
        kPadUp,
        kPadAxis  // a pad's stick
    };
    uint64_t frame = 1;
    Kind kind = Kind::kKeyDown;
    Key key = Key::kUnknown;  // key events
    int64_t pointerId = 0;    // pointer events; -1 is the mouse
    Vec2 position;            // pointer events, window pixels
    int pad = 0;              // pad events: 1 .. InputState::kPads
    GamePads::Control control;
    float value = 0.0f;  // axis events, -1..1
    int line = 0;        // where it was written

    bool operator==(const ScriptedInputEvent&) const = default;
};

// Input read from a text, one event a line:
//   FRAME down KEY | FRAME up KEY                 (KEY as KeyName writes it, any case)
//   FRAME pointer-down ID X Y | FRAME pointer-move ID X Y | FRAME pointer-up ID X Y
//   FRAME focus-lost | FRAME pad-unplugged         (the window loses focus; a used pad is pulled)
//   FRAME pad N down BUTTON | FRAME pad N up BUTTON (BUTTON as GamePads names it, any case)
//   FRAME pad N axis leftx|lefty VALUE           (VALUE -1..1; lefty grows downwards)
// FRAME is a whole number from 1; ID a whole number (-1 the mouse); X and Y window pixels; N a
// pad from 1 to InputState::kPads.
// "#" starts a comment; blank lines are skipped. Events keep their written order within a frame.
class InputScript {
  public:
    // Nothing and one line in `error` naming the line number of the first bad line.
    static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr);
    // The same for a file; the error line names the file too.
    static std::optional<InputScript> Load(const std::string& path, std::string* error = nullptr);
    // A script of a long session is well under this; a larger file is not a script.
    static constexpr size_t kMaxScriptBytes = 64u << 20;

    // By frame, then by line.
    const std::vector<ScriptedInputEvent>& events() const { return events_; }
    // The pads the script plays, ascending.
    std::vector<int> pads() const;

  private:
    std::vector<ScriptedInputEvent> events_;
};

}  // namespace engine
