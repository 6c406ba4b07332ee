/*
 * Moves a content rectangle inside a view in response to drags, wheel steps and a per-frame
 * update. Rectangles are compared in canvas units, and Offset yields the correction that brings
 * the content back to the edges; MoveContent turns a canvas distance into the content's anchored
 * units and writes it. OnBeginDrag stores a start point from which OnDrag recomputes the position,
 * while Advance samples the drag's speed and, once the drag ends, spends it as a glide or springs
 * the content back. Advance also compares the position with the one it saw last and raises
 * onValueChanged, so moves made by other methods are reported there.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Pulling content past an edge moves it less and less (the rubber band).
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f)
        return 0.0f;
    // The result approaches viewSize but never reaches it, and keeps the sign of the input. With a
    // view of 400 and a pull of 100: 100 * 0.55 / 400 + 1 = 1.1375, and (1 - 1 / 1.1375) * 400
    // gives about 48.
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// Canvas units -> the content's anchored units (its parent's scale).
Vec2 ParentScale(const RectTransform& rt) {
    const GameObject* parent = rt.gameObject().parent();
    Vec2 s = parent ? parent->transform().lossyScale() : Vec2{1.0f, 1.0f};
    // Callers divide by this scale, so an axis scaled to zero counts as 1.
    return {s.x != 0.0f ? s.x : 1.0f, s.y != 0.0f ? s.y : 1.0f};
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get())
        return v;
    return gameObject().GetComponent<RectTransform>();
}

// Returns the move that would bring the content back inside after it had shifted by `delta`;
// nothing is moved here. With a view spanning 0 to 400 and content starting at x = 10, 1000 wide,
// the result is -10; if that content started at -700, its right edge would be at 300 and the
// result +100. An axis that is switched off yields 0.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    const RectTransform* c = content.get();
    const RectTransform* v = viewRect();
    if (!c || !v)
        return {};
    Rect cr = c->canvasRect();
    cr.x += delta.x;
    cr.y += delta.y;
    const Rect vr = v->canvasRect();
    Vec2 offset;
    // Horizontal: too small a content stays at the left; vertical: at the top.
    if (horizontal) {
        if (cr.width <= vr.width || cr.x > vr.x)
            offset.x = vr.x - cr.x;
        else if (cr.x + cr.width < vr.x + vr.width)
            offset.x = vr.x + vr.width - (cr.x + cr.width);
    }
    if (vertical) {
        const float cTop = cr.y + cr.height, vTop = vr.y + vr.height;
        if (cr.height <= vr.height || cTop < vTop)
            offset.y = vTop - cTop;
        else if (cr.y > vr.y)
            offset.y = vr.y - cr.y;
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 canvasDelta) {
    RectTransform* c = content.get();
    if (!c)
        return;
    if (!horizontal)
        canvasDelta.x = 0.0f;
    if (!vertical)
        canvasDelta.y = 0.0f;
    // The division undoes the parent's scale: 30 canvas units under a parent scaled by 2 become 15
    // anchored units.
    const Vec2 s = ParentScale(*c);
    c->SetAnchoredPosition(c->anchoredPosition() + Vec2{canvasDelta.x / s.x, canvasDelta.y / s.y});
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* c = content.get();
    if (!c || !isActiveAndEnabled())
        return;
    dragging_ = true;
    velocity_ = {};
    // From where the finger went down: the list follows it exactly once the drag is under way.
    dragStartPointer_ = data.pressPosition;
    // OnDrag measures from this fixed pair, so rounding and rubber-band shortening do not add up
    // from one event to the next.
    dragStartContent_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* c = content.get();
    if (!dragging_ || !c)
        return;
    const Vec2 s = ParentScale(*c);
    Vec2 pointerDelta = data.position - dragStartPointer_;
    Vec2 target = dragStartContent_ + Vec2{pointerDelta.x / s.x, pointerDelta.y / s.y};
    if (!horizontal)
        target.x = c->anchoredPosition().x;
    if (!vertical)
        target.y = c->anchoredPosition().y;
    const Vec2 now = c->anchoredPosition();
    Vec2 canvasDelta{(target.x - now.x) * s.x, (target.y - now.y) * s.y};
    if (movementType == MovementType::kElastic) {
        // `over` points back inside. Adding it whole puts the content at the edge, and subtracting
        // its rubber share lets it out again by the damped amount: pulled 100 past the left edge
        // of a 400 wide view, canvasDelta changes by -100 + 48, leaving the content about 48 past
        // the edge.
        const Vec2 over = Offset(canvasDelta);
        const RectTransform* v = viewRect();
        const Rect vr = v ? v->canvasRect() : Rect{};
        if (over.x != 0.0f)
            canvasDelta.x += over.x - RubberDelta(over.x, vr.width);
        if (over.y != 0.0f)
            canvasDelta.y += over.y - RubberDelta(over.y, vr.height);
    } else if (movementType == MovementType::kClamped) {
        canvasDelta = canvasDelta + Offset(canvasDelta);
    }
    MoveContent(canvasDelta);
}

// The velocity is left as it is, because Advance uses it for the glide from here on.
void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    if (!content || !isActiveAndEnabled())
        return;
    // Wheel up shows what is above (content moves down) or, in a horizontal list, to the left.
    Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    // With a single scroll axis the stronger wheel component drives it, so a sideways wheel also
    // scrolls a vertical list. On a tie the list's own axis wins.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    delta = delta * scrollSensitivity;
    // An elastic view may be wheeled past its edge; Advance then springs it back.
    if (movementType == MovementType::kClamped)
        delta = delta + Offset(delta);
    MoveContent(delta);
}

void ScrollRect::Advance(float dt) {
    RectTransform* c = content.get();
    if (!c)
        return;
    const Vec2 s = ParentScale(*c);
    const Vec2 position = c->anchoredPosition();
    if (!dragging_ && dt > 0.0f) {
        const Vec2 offset = Offset({});
        Vec2 move;
        for (int axis = 0; axis < 2; ++axis) {
            float& vel = axis == 0 ? velocity_.x : velocity_.y;
            const float off = axis == 0 ? offset.x : offset.y;
            float& m = axis == 0 ? move.x : move.y;
            if (movementType == MovementType::kElastic && off != 0.0f) {
                // Critically damped spring back inside, over about `elasticity` seconds.
                const float k = 1.0f - std::exp(-dt / std::max(elasticity, 1e-3f) * 2.0f);
                // The exponential makes the return independent of the frame rate. With elasticity
                // 0.1 and dt 1/60, k is about 0.28, so 28% of the remaining distance is covered in
                // this frame. Zeroing the velocity keeps a glide from pushing on against the
                // spring.
                m = off * k;
                vel = 0.0f;
            } else if (inertia) {
                // Raising the rate to dt gives the same slowdown at any frame rate: at 0.135 and
                // 1/60 s the factor is about 0.967, so 600 units per second drop to about 580.
                // Below 1 unit per second the glide ends, as the decay alone would take very long
                // to reach zero.
                vel *= std::pow(decelerationRate, dt);
                if (std::fabs(vel) < 1.0f)
                    vel = 0.0f;
                m = vel * dt;
            } else {
                vel = 0.0f;
            }
        }
        if (movementType == MovementType::kClamped) {
            move = move + Offset(move);
        }
        if (move.x != 0.0f || move.y != 0.0f)
            MoveContent(move);
    } else if (dragging_ && inertia && dt > 0.0f) {
        // previousContent_ still holds the position from the last Advance, so this is the distance
        // dragged since then, in canvas units.
        const Vec2 moved{(position.x - previousContent_.x) * s.x,
                         (position.y - previousContent_.y) * s.y};
        const Vec2 fresh = moved / dt;
        // Blends in a sixth of the new speed at 60 frames per second. One jerky frame hardly
        // changes the release speed, and a finger held still lets it die away.
        const float t = std::min(1.0f, dt * 10.0f);
        velocity_ = velocity_ + (fresh - velocity_) * t;
    }
    const Vec2 now = c->anchoredPosition();
    // previousContent_ is updated before the handlers run, so it already matches the position they
    // are told about.
    if (now != previousContent_) {
        previousContent_ = now;
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    const RectTransform* v = viewRect();
    if (!c || !v)
        return {};
    const Rect cr = c->canvasRect();
    const Rect vr = v->canvasRect();
    Vec2 n;
    // With a view at 0, 400 wide, and content at -150, 1000 wide, this is 150 / 600 = 0.25. The
    // quotient is not clamped, so it leaves 0..1 while content is pulled past an edge. Content
    // that fits has no range to divide by and gets 0 or 1.
    n.x = cr.width > vr.width ? (vr.x - cr.x) / (cr.width - vr.width) : (vr.x > cr.x ? 1.0f : 0.0f);
    n.y = cr.height > vr.height ? (vr.y - cr.y) / (cr.height - vr.height)
                                : (vr.y > cr.y ? 1.0f : 0.0f);
    return n;
}

// Solves normalizedPosition for the content's edge: a target of 0.25 with 600 units of overhang
// puts it 150 before the view's edge. An axis on which the content fits stays put, and the
// velocity is untouched.
void ScrollRect::SetNormalizedPosition(Vec2 target) {
    const RectTransform* c = content.get();
    const RectTransform* v = viewRect();
    if (!c || !v)
        return;
    const Rect cr = c->canvasRect();
    const Rect vr = v->canvasRect();
    Vec2 delta;
    if (cr.width > vr.width)
        delta.x = (vr.x - target.x * (cr.width - vr.width)) - cr.x;
    if (cr.height > vr.height)
        delta.y = (vr.y - target.y * (cr.height - vr.height)) - cr.y;
    MoveContent(delta);
}

}  // namespace engine
