#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec.h"
#include "engine/render/Registered.h"

namespace engine {

// The root of a screen UI. Its children are laid out in canvas units: a 1920x1080 reference
// area (bottom-left origin, y up) scaled uniformly into the window's 16:9 letter-box. The canvas
// object sits at the centre of that area (960, 540), so UI world positions are canvas units.
// Canvases are drawn over the world, lower `sortingOrder` first, then in creation order; within
// a canvas, parents before children and earlier siblings before later ones. A Canvas below
// another canvas is drawn in its place in the parent's order.
class Canvas final : public Component, public Registered<Canvas> {
  public:
    static constexpr Vec2 kReferenceSize{1920.0f, 1080.0f};

    int sortingOrder = 0;

    // A root canvas (no Canvas above it) is drawn and hit-tested on its own.
    bool isRootCanvas() const;

    // Window coordinates (top-left origin) <-> canvas units, through the letter-box of
    // `windowSize`. Points in the bars map outside 0..1920 x 0..1080.
    static Vec2 ScreenToCanvas(Vec2 screen, Vec2 windowSize);
    static Vec2 CanvasToScreen(Vec2 canvas, Vec2 windowSize);
    // Output pixels per canvas unit for an output of this size.
    static float PixelsPerUnit(Vec2 outputSize);

  protected:
    void Awake() override;
};

}  // namespace engine
