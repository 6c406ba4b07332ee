#include "engine/render/sdl/PixelRuns.h"

#include <algorithm>

namespace engine {
namespace {

// Runs shorter than this are cheaper kept inside a literal stretch.
constexpr int kShortestRun = 3;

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
    out.words_.shrink_to_fit();
    return out;
}

void PixelRuns::ReadRow(int row, uint32_t* out) const {
    ForEachSpan(
        row, [out](int x, int count, uint32_t pixel) { std::fill_n(out + x, count, pixel); },
        [out](int x, int count, const uint32_t* pixels) { std::copy_n(pixels, count, out + x); });
}

}  // namespace engine
