/*
 * Replays a parsed script by frame number. The first poll plugs in the scripted pads, then each
 * poll feeds the events now due into the input state and moves `next_` past them, so an event
 * plays once.
 */
#include "engine/input/ScriptedInputService.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

void ScriptedInputService::PollInput(Engine& engine) {
    const uint64_t frame = engine.clocks().frameCount;
    InputState& input = engine.input();
    const auto& events = script_.events();
    // Comes before any event, since a pad first met through an event would be taken in without a
    // name. A script playing only pads 1 and 3 also plugs in 2.
    if (!padsPlugged_) {
        padsPlugged_ = true;
        const std::vector<int> pads = script_.pads();
        // Pads 1 to N, so that scripted pad N sits in the N-th slot.
        for (int n = 1; !pads.empty() && n <= pads.back(); ++n)
            input.gamePads().Plug(PadId(n), "script/" + std::to_string(n),
                                  "Scripted pad " + std::to_string(n), input);
    }
    // Relies on events sorted by frame. With events at 2, 5 and 5, a first poll at frame 5 plays
    // all three.
    for (; next_ < events.size() && events[next_].frame <= frame; ++next_) {
        const ScriptedInputEvent& ev = events[next_];
        using Kind = ScriptedInputEvent::Kind;
        switch (ev.kind) {
            case Kind::kKeyDown:
                input.PressKey(ev.key);
                break;
            case Kind::kKeyUp:
                input.ReleaseKey(ev.key);
                break;
            case Kind::kPointerDown:
                input.PointerDown(ev.pointerId, ev.position);
                break;
            case Kind::kPointerMove:
                input.PointerMove(ev.pointerId, ev.position);
                break;
            case Kind::kPointerUp:
                input.PointerUp(ev.pointerId, ev.position);
                break;
            case Kind::kFocusLost:
                input.ReleaseAll();
                input.LoseFocus();
                break;
            case Kind::kPadUnplugged:
                // Only raises the flag: no pad is unplugged and held buttons stay held.
                input.UnplugPad();
                break;
            case Kind::kPadDown:
            case Kind::kPadUp: {
                const bool pressed = ev.kind == Kind::kPadDown;
                // The parser refuses sticks for these two kinds, so anything else is a button.
                if (ev.control.kind == GamePads::Control::Kind::kDpad)
                    input.gamePads().DpadButton(PadId(ev.pad), ev.control.dpad, pressed, input);
                else
                    input.gamePads().Button(PadId(ev.pad), ev.control.button, pressed, input);
                break;
            }
            case Kind::kPadAxis:
                input.gamePads().StickAxis(PadId(ev.pad), ev.control.stick, ev.value, input);
                break;
        }
    }
}

}  // namespace engine
