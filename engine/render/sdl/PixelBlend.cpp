/*
 * Blends rows of 32-bit pixels with alpha in the top byte, and builds tints, soft rectangles,
 * shaded triangles and picture blits on top of them. The row functions take four pixels at a time
 * with SSE2 where it is compiled in and leave the rest to scalar code; both paths must give the
 * same bytes, or the ends of runs would show. Source colours are not premultiplied: blending
 * multiplies them by their alpha. The shape and blit functions clip to the target first, upper
 * bounds excluded, and then pass on whole runs. RowSpans::Of sorts a picture's pixels into runs
 * once, so that BlitSpans can skip the clear ones.
 */
#include "engine/render/sdl/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::pixel_blend {
namespace {

// v / 255 rounded, for v <= 255 * 255 (exact in 16 bits as well as in 32).
inline uint32_t Div255(uint32_t v) {
    // Rounds to nearest without a division: 127 gives 255 >> 8 = 0, while 128 gives (256 + 1) >> 8
    // = 1.
    v += 128;
    return (v + (v >> 8)) >> 8;
}

// Both products are summed before the one rounding. Channel 200 with alpha 128 over 100 gives (200
// * 128 + 100 * 127) / 255 = 150. The alpha channel counts the source as 255, so an opaque target
// stays opaque.
inline uint32_t OverOne(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    const uint32_t ia = 255 - a;
    uint32_t out = Div255(255 * a + (d >> 24) * ia) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= Div255(((s >> shift) & 0xffu) * a + ((d >> shift) & 0xffu) * ia) << shift;
    return out;
}

// The target's alpha is kept as it is; only the colours grow, by the source's colour times its
// alpha, and stop at 255.
inline uint32_t AddOne(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    uint32_t out = d & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = ((d >> shift) & 0xffu) + Div255(((s >> shift) & 0xffu) * a);
        out |= (c > 255u ? 255u : c) << shift;
    }
    return out;
}

#if defined(__SSE2__)

// The largest input, 255 * 255 = 65025, grows to 65153 and then 65407, which still fits 16
// unsigned bits. The shifts must be the logical ones, since such values have their top bit set.
inline __m128i Div255x8(__m128i v) {
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Two pixels in 16-bit lanes (blue, green, red, alpha) -> each one's alpha in its four lanes.
inline __m128i SpreadAlpha(__m128i p) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}

// The two weights add up to 255 in every lane, so the sum of the products cannot pass 65025 and
// wrap.
inline __m128i OverTwo(__m128i s, __m128i d) {
    const __m128i a = SpreadAlpha(s);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The source's own alpha lane counts as 255: the result's alpha is a + d * (1 - a).
    s = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}

// The alpha lanes are cleared so that adding the result leaves the target's alpha alone, as AddOne
// does.
inline __m128i AddendTwo(__m128i s) {
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    return _mm_and_si128(Div255x8(_mm_mullo_epi16(s, SpreadAlpha(s))), colour);
}

// Gives 0xffff when all four pixels have the alpha held in the top byte of value. The lower 24
// bits of value must be zero, because they are masked out of the pixels before the comparison.
inline int AlphaMask(__m128i s, __m128i value) {
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), value));
}

#endif

}  // namespace

namespace portable {

// The two shortcuts give exactly what OverOne would: alpha 255 yields the source and alpha 0 the
// target.
void Over(uint32_t* dst, const uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t s = src[i];
        const uint32_t a = s >> 24;
        if (a == 255)
            dst[i] = s;
        else if (a != 0)
            dst[i] = OverOne(dst[i], s);
    }
}

void OverColour(uint32_t* dst, uint32_t colour, int count) {
    const uint32_t a = colour >> 24;
    if (a == 0)
        return;
    if (a == 255) {
        std::fill(dst, dst + count, colour);
        return;
    }
    for (int i = 0; i < count; ++i)
        dst[i] = OverOne(dst[i], colour);
}

