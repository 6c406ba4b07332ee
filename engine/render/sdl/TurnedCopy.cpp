#include "engine/render/sdl/TurnedCopy.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/sdl/PixelBlend.h"

namespace engine {
namespace {

// a + (b - a) * f / 256 on the four 8-bit channels at once, two per 32-bit lane (the lanes'
// spare bits absorb the borrow of a negative difference).
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t arb = a & 0x00ff00ffu, aag = (a >> 8) & 0x00ff00ffu;
    const uint32_t rb = (arb + ((((b & 0x00ff00ffu) - arb) * f) >> 8)) & 0x00ff00ffu;
    const uint32_t ag = (aag + (((((b >> 8) & 0x00ff00ffu) - aag) * f) >> 8)) & 0x00ff00ffu;
    return rb | (ag << 8);
}

// The four pixels around a sample, weighted by the sample's fractions (0..255) across and down.
inline uint32_t Bilinear(const uint32_t* r0, const uint32_t* r1, uint32_t fx, uint32_t fy) {
#if defined(__SSE2__)
    // Both columns at once in 16-bit lanes; 7-bit weights keep the products in range.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0)), zero);
    const __m128i bottom =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1)), zero);
    const __m128i down = _mm_set1_epi16(static_cast<short>(fy >> 1));
    const __m128i across = _mm_set1_epi16(static_cast<short>(fx >> 1));
    const __m128i column =
        _mm_add_epi16(top, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(bottom, top), down), 7));
    const __m128i right = _mm_srli_si128(column, 8);
    const __m128i mixed = _mm_add_epi16(
        column, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, column), across), 7));
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
#else
    return Mix(Mix(r0[0], r0[1], fx), Mix(r1[0], r1[1], fx), fy);
#endif
}

#if defined(__SSE2__)
// Bilinear for two samples at once, each exactly as Bilinear gives it: no branch on the pixels,
// whose colours a turned copy cannot predict.
inline void BilinearTwo(const uint32_t* a0, const uint32_t* a1, uint32_t afx, uint32_t afy,
                        const uint32_t* b0, const uint32_t* b1, uint32_t bfx, uint32_t bfy,
                        uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    auto load = [&](const uint32_t* p) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
    };
    auto column = [](__m128i top, __m128i bottom, uint32_t fy) {
        const __m128i down = _mm_set1_epi16(static_cast<short>(fy >> 1));
        return _mm_add_epi16(top,
                             _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(bottom, top), down), 7));
    };
    const __m128i a = column(load(a0), load(a1), afy);
    const __m128i b = column(load(b0), load(b1), bfy);
    const __m128i left = _mm_unpacklo_epi64(a, b), right = _mm_unpackhi_epi64(a, b);
    const auto ax = static_cast<short>(afx >> 1), bx = static_cast<short>(bfx >> 1);
    const __m128i across = _mm_set_epi16(bx, bx, bx, bx, ax, ax, ax, ax);
    const __m128i mixed =
        _mm_add_epi16(left, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, left), across), 7));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(mixed, mixed));
}
#endif

