/*
 * Checks that the world pose a transform reports, and the points and directions derived from it,
 * match to the bit a pose recomposed from local values up the parent chain. The table test reads
 * the poses, applies one change and reads them again, so a remembered pose that missed the change
 * shows up as a difference. The last test places bodies in one hierarchy with a single call and in
 * a twin with separate setters, then compares the two.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// The world pose recomposed from the local values through every parent, with nothing kept
// between calls: what a remembered pose must always equal, bit for bit.
Transform::Pose Recomposed(const GameObject& o) {
    // Only local fields and parent links are read here, so computing the expected pose cannot
    // refresh a remembered one and hide a stale value.
    const Transform& t = o.transform();
    if (!o.parent())
        return {t.localPosition.xy(), t.localPosition.z, NormalizeDegrees(t.localRotation),
                t.localScale};
    const Transform::Pose p = Recomposed(*o.parent());
    // Scale first, then turn, then shift. Floating-point results depend on the order of
    // operations, so a rearranged formula that is equal on paper could fail the comparison by
    // bits.
    const Vec2 offset =
        Rotate({t.localPosition.x * p.scale.x, t.localPosition.y * p.scale.y}, p.rotation);
    return {p.position + offset,
            p.z + t.localPosition.z,
            NormalizeDegrees(p.rotation + t.localRotation),
            {p.scale.x * t.localScale.x, p.scale.y * t.localScale.y}};
}

// Bit for bit, signed zeros included; a NaN need only stay a NaN (the compiler may fold a
// negation into a product, which leaves a NaN's sign open).
void ExpectSameBits(float actual, float expected, const char* what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual << " instead of NaN";
        return;
    }
    // An ordinary comparison would take 0 and -0 as equal; comparing the bits tells them apart.
    EXPECT_EQ(std::bit_cast<uint32_t>(actual), std::bit_cast<uint32_t>(expected))
        << what << ": " << actual << " instead of " << expected;
}

void ExpectPoseOf(const GameObject& o) {
    // Adds the object's name to each failure below, since one test checks several objects.
    SCOPED_TRACE(o.name);
    const Transform& t = o.transform();
    const Transform::Pose want = Recomposed(o);
    const Transform::Pose got = t.WorldPose();
    ExpectSameBits(got.position.x, want.position.x, "x");
    ExpectSameBits(got.position.y, want.position.y, "y");
    ExpectSameBits(got.z, want.z, "z");
    ExpectSameBits(got.rotation, want.rotation, "rotation");
    ExpectSameBits(got.scale.x, want.scale.x, "scale x");
    ExpectSameBits(got.scale.y, want.scale.y, "scale y");
    ExpectSameBits(t.position().x, want.position.x, "position().x");
    ExpectSameBits(t.rotation(), want.rotation, "rotation()");
    ExpectSameBits(t.lossyScale().x, want.scale.x, "lossyScale().x");
    ExpectSameBits(t.lossyScale().y, want.scale.y, "lossyScale().y");
    const Vec2 up = Rotate({0.0f, 1.0f}, want.rotation);
    ExpectSameBits(t.up().x, up.x, "up x");
    ExpectSameBits(t.up().y, up.y, "up y");
    const Vec2 right = Rotate({1.0f, 0.0f}, want.rotation);
    ExpectSameBits(t.right().y, right.y, "right y");
    // The point goes through the same steps as a child's offset: scaled, turned, then shifted by
    // the position.
    const Vec2 point =
        want.position + Rotate({0.25f * want.scale.x, -2.0f * want.scale.y}, want.rotation);
    ExpectSameBits(t.TransformPoint({0.25f, -2.0f}).x, point.x, "TransformPoint x");
    ExpectSameBits(t.TransformPoint({0.25f, -2.0f}).y, point.y, "TransformPoint y");
    // Callers holding the pose get the very same point.
    const Vec2 fromPose = t.TransformPoint({0.25f, -2.0f}, t.WorldPose());
    ExpectSameBits(fromPose.x, point.x, "TransformPoint(pose) x");
    ExpectSameBits(fromPose.y, point.y, "TransformPoint(pose) y");
    // The inverse undoes the steps in reverse: shift back, turn by the negated angle, then divide
    // by the scale. An axis with zero scale cannot be undone and must give 0 instead of a division
    // by zero.
    const Vec2 back = Rotate(Vec2{1.0f, 3.0f} - want.position, -want.rotation);
    ExpectSameBits(t.InverseTransformPoint({1.0f, 3.0f}).x,
                   want.scale.x != 0 ? back.x / want.scale.x : 0.0f, "InverseTransformPoint x");
    ExpectSameBits(t.InverseTransformPoint({1.0f, 3.0f}).y,
                   want.scale.y != 0 ? back.y / want.scale.y : 0.0f, "InverseTransformPoint y");
}

// A chain root > mid > leaf, plus a spare object, read once before `change` and again after.
struct World {
    // The engine comes first because the objects below are created from it as the members are
    // initialised, each parent before its child.
    Engine engine;
    GameObject* root = engine.CreateObject("root");
    GameObject* mid = engine.CreateObject("mid", root);
    GameObject* leaf = engine.CreateObject("leaf", mid);
    GameObject* spare = engine.CreateObject("spare");
    World() {
        root->transform().localPosition = {3.0f, -1.0f, 0.5f};
        root->transform().localRotation = 30.0f;
        mid->transform().localPosition = {1.0f, 2.0f, 0.25f};
        mid->transform().localRotation = -75.0f;
        mid->transform().localScale = {1.5f, 0.5f};
        leaf->transform().localPosition = {-0.5f, 4.0f, 0.0f};
        leaf->transform().localRotation = 170.0f;
        spare->transform().localPosition = {-6.0f, 0.0f, 0.0f};
        spare->transform().localRotation = 90.0f;
    }
};

struct PoseChange {
    // Also the suffix of the test's name, so it must be unique and contain no spaces or
    // punctuation.
    std::string name;
    std::function<void(World&)> change;
};

// googletest finds this by its name and argument type and uses it to print the parameter;
// otherwise it would dump the raw bytes of the struct.
void PrintTo(const PoseChange& c, std::ostream* os) {
    *os << c.name;
}

class RememberedPose : public ::testing::TestWithParam<PoseChange> {};

TEST_P(RememberedPose, FollowsEveryChangeAlongTheChain) {
    World w;
    // This first read lets the poses be remembered before the change. It starts at the leaf, so a
    // pose is asked for while its parents have not yet been read directly.
    for (GameObject* o : {w.leaf, w.mid, w.root, w.spare})
        ExpectPoseOf(*o);
    GetParam().change(w);
    // A change may destroy an object and set its pointer to null; such an object is skipped.
    for (GameObject* o : {w.leaf, w.mid, w.root, w.spare})
        if (o)
            ExpectPoseOf(*o);
    // Read twice: a second read must not differ from the first.
    ExpectPoseOf(*w.leaf);
}

// Most cases alter one object and leave the locals of those below it untouched, so the new pose
// must reach the leaf through its parents alone.
INSTANTIATE_TEST_SUITE_P(
    Table, RememberedPose,
    ::testing::Values(
        PoseChange{"RootMoved", [](World& w) { w.root->transform().localPosition.x += 1.5f; }},
        PoseChange{"RootTurnedPastHalfATurn",
                   [](World& w) { w.root->transform().localRotation = 200.0f; }},
        PoseChange{"RootMirrored",
                   [](World& w) {
                       // Scales multiply along the chain: the middle's (1.5, 0.5) becomes (3,
                       // -0.5) in the world, so the mirroring carries down with its sign.
                       w.root->transform().localScale = {2, -1};
                   }},
        PoseChange{"MiddleDepthChanged",
                   [](World& w) { w.mid->transform().localPosition.z = -3.0f; }},
        PoseChange{"LeafSetInWorldSpace",
                   [](World& w) {
                       // These setters take world values and have to convert them through the
                       // parents into the leaf's locals, where the other cases write locals
                       // directly.
                       w.leaf->transform().SetPosition(Vec2{7.0f, 7.0f});
                       w.leaf->transform().SetRotation(-45.0f);
                   }},
        PoseChange{"MiddleReparentedKeepingItsLocals",
                   [](World& w) { w.mid->SetParent(w.spare, false); }},
        PoseChange{"MiddleMadeARoot", [](World& w) { w.mid->SetParent(nullptr, false); }},
        PoseChange{"RootZeroTurnsNegative",
                   [](World& w) {
                       w.root->transform().localPosition = {0.0f, 0.0f, 0.0f};
                       // Read here so that the pose with positive zeros is the remembered one.
                       // Since 0 == -0, a check for changes that used plain equality would miss
                       // the next line.
                       ExpectPoseOf(*w.root);
                       w.root->transform().localPosition = {-0.0f, -0.0f, -0.0f};
                   }},
        PoseChange{"RootTurnsByNegativeZero",
                   [](World& w) {
                       // Only the sign of the sine's zero tells these poses apart.
                       w.root->transform().localPosition = {-0.0f, -0.0f, -0.0f};
                       w.root->transform().localRotation = 0.0f;
                       // The root's negative zeros are what let the sign show in the sum: -0 + -0
                       // stays -0, whereas 0 + -0 is 0.
                       w.mid->transform().localPosition = {-0.0f, 0.0f, 0.0f};
                       // Makes the pose for a rotation of 0 the remembered one before only its
                       // sign changes.
                       ExpectPoseOf(*w.mid);
                       w.root->transform().localRotation = -0.0f;
                   }},
        PoseChange{"RootTurnsNotANumber",
                   [](World& w) {
                       // NaN is not equal even to itself, and it spreads through the turn into the
                       // poses below; the comparison then asks only for a NaN in the same places.
                       w.root->transform().localRotation = std::numeric_limits<float>::quiet_NaN();
                   }},
        PoseChange{"ParentReplacedByANewObject",
                   [](World& w) {
                       GameObject* fresh = w.engine.CreateObject("fresh");
                       fresh->transform().localPosition = {-2.0f, 5.0f, 0.0f};
                       // With false the leaf keeps its local values, so its world pose changes
                       // with the new parent. It moves before the old parent is destroyed.
                       w.leaf->SetParent(fresh, false);
                       w.engine.Destroy(w.mid);
                       w.engine.RunFrame(1.0 / 60.0);
                       // The object is gone after the frame, so the pointer must not be followed
                       // again; null makes the caller's loop pass over it.
                       w.mid = nullptr;
                   }}),
    [](const auto& info) { return info.param.name; });

// Where a physics step puts a body: PlaceInWorld must leave the locals and the pose exactly as
// SetPosition, SetRotation and WorldPose do, at every depth of the chain.
// Rotations outside (-180, 180], asked for or already held, are normalised as there too.
TEST(PlaceInWorld, MatchesSettingPositionAndRotationInTurn) {
    // The first angle is already in range, 523.7 comes down to 163.7 and -180 becomes 180, because
    // the range excludes its lower end.
    for (const float degrees : {-163.3f, 523.7f, -180.0f})
        for (const bool turn : {false, true}) {
            // Two equal hierarchies: one is changed by PlaceInWorld, the other by the separate
            // setters.
            World placed, set;
            const std::pair<GameObject*, GameObject*> pairs[] = {
                {placed.root, set.root}, {placed.mid, set.mid}, {placed.leaf, set.leaf}};
            // Goes from root to leaf, and the changes add up: the middle is placed below a root
            // that has already moved, the leaf below both.
            for (const auto& [p, s] : pairs) {
                SCOPED_TRACE(p->name + (turn ? " turned to " + std::to_string(degrees) : " kept"));
                // Written directly, so the held angle starts out of range. For the root, 270 means
                // a world rotation of -90, and the runs without a turn must cope with that too.
                p->transform().localRotation = s->transform().localRotation = 270.0f;
                const Vec2 to{-2.75f, 8.125f};
                // Without an angle the body keeps its rotation and only its position is set.
                const Transform::Pose got = turn ? p->transform().PlaceInWorld(to, degrees)
                                                 : p->transform().PlaceInWorld(to);
                Transform& t = s->transform();
                // PlaceInWorld takes only x and y, so the twin is given its own world depth back;
                // the local z of both must still agree to the bit.
                t.SetPosition(Vec3{to.x, to.y, t.position().z});
                if (turn)
                    t.SetRotation(degrees);
                const Transform::Pose want = t.WorldPose();
                const Transform& pt = p->transform();
                ExpectSameBits(pt.localPosition.x, t.localPosition.x, "local x");
                ExpectSameBits(pt.localPosition.y, t.localPosition.y, "local y");
                ExpectSameBits(pt.localPosition.z, t.localPosition.z, "local z");
                ExpectSameBits(pt.localRotation, t.localRotation, "local rotation");
                ExpectSameBits(got.position.x, want.position.x, "x");
                ExpectSameBits(got.position.y, want.position.y, "y");
                ExpectSameBits(got.z, want.z, "z");
                ExpectSameBits(got.rotation, want.rotation, "rotation");
                // Matching the twin is not enough: what the placed object reports afterwards must
                // also agree with a pose recomposed from its new locals.
                ExpectPoseOf(*p);
            }
        }
}

}  // namespace
}  // namespace engine
