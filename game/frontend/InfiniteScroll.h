#pragma once

// Makes a scroll view's list wrap around endlessly: whenever the list scrolls, the child that
// has left the view far enough on one side moves to the other end. A focus cursor walking the
// list keeps its button in the middle, so the list scrolls (and wraps) under it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class ScrollContent2;

class InfiniteScroll final : public engine::Behaviour,
                             public engine::BeginDragHandler,
                             public engine::DragHandler,
                             public engine::ScrollHandler {
  public:
    engine::Ref<ScrollContent2> scrollContent;
    float outOfBoundsThreshold = 0.0f;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vec2 lastDragPosition;
    bool positiveDrag = false;
    // The focus cursor whose focused button the list keeps in the middle of the view (-1: none).
    int focusGroup = -1;
    static constexpr float kFollowRate = 12.0f;  // share of the way per second, eased

    // Bound to the scroll view's value-changed event.
    void OnViewScroll();

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnScroll(const engine::PointerEventData& data) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    // One wrap step; false when no child had passed.
    bool WrapOnce();
    void FollowFocus();
    void Shift(engine::Vec2 shift);
    bool followed_ = false;
};

}  // namespace game
