#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineService.h"
#include "engine/input/Input.h"

namespace game::test {

// Feeds the keys, touches and pad events a test asks for into the next frame's input, as a
// device would. Register it before the UI system so that the UI sees them in the same frame.
class KeyFeed final : public engine::EngineService {
  public:
    struct Touch {
        int64_t id;
        engine::Vec2 window;
        bool down;
    };
    struct PadButton {
        int pad;
        int button;
        bool held;
    };
    struct PadDirection {
        int pad;
        engine::Vec2 direction;
    };
    void PollInput(engine::Engine& e) override {
        for (engine::Key k : down)
            e.input().PressKey(k);
        for (engine::Key k : up)
            e.input().ReleaseKey(k);
        for (const Touch& t : touches) {
            if (t.down)
                e.input().PointerDown(t.id, t.window);
            else
                e.input().PointerUp(t.id, t.window);
        }
        for (const PadButton& b : padButtons)
            e.input().SetPadButton(b.pad, b.button, b.held);
        for (const PadDirection& d : padDirections)
            e.input().SetPadDirection(d.pad, d.direction);
        // Every pad's merged state, as the match's own mapping reads it.
        for (int b : joystickDown)
            e.input().PressJoystickButton(b);
        for (int b : joystickUp)
            e.input().ReleaseJoystickButton(b);
        for (const auto& [name, value] : axes)
            e.input().SetAxis(name, value);
        down.clear();
        up.clear();
        touches.clear();
        padButtons.clear();
        padDirections.clear();
        joystickDown.clear();
        joystickUp.clear();
        axes.clear();
    }
    std::vector<engine::Key> down, up;
    std::vector<Touch> touches;
    std::vector<PadButton> padButtons;
    std::vector<PadDirection> padDirections;
    std::vector<int> joystickDown, joystickUp;        // merged buttons going down or up
    std::vector<std::pair<std::string, float>> axes;  // named axes, kept until set again
};

}  // namespace game::test
