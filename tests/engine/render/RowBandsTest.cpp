#include "engine/render/sdl/RowBands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace engine {
namespace {

// However the rows are shared out, each row of the clip is drawn exactly once per draw and none
// outside it, draw after draw (helpers that wake late must not draw a finished draw's bands).
TEST(RowBands, EveryRowOfTheClipIsDrawnOnceByOneOfTheThreads) {
    for (int helpers : {0, 1, 3}) {
        RowBands bands(helpers);
        PixelTarget target;
        target.width = 64;
        target.height = 700;
        target.x0 = 0;
        target.x1 = 64;
        std::vector<std::atomic<int>> drawn(700);
        for (int round = 0; round < 300; ++round) {
            target.y0 = round % 37;
            target.y1 = 700 - round % 53;
            for (auto& d : drawn)
                d = 0;
            const int64_t area = round % 3 == 0 ? 100 : RowBands::kParallelArea;
            bands.Draw(target, area, [&](const PixelTarget& band) {
                EXPECT_LE(target.y0, band.y0);
                EXPECT_LE(band.y1, target.y1);
                for (int y = band.y0; y < band.y1; ++y)
                    drawn[static_cast<size_t>(y)]++;
            });
            for (int y = 0; y < 700; ++y)
                ASSERT_EQ(drawn[static_cast<size_t>(y)].load(),
                          y >= target.y0 && y < target.y1 ? 1 : 0)
                    << "row " << y << ", round " << round << ", " << helpers << " helpers";
        }
    }
}

}  // namespace
}  // namespace engine
