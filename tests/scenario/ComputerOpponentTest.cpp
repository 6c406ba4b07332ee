// The computer opponent's decision pass on small scenes with real rays: the edge cases of its
// rules at each difficulty, the frame loop that runs it for computer seats, and the timers of
// its background routines.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Random.h"
#include "game/match/ComputerOpponent.h"
#include "tests/scenario/SkirmishFixture.h"

namespace game::skirmish {
namespace {

using engine::Vec2;
using Z = Enums::ZorlinName;

class ComputerOpponentTest : public SkirmishFixture {
  protected:
    void SetUp() override {
        SkirmishFixture::SetUp();
        Build();
        Reset();
    }

    // Seat two is the computer's fighter F at the origin, the camera too; seat one is O.
    void Reset(Vec2 f = {0.0f, 0.0f}, Vec2 o = {3.0f, 0.0f}) {
        Park(two, f);
        Park(one, o);
        gc->toCharge = gc->AIMood1 = gc->AIMood2 = false;
        gc->AIDash = gc->AIDashLocked = gc->DashRight = gc->AIWarning = false;
        two->SpecialCurrent = 0.0f;
    }

    void Play(Z zorlin) {
        two->zorlinType = zorlin;
        two->GetFightingStyle();
    }
    void FullGauge() { two->SpecialCurrent = two->SpecialMax; }
    bool Fired() const { return two->SpecialCurrent == 0.0f; }

