/*
 * Runs the UI of an engine: it lays out canvases, routes pointers and focus to widgets, advances
 * animations and draws. PollInput does layout first, since hit tests and focus work on the
 * resulting rectangles, then pointers, then keys and pads. Each pressed pointer has a route in
 * pointers_ that remembers what it pressed and what it may drag until it is released. Hit testing
 * and drawing share Collect, one reading its list backwards and the other forwards, so what looks
 * topmost is also hit first. Calls to widgets go through Send, which copes with handlers that
 * destroy or disable things.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GroupFocus.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// No value in `a` means no clipping so far. Rectangles that do not meet give a size of zero rather
// than a negative one.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a)
        return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width);
    const float y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Drawn {
    Graphic* graphic;
    std::optional<Rect> clip;  // canvas units
};

// Every graphic of a canvas in drawing order, with the mask that clips it.
void Collect(GameObject& o, std::optional<Rect> clip, std::vector<Drawn>& out) {
    if (!o.activeInHierarchy() || o.isDestroyPending())
        return;
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
            out.push_back({g, clip});
    // Applied after the object's own graphics were listed, so a mask clips its descendants but not
    // itself. `clip` is a copy, so siblings are unaffected, and nested masks narrow it step by
    // step.
    if (o.GetComponent<RectMask>())
        if (auto* rt = o.GetComponent<RectTransform>())
            clip = Intersect(clip, rt->canvasRect());
    for (GameObject* child : o.children())
        Collect(*child, clip, out);
}

// Texts with strings to keep ready, hidden ones included (a message waits hidden until shown).
void PrepareTexts(GameObject& o, const UiDrawContext& context) {
    if (o.isDestroyPending())
        return;
    for (auto& c : o.components())
        if (auto* t = dynamic_cast<Text*>(c.get()); t && !t->prepared.empty())
            t->PrepareUi(context);
    for (GameObject* child : o.children())
        PrepareTexts(*child, context);
}

// Visits a parent before its children, which Layout depends on. The child count is read anew at
// each step, because `fn` may run game handlers that change the list.
template <class Fn>
void Walk(GameObject& o, Fn& fn) {
    if (!o.activeInHierarchy() || o.isDestroyPending())
        return;
    fn(o);
    for (size_t i = 0; i < o.children().size(); ++i)
        Walk(*o.children()[i], fn);
}

template <class H>
bool HasHandler(const GameObject& o) {
    for (auto& c : o.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled())
            return true;
    return false;
}

// The first object from `from` up the parents with a live handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (HasHandler<H>(*o))
            return o;
    return nullptr;
}

// Accepts either interface, so an object that handles just the start or just the movement of a
// drag can still own it.
GameObject* FindDragHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (HasHandler<BeginDragHandler>(*o) || HasHandler<DragHandler>(*o))
            return o;
    return nullptr;
}

// A non-interactable widget swallows presses meant for its object.
bool Blocked(const GameObject& o) {
    for (auto& c : o.components())
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled())
            if (!s->interactable)
                return true;
    return false;
}

// Calls `call` on every live component of kind H on `target`; handlers may destroy anything.
template <class H, class Fn>
void Send(GameObject* target, Fn call) {
    if (!target)
        return;
    // Weak references to the handlers are gathered before the first call, so the loop does not
    // walk a component list that a handler is changing. Each is checked again right before its
    // call: one destroyed or disabled by an earlier handler is skipped, and the loop ends once the
    // object itself is gone or inactive.
    Ref<GameObject> keep(target);
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->components())
        if (dynamic_cast<H*>(c.get()))
            handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        if (!keep || !keep->activeInHierarchy())
            return;
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled())
            continue;
        call(*dynamic_cast<H*>(c));
    }
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* o) {
    for (; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

// The root canvas an element is drawn on.
const Canvas* RootCanvasOf(const GameObject& o) {
    // Keeps overwriting the result on the way up, so the outermost canvas wins over nested ones.
    const Canvas* root = nullptr;
    for (const GameObject* p = &o; p; p = p->parent())
        if (const auto* c = p->GetComponent<Canvas>())
            root = c;
    return root;
}

// A rounded band just outside `r` (output pixels, corner radius `radius`), `thickness` wide,
// shading from `inner` at its inside edge to `outer` at its outside edge.
void RoundedBand(Painter& painter, const Rect& r, float radius, float thickness, Color inner,
                 Color outer) {
    constexpr int kCornerSteps = 8;
    // A corner cannot be larger than half the shorter side, or neighbouring arcs would overlap.
    radius = std::min({radius, r.width * 0.5f, r.height * 0.5f});
    const Vec2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                             {r.x + radius, r.y + radius},
                             {r.x + radius, r.y + r.height - radius},
                             {r.x + r.width - radius, r.y + r.height - radius}};
    // Vertices come in pairs, the inner one at an even index and the outer one right after it.
    // Four corners of 9 steps make 36 pairs, or 72 vertices.
    std::vector<PaintVertex> vertices;
    std::vector<int> indices;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= kCornerSteps; ++step) {
            // Output pixels grow downwards: corner 0 is the top right, going anticlockwise.
            const float angle =
                std::numbers::pi_v<float> * (0.5f * static_cast<float>(corner) +
                                             0.5f * static_cast<float>(step) / kCornerSteps);
            const Vec2 dir{std::cos(angle), -std::sin(angle)};
            vertices.push_back({centres[corner] + dir * radius, inner, {}});
            vertices.push_back({centres[corner] + dir * (radius + thickness), outer, {}});
        }
    // Taken before the side centres are appended, so the wrap below counts ring vertices alone:
    // for the last pair, i = 70, j becomes 0 and the band closes.
    const int n = static_cast<int>(vertices.size());
    for (int i = 0; i < n; i += 2) {
        const int j = (i + 2) % n;
        // Pairs 0 to 7 of a corner join the next pair of the same arc with two triangles. Pair 8
        // is the arc's end, and the step from it to the next corner is a straight side.
        if ((i / 2) % (kCornerSteps + 1) != kCornerSteps) {
            indices.insert(indices.end(), {i, i + 1, j, j, i + 1, j + 1});
            continue;
        }
        // A straight side: a fan about its middle, because SDL's software renderer draws a
        // pair of triangles that makes an upright rectangle as a rectangle, rounded otherwise,
        // which leaves notches where the side meets the corners.
        const int mid = static_cast<int>(vertices.size());
        // The inner vertex at one end and the outer one at the other are diagonal corners of the
        // side, so their mean is its middle. Its colour is likewise halfway between inner and
        // outer.
        const Vec2 centre = (vertices[static_cast<size_t>(i)].position +
                             vertices[static_cast<size_t>(j + 1)].position) *
                            0.5f;
        const Color shade = vertices[static_cast<size_t>(i)].color;
        const Color edge = vertices[static_cast<size_t>(i + 1)].color;
        vertices.push_back({centre,
                            Color{(shade.r + edge.r) * 0.5f, (shade.g + edge.g) * 0.5f,
                                  (shade.b + edge.b) * 0.5f, (shade.a + edge.a) * 0.5f},
                            {}});
        indices.insert(indices.end(), {i, i + 1, mid, i + 1, j + 1, mid, j + 1, j, mid, j, i, mid});
    }
    painter.DrawTriangles(vertices, indices);
}

}  // namespace

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder(Engine& engine) {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::All())
        if (&c->engine() == &engine && c->isActiveAndEnabled() &&
            !c->gameObject().isDestroyPending() && c->isRootCanvas())
            out.push_back(c);
    // Lower sorting orders are drawn first, and among equals the older canvas, so later entries
    // lie on top.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->creationSerial() < b->creationSerial();
    });
    return out;
}

void UiSystem::Layout(Engine& engine) {
    auto apply = [](GameObject& o) {
        if (auto* rt = o.GetComponent<RectTransform>())
            rt->ApplyLayout();
        // Sets the anchors of the fill and handle before the walk reaches those children, so they
        // are laid out with the current value in the same pass.
        if (auto* slider = o.GetComponent<Slider>())
            slider->UpdateVisuals();
    };
    for (Canvas* c : CanvasesInDrawOrder(engine)) {
        GameObject& root = c->gameObject();
        // A root canvas placed under another object keeps the position it has there.
        if (!root.parent()) {
            // The canvas area's centre: children's world positions are canvas units.
            root.transform().localPosition =
                Vec3{Canvas::kReferenceSize * 0.5f, root.transform().localPosition.z};
        }
        Walk(root, apply);
    }
}

// Goes from the last drawn graphic to the first and stops at the first hit. Graphics that are no
// raycast target let the point through to what lies below, and a graphic is not hit where its mask
// hides it. Returns null when nothing is there.
GameObject* UiSystem::Raycast(Engine& engine, Vec2 point) {
    auto canvases = CanvasesInDrawOrder(engine);
    std::vector<Drawn> drawn;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        drawn.clear();
        Collect((*it)->gameObject(), std::nullopt, drawn);
        for (auto d = drawn.rbegin(); d != drawn.rend(); ++d) {
            if (!d->graphic->raycastTarget)
                continue;
            if (d->clip && !d->clip->Contains(point))
                continue;
            if (d->graphic->Hit(point))
                return &d->graphic->gameObject();
        }
    }
    return nullptr;
}

// The order matters: hit tests need this frame's rectangles, and a press moves the focus before
// keys and pads act on it.
void UiSystem::PollInput(Engine& engine) {
    Layout(engine);
    RoutePointers(engine);
    Navigate(engine);
}

std::vector<FocusCursor*> UiSystem::Cursors(Engine& engine) {
    // The default cursor comes first, so Focused prefers it if another cursor serves the same
    // group.
    std::vector<FocusCursor*> out{&defaultCursor_};
    for (GroupFocus* g : GroupFocus::All())
        if (&g->engine() == &engine && g->isActiveAndEnabled() &&
            !g->gameObject().isDestroyPending())
            out.push_back(&g->cursor);
    return out;
}

Selectable* UiSystem::Focused(Engine& engine, int group) {
    for (FocusCursor* c : Cursors(engine))
        if (c->group == group)
            return c->focused();
    return nullptr;
}

std::vector<Selectable*> UiSystem::FocusableWidgets(Engine& engine, int group) {
    std::vector<Selectable*> out;
    auto visit = [&](GameObject& o) {
        for (auto& c : o.components()) {
            auto* s = dynamic_cast<Selectable*>(c.get());
            if (!s || !s->isActiveAndEnabled() || !s->interactable || !s->navigable ||
                s->focusGroup != group)
                continue;
            // A widget without area has no centre worth testing and cannot take the focus.
            const Rect r = FocusCursor::RectOf(*s);
            if (r.width <= 0.0f || r.height <= 0.0f)
                continue;
            // What a pointer cannot reach (under an overlay, scrolled out of view) is skipped.
            if (IsAncestorOrSelf(&o, Raycast(engine, r.center())))
                out.push_back(s);
        }
    };
    for (Canvas* c : CanvasesInDrawOrder(engine))
        Walk(c->gameObject(), visit);
    // The walk yields hierarchy order, canvas by canvas; this puts the widgets in the order the
    // cursor steps through.
    FocusCursor::SortInLayoutOrder(out);
    return out;
}

std::vector<UiSystem::ShownButton> UiSystem::ShownButtons(Engine& engine) {
    std::vector<ShownButton> out;
    std::vector<Selectable*> focused;
    // Gathers the focus of each active cursor, so several buttons can be marked as focused at
    // once.
    if (auto* ui = engine.GetService<UiSystem>())
        for (FocusCursor* c : ui->Cursors(engine))
            if (c->focused())
                focused.push_back(c->focused());
    auto visit = [&](GameObject& o) {
        if (auto* b = o.GetComponent<Button>(); b && b->isActiveAndEnabled()) {
            const bool isFocused = std::find(focused.begin(), focused.end(), b) != focused.end();
            out.push_back({o.name, FocusCursor::RectOf(*b), b->interactable, isFocused});
        }
    };
    for (Canvas* c : CanvasesInDrawOrder(engine))
        Walk(c->gameObject(), visit);
    return out;
}

void UiSystem::Click(GameObject* object) {
    if (!object)
        return;
    PointerEventData data;
    data.pointerId = -2;  // no pointer: a key or pad press
    // Handlers that look at the position get the widget's centre. Without a RectTransform it stays
    // at the event's default.
    if (const auto* rt = object->GetComponent<RectTransform>())
        data.position = data.pressPosition = rt->canvasRect().center();
    data.pointerPress = object;
    data.hovered = object;
    Send<PointerClickHandler>(object, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
}

// Works in three passes: list each cursor's widgets and claimed inputs, read an intent for each
// cursor, then carry the intents out. Claims must be complete before the default cursor reads, as
// it leaves those keys and pads alone. Reading comes before stepping, so a press handled for one
// cursor cannot change what another reads.
void UiSystem::Navigate(Engine& engine) {
    const float dt = static_cast<float>(engine.clocks().unscaledDeltaTime);
    const std::vector<FocusCursor*> cursors = Cursors(engine);
    struct Plan {
        FocusCursor* cursor;
        std::vector<Selectable*> widgets;
    };
    std::vector<Plan> plans;
    std::vector<Key> claimedKeys;
    std::vector<int> claimedPads;
    for (FocusCursor* c : cursors) {
        Plan plan{c, FocusableWidgets(engine, c->group)};
        // A group with nothing to focus claims nothing, which leaves its keys and pad to the
        // default cursor.
        if (c != &defaultCursor_ && !plan.widgets.empty()) {
            for (int k = 1; k < static_cast<int>(Key::kCount); ++k)
                if (c->bindings.Claims(static_cast<Key>(k)))
                    claimedKeys.push_back(static_cast<Key>(k));
            if (c->bindings.pad >= 0)
                claimedPads.push_back(c->bindings.pad);
        }
        plans.push_back(std::move(plan));
    }
    std::vector<FocusIntent> intents;
    for (const Plan& p : plans) {
        const bool isDefault = p.cursor == &defaultCursor_;
        intents.push_back(p.cursor->Read(
            engine.input(), isDefault ? std::span<const Key>(claimedKeys) : std::span<const Key>(),
            isDefault ? std::span<const int>(claimedPads) : std::span<const int>()));
    }
    // Destroys wait for the frame's end, so the widgets listed stay valid through every press.
    for (size_t i = 0; i < plans.size(); ++i)
        plans[i].cursor->Step(intents[i], plans[i].widgets, dt);
}

// Moves the focus to a widget pressed by pointer, in the cursor of its own group, so that keys or
// a pad carry on from there.
void UiSystem::FollowPress(Engine& engine, GameObject* pressed) {
    if (!pressed)
        return;
    auto* s = pressed->GetComponent<Selectable>();
    if (!s || !s->navigable)
        return;
    for (FocusCursor* c : Cursors(engine))
        if (c->group == s->focusGroup)
            c->Focus(s);
}

// First releases routes whose pointer has vanished, then handles each pointer in the order down,
// drag, up, wheel. A pointer that goes down and up within one frame passes through all these steps
// at once and can still click.
void UiSystem::RoutePointers(Engine& engine) {
    const Vec2 window = Viewport::windowSize();
    // Copy: handlers may change the input state (scripts, tests).
    const std::vector<Pointer> pointers = engine.input().pointers();

    // Routes whose pointer is gone without an up (input reset): release them where they were.
    for (size_t i = 0; i < pointers_.size();) {
        const int64_t id = pointers_[i].id;
        const bool present = std::any_of(pointers.begin(), pointers.end(),
                                         [id](const Pointer& p) { return p.id == id; });
        if (!present) {
            // Copied and erased before Release, so handlers run with the route already gone from
            // the list. `i` stays as it is, because the next route has moved into this slot. The
            // last argument rules out a click.
            PointerRoute route = pointers_[i];
            pointers_.erase(pointers_.begin() + static_cast<long>(i));
            Release(route, route.lastPosition, Canvas::CanvasToScreen(route.lastPosition, window),
                    false);
        } else {
            ++i;
        }
    }

    for (Pointer p : pointers) {
        if (p.id == -1) {
            // Once the mouse has been seen, an entry without button activity at exactly (0, 0) is
            // taken to carry no position, and the last known one is used. Otherwise a wheel step
            // would be sent to whatever lies at that corner.
            const bool wheelOnly = !p.held && !p.down && !p.up && p.position == Vec2{};
            if (wheelOnly && mouseSeen_) {
                p.position = lastMouse_;
            } else {
                lastMouse_ = p.position;
                mouseSeen_ = true;
            }
        }
        const Vec2 at = Canvas::ScreenToCanvas(p.position, window);
        // Looked up again after each Send in this loop, since handlers run in between and a
        // pointer into the vector may no longer hold.
        auto find = [&]() -> PointerRoute* {
            for (auto& r : pointers_)
                if (r.id == p.id)
                    return &r;
            return nullptr;
        };

        if (p.down) {
            // A second down without an up in between ends the old press first, without a click.
            // Otherwise its press count would stay raised and two routes would share an id.
            if (PointerRoute* stale = find()) {
                PointerRoute route = *stale;
                std::erase_if(pointers_, [&](const PointerRoute& r) { return r.id == p.id; });
                Release(route, at, p.position, false);
            }
            GameObject* hit = Raycast(engine, at);
            PointerRoute route;
            route.id = p.id;
            route.pressPosition = at;
            route.lastPosition = at;
            // A handler for down is searched for all the way up before one for click, and that
            // before one for up. A parent that handles down is therefore chosen over a nearer
            // child that handles clicks alone.
            GameObject* press = FindHandler<PointerDownHandler>(hit);
            if (!press)
                press = FindHandler<PointerClickHandler>(hit);
            if (!press)
                press = FindHandler<PointerUpHandler>(hit);
            // A blocked object ends the search instead of passing the press on to a parent.
            if (press && Blocked(*press))
                press = nullptr;
            // Found separately from the press: on a button inside a scroll view the button is
            // pressed while the view stands by to take over a drag.
            GameObject* drag = FindDragHandler(hit);
            if (drag && Blocked(*drag))
                drag = nullptr;
            route.press = press;
            route.drag = drag;
            if (press)
                if (auto* s = press->GetComponent<Selectable>()) {
                    // The route remembers which selectable it counted, so that exactly one
                    // RemovePress follows, either on release or when a drag takes over.
                    s->AddPress();
                    route.pressedSelectable = s;
                }
            // Stored before the down handlers run, so the route is in place if they lead back into
            // the UI system.
            pointers_.push_back(route);
            FollowPress(engine, press);

            PointerEventData data;
            data.pointerId = p.id;
            data.position = at;
            data.pressPosition = at;
            data.screenPosition = p.position;
            data.pointerPress = press;
            data.hovered = hit;
            Send<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
        }

        if (PointerRoute* route = find()) {
            const Vec2 delta = at - route->lastPosition;
            PointerEventData data;
            data.pointerId = p.id;
            data.position = at;
            data.pressPosition = route->pressPosition;
            data.delta = delta;
            data.screenPosition = p.position;
            data.pointerPress = route->press;
            // The distance is measured from the press point, not from the last frame, so slow
            // movement adds up and small jitter does not start a drag.
            if (!route->dragging && route->drag &&
                Vec2::Distance(at, route->pressPosition) >= kDragThreshold) {
                route->dragging = true;
                data.dragging = true;
                GameObject* dragObject = route->drag.get();
                Send<BeginDragHandler>(dragObject,
                                       [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
                route = find();
                // When pressed and dragged object are the same, as with a slider, the press goes
                // on through the drag.
                if (route && route->press && route->press.get() != dragObject) {
                    // The drag takes the pointer over: the pressed object lets go, no click.
                    GameObject* pressed = route->press.get();
                    route->press.reset();
                    if (auto* s = dynamic_cast<Selectable*>(route->pressedSelectable.get()))
                        s->RemovePress();
                    route->pressedSelectable.reset();
                    data.pointerPress = nullptr;
                    Send<PointerUpHandler>(pressed,
                                           [&](PointerUpHandler& h) { h.OnPointerUp(data); });
                    route = find();
                }
            }
            // Also runs in the frame in which the drag began, so that frame's movement is not
            // lost.
            if (route && route->dragging && (delta.x != 0.0f || delta.y != 0.0f)) {
                data.dragging = true;
                Send<DragHandler>(route->drag.get(), [&](DragHandler& h) { h.OnDrag(data); });
                route = find();
            }
            if (route)
                route->lastPosition = at;
            if (route && p.up) {
                // Copied because erasing destroys the entry `route` points to.
                PointerRoute done = *route;
                std::erase_if(pointers_, [&](const PointerRoute& r) { return r.id == p.id; });
                // A click needs the release to be over the object that was pressed: the nearest
                // click handler above the hit must be that same object. After a drag has taken
                // over, the press is empty and nothing matches.
                const GameObject* over = FindHandler<PointerClickHandler>(Raycast(engine, at));
                Release(done, at, p.position, over && over == done.press.get());
            }
        }

        if (p.wheel.x != 0.0f || p.wheel.y != 0.0f) {
            PointerEventData data;
            data.pointerId = p.id;
            data.position = at;
            data.screenPosition = p.position;
            data.scrollDelta = p.wheel;
            // Tested afresh, as the handlers above may have moved or removed what was under the
            // pointer.
            GameObject* hit = Raycast(engine, at);
            data.hovered = hit;
            Send<ScrollHandler>(FindHandler<ScrollHandler>(hit),
                                [&](ScrollHandler& h) { h.OnScroll(data); });
        }
    }
}

// Ends a press in a fixed order: the press count drops, then the drag ends, then up, then click.
// Handlers thus find the widget no longer held by this pointer. The caller must have removed the
// route from pointers_.
void UiSystem::Release(PointerRoute& route, Vec2 position, Vec2 screen, bool overPress) {
    PointerEventData data;
    data.pointerId = route.id;
    data.position = position;
    data.pressPosition = route.pressPosition;
    data.screenPosition = screen;
    data.pointerPress = route.press;
    data.dragging = route.dragging;
    if (auto* s = dynamic_cast<Selectable*>(route.pressedSelectable.get()))
        s->RemovePress();
    if (route.dragging)
        Send<EndDragHandler>(route.drag.get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    GameObject* press = route.press.get();
    Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // Asks the reference again, because the up handlers may have destroyed the pressed object.
    if (overPress && route.press)
        Send<PointerClickHandler>(route.press.get(),
                                  [&](PointerClickHandler& h) { h.OnPointerClick(data); });
}

// Uses unscaled time, so texts and scroll views keep moving while the game is slowed or paused.
// Disabled components are skipped, which leaves their animations where they were.
void UiSystem::LateUpdate(Engine& engine) {
    const float dt = static_cast<float>(engine.clocks().unscaledDeltaTime);
    auto step = [dt](GameObject& o) {
        for (auto& c : o.components()) {
            Component* comp = c.get();
            if (!comp->isActiveAndEnabled())
                continue;
            if (auto* text = dynamic_cast<Text*>(comp))
                text->AdvanceEntry(dt);
            else if (auto* scroll = dynamic_cast<ScrollRect*>(comp))
                scroll->Advance(dt);
            // Runs after the frame's input was handled, so the tint shows presses of the same
            // frame.
            if (auto* selectable = dynamic_cast<Selectable*>(comp))
                selectable->ApplyTint();
        }
    };
    for (Canvas* c : CanvasesInDrawOrder(engine)) {
        Ref<GameObject> root(&c->gameObject());
        Walk(*root, step);
    }
}

void UiSystem::DrawCanvases(Engine& engine, Painter& painter) {
    const Vec2 output = painter.outputSize();
    UiDrawContext context{painter, Viewport::Letterbox(output), Canvas::PixelsPerUnit(output)};
    std::vector<Drawn> drawn;
    for (Canvas* c : CanvasesInDrawOrder(engine)) {
        drawn.clear();
        Collect(c->gameObject(), std::nullopt, drawn);
        std::optional<Rect> current;
        for (const Drawn& d : drawn) {
            // The painter's clip is changed just where it differs from the previous graphic's;
            // neighbours under the same mask share one setting.
            if (d.clip != current) {
                current = d.clip;
                if (current) {
                    const Rect px = context.ToPixels(*current);
                    painter.SetClip(&px);
                } else {
                    painter.SetClip(nullptr);
                }
            }
            d.graphic->DrawUi(context);
        }
        // Lifts the last mask, which would otherwise cut off the focus ring and clip the next
        // canvas, whose loop starts out assuming no clip.
        if (current)
            painter.SetClip(nullptr);
        // Drawn after this canvas and before the next, so the ring lies over its own widgets but
        // under a canvas stacked above.
        if (auto* ui = engine.GetService<UiSystem>())
            ui->DrawFocus(engine, *c, context);
        if (painter.PreparesText())
            PrepareTexts(c->gameObject(), context);
    }
}

void UiSystem::DrawFocus(Engine& engine, const Canvas& canvas, const UiDrawContext& context) {
    const float t = static_cast<float>(engine.clocks().realtime);
    for (FocusCursor* cursor : Cursors(engine)) {
        Selectable* s = cursor->focused();
        // This is called once per canvas, so each ring is drawn just for the one that holds its
        // widget.
        if (!s || !s->isActiveAndEnabled() || RootCanvasOf(s->gameObject()) != &canvas)
            continue;
        const Rect widget = FocusCursor::RectOf(*s);
        const Rect ring = context.ToPixels({widget.x - kFocusRingGap, widget.y - kFocusRingGap,
                                            widget.width + 2.0f * kFocusRingGap,
                                            widget.height + 2.0f * kFocusRingGap});
        // A steady core line with a glow that breathes; a press flashes it brighter.
        const float pulse = 0.5f + 0.5f * std::sin(t * 2.0f * std::numbers::pi_v<float> * 1.2f);
        // Falls from 1 to 0 within a quarter of a second after a press: 0.1 s later it is 0.6.
        const float flash = std::max(0.0f, 1.0f - cursor->sincePress() / 0.25f);
        const float unit = context.pixelsPerUnit;
        const Color core = cursor->color;
        // Half the height gives a low widget round ends; taller ones stop at 48 canvas units.
        const float radius = std::min(ring.height * 0.5f, 48.0f * unit);
        const float line = (6.0f + 2.0f * flash) * unit;
        const float edge = 2.5f * unit;
        // Dark edges either side of the coloured line keep it readable on any backdrop.
        const Color ink{0.1f, 0.07f, 0.16f, core.a};
        auto grown = [](const Rect& r, float by) {
            return Rect{r.x - by, r.y - by, r.width + 2.0f * by, r.height + 2.0f * by};
        };
        // The bands are stacked outwards, each starting where the last one ended and with its
        // radius grown by the same amount, so the corners stay concentric. At one pixel per unit
        // and without a flash they cover 0 to 2.5, 2.5 to 8.5 and 8.5 to 11 pixels.
        RoundedBand(context.painter, ring, radius, edge, ink, ink);
        RoundedBand(context.painter, grown(ring, edge), radius + edge, line, core, core);
        RoundedBand(context.painter, grown(ring, edge + line), radius + edge + line, edge, ink,
                    ink);
        const Rect outside = grown(ring, 2.0f * edge + line);
        // For an opaque colour this lies between 0.45 and 0.8, and a fresh press adds up to 0.4,
        // hence the limit of 1. The outer colour has the same hue with alpha 0, so the glow fades
        // out without changing tone.
        const float glowAlpha = std::min(1.0f, core.a * (0.45f + 0.35f * pulse + 0.4f * flash));
        RoundedBand(context.painter, outside, radius + 2.0f * edge + line,
                    (14.0f + 8.0f * pulse) * unit, Color{core.r, core.g, core.b, glowAlpha},
                    Color{core.r, core.g, core.b, 0.0f});
    }
}

}  // namespace engine
