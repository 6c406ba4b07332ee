/*
 * Checks that a picture stored as runs gives back the pixels it was made from, and that drawing
 * from the runs matches drawing from the plain raster. The first half feeds small hand-made rows
 * to FromRows and reads them with ReadRow and ForEachSpan. The second half makes a busy picture
 * with a fixed seed, draws the same part of it with BlitRect and with BlitRuns over equal
 * backgrounds, and compares the whole targets.
 */
#include "engine/render/sdl/PixelRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// A case's description as a test name: GoogleTest allows no spaces there.
std::string TestName(std::string what) {
    std::replace(what.begin(), what.end(), ' ', '_');
    return what;
}

// pixels must hold exactly width * height words, as Pitched slices it by row and the round trip
// compares against it whole.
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
        // If the padding were taken for pixels, this noise would turn up in the rows read back.
        out.insert(out.end(), static_cast<size_t>(pad), 0xdeadbeefu);
    }
    return out;
}

class PixelRunsRoundTrip : public ::testing::TestWithParam<RowsCase> {};

TEST_P(PixelRunsRoundTrip, RowsReadBackAsTheyWere) {
    const RowsCase& c = GetParam();
    const std::vector<uint32_t> rows = Pitched(c, 3);
    // The pitch is given in bytes: a row 10 wide with 3 spare words takes 13 * 4 = 52.
    const PixelRuns runs = PixelRuns::FromRows(rows.data(), c.width, c.height, (c.width + 3) * 4);
    ASSERT_EQ(runs.width(), c.width);
    ASSERT_EQ(runs.height(), c.height);
    // Filled with a value that none of the cases contains, so a pixel ReadRow leaves unwritten
    // shows as a difference.
    std::vector<uint32_t> back(static_cast<size_t>(c.width) * c.height, 0x12345678u);
    for (int y = 0; y < c.height; ++y)
        runs.ReadRow(y, &back[static_cast<size_t>(y) * c.width]);
    EXPECT_EQ(back, c.pixels);
    // Spans tile each row exactly, left to right.
    for (int y = 0; y < c.height; ++y) {
        // The column where the next span has to start. Should the first row of "mixed" split into
        // a literal of 3, a run of 3, a literal of 1 and a run of 3, it goes 0, 3, 6, 7 and ends
        // at 10, the width.
        int next = 0;
        auto span = [&](int x, int count) {
            EXPECT_EQ(x, next);
            EXPECT_GT(count, 0);
            next = x + count;
        };
        // The first callback gets runs of one colour, the second stretches of differing pixels;
        // both feed the same check, since together they must cover the row without gap or overlap.
        runs.ForEachSpan(
            y, [&](int x, int count, uint32_t) { span(x, count); },
            [&](int x, int count, const uint32_t*) { span(x, count); });
        EXPECT_EQ(next, c.width);
    }
}

// Opaque colours in which no two neighbours are equal. The product wraps at 32 bits and its top 24
// become the colour: 0 gives 0xff000000, 1 gives 0xff9e3779.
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
    [](const auto& info) { return TestName(info.param.what); });

TEST(PixelRuns, SwapsRedAndBlueWhenAskedAndFlatArtIsSmall) {
    const uint32_t abgr = 0x80332211u;  // red 0x11, green 0x22, blue 0x33
    // 7680 words of one colour are 30720 bytes when plain, against a limit of 100 for the runs.
    std::vector<uint32_t> rows(1920 * 4, abgr);
    const PixelRuns runs = PixelRuns::FromRows(rows.data(), 1920, 4, 1920 * 4, true);
    std::vector<uint32_t> row(1920);
    runs.ReadRow(3, row.data());
    EXPECT_EQ(row[1919], 0x80112233u);
    EXPECT_LT(runs.bytes(), 100u) << "a flat row is one run";

    // Nothing repeats: barely more than the plain pixels.
    const std::vector<uint32_t> noise = Ramp(1920 * 4);
    // The limit below allows two extra words per row: 7680 * 4 + 4 * 2 * 4 = 30752 bytes.
    const PixelRuns worst = PixelRuns::FromRows(noise.data(), 1920, 4, 1920 * 4);
    EXPECT_LE(worst.bytes(), noise.size() * 4 + 4 * 2 * sizeof(uint32_t));
}

// A wide picture with every kind of span: clear, opaque and see-through runs, and stretches of
// opaque and see-through noise, short enough that its rows are marked for finding a column.
std::vector<uint32_t> Busy(int width, int height) {
    std::vector<uint32_t> px;
    uint32_t seed = 12345u;
    // The seed is fixed and unsigned arithmetic wraps by definition, so equal sizes give equal
    // pictures on each run.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width;) {
            const int kind = static_cast<int>(next() >> 29);  // 0 to 7
            // Spans are 3 to 18 pixels long and cut at the row's end: at x = 690 of 700 a count of
            // 15 becomes 10.
            const int count = std::min(width - x, 3 + static_cast<int>(next() >> 28));
            const uint32_t colour = next() & 0x00ffffffu;
            // x moves along with i here, which is why the outer loop has no step of its own.
            for (int i = 0; i < count; ++i, ++x)
                switch (kind) {
                    case 0:
                        px.push_back(0u);
                        break;
                    case 1:
                    case 2:
                        px.push_back(0xff000000u | colour);
                        break;
                    case 3:
                        px.push_back(0x60000000u | colour);
                        break;
                    case 4:
                        px.push_back(0xff000000u | (next() >> 8));
                        break;
                    default:
                        // Kinds 5 to 7: setting the lowest alpha bit keeps these pixels from being
                        // fully clear.
                        px.push_back(next() | 0x01000000u);
                        break;
                }
        }
    return px;
}

