#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineService.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

// Feeds pointer events at given frames, in window coordinates, as a device layer would. Register
// it before the UI system.
class PointerFeed final : public EngineService {
  public:
    enum class Kind { kDown, kMove, kUp, kWheel };
    struct Event {
        uint64_t frame;
        Kind kind;
        int64_t id;
        Vec2 position;
    };

    void At(uint64_t frame, Kind kind, int64_t id, Vec2 windowPosition) {
        events_.push_back({frame, kind, id, windowPosition});
    }
    // The same, for a point given in canvas units.
    void AtCanvas(uint64_t frame, Kind kind, int64_t id, Vec2 canvas) {
        At(frame, kind, id, Canvas::CanvasToScreen(canvas, Viewport::windowSize()));
    }

    // Any other input (keys, pads) at a frame.
    void Do(uint64_t frame, std::function<void(InputState&)> action) {
        actions_.emplace_back(frame, std::move(action));
    }

    void PollInput(Engine& engine) override {
        InputState& in = engine.input();
        for (auto& [frame, action] : actions_)
            if (frame == engine.clocks().frameCount)
                action(in);
        for (const Event& e : events_) {
            if (e.frame != engine.clocks().frameCount)
                continue;
            switch (e.kind) {
                case Kind::kDown:
                    in.PointerDown(e.id, e.position);
                    break;
                case Kind::kMove:
                    in.PointerMove(e.id, e.position);
                    break;
                case Kind::kUp:
                    in.PointerUp(e.id, e.position);
                    break;
                case Kind::kWheel:
                    in.Wheel(e.position);
                    break;
            }
        }
    }

  private:
    std::vector<Event> events_;
    std::vector<std::pair<uint64_t, std::function<void(InputState&)>>> actions_;
};

// An engine with a pointer feed and the UI system, and a root canvas; restores the window size.
class UiFixture {
  public:
    UiFixture() {
        Viewport::SetWindowSize({1920.0f, 1080.0f});
        feed = engine.AddService(std::make_unique<PointerFeed>());
        engine.AddService(std::make_unique<UiSystem>());
        canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~UiFixture() { Viewport::SetWindowSize({1920.0f, 1080.0f}); }

    // A solid image `size` big with its centre at canvas point `center`.
    GameObject* Box(const char* name, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = engine.CreateObject(name, parent ? parent : canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0.0f, 0.0f};
        rt->sizeDelta = size;
        // Anchors at the parent's bottom-left: for children of the canvas, canvas coordinates.
        rt->SetAnchoredPosition(center);
        o->AddComponent<Image>();
        return o;
    }

    Engine engine;
    PointerFeed* feed = nullptr;
    GameObject* canvas = nullptr;
};

}  // namespace engine::test
