#include "engine/render/sdl/PixelRuns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

struct RowsCase {
    const char* what;
    int width;
    int height;
    std::vector<uint32_t> pixels;  // width x height
};

// Rows with a pitch wider than the picture, the spare words filled with noise.
std::vector<uint32_t> Pitched(const RowsCase& c, int pad) {
    std::vector<uint32_t> out;
    for (int y = 0; y < c.height; ++y) {
        out.insert(out.end(), c.pixels.begin() + y * c.width, c.pixels.begin() + (y + 1) * c.width);
        out.insert(out.end(), static_cast<size_t>(pad), 0xdeadbeefu);
    }
    return out;
}

class PixelRunsRoundTrip : public ::testing::TestWithParam<RowsCase> {};

TEST_P(PixelRunsRoundTrip, RowsReadBackAsTheyWere) {
    const RowsCase& c = GetParam();
    const std::vector<uint32_t> rows = Pitched(c, 3);
    const PixelRuns runs = PixelRuns::FromRows(rows.data(), c.width, c.height, (c.width + 3) * 4);
    ASSERT_EQ(runs.width(), c.width);
    ASSERT_EQ(runs.height(), c.height);
    std::vector<uint32_t> back(static_cast<size_t>(c.width) * c.height, 0x12345678u);
    for (int y = 0; y < c.height; ++y)
        runs.ReadRow(y, &back[static_cast<size_t>(y) * c.width]);
    EXPECT_EQ(back, c.pixels);
    // Spans tile each row exactly, left to right.
    for (int y = 0; y < c.height; ++y) {
        int next = 0;
        auto span = [&](int x, int count) {
            EXPECT_EQ(x, next);
            EXPECT_GT(count, 0);
            next = x + count;
        };
        runs.ForEachSpan(
            y, [&](int x, int count, uint32_t) { span(x, count); },
            [&](int x, int count, const uint32_t*) { span(x, count); });
        EXPECT_EQ(next, c.width);
    }
}

std::vector<uint32_t> Ramp(int n) {
    std::vector<uint32_t> v;
    for (int i = 0; i < n; ++i)
        v.push_back(0xff000000u | static_cast<uint32_t>(i * 2654435761u >> 8));
    return v;
}

std::vector<uint32_t> Concat(std::vector<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PixelRunsRoundTrip,
    ::testing::Values(
        RowsCase{"one pixel", 1, 1, {0x80ff0000u}},
        RowsCase{"clear", 7, 2, std::vector<uint32_t>(14, 0u)},
        RowsCase{"no repeats", 9, 2, Ramp(18)},
        // Pairs stay in a literal, a run of three breaks it, a run may end the row.
        RowsCase{"mixed", 10, 2,
                 Concat({{1, 1, 2, 3, 3, 3, 4, 5, 5, 5}, {6, 6, 6, 6, 6, 7, 7, 8, 9, 9}})},
        RowsCase{"runs cross no row", 4, 3, Concat({{5, 5, 5, 5}, {5, 5, 5, 5}, {6, 5, 5, 5}})}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST(PixelRuns, SwapsRedAndBlueWhenAskedAndFlatArtIsSmall) {
    const uint32_t abgr = 0x80332211u;  // red 0x11, green 0x22, blue 0x33
    std::vector<uint32_t> rows(1920 * 4, abgr);
    const PixelRuns runs = PixelRuns::FromRows(rows.data(), 1920, 4, 1920 * 4, true);
    std::vector<uint32_t> row(1920);
    runs.ReadRow(3, row.data());
    EXPECT_EQ(row[1919], 0x80112233u);
    EXPECT_LT(runs.bytes(), 100u) << "a flat row is one run";

    // Nothing repeats: barely more than the plain pixels.
    const std::vector<uint32_t> noise = Ramp(1920 * 4);
    const PixelRuns worst = PixelRuns::FromRows(noise.data(), 1920, 4, 1920 * 4);
    EXPECT_LE(worst.bytes(), noise.size() * 4 + 4 * 2 * sizeof(uint32_t));
}

}  // namespace
}  // namespace engine
