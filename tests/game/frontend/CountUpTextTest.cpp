#include "game/frontend/CountUpText.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Figures roll from zero, rounded down; percentages are labels and stay put.
TEST(CountUpText, RollsFiguresButNotPercentages) {
    const std::string line = "Difficulty Bonus +200%  = 280 BP";
    EXPECT_EQ(CountUpText::Rolled(line, 0.0f), "Difficulty Bonus +200%  = 0 BP");
    EXPECT_EQ(CountUpText::Rolled(line, 0.5f), "Difficulty Bonus +200%  = 140 BP");
    EXPECT_EQ(CountUpText::Rolled(line, 1.0f), line);
    EXPECT_EQ(CountUpText::Rolled("Special Kill(s): 3 (+120BP)\r\n", 0.34f),
              "Special Kill(s): 1 (+40BP)\r\n");
}

}  // namespace
}  // namespace game
