#pragma once

// Where the match's texts land on the 1920 x 1080 canvas, as the drawing lays them out with the
// real font (one pixel per canvas unit, y down from the top).

#include "engine/render/Painter.h"
#include "engine/render/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::test {

// The style a text is drawn with at the canvas's reference size.
inline engine::TextStyle StyleOf(const engine::Text& text) {
    engine::TextStyle style;
    style.font = text.font;
    style.pixelSize = text.fontSize;
    style.minPixelSize = text.minFontSize;
    style.bold = text.bold;
    style.wrap = text.wrap;
    style.lineSpacing = text.lineSpacing;
    const int a = static_cast<int>(text.alignment);
    style.horizontal = static_cast<engine::HorizontalAlign>(a % 3);
    style.vertical = static_cast<engine::VerticalAlign>(a / 3);
    return style;
}

// The text's rectangle in reference pixels.
inline engine::Rect PixelBox(const engine::Text& text) {
    const engine::Rect r = text.gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    return {r.x, engine::Canvas::kReferenceSize.y - (r.y + r.height), r.width, r.height};
}

}  // namespace game::test
