/*
 * Gives render tests plain pictures and a painter that draws nothing. RegisterSolidPicture puts a
 * one-colour SVG in the picture library under a name. RecordingPainter stands in for a real
 * painter: each draw is appended to a list with its box and colour, and the test reads the lists
 * afterwards. Prepared texts go to lists of their own, so a test can tell preparing from drawing.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/PictureLibrary.h"

namespace engine::test {

// A square SVG of one colour, `side` pixels, registered under `picture`.
inline void RegisterSolidPicture(const std::string& picture, const char* colour, int side = 100,
                                 int height = 0) {
    // Without a height the picture is square. The viewBox equals the size, so one SVG unit is one
    // pixel, and colour goes into the fill attribute as it is given.
    const int h = height > 0 ? height : side;
    PictureLibrary::Register(
        picture, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(side) +
                     "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " +
                     std::to_string(side) + " " + std::to_string(h) + "\"><rect width=\"" +
                     std::to_string(side) + "\" height=\"" + std::to_string(h) + "\" fill=\"" +
                     colour + "\"/></svg>");
}

// Records what is drawn, in order.
class RecordingPainter final : public Painter {
  public:
    // The draw methods fill this by position in braces, so the order of the fields matters.
    struct Call {
        std::string what;  // picture path, "rect" or the text
        Rect box;          // pixels
        float rotation = 0.0f;
        bool flipX = false;
        Color color;
    };

    Vec2 outputSize() const override { return size; }
    // Only calls starts afresh with a frame; textStyles, prepared and preparedStyles go on growing
    // until the test clears them.
    void BeginFrame(Color) override { calls.clear(); }
    void EndFrame() override {}
    void SetClip(const Rect*) override {}
    void FillRect(const Rect& r, Color c) override { calls.push_back({"rect", r, 0, false, c}); }
    // A glow is told apart by its name: "Test/Blue" is recorded as "Test/Blue#glow". The box is
    // the upright one around the centre, with the rotation kept beside it.
    void DrawPicture(const PictureDraw& d) override {
        calls.push_back({d.picture.name() + (d.variant == PictureVariant::kGlow ? "#glow" : ""),
                         Rect::FromCenter(d.center, d.size), d.rotation, d.flipX, d.tint});
    }
    void DrawTriangles(std::span<const PaintVertex> v, std::span<const int>, std::string_view,
                       BlendMode) override {
        // The box is the vertices' bounds.
        Rect bounds;
        // Without vertices the box and colour stay at their defaults. Corners at (100, 400), (700,
        // 380) and (120, 430) give a box at (100, 380) of 600 x 50.
        if (!v.empty()) {
            Vec2 lo = v[0].position, hi = v[0].position;
            for (const PaintVertex& p : v) {
                lo = {std::min(lo.x, p.position.x), std::min(lo.y, p.position.y)};
                hi = {std::max(hi.x, p.position.x), std::max(hi.y, p.position.y)};
            }
            bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        }
        calls.push_back({"triangles", bounds, 0, false, v.empty() ? Color{} : v[0].color});
    }
    void DrawText(std::string_view text, const TextStyle& s, const Rect& box) override {
        calls.push_back({std::string(text), box, 0, false, s.color});
        textStyles.push_back(s);
    }
    bool PreparePicture(std::string_view, Vec2) override { return true; }
    // Reports the text as ready at once and leaves calls untouched.
    bool PrepareText(std::string_view text, const TextStyle& s, const Rect& box) override {
        prepared.push_back({std::string(text), box, 0, false, s.color});
        preparedStyles.push_back(s);
        return true;
    }
    bool PreparesText() const override { return preparesText; }
    bool SaveScreenshot(const std::string&) override { return false; }

    // Leaves out the fills only: texts and "triangles" are in the list as well, in drawing order.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.what != "rect")
                out.push_back(c.what);
        return out;
    }

    Vec2 size{1920.0f, 1080.0f};
    std::vector<Call> calls;
    std::vector<TextStyle> textStyles;  // of each text drawn, in order
    // What PreparesText answers; a test sets it to true to have the painter claim that it prepares
    // texts.
    bool preparesText = false;
    std::vector<Call> prepared;  // texts handed to PrepareText, in order
    std::vector<TextStyle> preparedStyles;
};

}  // namespace engine::test
