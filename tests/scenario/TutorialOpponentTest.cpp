// The tutorial's opponent on small scenes with real rays: its rules for hazards far off, just
// ahead and behind, walls above and below, pick-ups and the special, its cooldown, and the frame
// loop that applies it to seat two only while a tutorial runs.

#include "game/match/TutorialOpponent.h"

#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/SkirmishFixture.h"

namespace game::skirmish {
namespace {

using engine::Vec2;
using Z = Enums::ZorlinName;

class TutorialOpponentTest : public SkirmishFixture {
  protected:
    void SetUp() override {
        SkirmishFixture::SetUp();
        Build();
        // F (seat two) at the origin with the camera; O (seat one) out of every ray's way.
        Reset({0.0f, 0.0f}, {0.0f, 4.0f});
        gc->botSize = 0.0f;  // no floor ray unless a test gives one
    }

    void Reset(Vec2 f, Vec2 o) {
        Park(two, f);
        Park(one, o);
        two->acceleration = 2.0f;  // a brake shows as acceleration back near 1
        two->SpecialCurrent = 0.0f;
        gc->canAIMove1 = gc->canAIMove2 = true;
    }

    void Pass(int difficulty = 0) {
        GameController::difficulty = difficulty;
        TutorialOpponent::AIver1(*gc, *two);
    }

