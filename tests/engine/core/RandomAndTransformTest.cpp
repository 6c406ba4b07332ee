/*
 * Checks random draws, the way child transforms combine with their parents, the sign of a
 * rotation's quaternion z, and handles to destroyed objects. The random tests use fixed seeds, so
 * a run repeats exactly; the others each build their own engine.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Random, IntDrawsReachBothEndsAndNothingBeyond) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(r.Int(-7, 6));
    // From -7 to 6 there are 7 + 1 + 6 = 14 values; 2000 draws leave ample room to hit each one.
    EXPECT_EQ(seen.size(), 14u);
    EXPECT_EQ(*seen.begin(), -7);
    EXPECT_EQ(*seen.rbegin(), 6);
    EXPECT_EQ(r.Int(3, 3), 3);
}

TEST(Random, FloatDrawsStayInsideTheClosedRangeAndTheSeedRepeats) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        float x = a.Float(-1.5f, 2.5f);
        ASSERT_GE(x, -1.5f);
        ASSERT_LE(x, 2.5f);
        // Compared exactly, since equal seeds must give the same sequence and not merely close
        // values.
        ASSERT_EQ(x, b.Float(-1.5f, 2.5f));
    }
}

TEST(Transform, ChildrenComposeThroughTheirParents) {
    Engine engine;
    GameObject* parent = engine.CreateObject("p");
    parent->transform().localPosition = {10, 0, 1};
    parent->transform().localRotation = 90;
    GameObject* child = engine.CreateObject("c", parent);
    // Turned by the parent's 90 degrees, (2, 0) becomes (0, 2); added to the parent's (10, 0) it
    // gives (10, 2).
    child->transform().localPosition = {2, 0, 0};
    EXPECT_NEAR(child->transform().position().x, 10.0f, 1e-5);
    EXPECT_NEAR(child->transform().position().y, 2.0f, 1e-5);
    EXPECT_FLOAT_EQ(child->transform().position().z, 1.0f);
    EXPECT_FLOAT_EQ(child->transform().rotation(), 90.0f);

    // Relative to the parent this is (0, -3); turning it back by 90 degrees gives the local
    // position (-3, 0).
    child->transform().SetPosition(Vec2{10, -3});
    EXPECT_NEAR(child->transform().localPosition.x, -3.0f, 1e-5);
    child->SetParent(nullptr);
    EXPECT_NEAR(child->transform().position().y, -3.0f, 1e-5) << "world position kept";
}

struct QuaternionCase {
    float degrees;
    // Only the sign counts: 1 or -1 for the side z must lie on, 0 for z being zero.
    float expectedSign;
};

class QuaternionZ : public ::testing::TestWithParam<QuaternionCase> {};

TEST_P(QuaternionZ, IsNegativeExactlyWhenTurnedClockwise) {
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    o->transform().SetRotation(GetParam().degrees);
    float z = o->transform().QuaternionZ();
    if (GetParam().expectedSign == 0) {
        EXPECT_FLOAT_EQ(z, 0.0f);
    } else {
        EXPECT_GT(z * GetParam().expectedSign, 0.0f);
    }
}

// Angles past half a turn count the short way round: 350 is -10, 190 is -170 and -190 is 170.
// Without that, 350 would give the sine of 175 degrees, which is positive.
INSTANTIATE_TEST_SUITE_P(Table, QuaternionZ,
                         ::testing::Values(QuaternionCase{0, 0}, QuaternionCase{10, 1},
                                           QuaternionCase{-10, -1}, QuaternionCase{350, -1},
                                           QuaternionCase{190, -1}, QuaternionCase{-190, 1},
                                           QuaternionCase{179, 1}));

TEST(Handles, ReadEmptyOnceTheObjectIsDestroyed) {
    Engine engine;
    GameObject* o = engine.CreateObject("o");
    auto* rb = o->AddComponent<Behaviour>();
    Ref<GameObject> ref(o);
    Ref<Behaviour> comp(rb);
    engine.Destroy(o);
    // The handles are checked after one frame, by which time the destroyed object must be gone.
    engine.RunFrame(1.0 / 60);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace engine
