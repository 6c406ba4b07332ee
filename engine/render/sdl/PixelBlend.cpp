#include "engine/render/sdl/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>

namespace engine::pixel_blend {
namespace {

// v / 255 rounded, for v <= 255 * 255 (exact in 16 bits as well as in 32).
inline uint32_t Div255(uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

inline uint32_t OverOne(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    const uint32_t ia = 255 - a;
    uint32_t out = Div255(255 * a + (d >> 24) * ia) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= Div255(((s >> shift) & 0xffu) * a + ((d >> shift) & 0xffu) * ia) << shift;
    return out;
}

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

inline __m128i Div255x8(__m128i v) {
    v = _mm_add_epi16(v, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
}

// Two pixels in 16-bit lanes (blue, green, red, alpha) -> each one's alpha in its four lanes.
inline __m128i SpreadAlpha(__m128i p) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i OverTwo(__m128i s, __m128i d) {
    const __m128i a = SpreadAlpha(s);
    const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The source's own alpha lane counts as 255: the result's alpha is a + d * (1 - a).
    s = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}

inline __m128i AddendTwo(__m128i s) {
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    return _mm_and_si128(Div255x8(_mm_mullo_epi16(s, SpreadAlpha(s))), colour);
}

inline int AlphaMask(__m128i s, __m128i value) {
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), value));
}

#endif

}  // namespace

namespace portable {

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
        const __m128i lo = OverTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = OverTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
    }
#endif
    portable::Over(dst + i, src + i, count - i);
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
    for (; i < count; ++i)
        dst[i] = src[i] | 0xff000000u;
}

}  // namespace engine::pixel_blend

namespace engine {

PixelTint::PixelTint(uint32_t argb) : white_(argb == 0xffffffffu) {
    for (int ch = 0; ch < 4; ++ch)
        for (uint32_t v = 0; v < 256; ++v)
            lut_[ch][v] = static_cast<uint8_t>(v * ((argb >> (8 * ch)) & 0xffu) / 255u);
}

void PixelTint::Apply(uint32_t* out, const uint32_t* in, int count) const {
    for (int i = 0; i < count; ++i) {
        const uint32_t p = in[i];
        out[i] = static_cast<uint32_t>(lut_[3][p >> 24]) << 24 |
                 static_cast<uint32_t>(lut_[2][(p >> 16) & 0xffu]) << 16 |
                 static_cast<uint32_t>(lut_[1][(p >> 8) & 0xffu]) << 8 | lut_[0][p & 0xffu];
    }
}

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
    if ((tint || opaqueFirst) && scratch.size() < static_cast<size_t>(n))
        scratch.resize(static_cast<size_t>(n));
    for (int row = y0; row < y1; ++row) {
        const uint32_t* src = source.pixels + static_cast<long>(row - y) * source.stride + (x0 - x);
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
