#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

struct ParentFrame {
    Vec2 size;
    Vec2 pivot;
};

bool IsRootCanvas(const GameObject& o) {
    const Canvas* c = o.GetComponent<Canvas>();
    return c && c->isRootCanvas();
}

// The rectangle children of `o` lay out in: its own, the canvas area, or (for a plain object)
// the one it sits in itself, centred on it.
ParentFrame FrameOf(const GameObject* o) {
    if (!o)
        return {Canvas::kReferenceSize, {0.0f, 0.0f}};
    if (const auto* rt = o->GetComponent<RectTransform>())
        return {rt->size(), rt->pivot};
    if (IsRootCanvas(*o))
        return {Canvas::kReferenceSize, {0.5f, 0.5f}};
    return {FrameOf(o->parent()).size, {0.5f, 0.5f}};
}

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

Vec2 RectTransform::parentSize() const {
    return FrameOf(gameObject().parent()).size;
}

Vec2 RectTransform::size() const {
    if (IsRootCanvas(gameObject()))
        return Canvas::kReferenceSize;
    return Mul(parentSize(), anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetSize(Vec2 s) {
    // Point anchors take no share of the parent, so its size (a walk up the parents) is not
    // needed: the HUD resizes its bars this way every frame.
    if (anchorMin == anchorMax) {
        sizeDelta = s;
        return;
    }
    sizeDelta = s - Mul(parentSize(), anchorMax - anchorMin);
}

Vec2 RectTransform::AnchorReference() const {
    if (IsRootCanvas(gameObject()))
        return Canvas::kReferenceSize * 0.5f;
    const ParentFrame parent = FrameOf(gameObject().parent());
    const Vec2 parentMin = Mul(parent.pivot, parent.size) * -1.0f;
    return parentMin + Mul(parent.size, anchorMin + Mul(anchorMax - anchorMin, pivot));
}

bool RectTransform::Sync() const {
    Transform& t = transform();
    const Vec2 local = t.localPosition.xy();
    if (IsRootCanvas(gameObject())) {
        // The canvas itself has put its area's centre there (as the layout pass does): that is
        // no offset from the anchors, or every rectangle read before a layout pass would be off
        // by half the canvas.
        anchored_ = {};
        written_ = true;
        writtenLocal_ = AnchorReference();
        t.localPosition = Vec3{writtenLocal_, t.localPosition.z};
        return true;
    }
    if (!written_) {
        // Whatever the builder put into the transform before the first layout counts as an
        // offset from the anchors.
        anchored_ += local;
        written_ = true;
        writtenLocal_ = AnchorReference() + anchored_;
        t.localPosition = Vec3{writtenLocal_, t.localPosition.z};
        return false;
    }
    if (local != writtenLocal_) {
        anchored_ += local - writtenLocal_;
        writtenLocal_ = local;
    }
    return false;
}

void RectTransform::ApplyLayout() const {
    Sync();
    WriteLayout();
}

void RectTransform::WriteLayout() const {
    Transform& t = transform();
    writtenLocal_ = AnchorReference() + anchored_;
    t.localPosition = Vec3{writtenLocal_, t.localPosition.z};
}

void RectTransform::ApplyChain() const {
    std::vector<const RectTransform*> chain;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (const auto* rt = o->GetComponent<RectTransform>())
            chain.push_back(rt);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->ApplyLayout();
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const bool rootCanvas = Sync();
    anchored_ = position;
    // Synced just now: only the root canvas, which never keeps an offset, syncs again.
    if (rootCanvas)
        ApplyLayout();
    else
        WriteLayout();
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    sizeDelta = {};
    SetAnchoredPosition({});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 boxSize) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = anchor;
    sizeDelta = boxSize;
    SetAnchoredPosition(position);
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::canvasRect() const {
    ApplyChain();
    const Transform& t = transform();
    const Vec2 at = t.position().xy();
    const Vec2 scale = t.lossyScale();
    const Rect local = rect();
    const Vec2 a = at + Mul(local.min(), scale);
    const Vec2 b = at + Mul(local.max(), scale);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace engine
