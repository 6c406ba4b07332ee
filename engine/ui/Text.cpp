/*
 * Turns a text's settings into a painter style and draws it, with an entry animation on top. The
 * animation is computed from one stored time: entryProgress maps it to 0..1, and scale, alpha and
 * offset are each derived from that when drawing. DrawUi passes these to StyleFor, while PrepareUi
 * passes neutral values.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float EaseOutCubic(float p) {
    const float q = 1.0f - p;
    return 1.0f - q * q * q;
}

// Overshoots a little before settling: the "pop".
float EaseOutBack(float p) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    const float q = p - 1.0f;
    return 1.0f + c3 * q * q * q + c1 * q * q;
}

}  // namespace

Text::Text() {
    raycastTarget = false;
}

Text::Text(std::string value) : text(std::move(value)) {
    raycastTarget = false;
}

void Text::RestartEntry() {
    entryTime_ = 0.0f;
    ++entryStarts_;
}

float Text::entryProgress() const {
    // A duration of zero or less counts as finished, which also avoids the division.
    if (entry == TextEntry::kNone || entryDuration <= 0.0f)
        return 1.0f;
    return std::clamp(entryTime_ / entryDuration, 0.0f, 1.0f);
}

float Text::entryScale() const {
    if (entry != TextEntry::kPop)
        return 1.0f;
    // Runs from 1.6 down to 1. As the easing peaks near 1.1, the text shrinks to about 0.94 on the
    // way before it settles.
    return 1.6f - 0.6f * EaseOutBack(entryProgress());
}

float Text::entryAlpha() const {
    const float p = entryProgress();
    switch (entry) {
        case TextEntry::kNone:
            return 1.0f;
        case TextEntry::kPop:
            // Fully opaque at 40% of the way, well before the scale settles.
            return std::min(1.0f, p * 2.5f);
        case TextEntry::kFadeIn:
        case TextEntry::kSlideUp:
            return p;
    }
    return 1.0f;
}

Vec2 Text::entryOffset() const {
    if (entry != TextEntry::kSlideUp)
        return {};
    // Starts 40 canvas units low and rises quickly at first: halfway through, only 5 units remain.
    return {0.0f, -40.0f * (1.0f - EaseOutCubic(entryProgress()))};
}

bool Text::StyleFor(const UiDrawContext& context, float alpha, float scale, Vec2 offset,
                    TextStyle& style, Rect& box) const {
    const RectTransform* rt = rectTransform();
    if (!rt)
        return false;
    Rect r = rt->canvasRect();
    r.x += offset.x;
    r.y += offset.y;
    const Vec2 lossy = transform().lossyScale();
    style.font = font;
    style.pixelSize = fontSize * std::fabs(lossy.y) * context.pixelsPerUnit;
    // Text under one pixel high is not drawn. The entry scale is passed separately in style.scale,
    // so it does not count here.
    if (style.pixelSize < 1.0f)
        return false;
    static constexpr HorizontalAlign kH[] = {HorizontalAlign::kLeft, HorizontalAlign::kCenter,
                                             HorizontalAlign::kRight};
    static constexpr VerticalAlign kV[] = {VerticalAlign::kTop, VerticalAlign::kMiddle,
                                           VerticalAlign::kBottom};
    // Relies on TextAnchor listing three columns per row, top row first: kMiddleRight is 5, so 5 %
    // 3 = 2 picks right and 5 / 3 = 1 picks middle. Reordering the enum would break this.
    const int a = static_cast<int>(alignment);
    style.horizontal = kH[a % 3];
    style.vertical = kV[a / 3];
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.bold = bold;
    style.scale = scale;
    const float toPixels = std::fabs(lossy.y) * context.pixelsPerUnit;
    style.minPixelSize = minFontSize * toPixels;
    if (outlineColor.a > 0.0f)
        style.outlineWidth = outlineWidth * toPixels;
    style.backingPadding = backingPadding * toPixels;
    alpha *= context.multiply.a;
    const Color c = drawColor();
    box = context.ToPixels(r);
    if (shadowColor.a > 0.0f) {
        Rect s = r;
        s.x += shadowOffset.x;
        s.y += shadowOffset.y;
        // The offset is taken as the difference of two converted boxes, so it goes through the
        // same scaling and axis directions as the text itself.
        const Rect shadowBox = context.ToPixels(s);
        style.shadowColor = {shadowColor.r, shadowColor.g, shadowColor.b,
                             shadowColor.a * c.a * alpha};
        style.shadowOffset = {shadowBox.x - box.x, shadowBox.y - box.y};
    }
    // The context's colour multiplies the text and its outline, whereas shadow and backing take
    // just its alpha. The text's own alpha is in all four, so they fade together.
    style.color = {c.r * context.multiply.r, c.g * context.multiply.g, c.b * context.multiply.b,
                   c.a * alpha};
    style.outlineColor = {outlineColor.r * context.multiply.r, outlineColor.g * context.multiply.g,
                          outlineColor.b * context.multiply.b, outlineColor.a * c.a * alpha};
    style.backingColor = {backingColor.r, backingColor.g, backingColor.b,
                          backingColor.a * c.a * alpha};
    return true;
}

void Text::DrawUi(const UiDrawContext& context) const {
    if (text.empty())
        return;
    TextStyle style;
    Rect box;
    if (StyleFor(context, entryAlpha(), entryScale(), entryOffset(), style, box))
        context.painter.DrawText(text, style, box);
}

void Text::PrepareUi(const UiDrawContext& context) const {
    if (prepared.empty())
        return;
    TextStyle style;
    Rect box;
    // Settled: the glyphs do not change with the entry's fade, scale or offset.
    if (!StyleFor(context, 1.0f, 1.0f, {}, style, box))
        return;
    for (const std::string& value : prepared)
        context.painter.PrepareText(value, style, box);
}

}  // namespace engine
