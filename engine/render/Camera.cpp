/*
 * Picks the main camera and converts points between world and window. A world point becomes a
 * fraction of the view rectangle, then a place in the letterboxed part of the window;
 * ScreenToWorld takes the same steps backwards.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Viewport.h"

namespace engine {

Camera* Camera::main() {
    // The first match wins. A camera about to be destroyed is passed over, so another one with the
    // tag can take its place.
    for (Camera* camera : All()) {
        const GameObject& object = camera->gameObject();
        if (camera->enabled() && object.activeInHierarchy() && !object.isDestroyPending() &&
            object.CompareTag("MainCamera"))
            return camera;
    }
    return nullptr;
}

// orthographicSize is half the view's height: 5 gives a view 10 units high.
Vec2 Camera::viewSize() const {
    return {2.0f * orthographicSize * Viewport::kAspect, 2.0f * orthographicSize};
}

Rect Camera::viewRect() const {
    return Rect::FromCenter(transform().position().xy(), viewSize());
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
    const Rect view = viewRect();
    return {(world.x - view.x) / view.width, (world.y - view.y) / view.height};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return WorldToScreen(world, Viewport::windowSize());
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2 windowSize) const {
    const Rect box = Viewport::Letterbox(windowSize);
    const Vec2 v = WorldToViewport(world);
    // The vertical axis is flipped: v.y of 1 lands on box.y, and 0 on box.y + box.height.
    return {box.x + v.x * box.width, box.y + (1.0f - v.y) * box.height};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    return ScreenToWorld(screen, Viewport::windowSize());
}

Vec3 Camera::ScreenToWorld(Vec2 screen, Vec2 windowSize) const {
    const Rect box = Viewport::Letterbox(windowSize);
    // An empty box would mean dividing by zero below.
    if (box.width <= 0.0f || box.height <= 0.0f)
        return {};
    const Rect view = viewRect();
    const float u = (screen.x - box.x) / box.width;
    const float v = 1.0f - (screen.y - box.y) / box.height;
    return {view.x + u * view.width, view.y + v * view.height, 0.0f};
}

}  // namespace engine