void Add(uint32_t* dst, const uint32_t* src, int count) {
    for (int i = 0; i < count; ++i)
        if (src[i] >> 24)
            dst[i] = AddOne(dst[i], src[i]);
}

}  // namespace portable

void Over(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    // Rows may start at any pixel, hence the unaligned loads and stores.
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (AlphaMask(s, zero) == 0xffff)
            continue;  // clear: the target shows through
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        if (AlphaMask(s, opaque) == 0xffff) {
            _mm_storeu_si128(out, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(out);
        // Bytes are widened to 16 bits to hold the products; the low and high halves are packed
        // back in the same order.
        const __m128i lo = OverTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = OverTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
    }
    if (i < count) {
        // The last one to three pixels as a group of four padded with clear ones: short runs
        // (the blended edges between a picture's opaque and clear runs) end in these.
        const int n = count - i;
        // Going through these copies keeps the loads and stores from touching memory past the end
        // of the run. The padding has alpha 0, and only n pixels are copied back.
        alignas(16) uint32_t s4[4] = {0, 0, 0, 0}, d4[4] = {0, 0, 0, 0};
        std::memcpy(s4, src + i, static_cast<size_t>(n) * 4);
        std::memcpy(d4, dst + i, static_cast<size_t>(n) * 4);
        const __m128i s = _mm_load_si128(reinterpret_cast<const __m128i*>(s4));
        const __m128i d = _mm_load_si128(reinterpret_cast<const __m128i*>(d4));
        const __m128i lo = OverTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = OverTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_store_si128(reinterpret_cast<__m128i*>(d4), _mm_packus_epi16(lo, hi));
        std::memcpy(dst + i, d4, static_cast<size_t>(n) * 4);
        return;
    }
#endif
    // With SSE2 this is reached only when count is a multiple of four, and then has nothing left
    // to do.
    portable::Over(dst + i, src + i, count - i);
}

void OverColour(uint32_t* dst, uint32_t colour, int count) {
    int i = 0;
#if defined(__SSE2__)
    const uint32_t a = colour >> 24;
    // For a clear or opaque colour i stays 0, and the portable version handles the whole run with
    // its early return or plain fill.
    if (a != 0 && a != 255) {
        // The colour's share (alpha lane 255: alpha = a + d * (1 - a)) once; the target's per
        // pixel.
        const __m128i zero = _mm_setzero_si128();
        const __m128i c16 =
            _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour | 0xff000000u)), zero);
        // The sum of share and the kept target follows OverOne's formula, so the pixels left to
        // the portable version come out alike.
        const __m128i share = _mm_mullo_epi16(c16, _mm_set1_epi16(static_cast<short>(a)));
        const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - a));
        for (; i + 4 <= count; i += 4) {
            auto* out = reinterpret_cast<__m128i*>(dst + i);
            const __m128i d = _mm_loadu_si128(out);
            const __m128i lo =
                Div255x8(_mm_add_epi16(share, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep)));
            const __m128i hi =
                Div255x8(_mm_add_epi16(share, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep)));
            _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
        }
    }
#endif
    portable::OverColour(dst + i, colour, count - i);
}

void Add(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (AlphaMask(s, zero) == 0xffff)
            continue;
        auto* out = reinterpret_cast<__m128i*>(dst + i);
        const __m128i addend = _mm_packus_epi16(AddendTwo(_mm_unpacklo_epi8(s, zero)),
                                                AddendTwo(_mm_unpackhi_epi8(s, zero)));
        // The saturating add stops each byte at 255, like the cap in AddOne.
        _mm_storeu_si128(out, _mm_adds_epu8(_mm_loadu_si128(out), addend));
    }
#endif
    portable::Add(dst + i, src + i, count - i);
}

void CopyOpaque(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(dst + i),
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), opaque));
#endif
    // Finishes the last pixels, or does the whole run without SSE2.
    for (; i < count; ++i)
        dst[i] = src[i] | 0xff000000u;
}

}  // namespace engine::pixel_blend

