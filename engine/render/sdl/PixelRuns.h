#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/sdl/PixelBlend.h"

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
    size_t bytes() const {
        return (words_.size() + rowStarts_.size() + marks_.size()) * sizeof(uint32_t) +
               markColumns_.size() * sizeof(uint16_t);
    }

    // Calls run(x, count, pixel) for each run of a repeated pixel and literal(x, count, pixels)
    // for each stretch stored as it is, left to right along `row`.
    template <class Run, class Literal>
    void ForEachSpan(int row, Run run, Literal literal) const;
    // ForEachSpan cut to the columns [from, to): spans outside are passed over unread.
    template <class Run, class Literal>
    void ForEachSpanIn(int row, int from, int to, Run run, Literal literal) const;
    // One row as plain pixels into `out` (width() of them).
    void ReadRow(int row, uint32_t* out) const;

    // Every kMarkStep columns of a row, where the span holding that column starts: a part of a
    // wide picture is found without walking the row up to it.
    static constexpr int kMarkStep = 256;

  private:
    // Each span is a header word, count << 1 | literal bit, then one pixel (a run) or `count`.
    std::vector<uint32_t> words_;
    std::vector<uint32_t> rowStarts_;  // index of each row's first header word
    // Per row, marksPerRow_ marks: the header index and first column of the span holding column
    // k * kMarkStep. None for pictures no wider than kMarkStep.
    std::vector<uint32_t> marks_;
    std::vector<uint16_t> markColumns_;
    int marksPerRow_ = 0;
    void MarkRow(int row);  // appends the marks of a row whose spans are complete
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

template <class Run, class Literal>
void PixelRuns::ForEachSpanIn(int row, int from, int to, Run run, Literal literal) const {
    const uint32_t* w = words_.data() + rowStarts_[static_cast<size_t>(row)];
    int x = 0;
    if (marksPerRow_ > 0 && from >= kMarkStep) {
        const int k = std::min(from / kMarkStep, marksPerRow_ - 1);
        const size_t mark =
            static_cast<size_t>(row) * static_cast<size_t>(marksPerRow_) + static_cast<size_t>(k);
        w = words_.data() + marks_[mark];
        x = markColumns_[mark];
    }
    while (x < to && x < width_) {
        const int count = static_cast<int>(*w >> 1);
        const bool stretch = *w & 1u;
        const int a = x > from ? x : from;
        const int b = x + count < to ? x + count : to;
        if (a < b) {
            if (stretch)
                literal(a, b - a, w + 1 + (a - x));
            else
                run(a, b - a, w[1]);
        }
        w += stretch ? 1 + count : 2;
        x += count;
    }
}

// Puts `width` x `height` pixels of `runs`, from its column and row (sourceX, sourceY), at (x, y)
// of `target` within its clip, exactly as BlitRect puts those of the plain picture (with alpha):
// clear runs are passed over and repeated pixels filled, so a large picture (a stage layer) can be
// drawn straight from its runs and need not be kept as a plain texture beside them.
void BlitRuns(const PixelTarget& target, const PixelRuns& runs, int sourceX, int sourceY, int x,
              int y, int width, int height, RowBlend blend, const PixelTint* tint,
              std::vector<uint32_t>& scratch);

}  // namespace engine
