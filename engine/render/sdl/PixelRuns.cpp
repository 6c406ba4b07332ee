#include "engine/render/sdl/PixelRuns.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace engine {
namespace {

// Runs shorter than this are cheaper kept inside a literal stretch.
constexpr int kShortestRun = 3;
// Rows are marked when they hold more spans than this per mark on average.
constexpr int kSpansPerMark = 4;

// A row of one pixel. Through the C library's wide fill where a wide character is a pixel's size:
// it stores as widely as the processor can, which a compiler targeting any x86-64 does not.
void FillPixels(uint32_t* out, uint32_t pixel, int count) {
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t))
        std::wmemset(reinterpret_cast<wchar_t*>(out), static_cast<wchar_t>(pixel),
                     static_cast<size_t>(count));
    else
        std::fill_n(out, count, pixel);
}

uint32_t SwapRedBlue(uint32_t p) {
    return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
}

}  // namespace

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
        size_t literalHeader = SIZE_MAX;  // the open literal stretch's header, if any
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[static_cast<size_t>(end)] == row[static_cast<size_t>(x)])
                ++end;
            const int count = end - x;
            if (count >= kShortestRun || literalHeader == SIZE_MAX)
                ++spans;
            if (count >= kShortestRun) {
                out.words_.push_back(static_cast<uint32_t>(count) << 1);
                out.words_.push_back(row[static_cast<size_t>(x)]);
                literalHeader = SIZE_MAX;
            } else {
                if (literalHeader == SIZE_MAX) {
                    literalHeader = out.words_.size();
                    out.words_.push_back(1u);  // a literal of no pixels yet
                }
                out.words_[literalHeader] += static_cast<uint32_t>(count) << 1;
                out.words_.insert(out.words_.end(), row.begin() + x, row.begin() + end);
            }
            x = end;
        }
    }
    // Marks pay where rows hold many spans (not for flat art, nor for stretches of noise).
    const int marksPerRow = (width + kMarkStep - 1) / kMarkStep;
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

void PixelRuns::MarkRow(int row) {
    const uint32_t* begin = words_.data();
    const uint32_t* w = begin + rowStarts_[static_cast<size_t>(row)];
    int x = 0;
    for (int k = 0; k < marksPerRow_; ++k) {
        const int column = k * kMarkStep;
        // Past the spans that end at or before the column.
        for (int count = static_cast<int>(*w >> 1); x + count <= column;
             count = static_cast<int>(*w >> 1)) {
            w += (*w & 1u) ? 1 + count : 2;
            x += count;
        }
        marks_.push_back(static_cast<uint32_t>(w - begin));
        markColumns_.push_back(static_cast<uint16_t>(x));
    }
}

void PixelRuns::ReadRow(int row, uint32_t* out) const {
    ForEachSpan(
        row, [out](int x, int count, uint32_t pixel) { std::fill_n(out + x, count, pixel); },
        [out](int x, int count, const uint32_t* pixels) { std::copy_n(pixels, count, out + x); });
}

void BlitRuns(const PixelTarget& target, const PixelRuns& runs, int sourceX, int sourceY, int x,
              int y, int width, int height, RowBlend blend, const PixelTint* tint,
              std::vector<uint32_t>& scratch) {
    const int x0 = std::max(x, target.x0), x1 = std::min(x + width, target.x1);
    const int y0 = std::max(y, target.y0), y1 = std::min(y + height, target.y1);
    if (x1 <= x0 || y1 <= y0)
        return;
    if (tint && tint->white())
        tint = nullptr;
    const int n = x1 - x0;
    if (scratch.size() < static_cast<size_t>(n))
        scratch.resize(static_cast<size_t>(n));
    uint32_t* spare = scratch.data();
    const int from = sourceX + (x0 - x);
    const int shift = x0 - from;  // picture column + shift = target column
    for (int row = y0; row < y1; ++row) {
        uint32_t* line = target.Row(row);
        runs.ForEachSpanIn(
            sourceY + (row - y), from, from + n,
            [&](int at, int count, uint32_t pixel) {
                if (tint)
                    tint->Apply(&pixel, &pixel, 1);
                uint32_t* out = line + (at + shift);
                switch (blend) {
                    case RowBlend::kCopy:
                        FillPixels(out, pixel, count);
                        break;
                    case RowBlend::kOver:
                        // As Over: opaque pixels replace, clear ones leave the target be.
                        if (pixel >> 24 == 255u)
                            FillPixels(out, pixel, count);
                        else if (pixel >> 24 != 0u)
                            pixel_blend::OverColour(out, pixel, count);
                        break;
                    case RowBlend::kAdd:
                        if (pixel >> 24) {
                            std::fill_n(spare, count, pixel);
                            pixel_blend::Add(out, spare, count);
                        }
                        break;
                }
            },
            [&](int at, int count, const uint32_t* pixels) {
                if (tint) {
                    tint->Apply(spare, pixels, count);
                    pixels = spare;
                }
                uint32_t* out = line + (at + shift);
                switch (blend) {
                    case RowBlend::kCopy:
                        std::memcpy(out, pixels, static_cast<size_t>(count) * 4);
                        break;
                    case RowBlend::kOver:
                        pixel_blend::Over(out, pixels, count);
                        break;
                    case RowBlend::kAdd:
                        pixel_blend::Add(out, pixels, count);
                        break;
                }
            });
    }
}

}  // namespace engine