namespace engine {

// Tabulates v * m / 255, rounded down, for each channel, lowest byte first: a value of 200 under a
// multiplier of 128 becomes 100. The white flag lets BlitRect leave out a tint that would change
// nothing.
PixelTint::PixelTint(uint32_t argb) : argb_(argb), white_(argb == 0xffffffffu) {
    for (int ch = 0; ch < 4; ++ch)
        for (uint32_t v = 0; v < 256; ++v)
            lut_[ch][v] = static_cast<uint8_t>(v * ((argb >> (8 * ch)) & 0xffu) / 255u);
}

// The output may be the input buffer itself, as in BlitRect: each group is read before it is
// written.
void PixelTint::Apply(uint32_t* out, const uint32_t* in, int count) const {
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time: v * m / 255 rounded down is (v * m + 1 + (v * m >> 8)) >> 8.
    const __m128i zero = _mm_setzero_si128();
    const __m128i m = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(argb_)), zero);
    const __m128i one = _mm_set1_epi16(1);
    auto scale = [&](__m128i p) {
        const __m128i v = _mm_mullo_epi16(p, m);
        // Matches the table's rounding down: a product of 254 gives 255 >> 8 = 0, and 255 gives
        // (255 + 1) >> 8 = 1.
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + i),
            _mm_packus_epi16(scale(_mm_unpacklo_epi8(p, zero)), scale(_mm_unpackhi_epi8(p, zero))));
    }
#endif
    for (; i < count; ++i) {
        const uint32_t p = in[i];
        out[i] = static_cast<uint32_t>(lut_[3][p >> 24]) << 24 |
                 static_cast<uint32_t>(lut_[2][(p >> 16) & 0xffu]) << 16 |
                 static_cast<uint32_t>(lut_[1][(p >> 8) & 0xffu]) << 8 | lut_[0][p & 0xffu];
    }
}

// The feather lies outside the rectangle, which itself keeps the full alpha. Edges may fall
// between pixels; a pixel belongs to the side its centre is on.
void FillSoftRect(const PixelTarget& target, float x0, float y0, float x1, float y1, float feather,
                  uint32_t colour) {
    const float f = std::max(feather, 0.0f);
    // Pixels whose centres lie within the faded edge.
    auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); };
    // An edge at 10.5 begins with pixel 10, whose centre lies right on it, and one at 10.6 with
    // pixel 11. The same rule gives the excluded end, so rectangles that share an edge do not
    // overlap there.
    const int px0 = std::max(target.x0, first(x0 - f)), px1 = std::min(target.x1, first(x1 + f));
    const int py0 = std::max(target.y0, first(y0 - f)), py1 = std::min(target.y1, first(y1 + f));
    if (px1 <= px0 || py1 <= py0)
        return;
    const float alpha = static_cast<float>(colour >> 24);
    const uint32_t rgb = colour & 0xffffffu;
    // Gives 1 inside and falls evenly to 0 at distance f: with a feather of 4, a centre 1 pixel
    // outside gets 0.75. A zero feather returns before the division.
    auto ramp = [f](float at, float low, float high) {
        if (at >= low && at < high)
            return 1.0f;
        if (f <= 0.0f)
            return 0.0f;
        const float out = at < low ? low - at : at - high;
        return std::clamp(1.0f - out / f, 0.0f, 1.0f);
    };
    // The core's columns: one alpha across them in each row.
    const int cx0 = std::clamp(first(x0), px0, px1), cx1 = std::clamp(first(x1), cx0, px1);
    // The clamped core splits each row into left edge, core and right edge, which together cover
    // every column once even where the clip cuts into them.
    for (int y = py0; y < py1; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float down = ramp(centre, y0, y1);
        const bool top = centre < y0;
        uint32_t* row = target.Row(y);
        // Each quad is two triangles split from its top-left to its bottom-right corner: the
        // top-left and bottom-right corners shade as the smaller ramp, the other two as the sum
        // of both less one.
        auto blendAt = [&](int x, bool left) {
            const float across = ramp(static_cast<float>(x) + 0.5f, x0, x1);
            // With across 0.75 and down 0.5, the top-left corner takes 0.5 and the top-right one
            // 0.25. Beside the core down is 1, and the result is simply across.
            const float share = down >= 1.0f || left == top ? std::min(across, down)
                                                            : std::max(0.0f, across + down - 1.0f);
            const auto a = static_cast<uint32_t>(std::lround(alpha * share));
            if (a)
                row[x] = pixel_blend::OverOne(row[x], a << 24 | rgb);
        };
        for (int x = px0; x < cx0; ++x)
            blendAt(x, true);
        // Across is 1 here, where both corner formulas come to down, so the core joins the edges
        // without a step.
        const auto core = static_cast<uint32_t>(std::lround(alpha * down));
        if (core)
            pixel_blend::OverColour(row + cx0, core << 24 | rgb, cx1 - cx0);
        for (int x = cx1; x < px1; ++x)
            blendAt(x, false);
    }
}

