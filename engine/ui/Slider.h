#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A bar showing a value between minValue and maxValue: the fill is the first child of the child
// object named "Fill Area" (or "Fill Area" itself when it has no children), whose anchors the
// slider sets to cover the value's share of the area; a child "Handle Slide Area" with a child is
// moved the same way. Other children ("Red" behind a health bar) are the game's own. When
// interactable, pressing or dragging on it sets the value (clear `interactable` for display-only
// bars such as health).
class Slider final : public Selectable,
                     public PointerDownHandler,
                     public DragHandler,
                     public BeginDragHandler {
  public:
    enum class Direction { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };

    Direction direction = Direction::kLeftToRight;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetRange(float minValue, float maxValue);
    float value() const { return value_; }
    // Clamps into the range (rounds with wholeNumbers); raises onValueChanged when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized) { SetValue(min_ + (max_ - min_) * normalized); }

    RectTransform* fillRect() const;
    RectTransform* handleRect() const;
    // Sets the fill (and handle) anchors from the value; done on every change and every frame.
    void UpdateVisuals() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

  protected:
    void Awake() override;

  private:
    void SetFromPointer(Vec2 canvasPoint);
    float Clamp(float v) const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace engine
