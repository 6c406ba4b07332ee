#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec.h"
#include "engine/render/Rect.h"

namespace engine {

// The layout rectangle of a UI element, relative to its parent's rectangle (the canvas's
// 1920x1080 area at the top):
//   anchorMin, anchorMax  corners of the anchor box, as fractions of the parent's rectangle;
//   pivot                 the point of this rectangle (fractions of its size) that is placed;
//   anchoredPosition      where the pivot sits, relative to the anchor box's point at `pivot`;
//   sizeDelta             size minus the anchor box's size (equal anchors: the size itself).
// The element's transform follows: its local position is the pivot relative to the parent's
// pivot, and moving the transform (SetPosition, localPosition) moves anchoredPosition with it.
// The transform's scale scales the rectangle about the pivot (zero scale: neither drawn nor
// hit); UI rotation is not supported.
class RectTransform final : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Own size before scale: the anchor box's size plus sizeDelta.
    Vec2 size() const;
    // Sets sizeDelta so that the size becomes `size` with the current anchors.
    void SetSize(Vec2 size);
    // Anchors at the parent's corners, no margins, centred pivot: fills the parent.
    void Stretch();
    // Places a fixed-size box: both anchors at `anchor` (fractions), pivot there too.
    void Place(Vec2 anchor, Vec2 anchoredPosition, Vec2 size);

    // Unity's `rect`: own size with the pivot at the origin, in own units.
    Rect rect() const;
    // The rectangle in canvas units (after every parent's and its own scale).
    Rect canvasRect() const;
    // Size of the parent's rectangle (the canvas's reference size at the top).
    Vec2 parentSize() const;

    // Brings the transform's local position in line with the layout (parents first). The UI
    // system does this for every element before routing pointers and before drawing.
    void ApplyLayout() const;

  private:
    // True for the root canvas.
    bool Sync() const;
    // ApplyLayout's write, for a caller that has just synced.
    void WriteLayout() const;
    Vec2 AnchorReference() const;
    void ApplyChain() const;

    mutable Vec2 anchored_;
    mutable Vec2 writtenLocal_;
    mutable bool written_ = false;
};

}  // namespace engine
