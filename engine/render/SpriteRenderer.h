#pragma once

#include "engine/core/Component.h"
#include "engine/core/NameKey.h"
#include "engine/core/Vec.h"
#include "engine/render/Registered.h"

namespace engine {

// World-space box: centre and full size, as read by game code ("the width of its sprite's
// bounds").
struct Bounds {
    Vec2 center;
    Vec2 size;

    Vec2 extents() const { return size * 0.5f; }
    Vec2 min() const { return center - extents(); }
    Vec2 max() const { return center + extents(); }
};

// Draws a picture centred on its object, turned with the object's world rotation and scaled by
// its world scale. Sprites, trails and particles are drawn together in this order: lower
// `sortingOrder` first; then larger z first (farther from the camera, which looks from negative
// z); then creation order.
class SpriteRenderer final : public Component, public Registered<SpriteRenderer> {
  public:
    static constexpr float kPixelsPerUnit = 100.0f;

    SpriteRenderer() = default;
    explicit SpriteRenderer(NameKey picture) : sprite(picture) {}

    NameKey sprite;  // picture path, e.g. "Zorlins/ZEPH"; empty draws nothing
    // World size before the object's scale; zero means the picture's natural size at
    // kPixelsPerUnit SVG pixels per unit.
    Vec2 size;
    // Where the picture's centre sits from the object's position, in world units before the
    // object's scale, in the picture's own frame: it turns with the object and mirrors with the
    // picture. Lets art whose subject is off-centre (a body below a hat) sit on its collider.
    Vec2 offset;
    bool flipX = false;
    bool flipY = false;
    Color color = Color::White();  // material colour, multiplied into the picture (alpha too)
    int sortingOrder = 0;

    // Size in world units before the object's scale (from `size` or the picture).
    Vec2 localSize() const;
    // World position of the picture's centre (the object's position moved by `offset`).
    Vec2 pictureCenter() const;
    // World-space box of the drawn picture (rotation widens it, as an axis-aligned box must).
    Bounds bounds() const;
};

}  // namespace engine
