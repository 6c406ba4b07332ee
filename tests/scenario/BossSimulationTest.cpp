// The computer plays the bosses: in a simulated match each boss fires its special by the
// opponent's rules and the skill's effect shows in the arena.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/core/StaticState.h"
#include "game/launch/SimulatedMatch.h"
#include "game/launch/SimulationSandbox.h"
#include "tests/scenario/LiveObjects.h"

namespace game {
namespace {

using Z = Enums::ZorlinName;

struct BossCase {
    const char* name;
    Z boss;
    const char* effect;  // an object only the boss's skill makes
};

class BossSimulationTest : public ::testing::TestWithParam<BossCase> {
  protected:
    void SetUp() override { ResetAllStatics(); }
    void TearDown() override { ResetAllStatics(); }
};

TEST_P(BossSimulationTest, TheComputerFiresTheBossSkill) {
    const BossCase& c = GetParam();
    SimulationSandbox sandbox;
    ASSERT_TRUE(sandbox.ready());
    SimulateOptions o;
    o.killGoal = 3;
    o.maxMinutes = 3.0;
    o.stage = Enums::Stage::THE_ARCHITECT;
    SimulatedMatch match(o, 1, c.boss, Z::ZEPH, 7);
    bool seen = false;
    while (!seen && match.Step())
        seen = test::FindLive(match.engine(), c.effect) != nullptr;
    EXPECT_TRUE(seen) << c.effect << " never appeared";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossSimulationTest,
                         ::testing::Values(BossCase{"GRANDEL", Z::GRANDEL, "Building(Clone)"},
                                           BossCase{"DARK_G", Z::DARK_G, "AuraViolet(Clone)"},
                                           BossCase{"AZO", Z::AZO, "TimeStop"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
