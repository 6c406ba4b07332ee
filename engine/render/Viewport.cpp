/*
 * Fits the centred 16:9 box into an output and holds the window's size, one value shared by the
 * whole process.
 */
#include "engine/render/Viewport.h"

#include <cmath>

namespace engine {
namespace {

Vec2& WindowSize() {
    static Vec2 size{1920.0f, 1080.0f};
    return size;
}

}  // namespace

Rect Viewport::Letterbox(Vec2 output) {
    if (output.x <= 0.0f || output.y <= 0.0f)
        return {};
    float w = output.x;
    float h = std::round(w / kAspect);
    // Too wide an output: 2000 x 900 asks for height 1125, so it becomes 1600 x 900.
    if (h > output.y) {
        h = output.y;
        w = std::round(h * kAspect);
    }
    const float x = std::floor((output.x - w) * 0.5f);
    const float y = std::floor((output.y - h) * 0.5f);
    return {x, y, w, h};
}

Vec2 Viewport::windowSize() {
    return WindowSize();
}

void Viewport::SetWindowSize(Vec2 size) {
    WindowSize() = size;
}

}  // namespace engine
