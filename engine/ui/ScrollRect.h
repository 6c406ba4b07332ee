#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// A scroll view: dragging (or the mouse wheel) moves `content` inside the viewport (its own
// rectangle unless set; add a RectMask to clip). After a drag the content glides on (inertia)
// and, unless unrestricted, springs back (elastic) or stops (clamped) at the content's edges.
// onValueChanged is raised with normalizedPosition whenever the content moved.
class ScrollRect final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler,
                         public ScrollHandler {
  public:
    enum class MovementType { kUnrestricted, kElastic, kClamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::kElastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of velocity left after one second
    float scrollSensitivity = 30.0f;  // canvas units per wheel step
    Event<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }
    // 0..1 per axis: (0, 0) shows the content's bottom-left, (1, 1) its top-right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;
    // Inertia and springs over `realSeconds` (the UI system calls it every frame).
    void Advance(float realSeconds);

  private:
    RectTransform* viewRect() const;
    // How far the content lies outside the viewport bounds (zero when inside), for a content
    // position.
    Vec2 Offset(Vec2 delta) const;
    void MoveContent(Vec2 delta);

    Vec2 velocity_;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;
    Vec2 previousContent_;
    bool dragging_ = false;
};

}  // namespace engine