// Samples one output row from `first` to `last`, the source position starting at (u, v) and
// moving by (du, dv) a pixel, all in 16.16 fixed point.
// `kClamp`: samples beyond the edges repeat the edge pixels (as SDL's scaling does) instead of
// fading out.
template <bool kSmooth, bool kClamp>
void SampleRow(const TurnedCopy::Source& source, uint32_t* out, int first, int last, int32_t u,
               int32_t v, int32_t du, int32_t dv) {
    const int sw = source.width, sh = source.height;
    const size_t stride = static_cast<size_t>(source.stride > 0 ? source.stride : sw);
    const uint32_t* pixels = source.pixels;
    auto at = [=](int x, int y) -> uint32_t {
        if constexpr (kClamp) {
            x = std::clamp(x, 0, sw - 1);
            y = std::clamp(y, 0, sh - 1);
        } else if (static_cast<unsigned>(x) >= static_cast<unsigned>(sw) ||
                   static_cast<unsigned>(y) >= static_cast<unsigned>(sh)) {
            return 0u;
        }
        return pixels[static_cast<size_t>(y) * stride + x];
    };
    auto inside = [=](int32_t su, int32_t sv) {
        return static_cast<unsigned>(su >> 16) < static_cast<unsigned>(sw - 1) &&
               static_cast<unsigned>(sv >> 16) < static_cast<unsigned>(sh - 1);
    };
    for (int x = first; x < last; ++x, u += du, v += dv) {
#if defined(__SSE2__)
        if constexpr (kSmooth) {
            // Two at a time while both samples are inside the picture.
            while (x + 1 < last && inside(u, v) && inside(u + du, v + dv)) {
                const int32_t u1 = u + du, v1 = v + dv;
                const uint32_t* a0 = pixels + static_cast<size_t>(v >> 16) * stride + (u >> 16);
                const uint32_t* b0 = pixels + static_cast<size_t>(v1 >> 16) * stride + (u1 >> 16);
                BilinearTwo(a0, a0 + stride, static_cast<uint32_t>((u >> 8) & 0xff),
                            static_cast<uint32_t>((v >> 8) & 0xff), b0, b0 + stride,
                            static_cast<uint32_t>((u1 >> 8) & 0xff),
                            static_cast<uint32_t>((v1 >> 8) & 0xff), out + x);
                x += 2;
                u += 2 * du;
                v += 2 * dv;
            }
            if (x >= last)
                break;
        }
#endif
        const int ix = u >> 16, iy = v >> 16;
        if constexpr (!kSmooth) {
            out[x] = at(ix, iy);
            continue;
        }
        const auto fx = static_cast<uint32_t>((u >> 8) & 0xff);
        const auto fy = static_cast<uint32_t>((v >> 8) & 0xff);
        if (static_cast<unsigned>(ix) < static_cast<unsigned>(sw - 1) &&
            static_cast<unsigned>(iy) < static_cast<unsigned>(sh - 1)) {
            const uint32_t* r0 = pixels + static_cast<size_t>(iy) * stride + ix;
            const uint32_t* r1 = r0 + stride;
            // Flat colour (cartoon fills, the clear around the figure): nothing to mix.
            const uint32_t q = r0[0];
            out[x] = (q == r0[1] && q == r1[0] && q == r1[1]) ? q : Bilinear(r0, r1, fx, fy);
        } else if (!kClamp && (ix < -1 || iy < -1 || ix >= sw || iy >= sh)) {
            out[x] = 0u;
        } else {
            out[x] = Mix(Mix(at(ix, iy), at(ix + 1, iy), fx),
                         Mix(at(ix, iy + 1), at(ix + 1, iy + 1), fx), fy);
        }
    }
}

}  // namespace

TurnedCopy::~TurnedCopy() {
    if (scratch_)
        SDL_DestroyTexture(scratch_);
}

bool TurnedCopy::Drawable(const Source& source, const Placement& place) {
    // Written so that a NaN size is turned down too.
    return source.pixels && source.width > 0 && source.height > 0 && place.width > 0.0f &&
           place.height > 0.0f;
}

bool TurnedCopy::BlendsDirectly(int blendMode) {
    return blendMode == SDL_BLENDMODE_BLEND || blendMode == SDL_BLENDMODE_ADD;
}

