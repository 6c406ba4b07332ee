#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture's 0xAARRGGBB pixels kept compactly, row by row, as runs of one repeated pixel and
// stretches of pixels stored as they are. Vector art rasterises to wide flat areas and clear
// space, so a full-screen overlay shrinks to a small fraction of its plain size; a picture with
// no repeats costs only a word per stretch more than plain. Rows are read back in order through
// ForEachSpan, fast enough to colour a picture from it every frame.
class PixelRuns {
  public:
    PixelRuns() = default;
    // `rows` holds `height` rows of `width` pixels, `pitch` bytes apart. With `swapRedBlue` the
    // pixels are 0xAABBGGRR and are kept as 0xAARRGGBB.
    static PixelRuns FromRows(const void* rows, int width, int height, int pitch,
                              bool swapRedBlue = false);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Memory held, in bytes.
    size_t bytes() const { return (words_.size() + rowStarts_.size()) * sizeof(uint32_t); }

    // Calls run(x, count, pixel) for each run of a repeated pixel and literal(x, count, pixels)
    // for each stretch stored as it is, left to right along `row`.
    template <class Run, class Literal>
    void ForEachSpan(int row, Run run, Literal literal) const;
    // One row as plain pixels into `out` (width() of them).
    void ReadRow(int row, uint32_t* out) const;

  private:
    // Each span is a header word, count << 1 | literal bit, then one pixel (a run) or `count`.
    std::vector<uint32_t> words_;
    std::vector<uint32_t> rowStarts_;  // index of each row's first header word
    int width_ = 0;
    int height_ = 0;
};

template <class Run, class Literal>
void PixelRuns::ForEachSpan(int row, Run run, Literal literal) const {
    const uint32_t* w = words_.data() + rowStarts_[static_cast<size_t>(row)];
    for (int x = 0; x < width_;) {
        const int count = static_cast<int>(*w >> 1);
        if (*w & 1u) {
            literal(x, count, w + 1);
            w += 1 + count;
        } else {
            run(x, count, w[1]);
            w += 2;
        }
        x += count;
    }
}

}  // namespace engine
