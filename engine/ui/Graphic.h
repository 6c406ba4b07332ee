#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec.h"
#include "engine/render/Rect.h"

namespace engine {

class Painter;
class RectTransform;

// Where a canvas is being drawn: canvas units -> output pixels.
struct UiDrawContext {
    Painter& painter;
    Rect letterbox;       // the canvas area in output pixels
    float pixelsPerUnit;  // output pixels per canvas unit
    Color multiply = Color::White();

    Rect ToPixels(const Rect& canvasRect) const;
};

// A drawable UI element (image, text) on an object with a RectTransform. `color` is its own
// colour; a Selectable on the same object multiplies its state tint into it when drawing.
class Graphic : public Component {
  public:
    Color color = Color::White();
    // Whether it can receive pointers (be the topmost element under a pointer).
    bool raycastTarget = true;
    // Set by a Selectable each frame (normal, pressed, disabled tints).
    Color stateTint = Color::White();

    RectTransform* rectTransform() const;
    Color drawColor() const;
    virtual void DrawUi(const UiDrawContext& context) const = 0;
    // Does a canvas point count as a hit? The rectangle by default.
    virtual bool Hit(Vec2 canvasPoint) const;
};

}  // namespace engine
