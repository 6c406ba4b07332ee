/*
 * Keeps an endless list by moving children from one end to the other as the view scrolls. Drag and
 * wheel handlers record only the direction in positiveDrag; the scroll view's change event then
 * runs OnViewScroll, which uses that direction to choose which end to test. Focus following is a
 * second source of movement: it shifts the content itself, sets the direction and wraps directly.
 * The order of rtChildren must match the order on screen, so each move changes both the position
 * and the list.
 */
#include "game/frontend/InfiniteScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Tags.h"
#include "game/frontend/ScrollContent2.h"

namespace game {

namespace {

engine::Vec2 Centre(const engine::RectTransform& rt) {
    return rt.canvasRect().center();
}

}  // namespace

void InfiniteScroll::Start() {
    if (!scrollRect)
        scrollRect = gameObject().GetComponent<engine::ScrollRect>();
    if (!scrollRect || !scrollContent)
        return;
    // The axes come from the content, so both scripts agree on the direction. Unrestricted
    // movement is needed because a clamped view would stop at the content's edge before the list
    // could wrap.
    scrollRect->vertical = scrollContent->Vertical();
    scrollRect->horizontal = scrollContent->Horizontal();
    scrollRect->movementType = engine::ScrollRect::MovementType::kUnrestricted;
    const engine::Ref<InfiniteScroll> self(this);
    scrollRect->onValueChanged.AddListener([self](engine::Vec2) {
        if (self)
            self->OnViewScroll();
    });
}

void InfiniteScroll::Update() {
    FollowFocus();
    // Objects with the Respawn tag fall 100 units per second of scaled time, about 1.67 per frame
    // at 60 frames per second. They stop when the time scale is 0, while focus following runs on
    // unscaled time.
    const float fall = static_cast<float>(100.0 * engine::Time::deltaTime());
    for (engine::GameObject* o :
         engine::Engine::Current().scene().FindGameObjectsWithTag(Tags::Keys::Respawn)) {
        engine::Vec3& p = o->transform().localPosition;
        p.y -= fall;
    }
}

void InfiniteScroll::OnBeginDrag(const engine::PointerEventData& data) {
    lastDragPosition = data.position;
}

void InfiniteScroll::OnDrag(const engine::PointerEventData& data) {
    const bool vertical = scrollContent && scrollContent->Vertical();
    // Compared with the previous drag event, not with the start of the drag, so reversing mid-drag
    // switches the end to be wrapped at once.
    positiveDrag =
        vertical ? data.position.y > lastDragPosition.y : data.position.x > lastDragPosition.x;
    lastDragPosition = data.position;
}

void InfiniteScroll::OnScroll(const engine::PointerEventData& data) {
    const bool vertical = scrollContent && scrollContent->Vertical();
    // Both axes read the wheel's y. For a horizontal list the sign is reversed: a negative y
    // counts as positive movement.
    positiveDrag = vertical ? data.scrollDelta.y > 0.0f : data.scrollDelta.y < 0.0f;
}

void InfiniteScroll::OnViewScroll() {
    // A long jump (a cursor far off, a fast fling) may pass several children at once.
    if (!scrollContent)
        return;
    // Each pass moves at most one child, and a move leaves the size unchanged. The bound of one
    // pass per child ends the loop even if every child lies beyond the edge.
    for (size_t i = 0; i < scrollContent->rtChildren.size() && WrapOnce(); ++i) {
    }
}

// Positive movement tests the last child against the right or top edge and puts it before the
// first; negative movement does the reverse. Fewer than two children cannot wrap, as the moving
// child would also be the end it is placed against.
bool InfiniteScroll::WrapOnce() {
    auto& list = scrollContent->rtChildren;
    if (list.size() < 2)
        return false;
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    if (!own)
        return false;
    engine::RectTransform* moving = positiveDrag ? list.back().get() : list.front().get();
    engine::RectTransform* otherEnd = positiveDrag ? list.front().get() : list.back().get();
    if (!moving || !otherEnd)
        return false;
    const ScrollContent2& c = *scrollContent;
    const float t = outOfBoundsThreshold;
    const engine::Vec2 p = Centre(*own);
    const engine::Vec2 x = Centre(*moving);
    engine::Vec2 to = otherEnd->anchoredPosition();
    if (c.Horizontal()) {
        const float w = c.Width(), cw = c.ChildWidth();
        // Horizontally the child must be wholly outside the view plus the threshold. With the view
        // centred at 0, w = 800, cw = 200 and t = 50, a positive move wraps once the child's
        // centre is beyond 550.
        const bool passed = positiveDrag ? p.x + w / 2.0f + t < x.x - cw / 2.0f
                                         : x.x + cw / 2.0f < p.x - w / 2.0f - t;
        if (!passed)
            return false;
        // Measured from the other end's anchored position: with cw = 200 and a spacing of 10, the
        // child lands 290 units before the first or after the last.
        to.x += positiveDrag ? -1.5f * cw + c.ItemSpacing() : 1.5f * cw - c.ItemSpacing();
    } else {
        const float h = c.Height(), ch = c.ChildHeight();
        // The vertical test uses 0.3 of each height where the horizontal one uses half, so a child
        // can wrap before it has wholly left the view.
        const bool passed = positiveDrag ? p.y + h * 0.3f + t < x.y - ch * 0.3f
                                         : x.y + ch * 0.3f < p.y - h * 0.3f - t;
        if (!passed)
            return false;
        to.y += positiveDrag ? -0.5f * ch + c.ItemSpacing() : 0.5f * ch - c.ItemSpacing();
    }
    moving->SetAnchoredPosition(to);
    // It becomes the other end's child.
    engine::Ref<engine::RectTransform> moved = positiveDrag ? list.back() : list.front();
    if (positiveDrag) {
        list.pop_back();
        list.insert(list.begin(), moved);
    } else {
        list.erase(list.begin());
        list.push_back(moved);
    }
    return true;
}

// Relies on FollowFocus having checked scrollRect, its content and scrollContent; none is tested
// here.
void InfiniteScroll::Shift(engine::Vec2 shift) {
    if (shift.x == 0.0f && shift.y == 0.0f)
        return;
    // Leftover scroll speed would otherwise carry the content away from the focused item.
    scrollRect->StopMovement();
    engine::RectTransform& content = *scrollRect->content;
    content.SetAnchoredPosition(content.anchoredPosition() + shift);
    positiveDrag = scrollContent->Horizontal() ? shift.x > 0.0f : shift.y > 0.0f;
    OnViewScroll();
}

void InfiniteScroll::FollowFocus() {
    if (focusGroup < 0 || !scrollContent || !scrollRect || !scrollRect->content)
        return;
    engine::Engine& e = engine::Engine::Current();
    auto* ui = e.GetService<engine::UiSystem>();
    engine::Selectable* focused = ui ? ui->Focused(e, focusGroup) : nullptr;
    // Only direct children of the content are followed, so focus on a button elsewhere leaves the
    // list alone.
    if (!focused || focused->gameObject().parent() != &scrollContent->gameObject())
        return;
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    auto* item = focused->gameObject().GetComponent<engine::RectTransform>();
    if (!own || !item)
        return;
    // Eased towards the middle, so the buttons on both sides of the focus stay in view.
    engine::Vec2 gap = Centre(*own) - Centre(*item);
    if (scrollContent->Horizontal())
        gap.y = 0.0f;
    else
        gap.x = 0.0f;
    // Closer than half a unit counts as centred, which ends the easing instead of chasing ever
    // smaller gaps.
    if (std::fabs(gap.x) + std::fabs(gap.y) < 0.5f)
        return;
    // The first focus (the screen opening) is put in the middle at once.
    const float share =
        followed_
            ? std::min(1.0f, kFollowRate * static_cast<float>(engine::Time::unscaledDeltaTime()))
            : 1.0f;
    followed_ = true;
    // At 60 frames per second the share is 12 / 60 = 0.2, so a gap of 100 shrinks to 80, then 64.
    // The cap at 1 stops a frame longer than 1/12 s from overshooting.
    Shift({gap.x * share, gap.y * share});
}

}  // namespace game
