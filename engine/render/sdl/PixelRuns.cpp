/*
 * Packs rows of 32-bit pixels into runs of one colour and literal stretches, and draws them
 * without unpacking the picture first. FromRows encodes the rows one after another into a single
 * word list, notes where each begins and, for wide rows of many spans, adds marks pointing at
 * spans part of the way along. BlitRuns clips the rectangle, drops a tint that changes nothing and
 * picks the row loop for the blend. That loop visits the wanted spans of each row: a run is tinted
 * as a single pixel, while a tinted literal stretch goes through the scratch row.
 */
#include "engine/render/sdl/PixelRuns.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Runs shorter than this are cheaper kept inside a literal stretch.
constexpr int kShortestRun = 3;
// Rows are marked when they hold more spans than this per mark on average.
constexpr int kSpansPerMark = 4;

// A row of one pixel. Through the C library's wide fill where a wide character is a pixel's size:
// it stores as widely as the processor can, which a compiler targeting any x86-64 does not.
void FillPixels(uint32_t* out, uint32_t pixel, int count) {
    // A wide character is four bytes on Linux and macOS but two on Windows, where the plain fill
    // is used.
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t))
        std::wmemset(reinterpret_cast<wchar_t*>(out), static_cast<wchar_t>(pixel),
                     static_cast<size_t>(count));
    else
        std::fill_n(out, count, pixel);
}

// Exchanges the lowest and third bytes and keeps alpha and green: 0xff112233 becomes 0xff332211.
// Applying it twice gives the pixel back.
uint32_t SwapRedBlue(uint32_t p) {
    return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
}

}  // namespace

// `pitch` is in bytes, not pixels. The pixels are copied, so `rows` may be freed afterwards; an
// empty size gives an empty picture.
PixelRuns PixelRuns::FromRows(const void* rows, int width, int height, int pitch,
                              bool swapRedBlue) {
    PixelRuns out;
    if (width <= 0 || height <= 0)
        return out;
    out.width_ = width;
    out.height_ = height;
    out.rowStarts_.reserve(static_cast<size_t>(height));
    std::vector<uint32_t> row(static_cast<size_t>(width));
    int64_t spans = 0;
    for (int y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rows) +
                                                            static_cast<ptrdiff_t>(y) * pitch);
        if (swapRedBlue)
            std::transform(src, src + width, row.begin(), SwapRedBlue);
        else
            std::copy(src, src + width, row.begin());
        out.rowStarts_.push_back(static_cast<uint32_t>(out.words_.size()));
        // An index rather than a pointer, because `words_` may move as it grows while the stretch
        // is still open.
        size_t literalHeader = SIZE_MAX;  // the open literal stretch's header, if any
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[static_cast<size_t>(end)] == row[static_cast<size_t>(x)])
                ++end;
            const int count = end - x;
            // Counts spans as they will be stored: a short run that joins an open literal stretch
            // adds none.
            if (count >= kShortestRun || literalHeader == SIZE_MAX)
                ++spans;
            if (count >= kShortestRun) {
                // A header is the length shifted left by one, with the low bit set for a literal.
                // The row A A A A A B C becomes 10, A, 5, B, C: a run of five, then a literal of
                // two.
                out.words_.push_back(static_cast<uint32_t>(count) << 1);
                out.words_.push_back(row[static_cast<size_t>(x)]);
                literalHeader = SIZE_MAX;
            } else {
                if (literalHeader == SIZE_MAX) {
                    literalHeader = out.words_.size();
                    out.words_.push_back(1u);  // a literal of no pixels yet
                }
                // Adds to the length without touching the literal bit: a header of 1 grows to 3
                // after one pixel and to 5 after two.
                out.words_[literalHeader] += static_cast<uint32_t>(count) << 1;
                out.words_.insert(out.words_.end(), row.begin() + x, row.begin() + end);
            }
            x = end;
        }
    }
    // Marks pay where rows hold many spans (not for flat art, nor for stretches of noise).
    const int marksPerRow = (width + kMarkStep - 1) / kMarkStep;
    // Columns are stored in 16 bits, hence the limit on width. With 8 marks a row and 10 rows,
    // marks are made only above 4 * 8 * 10 = 320 spans.
    if (width > kMarkStep && width <= UINT16_MAX &&
        spans > int64_t{kSpansPerMark} * marksPerRow * height) {
        out.marksPerRow_ = marksPerRow;
        out.marks_.reserve(static_cast<size_t>(height) * static_cast<size_t>(marksPerRow));
        out.markColumns_.reserve(out.marks_.capacity());
        for (int y = 0; y < height; ++y)
            out.MarkRow(y);
    }
    out.words_.shrink_to_fit();
    return out;
}

