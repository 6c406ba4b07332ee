#pragma once

#include "engine/core/NameKey.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture (or a plain coloured rectangle, when `sprite` is empty) filling its rectangle:
// panels, portraits, the danger tint. A filled image shows only `fillAmount` of itself.
class Image final : public Graphic {
  public:
    enum class Type { kSimple, kFilled, kSliced };
    enum class FillMethod { kHorizontal, kVertical, kRadial360 };

    Image() = default;
    explicit Image(NameKey picture) : sprite(picture) {}

    NameKey sprite;  // picture path; empty = solid `color`
    Type type = Type::kSimple;
    FillMethod fillMethod = FillMethod::kHorizontal;
    float fillAmount = 1.0f;  // 0..1, filled images only
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from
    // the top. Radial: 0 starts at the bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Sliced images (panels): borders in picture pixels, which are canvas units. Corners keep
    // their size, edges stretch one way, the middle both ways.
    struct SliceBorder {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    SliceBorder sliceBorder;
    // Keeps the picture's proportions inside the rectangle (centred) instead of stretching it.
    bool preserveAspect = false;

    void DrawUi(const UiDrawContext& context) const override;
    // The canvas rectangle the picture actually covers (smaller with preserveAspect).
    Rect pictureRect() const;

  private:
    void DrawSliced(const UiDrawContext& context, const Rect& pixels, Color tint) const;
};

}  // namespace engine
