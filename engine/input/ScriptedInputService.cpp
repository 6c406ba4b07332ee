#include "engine/input/ScriptedInputService.h"

#include "engine/core/Engine.h"

namespace engine {

void ScriptedInputService::PollInput(Engine& engine) {
    const uint64_t frame = engine.clocks().frameCount;
    InputState& input = engine.input();
    const auto& events = script_.events();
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
                input.UnplugPad();
                break;
        }
    }
}

}  // namespace engine
