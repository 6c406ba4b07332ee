#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Shares out the rows of one piece of work: calls `rows(first, last)` for ranges covering
// [0, count) once each, from any threads, and returns when all are done. `area` is the work's
// size in pixels, so that a small piece can stay on the calling thread.
using RowSplitter = std::function<void(int count, int64_t area,
                                       const std::function<void(int first, int last)>& rows)>;

// `rows` over [0, count): shared out by `split`, or all on this thread when there is none.
template <class Rows>
void SplitRows(const RowSplitter& split, int count, int64_t area, Rows&& rows) {
    if (split)
        split(count, area, rows);
    else
        rows(0, count);
}

}  // namespace engine