// Uses three edge weights per pixel: a pixel is inside when none is negative, and the same weights
// mix the corner colours. Each row is shaded into a buffer first and then blended as one run.
// Triangles of zero area draw nothing.
void FillShadedTriangle(const PixelTarget& target, const ShadedCorner (&corners)[3],
                        bool additive) {
    // Half-pixel units: pixel centres lie at odd values.
    int64_t x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        x[i] = int64_t{corners[i].x} * 2;
        y[i] = int64_t{corners[i].y} * 2;
    }
    // Twice the signed area of a, b and the given point, so its sign tells the side of the edge.
    // With y pointing down, a positive area means the corners run clockwise on screen.
    auto cross = [&](int a, int b, int64_t px, int64_t py) {
        return (x[b] - x[a]) * (py - y[a]) - (y[b] - y[a]) * (px - x[a]);
    };
    int64_t area = cross(0, 1, x[2], y[2]);
    if (area == 0)
        return;
    const bool clockwise = area > 0;
    // Turns the weights positive inside for either winding, so the loops below need no second
    // case.
    const int64_t sign = clockwise ? 1 : -1;
    area *= sign;
    // Edges left or on top take the pixel centres lying on them, others leave them out.
    auto topLeft = [&](int a, int b) {
        // Exactly one of two triangles on opposite sides of a shared edge owns the centres on it;
        // otherwise a translucent seam would be blended twice or left open.
        if (clockwise)
            return (y[a] == y[b] && x[a] < x[b]) || y[b] < y[a];
        return (y[a] == y[b] && x[b] < x[a]) || y[a] < y[b];
    };
    const int edge[3][2] = {{1, 2}, {2, 0}, {0, 1}};  // the edge facing each corner
    // The weights are whole numbers, so a bias of -1 turns "at least 0" into "above 0".
    int64_t bias[3];
    for (int i = 0; i < 3; ++i)
        bias[i] = topLeft(edge[i][0], edge[i][1]) ? 0 : -1;
    // Corners lie on whole pixels, so the centre of column bx1 is already half a pixel beyond the
    // rightmost corner. That is why the upper bounds are excluded.
    const int bx0 = std::min({corners[0].x, corners[1].x, corners[2].x});
    const int bx1 = std::max({corners[0].x, corners[1].x, corners[2].x});
    const int by0 = std::min({corners[0].y, corners[1].y, corners[2].y});
    const int by1 = std::max({corners[0].y, corners[1].y, corners[2].y});
    const int px0 = std::max(bx0, target.x0), px1 = std::min(bx1, target.x1);
    const int py0 = std::max(by0, target.y0), py1 = std::min(by1, target.y1);
    if (px1 <= px0 || py1 <= py0)
        return;
    uint32_t channel[3][4];
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 4; ++c)
            channel[i][c] = (corners[i].colour >> (8 * c)) & 0xffu;
    const bool uniform =
        corners[0].colour == corners[1].colour && corners[1].colour == corners[2].colour;
    // Each weight grows by a constant step from one pixel to the next.
    int64_t step[3];
    // One pixel is two half-pixel units, hence the factor 2.
    for (int i = 0; i < 3; ++i)
        step[i] = (y[edge[i][0]] - y[edge[i][1]]) * 2 * sign;
    // Kept per thread and only ever grown, to spare an allocation per triangle. Leftovers from
    // earlier rows do no harm, as only first to last is blended.
    thread_local std::vector<uint32_t> row;
    if (row.size() < static_cast<size_t>(px1 - px0))
        row.resize(static_cast<size_t>(px1 - px0));
    for (int py = py0; py < py1; ++py) {
        int64_t w[3];
        // Weights start afresh at the centre of the first clipped column in each row.
        for (int i = 0; i < 3; ++i)
            w[i] = cross(edge[i][0], edge[i][1], int64_t{px0} * 2 + 1, int64_t{py} * 2 + 1) * sign;
        int first = -1, last = -1;
        for (int px = px0; px < px1; ++px) {
            if (w[0] + bias[0] >= 0 && w[1] + bias[1] >= 0 && w[2] + bias[2] >= 0) {
                uint32_t colour = corners[0].colour;
                if (!uniform) {
                    colour = 0;
                    // The three weights are not negative here and add up to area, so each channel
                    // stays within 0 to 255. Weight i equals area at corner i, where that corner's
                    // colour stands alone. The division rounds down.
                    for (int c = 0; c < 4; ++c)
                        colour |=
                            static_cast<uint32_t>((w[0] * channel[0][c] + w[1] * channel[1][c] +
                                                   w[2] * channel[2][c]) /
                                                  area)
                            << (8 * c);
                }
                if (first < 0)
                    first = px;
                last = px;
                row[static_cast<size_t>(px - px0)] = colour;
            } else if (first >= 0) {
                break;  // a row of a triangle is one run
            }
            for (int i = 0; i < 3; ++i)
                w[i] += step[i];
        }
        if (first < 0)
            continue;
        uint32_t* out = target.Row(py) + first;
        const uint32_t* in = row.data() + (first - px0);
        if (additive)
            pixel_blend::Add(out, in, last - first + 1);
        else
            pixel_blend::Over(out, in, last - first + 1);
    }
}

