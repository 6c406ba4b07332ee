#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    kUpperLeft,
    kUpperCenter,
    kUpperRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kLowerLeft,
    kLowerCenter,
    kLowerRight
};

// How a text appears each time it is shown.
enum class TextEntry {
    kNone,
    kPop,      // grows in from large and transparent, settling at its size
    kFadeIn,   // fades in
    kSlideUp,  // rises into place while fading in
};

// A UI text. Lines break at "\r\n", "\n" or "\r" and, with `wrap`, at the rectangle's width.
// Every time the text's object becomes active again (shown after being hidden, directly or by a
// parent) its entry animation starts over; changing the string alone does not restart it. The
// animation runs on real time, so it plays the same in slow motion or a pause. Texts do not
// catch pointers unless `raycastTarget` is set.
class Text final : public Graphic {
  public:
    Text();
    explicit Text(std::string value);

    std::string text;
    float fontSize = 40.0f;  // canvas units
    TextAnchor alignment = TextAnchor::kUpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool bold = false;
    std::string font;  // "" = the game's default font; else a file below fonts/
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};  // drawn behind, offset; alpha 0 = no shadow
    Vec2 shadowOffset{3.0f, -3.0f};
    // A ring of this colour `outlineWidth` canvas units round every glyph (alpha 0 = none): the
    // outlined display type of titles, buttons and the match. The shadow, if any, falls behind
    // the ring.
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 4.0f;
    float minFontSize = 0.0f;  // above 0: shrink to fit the rectangle first, then wrap
    Color backingColor{0.0f, 0.0f, 0.0f, 0.0f};  // soft panel behind the lines; alpha 0 = none
    float backingPadding = 24.0f;                // canvas units beyond the lines

    TextEntry entry = TextEntry::kPop;
    float entryDuration = 0.3f;  // seconds

    // Entry animation: seconds since it started, progress 0..1, and how many times it started.
    float entryTime() const { return entryTime_; }
    float entryProgress() const;
    uint64_t entryStarts() const { return entryStarts_; }
    // Scale and alpha multipliers the animation applies now.
    float entryScale() const;
    float entryAlpha() const;
    Vec2 entryOffset() const;  // canvas units
    void RestartEntry();
    void AdvanceEntry(float realSeconds) { entryTime_ += realSeconds; }

    void DrawUi(const UiDrawContext& context) const override;

    // Strings this text is going to show later (a match's messages): the UI keeps them ready in
    // the text's style every frame, shown or hidden, so that none costs its first frame the
    // rendering of its glyphs. Pixels are the same either way.
    std::vector<std::string> prepared;
    // Hands `prepared` to the painter in the style the text has now, as shown in full.
    void PrepareUi(const UiDrawContext& context) const;

  protected:
    void OnEnable() override { RestartEntry(); }

  private:
    // The painter's style and box for drawing `value` now with the entry at `alpha` and
    // `scale`, offset by `offset`; false when nothing would be drawn.
    bool StyleFor(const UiDrawContext& context, float alpha, float scale, Vec2 offset,
                  TextStyle& style, Rect& box) const;

    float entryTime_ = 0.0f;
    uint64_t entryStarts_ = 0;
};

}  // namespace engine