    Vec2 V() const { return two->body()->velocity(); }
    // A brake sets the acceleration back to 1; a hop after it adds a frame's growth.
    bool Braked() const { return two->acceleration < 1.5f; }
    // Held timers that only a release clears; set only where no hop follows, since the side held
    // first decides a hop's direction.
    void Holding() { two->isMovingLeft = two->isMovingRight = 0.25f; }
    bool Released() const { return two->isMovingLeft == 0.0f && two->isMovingRight == 0.0f; }
    bool Hopped() const { return V() != Vec2{0.0f, 0.0f}; }
    bool CooledDown() const { return !gc->canAIMove2; }
};

TEST_F(TutorialOpponentTest, ADeadFighterDoesNothing) {
    Hazard({-1.0f, 1.0f});
    two->SpecialCurrent = two->SpecialMax;
    two->gameObject().SetActive(false);
    Pass();
    EXPECT_FALSE(Hopped());
    EXPECT_FALSE(Braked());
    EXPECT_FALSE(CooledDown());
    EXPECT_EQ(two->SpecialCurrent, two->SpecialMax);
}

// One hazard placed against the fighter, and what a pass does about it.
struct HazardCase {
    const char* name;
    Vec2 hazard;
    bool backWall;  // a wall 2 units behind (to the left)
    int hop;        // -1 left, +1 right, 0 none
    bool brakes, releases, coolsDown;
};

class TutorialOpponentHazardTest : public TutorialOpponentTest,
                                   public ::testing::WithParamInterface<HazardCase> {};

TEST_P(TutorialOpponentHazardTest, DodgesAsTheRaysSay) {
    const HazardCase& c = GetParam();
    Hazard(c.hazard);
    if (c.backWall)
        Wall({-2.5f, 0.0f}, {1.0f, 10.0f});
    if (c.releases)
        Holding();
    Pass();
    EXPECT_EQ(Braked(), c.brakes);
    EXPECT_EQ(CooledDown(), c.coolsDown);
    EXPECT_TRUE(!c.releases || Released());
    if (c.hop == 0) {
        EXPECT_FALSE(Hopped());
    } else {
        EXPECT_GT(V().x * static_cast<float>(c.hop), 0.5f) << V().x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rays, TutorialOpponentHazardTest,
    ::testing::Values(
        // the far-high ray (from 4 left, 1 up) finds a hazard behind: away to the right
        HazardCase{"FarHighBehind", {-3.0f, 1.0f}, false, +1, true, false, true},
        // the far-low ray (from 4 left, 0.65 down) likewise
        HazardCase{"FarLowBehind", {-3.0f, -0.65f}, false, +1, true, false, true},
        // far ahead with nothing behind: no rule applies
        HazardCase{"FarAheadOpen", {3.0f, 1.0f}, false, 0, false, false, false},
        // far ahead, backed against a wall, the hazard above the camera: let it pass over
        HazardCase{"FarHighAheadCornered", {3.0f, 1.0f}, true, 0, false, true, false},
        // ... and below the camera: brake and hop away to the left, towards the wall
        HazardCase{"FarLowAheadCornered", {3.0f, -0.65f}, true, -1, true, false, true},
        // right in front at knee height (probe P4): brake, hop left
        HazardCase{"JustAheadLow", {1.5f, -0.75f}, false, -1, true, false, true},
        // right in front at the head (probe P0): hop left
        HazardCase{"JustAheadHigh", {1.5f, 0.5f}, false, -1, true, false, true},
        // just behind (left probe P5): hop right
        HazardCase{"JustBehind", {-1.5f, -1.0f}, false, +1, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialOpponentTest, UnderACeilingItOnlyBrakesAndReleases) {
    Wall({0.0f, 1.2f}, {6.0f, 0.5f});
    gc->botSize = 8.0f;
    Wall({0.0f, -1.5f}, {6.0f, 0.5f});  // a floor that would otherwise send it towards O
    two->SpecialCurrent = two->SpecialMax;
    Holding();
    Pass();
    EXPECT_TRUE(Braked());
    EXPECT_TRUE(Released());
    EXPECT_FALSE(Hopped());
    EXPECT_FALSE(CooledDown());
    EXPECT_EQ(two->SpecialCurrent, two->SpecialMax) << "the pass ends before the special";

    // A hazard behind still sends it right first; the ceiling then ends the pass.
    Reset({0.0f, 0.0f}, {0.0f, 4.0f});
    Hazard({-3.0f, 1.0f});
    Pass();
    EXPECT_GT(V().x, 0.5f);
    EXPECT_TRUE(Released());
}

TEST_F(TutorialOpponentTest, OnTheEasiestLevelGroundBelowSendsItTowardsItsSpot) {
    gc->botSize = 3.0f;
    Wall({0.0f, -2.0f}, {10.0f, 0.5f});
    // MELEE (DROSS): towards the opponent, here on the right.
    two->zorlinType = Z::DROSS;
    two->GetFightingStyle();
    Reset({0.0f, 0.0f}, {2.0f, 4.0f});
    Pass();
    EXPECT_GT(V().x, 0.5f);
    EXPECT_TRUE(CooledDown());
    // RANGED: towards one unit left of the camera, whatever the opponent does.
    Park(two, {0.0f, 0.0f});
    two->zorlinType = Z::KESSA;
    two->GetFightingStyle();
    ASSERT_EQ(two->Style, Enums::Style::RANGED);
    Pass();
    EXPECT_LT(V().x, -0.5f);
    // Without ground within botSize, nothing.
    Reset({0.0f, 0.0f}, {2.0f, 4.0f});
    gc->botSize = 1.0f;
    Pass();
    EXPECT_FALSE(Hopped());
}

TEST_F(TutorialOpponentTest, AboveEasyItGoesForAPickUpInTheMiddle) {
    // A pick-up above, in the band around the camera: a hop towards it, no brake.
    PickUp({-1.0f, 2.0f});
    Pass(1);
    EXPECT_LT(V().x, -0.5f);
    EXPECT_FALSE(Braked());
    EXPECT_TRUE(CooledDown());
    // Out of the band, with ground below: three hops towards the opponent (MELEE), then a brake.
    Reset({0.0f, 0.0f}, {2.0f, 4.0f});
    gc->botSize = 3.0f;
    Wall({0.0f, -2.0f}, {10.0f, 0.5f});
    engine::FindWithTag(Tags::PowerUp)->transform().SetPosition({5.0f, 2.0f, 0.0f});
    const float before = two->isMovingRight = 0.0f;
    Pass(1);
    EXPECT_NEAR(two->isMovingRight - before, 3.0f * static_cast<float>(kFrame), 1e-4f);
    EXPECT_TRUE(Braked());
}

struct SpecialCase {
    int difficulty;
    Z zorlin;
    Vec2 opponent;
    Vec2 hazard;  // far off ahead when x > 0; none otherwise
    bool fires;
};

class TutorialOpponentSpecialTest : public TutorialOpponentTest,
                                    public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(TutorialOpponentSpecialTest, FiresByDifficultyAndStyle) {
    const SpecialCase& c = GetParam();
    two->zorlinType = c.zorlin;
    two->GetFightingStyle();
    Reset({0.0f, 0.0f}, c.opponent);
    if (c.hazard.x > 0.0f)
        Hazard(c.hazard);
    two->SpecialCurrent = two->SpecialMax;
    Pass(c.difficulty);
    EXPECT_EQ(two->SpecialCurrent < two->SpecialMax, c.fires);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, TutorialOpponentSpecialTest,
    ::testing::Values(SpecialCase{0, Z::DROSS, {0.0f, 4.0f}, {}, true},
                      SpecialCase{1, Z::DROSS, {0.0f, 4.0f}, {}, false},
                      SpecialCase{1, Z::DROSS, {0.5f, 0.5f}, {}, true},
                      SpecialCase{1, Z::KESSA, {0.5f, 0.5f}, {}, false},
                      SpecialCase{1, Z::KESSA, {0.0f, 4.0f}, {3.0f, 1.0f}, true},
                      SpecialCase{2, Z::GRANDEL, {0.0f, 4.0f}, {}, true},
                      SpecialCase{2, Z::DROSS, {0.0f, 4.0f}, {3.0f, 1.0f}, true},
                      SpecialCase{2, Z::DROSS, {0.0f, 4.0f}, {}, false},
                      SpecialCase{3, Z::GRANDEL, {0.5f, 0.5f}, {3.0f, 1.0f}, false}));

TEST_F(TutorialOpponentTest, NoSpecialWhileTheOpponentIsOutOfPlay) {
    one->gameObject().tag = Tags::Invincible;
    two->SpecialCurrent = two->SpecialMax;
    Pass(0);
    EXPECT_EQ(two->SpecialCurrent, two->SpecialMax);
}

class TutorialOpponentCooldownTest : public TutorialOpponentTest,
                                     public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialOpponentCooldownTest, ACooldownHoldsTheSeatForItsTime) {
    const auto [difficulty, frames] = GetParam();
    Hazard({-3.0f, 1.0f});
    Pass(difficulty);
    ASSERT_TRUE(CooledDown());
    EXPECT_TRUE(gc->canAIMove1) << "only the seat that acted waits";
    Step(frames - 1);
    EXPECT_TRUE(CooledDown());
    Step(2);
    EXPECT_FALSE(CooledDown());
}

// 0.2 s, 0.15 s and 0.1 s of game time in 1/60 s frames.
INSTANTIATE_TEST_SUITE_P(Difficulties, TutorialOpponentCooldownTest,
                         ::testing::Values(std::pair{0, 12}, std::pair{1, 9}, std::pair{2, 6},
                                           std::pair{3, 6}));

// The frame loop: while a tutorial runs, the computer's seat two acts by this rule set at once,
// every frame it may, and waits out each cooldown.
class TutorialOpponentLoopTest : public SkirmishFixture {};

TEST_F(TutorialOpponentLoopTest, TheMatchAppliesItToSeatTwoWhileATutorialRuns) {
    TutorialManager::isTutorial = true;
    engine::Settings::SetInt(Prefs::PLAYER2isHOOMAN, 0);
    Build(true);
    ASSERT_TRUE(gc->isWingleTwoAI);
    Park(two, {0.0f, 0.0f});
    Park(one, {0.0f, 4.0f});
    Hazard({-3.0f, 1.0f});  // seen on every pass: brake, hop right, cooldown
    // A frame whose pass ran ends with the hop's speed; the fighter is parked again before the
    // next, so a frame spent waiting ends still.
    int passes = 0;
    for (int i = 0; i < 60; ++i) {
        Park(two, {0.0f, 0.0f});
        Step();
        if (two->body()->velocity().x > 0.5f)
            ++passes;
    }
    // One pass, then 0.2 s of waiting, and again: five to six passes in a second.
    EXPECT_GE(passes, 4);
    EXPECT_LE(passes, 6);
}

}  // namespace
}  // namespace game::skirmish