// The runs of row y are those from starts[y] up to starts[y + 1]; a final entry closes the last
// row. Each run packs its length above two bits of kind.
RowSpans RowSpans::Of(const uint32_t* pixels, int width, int height, int stride) {
    RowSpans spans;
    spans.starts.reserve(static_cast<size_t>(height) + 1);
    auto kindOf = [](uint32_t p) {
        const uint32_t a = p >> 24;
        return a == 0 ? kClear : a == 255 ? kOpaque : kMixed;
    };
    for (int y = 0; y < height; ++y) {
        spans.starts.push_back(static_cast<uint32_t>(spans.runs.size()));
        const uint32_t* row = pixels + static_cast<long>(y) * stride;
        const size_t first = spans.runs.size();
        for (int x = 0; x < width;) {
            const uint32_t kind = kindOf(row[x]);
            int end = x + 1;
            while (end < width && kindOf(row[end]) == kind)
                ++end;
            uint32_t length = static_cast<uint32_t>(end - x);
            // Treating a run as mixed is correct for any pixels, since Over handles clear and
            // opaque ones too; the reverse would not hold.
            uint32_t k = kind;
            // Short runs are blended with their neighbours rather than drawn on their own.
            if (length < kShortest)
                k = kMixed;
            // Merges mixed neighbours within this row only, as first marks where its runs begin.
            // Adding length << 2 leaves the kind bits untouched.
            if (spans.runs.size() > first && (spans.runs.back() & 3u) == kMixed && k == kMixed)
                spans.runs.back() += length << 2;
            else
                spans.runs.push_back(length << 2 | k);
            x = end;
        }
    }
    spans.starts.push_back(static_cast<uint32_t>(spans.runs.size()));
    return spans;
}

