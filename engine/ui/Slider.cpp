/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Value
 * changes go through SetValueWithoutNotify, which clamps, stores and redraws; SetValue adds the
 * change event on top. Pointer presses and drags are turned into a share of the bar's area and
 * take the same path through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

RectTransform* InnerRect(const GameObject& owner, std::string_view areaName) {
    GameObject* area = owner.FindChild(areaName);
    if (!area)
        return nullptr;
    // The first child with a RectTransform wins; the area itself serves when no child has one.
    for (GameObject* child : area->children())
        if (auto* rt = child->GetComponent<RectTransform>())
            return rt;
    return area->GetComponent<RectTransform>();
}

}  // namespace

void Slider::Awake() {
    // The handle shows the pressed and disabled tints; a bar without one keeps its colours.
    if (!targetGraphic)
        if (RectTransform* handle = handleRect())
            targetGraphic = handle->gameObject().GetComponent<Graphic>();
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, so min and max are sorted here and a range may run
    // backwards.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    // Fits the old value into the new range, which can raise onValueChanged: 8 becomes 5 when the
    // range shrinks to 0..5.
    SetValue(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compares after clamping, so pushing further against an end of the range raises nothing.
    if (value_ != before)
        onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A backwards one works: 8 in 10..0 gives -2 / -10 = 0.2.
    if (max_ == min_)
        return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

RectTransform* Slider::fillRect() const {
    return InnerRect(gameObject(), "Fill Area");
}

RectTransform* Slider::handleRect() const {
    GameObject* area = gameObject().FindChild("Handle Slide Area");
    if (!area || area->children().empty())
        return nullptr;
    return area->children().front()->GetComponent<RectTransform>();
}

void Slider::UpdateVisuals() const {
    const float n = normalizedValue();
    const bool horizontal =
        direction == Direction::kLeftToRight || direction == Direction::kRightToLeft;
    const bool reversed =
        direction == Direction::kRightToLeft || direction == Direction::kTopToBottom;
    const int axis = horizontal ? 0 : 1;
    auto set = [](Vec2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; };
    // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; across the bar it fills
    // the whole area.
    if (RectTransform* fill = fillRect()) {
        set(fill->anchorMin, axis, reversed ? 1.0f - n : 0.0f);
        set(fill->anchorMax, axis, reversed ? 1.0f : n);
        set(fill->anchorMin, 1 - axis, 0.0f);
        set(fill->anchorMax, 1 - axis, 1.0f);
    }
    if (RectTransform* handle = handleRect()) {
        const float at = reversed ? 1.0f - n : n;
        set(handle->anchorMin, axis, at);
        set(handle->anchorMax, axis, at);
    }
}

void Slider::SetFromPointer(Vec2 canvasPoint) {
    const RectTransform* area = nullptr;
    if (GameObject* a = gameObject().FindChild("Fill Area"))
        area = a->GetComponent<RectTransform>();
    if (!area)
        area = gameObject().GetComponent<RectTransform>();
    if (!area)
        return;
    const Rect r = area->canvasRect();
    const bool horizontal =
        direction == Direction::kLeftToRight || direction == Direction::kRightToLeft;
    // An area without extent counts as 0 rather than dividing by zero. Reversed directions are
    // mirrored afterwards, so a press at 0.25 from the left of a right-to-left bar means 0.75.
    float n = horizontal ? (r.width > 0 ? (canvasPoint.x - r.x) / r.width : 0.0f)
                         : (r.height > 0 ? (canvasPoint.y - r.y) / r.height : 0.0f);
    n = std::clamp(n, 0.0f, 1.0f);
    if (direction == Direction::kRightToLeft || direction == Direction::kTopToBottom)
        n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (interactable)
        SetFromPointer(data.position);
}

void Slider::OnBeginDrag(const PointerEventData& data) {
    if (interactable)
        SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (interactable)
        SetFromPointer(data.position);
}

}  // namespace engine
