/*
 * Tests --screenshot and --size: a good size becomes a pair of width and height, while a malformed
 * one or an empty screenshot name gives an error.
 */
#include <gtest/gtest.h>

#include "game/launch/CommandLine.h"

namespace game {
namespace {

TEST(DisplayFlags, ScreenshotAndSize) {
    ParsedCommandLine parsed =
        ParseCommandLine({"--headless", "--screenshot", "out.png", "--size=1280x720"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.screenshot, "out.png");
    EXPECT_EQ(parsed.options.size, (std::pair<int, int>{1280, 720}));
}

TEST(DisplayFlags, BadSizesGetOneClearLine) {
    // 12x720 and 99999x720 have the right form, so these two must fail on their range.
    for (const char* bad :
         {"1280", "1280x", "x720", "12x720", "1280x720x2", "-5x10", "99999x720", "1280X720", ""}) {
        ParsedCommandLine parsed = ParseCommandLine({"--size", bad});
        EXPECT_NE(parsed.error.find("--size needs WIDTHxHEIGHT"), std::string::npos) << bad;
    }
    EXPECT_NE(ParseCommandLine({"--screenshot", ""}).error, "");
}

}  // namespace
}  // namespace game
