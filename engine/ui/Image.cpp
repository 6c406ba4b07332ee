/*
 * Draws a UI picture or solid rectangle by turning its canvas rectangle into pixels and then
 * taking one of three paths. A radial fill becomes a triangle fan, a sliced picture becomes up to
 * nine pieces, and the rest is a single quad cropped to the fill. Tint, size and fill are checked
 * first, so the drawing paths work with a visible, non-empty area.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Where a ray from the centre of the unit square at `degrees` (0 = up, clockwise positive)
// leaves it, in picture coordinates (top-left origin, y down).
Vec2 SquareEdge(float degrees) {
    const float r = degrees * kDegToRad;
    const float dx = std::sin(r), dy = -std::cos(r);
    // Stretches the unit direction until its longer axis reaches 0.5. That axis is at least about
    // 0.707, so the division is never by zero. At 45 degrees the result is the corner (1, 0).
    const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

Rect Image::pictureRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt)
        return {};
    Rect r = rt->canvasRect();
    if (!preserveAspect || sprite.empty())
        return r;
    // Without a known picture size, or with an empty rectangle, there is no usable ratio and the
    // full rectangle stays.
    auto natural = PictureLibrary::NaturalSize(sprite);
    if (!natural || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    const float aspect = natural->x / natural->y;
    // Fits the width first, then the height if that overflows: a square picture in 200x100 tries
    // 200x200 and ends as 100x100, centred.
    Vec2 s{r.width, r.width / aspect};
    if (s.y > r.height)
        s = {r.height * aspect, r.height};
    return Rect::FromCenter(r.center(), s);
}

void Image::DrawSliced(const UiDrawContext& context, const Rect& px, Color tint) const {
    auto natural = PictureLibrary::NaturalSize(sprite);
    if (!natural)
        return;
    // Borders in output pixels, shrunk together when the rectangle is too small for them.
    float l = sliceBorder.left * context.pixelsPerUnit,
          r = sliceBorder.right * context.pixelsPerUnit;
    float t = sliceBorder.top * context.pixelsPerUnit,
          b = sliceBorder.bottom * context.pixelsPerUnit;
    // Opposite borders shrink by one factor so they meet without crossing: 30 + 30 in a width of
    // 40 gives 20 each. The picture coordinates below keep the unshrunk borders, so a corner is
    // squeezed rather than cropped.
    if (l + r > px.width && l + r > 0.0f) {
        const float k = px.width / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > px.height && t + b > 0.0f) {
        const float k = px.height / (t + b);
        t *= k;
        b *= k;
    }
    const float xs[4] = {px.x, px.x + l, px.x + px.width - r, px.x + px.width};
    const float ys[4] = {px.y, px.y + t, px.y + px.height - b, px.y + px.height};
    const float us[4] = {0.0f, sliceBorder.left / natural->x, 1.0f - sliceBorder.right / natural->x,
                         1.0f};
    const float vs[4] = {0.0f, sliceBorder.top / natural->y, 1.0f - sliceBorder.bottom / natural->y,
                         1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            // A zero border, or borders that use up the rectangle or the picture, leave empty
            // cells that must not be drawn.
            if (w <= 0.0f || h <= 0.0f || us[col + 1] <= us[col] || vs[row + 1] <= vs[row])
                continue;
            PictureDraw draw;
            draw.picture = sprite;
            // Pieces overlap by a hair so no seam shows between them.
            draw.center = {xs[col] + w * 0.5f, ys[row] + h * 0.5f};
            draw.size = {w + 0.5f, h + 0.5f};
            draw.tint = tint;
            draw.source = {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
            context.painter.DrawPicture(draw);
        }
    }
}

void Image::DrawUi(const UiDrawContext& context) const {
    const Color tint = drawColor() * context.multiply;
    if (tint.a <= 0.0f)
        return;
    const Rect px = context.ToPixels(pictureRect());
    if (px.width <= 0.0f || px.height <= 0.0f)
        return;
    // Other types ignore fillAmount and count as full.
    const float fill = type == Type::kFilled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (fill <= 0.0f)
        return;

    if (type == Type::kFilled && fillMethod == FillMethod::kRadial360 && fill < 1.0f) {
        // A fan from the centre, sweeping `fill` of a turn from the origin side.
        const float start = 180.0f - 90.0f * static_cast<float>(fillOrigin % 4);
        const float sweep = 360.0f * fill * (fillClockwise ? 1.0f : -1.0f);
        // One step per 6 degrees at most, so a quarter turn takes 15.
        const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 6.0f)));
        std::vector<PaintVertex> v;
        std::vector<int> idx;
        auto at = [&](Vec2 uv) {
            return PaintVertex{{px.x + uv.x * px.width, px.y + uv.y * px.height}, tint, uv};
        };
        v.push_back(at({0.5f, 0.5f}));
        // The rim has steps + 1 points after the centre at index 0, so the last triangle's i + 1
        // is still a valid vertex.
        for (int i = 0; i <= steps; ++i)
            v.push_back(at(SquareEdge(start + sweep * static_cast<float>(i) / steps)));
        for (int i = 1; i <= steps; ++i) {
            idx.push_back(0);
            idx.push_back(i);
            idx.push_back(i + 1);
        }
        context.painter.DrawTriangles(v, idx,
                                      sprite.empty() ? PictureLibrary::kWhite : sprite.view());
        return;
    }

    // A sliced image without a sprite falls through to the solid rectangle below.
    if (type == Type::kSliced && !sprite.empty()) {
        DrawSliced(context, px, tint);
        return;
    }

    Rect dest = px;
    Rect source{0.0f, 0.0f, 1.0f, 1.0f};
    // Destination and source are cropped by the same share, so the picture is revealed, not
    // squashed. At fill 0.25 from the right, a 200 pixel width draws its last 50 pixels from
    // source x 0.75.
    if (fill < 1.0f && fillMethod == FillMethod::kHorizontal) {
        dest.width = px.width * fill;
        source.width = fill;
        if (fillOrigin == 1) {
            dest.x = px.x + px.width - dest.width;
            source.x = 1.0f - fill;
        }
    } else if (fill < 1.0f && fillMethod == FillMethod::kVertical) {
        dest.height = px.height * fill;
        source.height = fill;
        if (fillOrigin == 0) {  // from the bottom: the lower part of the picture
            dest.y = px.y + px.height - dest.height;
            source.y = 1.0f - fill;
        }
    }
    if (sprite.empty()) {
        context.painter.FillRect(dest, tint);
        return;
    }
    PictureDraw draw;
    draw.picture = sprite;
    draw.center = dest.center();
    draw.size = dest.size();
    draw.tint = tint;
    draw.source = source;
    context.painter.DrawPicture(draw);
}

}  // namespace engine
