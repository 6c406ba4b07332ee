#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/NameKey.h"
#include "engine/core/Vec.h"
#include "engine/render/Rect.h"

namespace engine {

enum class BlendMode { kAlpha, kAdditive };

// How a picture is prepared: as drawn, or as a soft blurred silhouette for glows (tinted by the
// draw's colour).
enum class PictureVariant { kNormal, kGlow };

// One picture to draw, in output pixels (top-left origin, y down).
struct PictureDraw {
    NameKey picture;  // resource path, e.g. "Zorlins/ZEPH" (file art/Zorlins/ZEPH.svg)
    Vec2 center;
    Vec2 size;              // drawn size in pixels; the picture is rasterised near this size
    float rotation = 0.0f;  // degrees, positive turns counter-clockwise on screen
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();
    BlendMode blend = BlendMode::kAlpha;
    PictureVariant variant = PictureVariant::kNormal;
    // Part of the picture to show, as fractions of its width and height from its top-left corner
    // (filled images show a part); the destination is `size` regardless.
    Rect source{0.0f, 0.0f, 1.0f, 1.0f};
};

// A vertex of coloured (optionally textured) triangles: trails, radial fills.
struct PaintVertex {
    Vec2 position;  // output pixels
    Color color = Color::White();
    Vec2 uv;  // 0..1 over the picture, when one is given
};

enum class HorizontalAlign { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

struct TextStyle {
    std::string_view font;  // "" = the default font; else a font file below fonts/ (AssetLocator)
    float pixelSize = 32.0f;
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::kLeft;
    VerticalAlign vertical = VerticalAlign::kTop;
    bool wrap = true;  // break lines at the box width; otherwise lines may overflow it
    float lineSpacing = 1.0f;
    float scale = 1.0f;  // extra scale about the box centre (entry animations)
    bool bold = false;
    // A copy of the text in this colour drawn behind it, `shadowOffset` pixels away (alpha 0: no
    // shadow). Drawn as one picture with the text, so the pair costs one copy.
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset;
    // Above 0: the text shrinks (not below this size) until it fits its box on its own lines,
    // and only then wraps; it never spills out of the box unless even the smallest size does.
    float minPixelSize = 0.0f;
    // A ring of this colour and width (pixels) around every glyph (width 0: none).
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;
    // A soft panel of this colour behind the laid-out lines, `backingPadding` pixels wider each
    // side (alpha 0: none).
    Color backingColor = Color::Clear();
    float backingPadding = 0.0f;
};

// The backend-neutral drawing surface of world and UI drawing. Coordinates are output pixels
// with the origin at the top-left corner. Implementations: an SDL renderer (window or
// off-screen software target) and a null one that draws nothing for headless runs.
class Painter {
  public:
    virtual ~Painter() = default;

    // Size of the drawing target in pixels.
    virtual Vec2 outputSize() const = 0;
    // Starts a frame: the whole target is cleared to `color`.
    virtual void BeginFrame(Color color) = 0;
    // Ends a frame (a window presents it).
    virtual void EndFrame() = 0;
    // Restricts drawing to `rect` (nullptr: no restriction).
    virtual void SetClip(const Rect* rect) = 0;

    virtual void FillRect(const Rect& rect, Color color) = 0;
    virtual void DrawPicture(const PictureDraw& draw) = 0;
    // Triangles given as indices into `vertices`; textured by `picture` when it is not empty.
    virtual void DrawTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                               std::string_view picture = {},
                               BlendMode blend = BlendMode::kAlpha) = 0;
    // Lines broken at "\n", "\r\n" or "\r" (and at the box width when wrapping), aligned in `box`.
    virtual void DrawText(std::string_view text, const TextStyle& style, const Rect& box) = 0;

    // Rasterises `picture` for drawing at about `pixelSize`, ahead of time. False when the
    // picture does not exist.
    virtual bool PreparePicture(std::string_view picture, Vec2 pixelSize) = 0;
    // Readies `text` for drawing later with `style` in `box` (in any colour, fade or entry
    // scale), so that its first draw costs about what a repeated one does. Kept while it is
    // prepared again or drawn every frame or so. False while some of it is left for later
    // frames (a painter spreads the work).
    virtual bool PrepareText(std::string_view /*text*/, const TextStyle& /*style*/,
                             const Rect& /*box*/) {
        return true;
    }
    // Whether PrepareText does anything (callers skip gathering texts for one that does not).
    virtual bool PreparesText() const { return false; }
    // Writes what has been drawn since BeginFrame to a PNG file. False (with a log line) when it
    // cannot.
    virtual bool SaveScreenshot(const std::string& file) = 0;
    // Finishes any picture still being prepared in the background, so that the next frame shows
    // everything at full quality (screenshots).
    virtual void Settle() {}
};

}  // namespace engine
