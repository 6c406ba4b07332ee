// No computer match ever hands a non-finite value to the physics, nor gets one back from it:
// every character plays a mirror match and a match against a character further down the roster,
// on every stage in turn and at every difficulty, with their time stops, slow motions, throws and
// pulls. The engine counts what it refuses or repairs (NaN, infinity); the count must stay 0.
// `--simulate --round-robin` runs the same check over thousands of matches (see
// docs/reliability.md); this is the lean version.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/EnumTraits.h"
#include "game/core/ZorlinRules.h"
#include "game/launch/SimulatedMatch.h"
#include "game/launch/SimulationSandbox.h"

namespace game {
namespace {

using Z = Enums::ZorlinName;

class NonFinitePhysicsSoak : public ::testing::TestWithParam<size_t> {};

TEST_P(NonFinitePhysicsSoak, MirrorAndMixedMatchesStayFinite) {
    SimulationSandbox sandbox;
    ASSERT_TRUE(sandbox.ready());
    const std::vector<Z>& roster = RealCharacters();
    ASSERT_EQ(roster.size(), 25u);
    const size_t i = GetParam();
    // Two mirror matches and two mixed ones, against the characters 7 and 21 places further
    // down the roster, in the second seat; with the others' turns each character meets four.
    for (int d = 0; d < 4; ++d) {
        const Z p1 = roster[i];
        const Z p2 = d % 2 == 0 ? roster[i] : roster[(i + 7 * static_cast<size_t>(d)) % 25];
        SimulateOptions o;
        o.mode = Enums::GameMode::HEAD_TO_HEAD;
        o.killGoal = 1;
        o.difficulty = static_cast<SettingsEnums::Difficulty>(d);
        o.stage = static_cast<Enums::Stage>((i + static_cast<size_t>(d)) % 8);
        o.maxMinutes = 4.0;
        SCOPED_TRACE(ToString(p1) + " vs " + ToString(p2) + " at " + ToString(o.stage));
        SimulatedMatch match(o, 1, d % 2 == 0 ? p1 : p2, d % 2 == 0 ? p2 : p1, 1000 + i * 4 + d);
        bool slowed = false;
        while (match.Step())
            slowed = slowed || engine::Time::timeScale() < 1.0;
        const MatchResult& r = match.result();
        EXPECT_GT(r.physicsSteps, 0u);
        EXPECT_EQ(r.nonFinitePhysics, 0u);
        // Every decided match slows down for its finishing blow; a match that never did was not
        // the real thing.
        EXPECT_TRUE(slowed || !r.finished);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, NonFinitePhysicsSoak, ::testing::Range<size_t>(0, 25),
                         [](const auto& info) { return ToString(RealCharacters()[info.param]); });

}  // namespace
}  // namespace game
