/*
 * Works out a sprite's size, centre and world box from its picture, offset, flips and transform.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/PictureLibrary.h"

namespace engine {

Vec2 SpriteRenderer::localSize() const {
    // Both sides must be positive; a size with just one set falls back to the picture's own.
    if (size.x > 0.0f && size.y > 0.0f)
        return size;
    if (auto natural = PictureLibrary::NaturalSize(sprite))
        return *natural / kPixelsPerUnit;
    return {};
}

Vec2 SpriteRenderer::pictureCenter() const {
    const Transform& t = transform();
    const Vec2 origin = t.position().xy();
    if (offset.x == 0.0f && offset.y == 0.0f)
        return origin;
    const Vec2 scale = t.lossyScale();
    // Mirrored and scaled first, then turned, so the offset stays fixed to the picture.
    const Vec2 local{(flipX ? -offset.x : offset.x) * scale.x,
                     (flipY ? -offset.y : offset.y) * scale.y};
    const float r = t.rotation() * kDegToRad;
    const float c = std::cos(r), n = std::sin(r);
    return {origin.x + local.x * c - local.y * n, origin.y + local.x * n + local.y * c};
}

Bounds SpriteRenderer::bounds() const {
    const Transform& t = transform();
    const Vec2 scale = t.lossyScale();
    const Vec2 local = localSize();
    const Vec2 s{std::fabs(local.x * scale.x), std::fabs(local.y * scale.y)};
    const float r = t.rotation() * kDegToRad;
    const float c = std::fabs(std::cos(r)), n = std::fabs(std::sin(r));
    // Each side gathers the share of both picture sides: a 2 x 1 picture turned by 90 degrees
    // gives 1 x 2.
    return {pictureCenter(), {s.x * c + s.y * n, s.x * n + s.y * c}};
}

}  // namespace engine
