// A long match must not pile up objects, bodies, routines or heap: whatever a hazard, pick-up,
// skill or creature leaves behind is cleaned up. Training never ends (hazards do not kill), so
// two computer seats play one match for half an hour of game time, with skills, pick-ups and
// saws coming and going the whole time. A leak raises the floor the counts come back down to.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/StaticState.h"
#include "game/launch/SimulatedMatch.h"
#include "game/launch/SimulationSandbox.h"

namespace game {
namespace {

struct Census {
    size_t objects = 0;
    size_t bodies = 0;
    size_t routines = 0;
    size_t heapBytes = 0;  // 0 where the allocator keeps its own books (sanitizer builds)
};

size_t HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The lowest value of a field over minutes [from, to).
template <typename Field>
size_t Floor(const std::vector<Census>& minutes, size_t from, size_t to, Field field) {
    size_t low = SIZE_MAX;
    for (size_t i = from; i < to; ++i)
        low = std::min(low, minutes[i].*field);
    return low;
}

TEST(LongMatchSoak, ObjectsBodiesRoutinesAndHeapStayFlatOverHalfAnHour) {
    SimulationSandbox sandbox;
    ASSERT_TRUE(sandbox.ready());
    SimulateOptions o;
    o.mode = Enums::GameMode::TRAIN_YOUR_ZORLIN;
    o.maxMinutes = 31.0;
    SimulatedMatch match(o, 1, Enums::ZorlinName::DROSS, Enums::ZorlinName::TAVRO, 5);
    engine::Engine& e = match.engine();

    std::vector<Census> minutes;
    double nextSample = 60.0;
    while (match.Step()) {
        if (e.clocks().time >= nextSample) {
            minutes.push_back(
                {e.scene().objectCount(), e.physics().bodyCount(), e.routineCount(), HeapInUse()});
            nextSample += 60.0;
        }
    }
    EXPECT_FALSE(match.result().finished);  // training has no end; the cap stopped it
    ASSERT_GE(minutes.size(), 30u);

    // Minute 1 still holds the opening; minutes 2-11 against minutes 21-30.
    EXPECT_LE(Floor(minutes, 20, 30, &Census::objects),
              Floor(minutes, 1, 11, &Census::objects) + 3);
    EXPECT_LE(Floor(minutes, 20, 30, &Census::bodies), Floor(minutes, 1, 11, &Census::bodies) + 3);
    EXPECT_LE(Floor(minutes, 20, 30, &Census::routines),
              Floor(minutes, 1, 11, &Census::routines) + 3);
    EXPECT_LE(Floor(minutes, 20, 30, &Census::heapBytes),
              Floor(minutes, 1, 11, &Census::heapBytes) + 64 * 1024);
    // And the match was busy: things came and went.
    size_t most = 0, least = SIZE_MAX;
    for (const Census& c : minutes) {
        most = std::max(most, c.objects);
        least = std::min(least, c.objects);
    }
    EXPECT_GT(most, least + 5);
    // Half an hour of skills and hazards never handed the physics a NaN or an infinity.
    EXPECT_EQ(e.physics().nonFiniteCount(), 0u);
    ResetAllStatics();
}

}  // namespace
}  // namespace game
