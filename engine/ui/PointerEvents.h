#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"

namespace engine {

// What a pointer handler learns about the pointer. Positions are canvas units (1920x1080
// reference, bottom-left origin, y up).
struct PointerEventData {
    int64_t pointerId = 0;  // the mouse is -1; fingers keep their id from down to up
    Vec2 position;
    Vec2 pressPosition;   // where it went down
    Vec2 delta;           // movement since the previous event of this pointer
    Vec2 scrollDelta;     // mouse wheel (scroll events)
    Vec2 screenPosition;  // window coordinates, top-left origin
    bool dragging = false;
    Ref<GameObject> pointerPress;  // the object that got the down
    Ref<GameObject> hovered;       // the topmost object under the pointer now, if any
};

// Interfaces a Behaviour (or any component) implements to receive pointer events from the UI.
// Routing: a press goes to the topmost UI element under the pointer (drawing order) and from it
// up the parents to the first object with a handler of that kind; every such component on that
// object gets it. A pointer's up goes to the object that got its down, wherever the pointer is
// then; a click follows when the up happens over that same object. Each pointer (every finger)
// is routed on its own. Presses on an object whose Selectable is not interactable are swallowed.
class PointerDownHandler {
  public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;

  protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
  public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;

  protected:
    ~PointerUpHandler() = default;
};

class PointerClickHandler {
  public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

  protected:
    ~PointerClickHandler() = default;
};

// Drags start once a pressed pointer has moved UiSystem::kDragThreshold canvas units. When the
// drag handler is not the pressed object, the pressed object gets its up at that moment and no
// click (scrolling a list never clicks the button it started on).
class BeginDragHandler {
  public:
    virtual void OnBeginDrag(const PointerEventData& data) = 0;

  protected:
    ~BeginDragHandler() = default;
};

class DragHandler {
  public:
    virtual void OnDrag(const PointerEventData& data) = 0;

  protected:
    ~DragHandler() = default;
};

class EndDragHandler {
  public:
    virtual void OnEndDrag(const PointerEventData& data) = 0;

  protected:
    ~EndDragHandler() = default;
};

// The mouse wheel, sent to the topmost handler under the mouse.
class ScrollHandler {
  public:
    virtual void OnScroll(const PointerEventData& data) = 0;

  protected:
    ~ScrollHandler() = default;
};

}  // namespace engine