// Adds the marks of one row, each holding the word offset and first column of the span that covers
// the mark's column. With spans of 10 and 30 pixels, a mark due at column 16 would store column 10
// and the second span's offset. Rows must be marked in order, since the entries are simply
// appended.
void PixelRuns::MarkRow(int row) {
    const uint32_t* begin = words_.data();
    const uint32_t* w = begin + rowStarts_[static_cast<size_t>(row)];
    // The walk carries on from one mark to the next, so a row is passed over once. It stays inside
    // the row because each marked column is below the width, which the row's span lengths add up
    // to.
    int x = 0;
    for (int k = 0; k < marksPerRow_; ++k) {
        const int column = k * kMarkStep;
        // Past the spans that end at or before the column.
        for (int count = static_cast<int>(*w >> 1); x + count <= column;
             count = static_cast<int>(*w >> 1)) {
            // A literal takes its header and `count` pixels, a run just its header and one pixel.
            w += (*w & 1u) ? 1 + count : 2;
            x += count;
        }
        // Offsets, not pointers, so they still hold after `words_` is shrunk.
        marks_.push_back(static_cast<uint32_t>(w - begin));
        markColumns_.push_back(static_cast<uint16_t>(x));
    }
}

// Unpacks a whole row, so `out` needs room for the picture's full width.
void PixelRuns::ReadRow(int row, uint32_t* out) const {
    ForEachSpan(
        row, [out](int x, int count, uint32_t pixel) { std::fill_n(out + x, count, pixel); },
        [out](int x, int count, const uint32_t* pixels) { std::copy_n(pixels, count, out + x); });
}

namespace {

// Spans shorter than this are written here: calling the library for them costs more than they do.
constexpr int kShortSpan = 16;

void FillShort(uint32_t* out, uint32_t pixel, int count) {
#if defined(__SSE2__)
    if (count >= 4) {
        // Groups of four, the last one overlapping the one before.
        const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
        // For 7 pixels this stores 0 to 3 and the final store covers 3 to 6. For exactly 4 the
        // loop does not run and the final store does it all.
        for (int i = 0; i + 4 < count; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count - 4), four);
        return;
    }
#endif
    for (int i = 0; i < count; ++i)
        out[i] = pixel;
}

void CopyShort(uint32_t* out, const uint32_t* in, int count) {
#if defined(__SSE2__)
    if (count >= 4) {
        // The last four pixels are read before anything is stored; for 6 pixels the stores cover 0
        // to 3 and then 2 to 5.
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + count - 4));
        for (int i = 0; i + 4 < count; i += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count - 4), last);
        return;
    }
#endif
    std::memcpy(out, in, static_cast<size_t>(count) * 4);
}

void Fill(uint32_t* out, uint32_t pixel, int count) {
    if (count < kShortSpan)
        FillShort(out, pixel, count);
    else
        FillPixels(out, pixel, count);
}

void Copy(uint32_t* out, const uint32_t* in, int count) {
    if (count < kShortSpan)
        CopyShort(out, in, count);
    else
        std::memcpy(out, in, static_cast<size_t>(count) * 4);
}