// The source part must lie inside the 700 x 6 picture, because the plain draw reads it through a
// bare pointer. Clip ends are exclusive.
struct BlitCase {
    const char* what;
    RowBlend blend;
    uint32_t tint;  // 0xAARRGGBB; white: none
    int sourceX, sourceY;
    int x, y, width, height;
    int clipX0, clipY0, clipX1, clipY1;
};

class BlitRunsAsPlain : public ::testing::TestWithParam<BlitCase> {};

// Drawn straight from its runs, a part of a picture lands exactly as BlitRect puts the plain
// pixels, whatever the blend, tint, place, clip and the column it starts at.
TEST_P(BlitRunsAsPlain, SamePixelsAsTheRaster) {
    const BlitCase& c = GetParam();
    constexpr int kW = 700, kH = 6, kTargetW = 600, kTargetH = 8;
    const std::vector<uint32_t> raster = Busy(kW, kH);
    const PixelRuns runs = PixelRuns::FromRows(raster.data(), kW, kH, kW * 4);
    ASSERT_LT(runs.bytes(), raster.size() * 4) << "still smaller than plain with its marks";

    std::vector<uint32_t> want = Busy(kTargetW, kTargetH);  // something to blend over
    std::vector<uint32_t> got = want;
    // The target only points into the vector passed in, so that vector must not be resized while
    // drawing. The stride counts pixels here, whereas FromRows above takes bytes.
    auto target = [&](std::vector<uint32_t>& pixels) {
        PixelTarget t;
        t.pixels = pixels.data();
        t.stride = t.width = kTargetW;
        t.height = kTargetH;
        t.x0 = c.clipX0;
        t.y0 = c.clipY0;
        t.x1 = c.clipX1;
        t.y1 = c.clipY1;
        t.alpha = true;
        return t;
    };
    const PixelTint tint(c.tint);
    std::vector<uint32_t> scratch;
    // Points at the part's first pixel: for source (301, 1) that is word 1 * 700 + 301 = 1001.
    const PixelSource from{raster.data() + c.sourceY * kW + c.sourceX, kW, true};
    BlitRect(target(want), from, c.x, c.y, c.width, c.height, c.blend, &tint, scratch);
    BlitRuns(target(got), runs, c.sourceX, c.sourceY, c.x, c.y, c.width, c.height, c.blend, &tint,
             scratch);
    int wrong = 0;
    // The whole target is compared, so a pixel written outside the clip counts as wrong too.
    for (size_t i = 0; i < got.size(); ++i)
        wrong += got[i] != want[i];
    EXPECT_EQ(wrong, 0);
}

// In "over off the left and clipped" the picture starts at (-40, -2) and the clip at (30, 1), so
// the first pixel drawn is source column 100 + 70 = 170 of row 0 + 3 = 3. In the last case the
// picture ends at column 100 and the clip begins at 200, so the target must stay as it was.
INSTANTIATE_TEST_SUITE_P(
    Parts, BlitRunsAsPlain,
    ::testing::Values(
        BlitCase{"copy whole rows", RowBlend::kCopy, 0xffffffffu, 0, 0, 0, 1, 600, 6, 0, 0, 600, 8},
        BlitCase{"over from a mark", RowBlend::kOver, 0xffffffffu, 256, 0, 0, 0, 400, 6, 0, 0, 600,
                 8},
        BlitCase{"over between marks", RowBlend::kOver, 0xffffffffu, 301, 1, 17, 2, 390, 5, 0, 0,
                 600, 8},
        BlitCase{"over off the left and clipped", RowBlend::kOver, 0xffffffffu, 100, 0, -40, -2,
                 500, 6, 30, 1, 333, 7},
        BlitCase{"over tinted", RowBlend::kOver, 0x99ff8040u, 40, 0, 5, 1, 520, 6, 0, 0, 600, 8},
        BlitCase{"copy tinted", RowBlend::kCopy, 0xff80c0ffu, 511, 2, 60, 3, 189, 4, 0, 0, 600, 8},
        BlitCase{"add", RowBlend::kAdd, 0xffffffffu, 190, 0, 0, 0, 510, 6, 0, 0, 600, 8},
        BlitCase{"nothing left after the clip", RowBlend::kOver, 0xffffffffu, 0, 0, 0, 0, 100, 6,
                 200, 0, 600, 8}),
    [](const auto& info) { return TestName(info.param.what); });

}  // namespace
}  // namespace engine