bool TurnedCopy::Draw(const Source& source, const Placement& place, uint32_t tint, int blendMode,
                      bool smooth, const PixelTarget* direct) {
    if (!Drawable(source, place))
        return false;
    if (direct && !BlendsDirectly(blendMode))
        direct = nullptr;
    const float radians = place.degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float cx = place.x + place.width * 0.5f, cy = place.y + place.height * 0.5f;
    // The turned rectangle's bounds on the output (within the clip when blending directly).
    const float hw = place.width * 0.5f, hh = place.height * 0.5f;
    const float ex = std::fabs(hw * c) + std::fabs(hh * s);
    const float ey = std::fabs(hw * s) + std::fabs(hh * c);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (direct) {
        left = direct->x0;
        top = direct->y0;
        right = direct->x1;
        bottom = direct->y1;
    } else {
        SDL_GetRendererOutputSize(renderer_, &right, &bottom);
    }
    if (place.clampEdges) {
        // Nothing beyond the destination: its edge pixels are the picture's own.
        left = std::max(left, static_cast<int>(std::floor(place.x)));
        top = std::max(top, static_cast<int>(std::floor(place.y)));
        right = std::min(right, static_cast<int>(std::ceil(place.x + place.width)));
        bottom = std::min(bottom, static_cast<int>(std::ceil(place.y + place.height)));
    }
    const int x0 = std::max(left, static_cast<int>(std::floor(cx - ex)));
    const int y0 = std::max(top, static_cast<int>(std::floor(cy - ey)));
    const int x1 = std::min(right, static_cast<int>(std::ceil(cx + ex)));
    const int y1 = std::min(bottom, static_cast<int>(std::ceil(cy + ey)));
    if (x1 <= x0 || y1 <= y0)
        return true;  // nothing of it on the output
    const int w = x1 - x0, h = y1 - y0;

    void* locked = nullptr;
    int pitch = 0;
    const SDL_Rect area{0, 0, w, h};
    thread_local std::vector<uint32_t> row;  // one sampled row, blending directly
    if (direct) {
        if (row.size() < static_cast<size_t>(w))
            row.resize(static_cast<size_t>(w));
    } else {
        if (!scratch_ || scratchW_ < w || scratchH_ < h) {
            if (scratch_)
                SDL_DestroyTexture(scratch_);
            scratchW_ = std::max(w, scratchW_);
            scratchH_ = std::max(h, scratchH_);
            scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_);
            if (!scratch_)
                return false;
        }
        if (SDL_LockTexture(scratch_, &area, &locked, &pitch) != 0)
            return false;
    }

    // Output pixel centre -> source position: undo the turn, then scale and mirror.
    const float kx = static_cast<float>(source.width) / place.width * (place.flipX ? -1.0f : 1.0f);
    const float ky =
        static_cast<float>(source.height) / place.height * (place.flipY ? -1.0f : 1.0f);
    const float du = c * kx, dv = s * ky;     // per output pixel to the right
    const float half = smooth ? 0.5f : 0.0f;  // bilinear samples around pixel centres
    const float u0 = static_cast<float>(source.width) * 0.5f - half;
    const float v0 = static_cast<float>(source.height) * 0.5f - half;
    constexpr float kOne = 65536.0f;
    const int sw = source.width, sh = source.height;
    const bool tinted = tint != 0xffffffffu;
    std::optional<PixelTint> tints;
    if (tinted)
        tints.emplace(tint);

    // The part of a row that samples the picture at all: low <= u < high (likewise v).
    auto span = [](float start, float step, float low, float high, float& from, float& to) {
        if (step == 0.0f) {
            if (start < low || start >= high)
                to = from;  // none of the row
            return;
        }
        float a = (low - start) / step, b = (high - start) / step;
        if (a > b)
            std::swap(a, b);
        from = std::max(from, a);
        to = std::min(to, b);
    };
    // Only the part of the picture with ink is sampled: around it every sample is clear.
    const bool inked = source.ink.right > source.ink.left && source.ink.bottom > source.ink.top;
    const float margin = smooth ? 1.0f : 0.0f;
    const float uLow = (inked ? static_cast<float>(source.ink.left) : 0.0f) - margin;
    const float vLow = (inked ? static_cast<float>(source.ink.top) : 0.0f) - margin;
    const float uHigh = static_cast<float>(inked ? source.ink.right : sw);
    const float vHigh = static_cast<float>(inked ? source.ink.bottom : sh);
    const float sx = static_cast<float>(x0) + 0.5f - cx;  // the rows' first pixel, from the centre
    const auto dufix = static_cast<int32_t>(std::lround(du * kOne));
    const auto dvfix = static_cast<int32_t>(std::lround(dv * kOne));
    for (int y = 0; y < h; ++y) {
        uint32_t* out =
            direct ? row.data()
                   : reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + y * pitch);
        const float sy = static_cast<float>(y0 + y) + 0.5f - cy;
        const float uStart = (sx * c - sy * s) * kx + u0;
        const float vStart = (sx * s + sy * c) * ky + v0;
        float from = 0.0f, to = static_cast<float>(w);
        span(uStart, du, uLow, uHigh, from, to);
        span(vStart, dv, vLow, vHigh, from, to);
        // A pixel either side of the span is checked one by one below.
        const int first = std::clamp(static_cast<int>(std::floor(from)) - 1, 0, w);
        const int last = std::clamp(static_cast<int>(std::ceil(to)) + 1, first, w);
        if (!direct) {
            std::fill(out, out + first, 0u);
            std::fill(out + last, out + w, 0u);
        }
        // From the row's first pixel in whole steps: where a span starts moves no sample.
        const auto ufix = static_cast<int32_t>(std::lround(uStart * kOne)) + first * dufix;
        const auto vfix = static_cast<int32_t>(std::lround(vStart * kOne)) + first * dvfix;
        if (!smooth)
            SampleRow<false, false>(source, out, first, last, ufix, vfix, dufix, dvfix);
        else if (place.clampEdges)
            SampleRow<true, true>(source, out, first, last, ufix, vfix, dufix, dvfix);
        else
            SampleRow<true, false>(source, out, first, last, ufix, vfix, dufix, dvfix);
        if (tinted)
            tints->Apply(out + first, out + first, last - first);
        if (direct && last > first) {
            uint32_t* target = direct->Row(y0 + y) + x0;
            if (blendMode == SDL_BLENDMODE_ADD)
                pixel_blend::Add(target + first, out + first, last - first);
            else
                pixel_blend::Over(target + first, out + first, last - first);
        }
    }
    if (direct)
        return true;
    SDL_UnlockTexture(scratch_);
    SDL_SetTextureBlendMode(scratch_, static_cast<SDL_BlendMode>(blendMode));
    const SDL_Rect to{x0, y0, w, h};
    return SDL_RenderCopy(renderer_, scratch_, &area, &to) == 0;
}

}  // namespace engine
