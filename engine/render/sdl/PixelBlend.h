#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Rows of 0xAARRGGBB pixels (straight alpha) blended into rows of the same layout, as SDL's
// blend modes do but several pixels at a time (SSE2 where the processor has it, else a portable
// path). The software painter blends large pictures and turned sprites with these straight into
// the window's pixels, skipping SDL's per-pixel blitters. Results are rounded; SDL's blitters
// truncate, so the two differ by up to 3 steps of 255.
namespace pixel_blend {

// SDL_BLENDMODE_BLEND: colour = src * a + dst * (1 - a), alpha = a + dst alpha * (1 - a).
// Clear source pixels leave the target untouched; opaque ones replace it.
void Over(uint32_t* dst, const uint32_t* src, int count);
// SDL_BLENDMODE_ADD: colour = min(1, dst + src * a); the target's alpha stays.
void Add(uint32_t* dst, const uint32_t* src, int count);
// SDL_BLENDMODE_BLEND of one colour (0xAARRGGBB) over every pixel of a row.
void OverColour(uint32_t* dst, uint32_t colour, int count);
// A plain copy with the alpha made opaque (an opaque picture onto a target with alpha, or a
// target without: its spare byte is ignored either way).
void CopyOpaque(uint32_t* dst, const uint32_t* src, int count);

// The portable path on its own, so it can be checked where the vector one is used.
namespace portable {
void Over(uint32_t* dst, const uint32_t* src, int count);
void OverColour(uint32_t* dst, uint32_t colour, int count);
void Add(uint32_t* dst, const uint32_t* src, int count);
}  // namespace portable

}  // namespace pixel_blend

// How a rectangle of pixels lands on a target.
enum class RowBlend { kCopy, kOver, kAdd };

// Multiplies 0xAARRGGBB pixels channel by channel by a colour, as SDL modulates a texture.
class PixelTint {
  public:
    explicit PixelTint(uint32_t argb);
    bool white() const { return white_; }
    void Apply(uint32_t* out, const uint32_t* in, int count) const;

  private:
    uint8_t lut_[4][256];  // the portable path
    uint32_t argb_;
    bool white_;
};

// A 32-bit target to blend into: `stride` pixels from one row to the next, and the clip box
// [x0, x1) x [y0, y1) that draws keep to.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool alpha = false;  // the target keeps an alpha channel (else its spare byte is ignored)

    uint32_t* Row(int y) const { return pixels + static_cast<long>(y) * stride; }
};

// Pixels to copy from: rows `stride` pixels apart; without `alpha` the spare byte is ignored and
// every pixel counts as opaque.
struct PixelSource {
    const uint32_t* pixels = nullptr;
    int stride = 0;
    bool alpha = true;
};

// A rectangle of one colour over the target, within its clip, fading to nothing over `feather`
// pixels outside [x0, x1) x [y0, y1), shaded at pixel centres as SDL shades a 3 x 3 grid of
// quads whose outer vertices are clear. `feather` 0: a sharp rectangle, the pixels whose centres
// lie inside.
void FillSoftRect(const PixelTarget& target, float x0, float y0, float x1, float y1, float feather,
                  uint32_t colour);

// A corner of a shaded triangle: whole pixels (as SDL's software renderer truncates them) and a
// straight-alpha 0xAARRGGBB colour.
struct ShadedCorner {
    int x = 0, y = 0;
    uint32_t colour = 0;
};

// A triangle blended over the target (added with `additive`), within its clip, as SDL's software
// renderer fills untextured geometry: pixel centres inside by the top-left rule, the corners'
// colours mixed by barycentric weights (rounded down), each pixel then blended as BlitRect's
// rows are.
void FillShadedTriangle(const PixelTarget& target, const ShadedCorner (&corners)[3], bool additive);

// Each row of a picture as runs of clear, opaque and partly clear pixels, found once when the
// picture is made: drawing then skips the clear runs without reading them, copies the opaque
// ones and blends only the rest. Runs shorter than kShortest join a partly clear neighbour.
struct RowSpans {
    enum Kind : uint32_t { kClear = 0, kOpaque = 1, kMixed = 2 };
    static constexpr int kShortest = 8;
    std::vector<uint32_t> runs;    // length << 2 | Kind, row after row
    std::vector<uint32_t> starts;  // each row's first run; one more at the end

    bool empty() const { return starts.empty(); }
    static RowSpans Of(const uint32_t* pixels, int width, int height, int stride);
};

// BlitRect for an untinted picture with its spans, blended over (opaque runs copied when
// `opaqueRuns`, else blended: a picture faded as a whole). `source` points at the picture's
// top-left pixel; (sourceX, sourceY) is the corner of the part put at (x, y).
void BlitSpans(const PixelTarget& target, const PixelSource& source, const RowSpans& spans,
               int sourceX, int sourceY, int x, int y, int width, int height, bool opaqueRuns);

// Puts `width` x `height` pixels of `source` at (x, y) of `target`, within its clip, multiplied
// by `tint` (nullptr: as they are). `scratch` holds a row on the way (kept between calls).
void BlitRect(const PixelTarget& target, const PixelSource& source, int x, int y, int width,
              int height, RowBlend blend, const PixelTint* tint, std::vector<uint32_t>& scratch);

}  // namespace engine
