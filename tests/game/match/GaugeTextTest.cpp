#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "game/match/GameController.h"

namespace game {
namespace {

// The read-out is built without printf for speed; it must still read exactly as "%04.1f%%"
// would, including the rounding of halves, the zero padding and negative gauges.
TEST(GaugeText, ReadsAsThePrintfPatternWouldForEveryGauge) {
    for (float max : {50.0f, 75.0f, 100.0f, 120.0f, 200.0f, 300.0f}) {
        for (int i = -20000; i < 40000; ++i) {
            const float current = static_cast<float>(i) * 0.0123f;
            if (current >= max)
                break;
            char expected[32];
            std::snprintf(expected, sizeof expected, "%04.1f%%",
                          static_cast<double>(current / max * 100.0f));
            ASSERT_EQ(GameController::GaugeText(current, max), expected)
                << "current " << current << " of " << max;
        }
    }
    // Out of 256 every gauge is exact, halves of a tenth (6.25 %) among them.
    for (int i = 0; i < 256; ++i) {
        const float current = static_cast<float>(i);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%04.1f%%",
                      static_cast<double>(current / 256.0f * 100.0f));
        ASSERT_EQ(GameController::GaugeText(current, 256.0f), expected) << "current " << current;
    }
}

TEST(GaugeText, FullGaugesAndOddValues) {
    EXPECT_EQ(GameController::GaugeText(120.0f, 120.0f), "Ready!");
    EXPECT_EQ(GameController::GaugeText(500.0f, 120.0f), "Ready!");
    EXPECT_EQ(GameController::GaugeText(0.0526f * 120.0f, 120.0f), "05.3%");
    EXPECT_EQ(GameController::GaugeText(-0.0f, 100.0f), "-0.0%");
    EXPECT_EQ(GameController::GaugeText(-1.0f, 1000.0f), "-0.1%");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    char expected[32];
    std::snprintf(expected, sizeof expected, "%04.1f%%", static_cast<double>(nan));
    EXPECT_EQ(GameController::GaugeText(nan, 100.0f), expected);
    EXPECT_EQ(GameController::GaugeText(1.0f, 0.0f), "Ready!");
}

}  // namespace
}  // namespace game