    bool Pass(int difficulty) {
        GameController::difficulty = difficulty;
        return ComputerOpponent::Decide(*gc, *two);
    }
    Vec2 V() const { return two->body()->velocity(); }
};

TEST_F(ComputerOpponentTest, APassForADeadFighterDoesNothing) {
    Play(Z::GRANDEL);  // fires on every pass while alive
    FullGauge();
    Hazard({0.5f, 0.75f});
    two->gameObject().SetActive(false);
    EXPECT_FALSE(Pass(0));
    EXPECT_EQ(two->SpecialCurrent, two->SpecialMax);
    EXPECT_TRUE(gc->killers.empty());
    EXPECT_EQ(two->isMovingLeft + two->isMovingRight, 0.0f);
}

TEST_F(ComputerOpponentTest, WithoutHazardsTheEasyOpponentFiresAtOnceAndOnlyHopsAtRandom) {
    Play(Z::TEEL);  // her skill neither stuns nor moves her, so the hop shows
    // Opponent higher: a random hop of force x 1, left or right, and the pass lingers.
    int lefts = 0, rights = 0;
    for (int i = 0; i < 40; ++i) {
        Reset({0.0f, 0.0f}, {1.0f, 2.0f});
        FullGauge();
        EXPECT_TRUE(Pass(0));
        EXPECT_TRUE(Fired());
        EXPECT_NEAR(V().Length(), 5.9f, 1e-3f);
        (V().x < 0.0f ? lefts : rights) += 1;
    }
    EXPECT_GT(lefts, 5);
    EXPECT_GT(rights, 5);

    // Opponent lower and a pick-up in reach: no chase at the easiest level, no move at all.
    Reset({0.0f, 0.0f}, {1.0f, -2.0f});
    PickUp({1.0f, 2.0f});
    EXPECT_FALSE(Pass(0));
    EXPECT_EQ(V(), (Vec2{0.0f, 0.0f}));
    // A harder opponent goes for the pick-up.
    EXPECT_FALSE(Pass(2));
    EXPECT_GT(V().x, 0.0f);
    EXPECT_GT(V().y, 0.0f);
}

TEST_F(ComputerOpponentTest, OnlyTheRandomHopKeepsTheRoutineWaiting) {
    Play(Z::ZEPH);
    GameController::difficulty = 0;
    Reset({0.0f, 0.0f}, {1.0f, 2.0f});
    EXPECT_NE(gc->StartRoutine(ComputerOpponent::AIver2(gc, two)), 0u);
    Reset({0.0f, 0.0f}, {1.0f, -2.0f});
    EXPECT_EQ(gc->StartRoutine(ComputerOpponent::AIver2(gc, two)), 0u);
}

TEST_F(ComputerOpponentTest, MoodTwoAtNormalSkipsTheRayEvasion) {
    // A hazard in the high ray, right of F and above it: evasion hops left twice; without it the
    // near-box rule only brakes.
    struct Case {
        int difficulty;
        bool mood2;
        bool evades;
    };
    for (Case c : {Case{1, false, true}, Case{1, true, false}, Case{2, true, true},
                   Case{3, true, true}, Case{0, false, false}}) {
        SCOPED_TRACE(testing::Message() << "d=" << c.difficulty << " mood2=" << c.mood2);
        Play(Z::KESSA);
        Reset();
        engine::GameObject* saw = Hazard({0.5f, 0.75f});
        gc->AIMood2 = c.mood2;
        EXPECT_FALSE(Pass(c.difficulty));
        if (c.evades) {
            EXPECT_LT(V().x, 0.0f);
            EXPECT_GT(two->isMovingLeft, 1.5f / 60.0f);  // two hops' worth of holding
        } else {
            EXPECT_EQ(V(), (Vec2{0.0f, 0.0f}));
            EXPECT_EQ(two->isMovingLeft, 0.0f);
        }
        engine::Destroy(saw);
        Step();
    }
}

TEST_F(ComputerOpponentTest, TheHighRayBehindBrakesAndSinks) {
    Play(Z::KESSA);
    Hazard({-0.5f, 0.75f});
    two->body()->SetVelocity({1.0f, 1.0f});
    two->acceleration = 2.0f;
    EXPECT_FALSE(Pass(2));
    EXPECT_EQ(V(), (Vec2{0.0f, -1.0f}));
    EXPECT_EQ(two->acceleration, 1.0f);
}

TEST_F(ComputerOpponentTest, AHazardAboveAtHardSinksTheFighterInTheLowerScreen) {
    struct Case {
        float y;  // F's height; the hazard hangs 1.5 above it
        int difficulty;
        float stun;
        bool sinks;
    };
    for (Case c :
         {Case{1.0f, 2, 0.0f, true}, Case{-3.0f, 2, 0.0f, true}, Case{2.5f, 2, 0.0f, false},
          Case{1.0f, 1, 0.0f, false}, Case{1.0f, 3, 0.0f, false}, Case{1.0f, 2, 0.5f, false}}) {
        SCOPED_TRACE(testing::Message() << "y=" << c.y << " d=" << c.difficulty);
        Play(Z::KESSA);
        Reset({0.0f, c.y});
        engine::GameObject* saw = Hazard({0.0f, c.y + 1.5f});
        two->body()->SetVelocity({0.5f, 0.5f});
        two->stunnedDuration = c.stun;
        EXPECT_FALSE(Pass(c.difficulty));
        EXPECT_EQ(V(), (c.sinks ? Vec2{0.0f, -2.0f} : Vec2{0.5f, 0.5f}));
        EXPECT_EQ(two->isMovingLeft + two->isMovingRight, 0.0f);  // braked and released
        engine::Destroy(saw);
        Step();
    }
}

TEST_F(ComputerOpponentTest, TheCloseRangeSpecialIsForMeleeFightersOnly) {
    struct Case {
        Z zorlin;
        bool fires;
    };
    for (Case c : {Case{Z::ZEPH, true}, Case{Z::TAVRO, true}, Case{Z::KESSA, false},
                   Case{Z::VELKO, false}, Case{Z::ZUBI, false}, Case{Z::MOREL, false}}) {
        SCOPED_TRACE(ToString(c.zorlin));
        Play(c.zorlin);
        Reset({0.0f, 0.0f}, {1.0f, 1.0f});
        FullGauge();
        Pass(1);
        EXPECT_EQ(Fired(), c.fires);
    }
}

TEST_F(ComputerOpponentTest, NoSpecialWhileTheOpponentIsNotInNormalPlay) {
    Play(Z::ZEPH);
    FullGauge();
    one->invincibilityDuration = 1.0f;
    one->gameObject().tag = Tags::Invincible;
    Pass(0);
    EXPECT_FALSE(Fired());
}

TEST_F(ComputerOpponentTest, OskoHoldsItsSpecialNextToAHazardButFiresAtOneUnderTheOpponent) {
    struct Case {
        Z zorlin;
        bool opponentOverAHazard;
        bool fires;
    };
    for (Case c :
         {Case{Z::ZEPH, false, true}, Case{Z::OSKO, false, false}, Case{Z::OSKO, true, true}}) {
        SCOPED_TRACE(testing::Message() << ToString(c.zorlin) << " " << c.opponentOverAHazard);
        Play(c.zorlin);
        Reset({0.0f, 0.0f}, {5.0f, 1.5f});
        // The first hazard found lies under the opponent, far from F; the second is F's
        // neighbour, above it, out of its rays.
        engine::GameObject* under = Hazard({c.opponentOverAHazard ? 5.0f : 9.0f, 0.0f});
        engine::GameObject* near = Hazard({0.5f, 1.5f});
        FullGauge();
        EXPECT_FALSE(Pass(1));
        EXPECT_EQ(Fired(), c.fires);
        engine::Destroy(under);
        engine::Destroy(near);
        Step();
    }
}

TEST_F(ComputerOpponentTest, TheWarningBoxRaisesTheAlarmAndCancelsADash) {
    struct Case {
        const char* what;
        Vec2 hazard;
        int difficulty;
        bool dashLocked;
        bool warning;    // AIWarning afterwards
        bool dashEnded;  // AIDash and AIDashLocked cleared
        bool moved;
    };
    const Case cases[] = {
        {"outside the box", {4.0f, 4.0f}, 1, false, false, false, false},
        {"inside, easy: no alarm", {2.0f, 2.0f}, 0, true, false, false, false},
        {"inside: alarm, dodge", {2.0f, 2.0f}, 1, false, true, false, true},
        {"inside: the dash is cancelled", {2.0f, 2.0f}, 2, true, true, true, true},
        {"level, in the front ray: brake only", {0.8f, 0.0f}, 1, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(Z::KESSA);
        // The opponent straight below: open play sees them stacked at equal x and does nothing.
        Reset({0.0f, 0.0f}, {0.0f, -3.0f});
        gc->AIWarning = !c.warning;
        gc->AIDash = gc->AIDashLocked = c.dashLocked;
        engine::GameObject* saw = Hazard(c.hazard);
        EXPECT_FALSE(Pass(c.difficulty));
        if (c.difficulty > 0)
            EXPECT_EQ(gc->AIWarning, c.warning);
        else
            EXPECT_EQ(gc->AIWarning, !c.warning);  // untouched
        EXPECT_EQ(!gc->AIDashLocked && !gc->AIDash, c.dashEnded || !c.dashLocked);
        EXPECT_EQ(two->isMovingLeft + two->isMovingRight > 0.0f, c.moved);
        engine::Destroy(saw);
        Step();
    }
}

TEST_F(ComputerOpponentTest, APellaFiresWhenTheOpponentIsJustAbove) {
    Play(Z::PELLA);
    Reset({0.0f, 0.0f}, {0.5f, 2.0f});
    Hazard({8.0f, 0.0f});
    FullGauge();
    Pass(1);
    EXPECT_TRUE(Fired());
}

TEST_F(ComputerOpponentTest, StackedFightersBrakeAndHopApartUnlessCharging) {
    Play(Z::KESSA);
    // F right above O and slightly right: hop left.
    Reset({0.3f, 2.0f}, {0.0f, 0.0f});
    Pass(2);
    EXPECT_LT(V().x, 0.0f);
    // Charging only releases the held controls.
    Reset({0.3f, 2.0f}, {0.0f, 0.0f});
    two->isMovingLeft = 0.2f;
    gc->toCharge = true;
    Pass(2);
    EXPECT_EQ(V(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(two->isMovingLeft, 0.0f);
}

TEST_F(ComputerOpponentTest, TheDashWindowLocksItsSideUntilItEnds) {
    Play(Z::KESSA);
    // Level with the opponent on its right, no moods: the dash hops towards it.
    Reset({0.0f, 0.0f}, {3.0f, 0.0f});
    gc->AIDash = true;
    Pass(1);
    EXPECT_TRUE(gc->AIDashLocked);
    EXPECT_TRUE(gc->DashRight);
    EXPECT_GT(V().x, 0.0f);
    // The side stays chosen when the opponent passes over to the left.
    Reset({0.0f, 0.0f}, {-3.0f, 0.0f});
    gc->AIDash = gc->AIDashLocked = gc->DashRight = true;
    Pass(1);
    EXPECT_GT(V().x, 0.0f);
}

TEST_F(ComputerOpponentTest, FlyingTooFastMakesTheNextPassesCharge) {
    Play(Z::KESSA);
    // Opponent lower, mood 1 at normal: hop away, then the speed check.
    Reset({0.0f, 0.0f}, {-3.0f, -1.0f});
    gc->AIMood1 = true;
    two->acceleration = 3.0f;  // a hop of 5.9 x 3 = 17.7
    Pass(1);
    EXPECT_GT(V().Length(), 13.0f);
    EXPECT_TRUE(gc->toCharge);
}

// One pass per case from a standstill with `acceleration` 2.5, so a hop shows whether it was
// braked first (speed 5.9) or not (5.9 x 2.5), and which way it went. Camera at the origin.
TEST_F(ComputerOpponentTest, EachRuleHopsTheWayItShould) {
    enum Did { kNothing, kRelease, kBrake, kBrakeRelease, kLeft, kRight, kBrakeLeft, kBrakeRight };
    enum Flag { kMood1 = 1, kMood2 = 2, kCharge = 4, kFrozenOpponent = 8, kWeave = 16 };
    struct Case {
        const char* what;
        int difficulty;
        int flags;
        Vec2 f, o;
        std::optional<Vec2> hazard;  // relative to F
        Did did;
    };
    const Vec2 ahead{0.6f, -0.75f}, behind{-0.6f, -0.75f};  // in the low ray
    const std::optional<Vec2> none;
    const Case cases[] = {
        {"low ray, hazard ahead", 2, 0, {0, 0}, {3, 0}, ahead, kLeft},
        {"low ray, hazard ahead, low", 2, 0, {0, -1.5f}, {3, -1.5f}, ahead, kBrakeLeft},
        {"low ray, cornered upper left", 2, 0, {-2, 1.5f}, {3, 1.5f}, ahead, kNothing},
        {"low ray, hazard behind", 2, 0, {0, 0}, {3, 0}, behind, kRight},
        {"low ray, hazard behind, low", 2, 0, {0, -1.5f}, {3, -1.5f}, behind, kBrakeRight},
        {"opponent frozen: no scan", 2, kFrozenOpponent, {0, 0}, {3, 2}, ahead, kBrakeRight},
        {"level box: flee left", 2, 0, {0, 0}, {3, -2}, Vec2{2, 0}, kLeft},
        {"level box: flee right", 2, 0, {0, 0}, {3, -2}, Vec2{-2, 0}, kRight},
        {"level box, cornered", 2, 0, {-2, 0.2f}, {3, -2}, Vec2{1.5f, 0}, kBrakeRelease},
        {"high, mood 1", 1, kMood1, {0, 3.8f}, {3, 0}, none, kLeft},
        {"high, mood 1, charging", 1, kMood1 | kCharge, {0, 3.8f}, {3, 0}, none, kRelease},
        {"opponent higher: chase", 1, 0, {0, 0}, {2, 2}, none, kBrakeRight},
        {"opponent higher, mood 2: away", 1, kMood2, {0, 0}, {2, 2}, none, kBrakeLeft},
        {"opponent higher, mood 2, charging", 1, kMood2 | kCharge, {0, 0}, {2, 2}, none, kRelease},
        {"opponent lower, mood 1: away", 1, kMood1, {0, 0}, {2, -2}, none, kLeft},
        {"opponent lower at PRO: weave", 3, kWeave, {0, 0}, {2, -2}, none, kRight},
        {"opponent lower at PRO: weave back", 3, kWeave, {0, 0}, {-2, -2}, none, kLeft},
        {"opponent lower, mood 2, above centre", 1, kMood2, {0, 0}, {2, -2}, none, kBrake},
        {"opponent lower, mood 2, below centre", 1, kMood2, {0, -1}, {2, -3}, none, kBrakeLeft},
        {"opponent lower, no mood", 1, 0, {0, 0}, {2, -2}, none, kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int dir = c.did == kLeft || c.did == kBrakeLeft     ? -1
                        : c.did == kRight || c.did == kBrakeRight ? 1
                                                                  : 0;
        const bool braked = c.did == kBrake || c.did == kBrakeRelease || c.did == kBrakeLeft ||
                            c.did == kBrakeRight;
        Play(Z::KESSA);
        Reset(c.f, c.o);
        gc->AIMood1 = (c.flags & kMood1) != 0;
        gc->AIMood2 = (c.flags & kMood2) != 0;
        gc->toCharge = (c.flags & kCharge) != 0;
        one->AZOSkill = (c.flags & kFrozenOpponent) != 0;
        two->acceleration = 2.5f;
        // Held timers only where no hop is due: they would steer the hop.
        two->isMovingLeft = two->isMovingRight = dir == 0 ? 0.5f : 0.0f;
        engine::GameObject* saw = c.hazard ? Hazard(c.f + *c.hazard) : nullptr;

        EXPECT_FALSE(Pass(c.difficulty));
        const Vec2 v = V();
        if (dir == 0) {
            EXPECT_EQ(v, (Vec2{0.0f, 0.0f}));
            EXPECT_EQ(two->acceleration, braked ? 1.0f : 2.5f);
            EXPECT_EQ(two->isMovingLeft + two->isMovingRight == 0.0f,
                      c.did == kRelease || c.did == kBrakeRelease);
        } else {
            EXPECT_EQ(v.x > 0.0f ? 1 : -1, dir) << v.x;
            // A weave hops twice; its second hop starts from the first one's acceleration.
            const float once = braked ? 5.9f : 5.9f * 2.5f;
            if (c.flags & kWeave) {
                EXPECT_GT(v.Length(), once);
            } else {
                EXPECT_NEAR(v.Length(), once, 0.01f);
            }
        }
        one->AZOSkill = false;
        if (saw)
            engine::Destroy(saw);
        Step();
    }
}

class ComputerSeatsTest : public SkirmishFixture {};

TEST_F(ComputerSeatsTest, TheFrameLoopPlaysExactlyTheComputerSeats) {
    struct Case {
        int hooman1, hooman2;
    };
    for (Case c : {Case{1, 0}, Case{0, 1}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.hooman1 << c.hooman2);
        engine::Settings::SetInt(Prefs::PLAYER1isHOOMAN, c.hooman1);
        engine::Settings::SetInt(Prefs::PLAYER2isHOOMAN, c.hooman2);
        engine::Settings::SetInt(Prefs::DIFFICULTY, 3);
        Build(true);
        EXPECT_EQ(gc->isWingleOneAI, c.hooman1 != 1);
        EXPECT_EQ(gc->isWingleTwoAI, c.hooman2 != 1);
        float held1 = 0.0f, held2 = 0.0f;
        for (int i = 0; i < 120; ++i) {
            Step();
            held1 = std::max(held1, one->isMovingLeft + one->isMovingRight);
            held2 = std::max(held2, two->isMovingLeft + two->isMovingRight);
        }
        EXPECT_EQ(held1 > 0.0f, gc->isWingleOneAI);
        EXPECT_EQ(held2 > 0.0f, gc->isWingleTwoAI);
    }
}

class BackgroundRoutinesTest : public SkirmishFixture {
  protected:
    void SetUp() override {
        SkirmishFixture::SetUp();
        Build();
    }
};

TEST_F(BackgroundRoutinesTest, TheTempersFlipOnTheirOwnTimers) {
    ComputerOpponent::StartBackgroundRoutines(*gc);
    struct Sample {
        double at;  // seconds since start
        bool toCharge, mood1, mood2, dash;
    };
    // Charge: off at 1, on at 1.5, every 1.5 s. Moods: every 3 and 4 s. Dash: 0.35 s from 5,
    // then 5 s after each window closes.
    const Sample samples[] = {
        {0.95, false, false, false, false}, {1.05, false, false, false, false},
        {1.55, true, false, false, false},  {2.55, false, false, false, false},
        {3.05, true, true, false, false},   {4.05, false, true, true, false},
        {5.05, true, true, true, true},     {5.30, true, true, true, true},
        {5.40, true, true, true, false},    {6.05, true, false, true, false},
        {8.05, true, false, false, false},  {10.30, false, true, false, false},
        {10.40, false, true, false, true},
    };
    double now = 0.0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(testing::Message() << "t=" << s.at);
        StepSeconds(s.at - now);
        now = s.at;
        EXPECT_EQ(gc->toCharge, s.toCharge);
        EXPECT_EQ(gc->AIMood1, s.mood1);
        EXPECT_EQ(gc->AIMood2, s.mood2);
        EXPECT_EQ(gc->AIDash, s.dash);
        if (!s.dash) {
            EXPECT_FALSE(gc->AIDashLocked);
        }
    }
}

TEST_F(BackgroundRoutinesTest, TheFloorRayLengthRangeNarrowsWithDifficulty) {
    struct Case {
        int difficulty;
        float lo, hi;
    };
    for (Case c :
         {Case{0, 0.0f, 8.0f}, Case{1, 1.0f, 6.0f}, Case{2, 1.0f, 4.5f}, Case{3, 1.0f, 4.5f}}) {
        SCOPED_TRACE(c.difficulty);
        GameController::difficulty = c.difficulty;
        engine::RoutineId id = gc->StartRoutine(ComputerOpponent::ChangeBot(gc));
        float lo = 100.0f, hi = -100.0f;
        for (int cycle = 0; cycle < 200; ++cycle) {
            Step(30);  // one 0.5 s cycle
            lo = std::min(lo, gc->botSize);
            hi = std::max(hi, gc->botSize);
        }
        gc->StopRoutine(id);
        EXPECT_GE(lo, c.lo);
        EXPECT_LE(hi, c.hi);
        EXPECT_LT(lo, c.lo + 0.3f);
        EXPECT_GT(hi, c.hi - 0.3f);
    }
}

}  // namespace
}  // namespace game::skirmish
