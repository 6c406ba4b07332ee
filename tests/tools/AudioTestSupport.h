#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Signal.h"

namespace sz::audio::test {

// How much bigger the step from a loop's last frame to its first is than the biggest step
// between neighbouring frames on either side of the seam; a click shows as a large ratio.
inline double SeamJumpRatio(const Signal& s, size_t window = 64) {
    const size_t n = s.Frames();
    double worst = 0;
    for (int c = 0; c < s.channels; ++c) {
        auto at = [&](size_t i) { return double(s.samples[i * s.channels + c]); };
        double local = 1e-9;
        for (size_t i = n - window; i + 1 < n; ++i)
            local = std::max(local, std::fabs(at(i + 1) - at(i)));
        for (size_t i = 0; i + 1 < window; ++i)
            local = std::max(local, std::fabs(at(i + 1) - at(i)));
        worst = std::max(worst, std::fabs(at(0) - at(n - 1)) / local);
    }
    return worst;
}

}  // namespace sz::audio::test
