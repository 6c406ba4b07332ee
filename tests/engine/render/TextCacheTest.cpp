/*
 * Checks TextCache::Grow, which widens a coverage map by a round pen, against a slow direct
 * computation of the same result. For each radius the test builds pseudo-random coverage, stamps
 * the pen pixel by pixel to get the expected bytes, and demands an exact match. Grow runs twice
 * per input, once on its own and once with its rows shared among threads, so a result that depends
 * on the split fails.
 */
#include "engine/render/sdl/TextCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace engine {
namespace {

// The outline ring by its definition: every covered pixel stamps the round pen around it.
std::vector<uint8_t> StampPen(const std::vector<uint8_t>& coverage, int width, int height,
                              int radius) {
    const int w = width + 2 * radius, h = height + 2 * radius;
    std::vector<uint8_t> out(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t v = coverage[static_cast<size_t>(y) * width + x];
            for (int dy = -radius; dy <= radius; ++dy) {
                // Half the pen's width on this row, rounded to the nearest pixel. For radius 2 it
                // is 0, 2, 2, 2, 0 from top to bottom, making rows 1, 5, 5, 5, 1 pixels wide;
                // radius 0 just copies the input.
                const int reach = static_cast<int>(
                    std::floor(std::sqrt(float(radius * radius - dy * dy)) + 0.5f));
                for (int dx = -reach; dx <= reach; ++dx) {
                    uint8_t& o = out[static_cast<size_t>(y + radius + dy) * w + x + radius + dx];
                    // Keeping the maximum makes overlapping stamps independent of their order.
                    o = std::max(o, v);
                }
            }
        }
    return out;
}

// Glyph-like coverage: solid strokes with soft edges, isolated dots at the borders, blank rows.
std::vector<uint8_t> Coverage(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> c(static_cast<size_t>(width) * height, 0);
    for (int stroke = 0; stroke < 6; ++stroke) {
        const int x0 = static_cast<int>(random() % width), y0 = static_cast<int>(random() % height);
        const int sw = 1 + static_cast<int>(random() % 9), sh = 1 + static_cast<int>(random() % 7);
        for (int y = y0; y < std::min(height, y0 + sh); ++y)
            for (int x = x0; x < std::min(width, x0 + sw); ++x)
                c[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(random() % 256);
    }
    c[0] = 255;
    c[c.size() - 1] = 77;
    c[static_cast<size_t>(width) - 1] = 200;
    // Blanking comes last and wins over the dots: a height of 1 clears row 0, so the 1x1 size
    // tests empty coverage.
    std::fill_n(c.begin() + static_cast<std::ptrdiff_t>(height / 2) * width, width, 0);
    return c;
}

class TextOutlineGrowth : public ::testing::TestWithParam<int> {};

TEST_P(TextOutlineGrowth, IsTheRoundPenStampedAtEveryCoveredPixel) {
    const int radius = GetParam();
    // Uneven runs of rows, each on a thread of its own, as the drawing threads take them.
    const RowSplitter threads = [](int count, int64_t, const std::function<void(int, int)>& rows) {
        // For 12 rows the runs are 1, 3, 5, 2 and a last one cut to 1.
        std::vector<std::thread> running;
        for (int first = 0, run = 1; first < count; first += run, run = run % 5 + 2)
            running.emplace_back(rows, first, std::min(count, first + run));
        // The rows must be finished before Grow goes on, and destroying a joinable std::thread
        // would end the program.
        for (std::thread& t : running)
            t.join();
    };
    struct Size {
        int width, height;
    } sizes[] = {{1, 1}, {3, 17}, {40, 12}, {97, 31}};
    for (const Size& s : sizes)
        for (unsigned seed : {1u, 2u}) {
            SCOPED_TRACE(::testing::Message()
                         << s.width << "x" << s.height << " seed " << seed << " radius " << radius);
            const std::vector<uint8_t> coverage = Coverage(s.width, s.height, seed);
            const std::vector<uint8_t> want = StampPen(coverage, s.width, s.height, radius);
            EXPECT_EQ(TextCache::Grow(coverage, s.width, s.height, radius), want);
            EXPECT_EQ(TextCache::Grow(coverage, s.width, s.height, radius, threads), want)
                << "rows shared out among threads";
        }
}

INSTANTIATE_TEST_SUITE_P(Radii, TextOutlineGrowth, ::testing::Values(0, 1, 2, 3, 4, 7, 8, 13));

}  // namespace
}  // namespace engine
