#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineService.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/render/Rect.h"
#include "engine/ui/FocusCursor.h"

namespace engine {

class Canvas;
class GameObject;
class Painter;
class Selectable;
struct UiDrawContext;

// Runs the UI: in PollInput (register it after the window and device services, so that this
// frame's pointers are in) it lays out every canvas and routes pointers to the pointer handlers
// (see PointerEvents.h); in LateUpdate it advances text entry animations, scroll views and
// widget tints. Pointers are read from the engine's input state in window coordinates and
// mapped through the letter-box of Viewport::windowSize() into canvas units.
//
// Timing: a press handled in PollInput is seen by behaviours' Update in the same frame, so a
// press-and-hold button gets its down, then its first held frame, in the frame of the press.
//
// Keyboard and game pad: after the pointers, every focus cursor (the default one of group 0 and
// each GroupFocus) steps among its group's focusable widgets: active, interactable, navigable
// Selectables a pointer could reach at their centre (so widgets hidden under an overlay or
// clipped out of a scroll view are skipped). A pointer press on a navigable widget moves its
// group's focus there. The focused widget of each cursor is drawn with a pulsing ring over its
// canvas.
class UiSystem final : public EngineService {
  public:
    static constexpr float kDragThreshold = 10.0f;  // canvas units
    static constexpr float kFocusRingGap = 8.0f;    // canvas units outside the widget

    // A button on screen: its object's name and canvas rectangle.
    struct ShownButton {
        std::string name;
        Rect rect;
        bool interactable = true;
        bool focused = false;
    };

    void PollInput(Engine& engine) override;
    void LateUpdate(Engine& engine) override;

    // Root canvases of `engine` in drawing order.
    static std::vector<Canvas*> CanvasesInDrawOrder(Engine& engine);
    // Lays out every canvas (RectTransform::ApplyLayout, slider visuals).
    static void Layout(Engine& engine);
    // The topmost raycast target under a canvas point, in drawing order, or nullptr.
    static GameObject* Raycast(Engine& engine, Vec2 canvasPoint);
    // Draws every canvas into the letter-box of the painter's output, then hands the painter
    // the strings its texts have to keep ready (Text::prepared).
    static void DrawCanvases(Engine& engine, Painter& painter);

    // Pointers currently pressing something.
    size_t activePointerCount() const { return pointers_.size(); }

    // The cursor of group 0, which every screen gets.
    FocusCursor& focusCursor() { return defaultCursor_; }
    // The focused widget of a group's cursor, or nullptr.
    Selectable* Focused(Engine& engine, int group = 0);
    // Every cursor of `engine`: the default one first, then each live GroupFocus.
    std::vector<FocusCursor*> Cursors(Engine& engine);
    // A group's focusable widgets now, in layout order.
    static std::vector<Selectable*> FocusableWidgets(Engine& engine, int group);
    // Every active Button of the shown canvases, in drawing order, focused ones marked.
    static std::vector<ShownButton> ShownButtons(Engine& engine);
    // Delivers a click to the click handlers of `object`, as a pointer's click over it would.
    static void Click(GameObject* object);

  private:
    struct PointerRoute {
        int64_t id = 0;
        Ref<GameObject> press;  // got the down; gets the up
        Ref<GameObject> clickTarget;
        Ref<GameObject> drag;
        Ref<Component> pressedSelectable;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };

    void RoutePointers(Engine& engine);
    void Release(PointerRoute& route, Vec2 position, Vec2 screen, bool overPress);
    void Navigate(Engine& engine);
    void FollowPress(Engine& engine, GameObject* pressed);
    void DrawFocus(Engine& engine, const Canvas& canvas, const UiDrawContext& context);

    FocusCursor defaultCursor_;

    std::vector<PointerRoute> pointers_;
    // The input state forgets a mouse that is not held at the start of every frame, so a wheel
    // turn on its own arrives without a position; the last one seen stands in for it.
    Vec2 lastMouse_;
    bool mouseSeen_ = false;
};

}  // namespace engine