// BlitRuns' rows for one blend, the choice made once rather than at every span.
template <RowBlend kBlend>
void BlitRunsRows(const PixelTarget& target, const PixelRuns& runs, int sourceY, int y, int y0,
                  int y1, int from, int n, int shift, const PixelTint* tint, uint32_t* spare) {
    for (int row = y0; row < y1; ++row) {
        uint32_t* line = target.Row(row);
        runs.ForEachSpanIn(
            sourceY + (row - y), from, from + n,
            [&](int at, int count, uint32_t pixel) {
                // `pixel` is the callback's own copy, so tinting it leaves the picture alone and
                // costs one multiply for the whole run. It comes before the alpha tests because a
                // tint can change alpha too.
                if (tint)
                    tint->Apply(&pixel, &pixel, 1);
                uint32_t* out = line + (at + shift);
                if constexpr (kBlend == RowBlend::kCopy) {
                    Fill(out, pixel, count);
                } else if constexpr (kBlend == RowBlend::kOver) {
                    // As Over: opaque pixels replace, clear ones leave the target be.
                    if (pixel >> 24 == 255u)
                        Fill(out, pixel, count);
                    else if (pixel >> 24 != 0u)
                        pixel_blend::OverColour(out, pixel, count);
                } else if (pixel >> 24) {
                    // Add takes a row of source pixels, so the run is spread out in `spare` first.
                    // A clear pixel would add nothing and is skipped.
                    std::fill_n(spare, count, pixel);
                    pixel_blend::Add(out, spare, count);
                }
            },
            [&](int at, int count, const uint32_t* pixels) {
                // Tinted into `spare` because the stretch lies in the picture's own words, which
                // must stay as they are for the next draw. `spare` needs room for the `n` columns
                // asked for.
                if (tint) {
                    tint->Apply(spare, pixels, count);
                    pixels = spare;
                }
                uint32_t* out = line + (at + shift);
                if constexpr (kBlend == RowBlend::kCopy)
                    Copy(out, pixels, count);
                else if constexpr (kBlend == RowBlend::kOver)
                    pixel_blend::Over(out, pixels, count);
                else
                    pixel_blend::Add(out, pixels, count);
            });
    }
}

}  // namespace

void BlitRuns(const PixelTarget& target, const PixelRuns& runs, int sourceX, int sourceY, int x,
              int y, int width, int height, RowBlend blend, const PixelTint* tint,
              std::vector<uint32_t>& scratch) {
    const int x0 = std::max(x, target.x0), x1 = std::min(x + width, target.x1);
    const int y0 = std::max(y, target.y0), y1 = std::min(y + height, target.y1);
    if (x1 <= x0 || y1 <= y0)
        return;
    // A white tint leaves pixels unchanged, so dropping it saves the multiply and lets literals be
    // read straight from the picture.
    if (tint && tint->white())
        tint = nullptr;
    const int n = x1 - x0;
    // The scratch row only grows, so later calls of the same width or less allocate nothing. Its
    // old contents do not matter.
    if (scratch.size() < static_cast<size_t>(n))
        scratch.resize(static_cast<size_t>(n));
    // Clipping on the left moves the source start by the same amount. With x = -5, sourceX = 3,
    // width = 20 and a clip from 0 to 100, x0 is 0, n is 15, `from` is 8 and `shift` is -8, so
    // picture column 8 lands on target column 0.
    const int from = sourceX + (x0 - x);
    const int shift = x0 - from;  // picture column + shift = target column
    switch (blend) {
        case RowBlend::kCopy:
            BlitRunsRows<RowBlend::kCopy>(target, runs, sourceY, y, y0, y1, from, n, shift, tint,
                                          scratch.data());
            break;
        case RowBlend::kOver:
            BlitRunsRows<RowBlend::kOver>(target, runs, sourceY, y, y0, y1, from, n, shift, tint,
                                          scratch.data());
            break;
        case RowBlend::kAdd:
            BlitRunsRows<RowBlend::kAdd>(target, runs, sourceY, y, y0, y1, from, n, shift, tint,
                                         scratch.data());
            break;
    }
}

}  // namespace engine