// Draws an unscaled part of the picture, whose corner sourceX, sourceY lands on x, y. The spans
// must come from the same pixels, and the part must lie within the picture.
void BlitSpans(const PixelTarget& target, const PixelSource& source, const RowSpans& spans,
               int sourceX, int sourceY, int x, int y, int width, int height, bool opaqueRuns) {
    const int x0 = std::max(x, target.x0), x1 = std::min(x + width, target.x1);
    const int y0 = std::max(y, target.y0), y1 = std::min(y + height, target.y1);
    if (x1 <= x0 || y1 <= y0)
        return;
    // The part's columns in the picture.
    const int from = sourceX + (x0 - x), to = sourceX + (x1 - x);
    // Clipping on the left moves the source along: x = -5 with a target from 0 and sourceX = 20
    // starts at picture column 25.
    for (int row = y0; row < y1; ++row) {
        const int sy = sourceY + (row - y);
        const uint32_t* src = source.pixels + static_cast<long>(sy) * source.stride;
        uint32_t* line = target.Row(row);
        const int shift = x0 - from;  // picture column + shift = target column
        int at = 0;
        for (uint32_t r = spans.starts[static_cast<size_t>(sy)],
                      end = spans.starts[static_cast<size_t>(sy) + 1];
             r < end && at < to; ++r) {
            const int length = static_cast<int>(spans.runs[r] >> 2);
            const uint32_t kind = spans.runs[r] & 3u;
            // Runs are counted from the picture's column 0, so each is cut to the wanted columns;
            // those before them come out empty and are passed over.
            const int a = std::max(at, from), b = std::min(at + length, to);
            at += length;
            if (a >= b || kind == RowSpans::kClear)
                continue;
            // Without opaqueRuns these pixels go through Over, which yields the same result for
            // alpha 255.
            if (kind == RowSpans::kOpaque && opaqueRuns)
                std::memcpy(line + (a + shift), src + a, static_cast<size_t>(b - a) * 4);
            else
                pixel_blend::Over(line + (a + shift), src + a, b - a);
        }
    }
}

// Draws an unscaled picture row by row without spans. The caller's scratch row is enlarged when
// needed and can be reused between calls.
void BlitRect(const PixelTarget& target, const PixelSource& source, int x, int y, int width,
              int height, RowBlend blend, const PixelTint* tint, std::vector<uint32_t>& scratch) {
    const int x0 = std::max(x, target.x0), x1 = std::min(x + width, target.x1);
    const int y0 = std::max(y, target.y0), y1 = std::min(y + height, target.y1);
    if (x1 <= x0 || y1 <= y0)
        return;
    const int n = x1 - x0;
    if (tint && tint->white())
        tint = nullptr;
    // A source without alpha blends as opaque: its spare byte is made so on the way.
    const bool opaqueFirst = !source.alpha && (blend != RowBlend::kCopy || tint);
    // A plain copy needs no scratch row, since the copy case below sets the alpha itself.
    if ((tint || opaqueFirst) && scratch.size() < static_cast<size_t>(n))
        scratch.resize(static_cast<size_t>(n));
    for (int row = y0; row < y1; ++row) {
        const uint32_t* src = source.pixels + static_cast<long>(row - y) * source.stride + (x0 - x);
        // Must come before the tint, so that the tint's alpha multiplies 255 and not the
        // meaningless spare byte.
        if (opaqueFirst) {
            pixel_blend::CopyOpaque(scratch.data(), src, n);
            src = scratch.data();
        }
        if (tint) {
            tint->Apply(scratch.data(), src, n);
            src = scratch.data();
        }
        uint32_t* dst = target.Row(row) + x0;
        switch (blend) {
            case RowBlend::kCopy:
                // The alpha byte matters only to a target that has alpha; a source without it then
                // arrives fully opaque.
                if (source.alpha || !target.alpha)
                    std::memcpy(dst, src, static_cast<size_t>(n) * 4);
                else
                    pixel_blend::CopyOpaque(dst, src, n);
                break;
            case RowBlend::kOver:
                pixel_blend::Over(dst, src, n);
                break;
            case RowBlend::kAdd:
                pixel_blend::Add(dst, src, n);
                break;
        }
    }
}

}  // namespace engine
