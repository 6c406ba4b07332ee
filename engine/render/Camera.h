#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec.h"
#include "engine/render/Rect.h"
#include "engine/render/Registered.h"

namespace engine {

// An orthographic 2D camera: it looks at its object's world x, y and shows `orthographicSize`
// world units above and below that centre, at 16:9, letter-boxed into the window (Viewport).
// The camera's rotation and scale are not used.
class Camera final : public Component, public Registered<Camera> {
  public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.08f, 0.09f, 0.14f, 1.0f};
    // Shifts what is drawn (world units), not the camera: a screen shake that moves nothing in
    // the world, so objects that follow the camera and the pointer mapping stay put.
    Vec2 drawOffset;
    // A grade of the whole world view (not the UI): every sprite, glow, trail and particle it
    // draws is multiplied by `worldTint`, then `worldWash` is laid over the view (alpha 0: none).
    // A grey wash over a dimmed tint reads as a drained, frozen picture.
    Color worldTint = Color::White();
    Color worldWash = Color::Clear();

    // The first enabled camera, in creation order, on an active object tagged "MainCamera";
    // nullptr when there is none.
    static Camera* main();

    // Visible world area: (2 × size × 16/9) by (2 × size) units.
    Vec2 viewSize() const;
    Rect viewRect() const;  // world units, bottom-left origin

    // World point -> window coordinates (top-left origin) and back, through the letter-box of
    // `windowSize` (default: Viewport::windowSize()). ScreenToWorld returns z 0.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec2 WorldToScreen(Vec3 world, Vec2 windowSize) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec3 ScreenToWorld(Vec2 screen, Vec2 windowSize) const;
    // World point -> 0..1 across the view (0, 0 bottom-left; 1, 1 top-right).
    Vec2 WorldToViewport(Vec3 world) const;
};

}  // namespace engine
