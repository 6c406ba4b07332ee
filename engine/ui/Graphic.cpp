/*
 * Maps canvas rectangles to output pixels and gives UI elements their default tint and hit test,
 * which misses when the object has no RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect UiDrawContext::ToPixels(const Rect& r) const {
    // Canvas y runs up and pixel y down: a height of 100 at y 0 gives top 980.
    const float top = Canvas::kReferenceSize.y - (r.y + r.height);
    return {letterbox.x + r.x * pixelsPerUnit, letterbox.y + top * pixelsPerUnit,
            r.width * pixelsPerUnit, r.height * pixelsPerUnit};
}

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

Color Graphic::drawColor() const {
    return color * stateTint;
}

bool Graphic::Hit(Vec2 canvasPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->canvasRect().Contains(canvasPoint);
}

}  // namespace engine
