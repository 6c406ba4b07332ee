/*
 * Converts between window points and canvas units through the letter-box, and places a top-level
 * canvas at the centre of the reference area. The conversions depend only on their arguments.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Viewport.h"

namespace engine {

// Checks ancestors only, at any depth, so a canvas below plain objects still counts as a root.
bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>())
            return false;
    return true;
}

void Canvas::Awake() {
    // A canvas with a parent keeps its own placement; z is kept in both cases.
    if (!gameObject().parent()) {
        transform().localPosition = Vec3{kReferenceSize * 0.5f, transform().localPosition.z};
        transform().localRotation = 0.0f;
    }
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen, Vec2 windowSize) {
    const Rect box = Viewport::Letterbox(windowSize);
    // An empty box, as from a window without area, would divide by zero.
    if (box.width <= 0.0f || box.height <= 0.0f)
        return {};
    // Window y runs down and canvas y up, hence the 1 minus. With a 1920x1080 box at (0, 60), the
    // point (960, 60) gives (960, 1080).
    return {(screen.x - box.x) / box.width * kReferenceSize.x,
            (1.0f - (screen.y - box.y) / box.height) * kReferenceSize.y};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas, Vec2 windowSize) {
    const Rect box = Viewport::Letterbox(windowSize);
    return {box.x + canvas.x / kReferenceSize.x * box.width,
            box.y + (1.0f - canvas.y / kReferenceSize.y) * box.height};
}

float Canvas::PixelsPerUnit(Vec2 outputSize) {
    return Viewport::Letterbox(outputSize).width / kReferenceSize.x;
}

}  // namespace engine
