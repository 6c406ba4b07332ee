#pragma once

#include "engine/core/Vec.h"
#include "engine/render/Rect.h"

namespace engine {

// The 16:9 picture area inside the window. The game always sees a 16:9 view; a window of any
// other shape gets black bars (letter-box or pillar-box), and pointers map through the same box.
//
// Two pixel spaces exist on high-DPI displays: window coordinates (what pointer events carry)
// and drawable pixels (what the renderer fills). The box is the same fraction of either.
class Viewport {
  public:
    static constexpr float kAspect = 16.0f / 9.0f;

    // The largest centred 16:9 rectangle inside `outputSize` (top-left origin, pixels). Edges are
    // whole pixels so that bars and picture never overlap.
    static Rect Letterbox(Vec2 outputSize);

    // Size of the window in pointer coordinates; the window layer keeps it current. Headless runs
    // and tests keep the default 1920x1080 unless they set another.
    static Vec2 windowSize();
    static void SetWindowSize(Vec2 size);
    static Rect windowLetterbox() { return Letterbox(windowSize()); }
};

}  // namespace engine
