#pragma once

#include "engine/core/Vec.h"

namespace engine {

// An axis-aligned rectangle: x, y is its corner with the smallest coordinates. In window and
// picture pixels that is the top-left corner (y grows down); in world and canvas units it is the
// bottom-left one (y grows up).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges on the min side are inside, those on the max side are not.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    static constexpr Rect FromCenter(Vec2 center, Vec2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
