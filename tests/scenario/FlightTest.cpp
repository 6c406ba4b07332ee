// Hop, dash, brake, stun, speed cap, the arena band and slow-motion recovery.

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "tests/scenario/DuelFixture.h"

namespace game::test {
namespace {

using engine::Key;
using engine::Vec2;

constexpr float kDeg = 3.14159265f / 180.0f;

class FlightTest : public DuelFixture {
  protected:
    void SetUp() override {
        DuelFixture::SetUp();
        Build();
        Park(one, {-3.0f, 0.0f});
        Park(two, {3.0f, 0.0f});
    }
};

TEST_F(FlightTest, ATapFromRestBrakesThenHopsTenDegreesTowardsThePressedSide) {
    struct Case {
        Key key;
        float side;  // +1 left, -1 right
    };
    for (Case c : {Case{Key::kA, 1.0f}, Case{Key::kD, -1.0f}}) {
        SCOPED_TRACE(engine::KeyName(c.key));
        Park(one, {-3.0f, 0.0f});
        one->acceleration = 1.0f;
        Down(c.key);
        Step();
        // Up after a 10-degree tilt towards the pressed side, at force x 1; the fighter's own
        // levelling has turned it back by 40 deg/s for one frame since.
        const Vec2 v = one->body()->velocity();
        EXPECT_NEAR(v.Length(), 5.9f, 1e-4f);
        EXPECT_NEAR(v.x, -c.side * 5.9f * std::sin(10.0f * kDeg), 1e-4f);
        EXPECT_NEAR(one->transform().rotation(), c.side * (10.0f - 40.0f / 60.0f), 1e-3f);
        // 1 + dt (0.5 + 3) from the hop, less the 0.5/s wear of the same frame.
        EXPECT_NEAR(one->acceleration, 1.0f + (3.5f - 0.5f) / 60.0f, 1e-5f);
        Up(c.key);
        Step();
        EXPECT_EQ(one->isMovingLeft, 0.0f);
        EXPECT_EQ(one->isMovingRight, 0.0f);
    }
}

TEST_F(FlightTest, HoldingDashesEverFasterUntilTheForcedBrakeAtSix) {
    Down(Key::kA);
    float lastSpeed = 0.0f;
    int frames = 0;
    while (one->stunnedDuration <= 0.0f && frames < 200) {
        Park(one, {-3.0f, 0.0f});  // keep it in the arena band; the hop sets the velocity
        const float before = one->acceleration;
        Step();
        ++frames;
        if (one->stunnedDuration > 0.0f)
            break;
        if (frames == 1)
            continue;  // the press frame brakes to 1 before its hop
        // Each hop is force x the acceleration it found.
        EXPECT_NEAR(one->body()->velocity().Length(), 5.9f * before, 1e-3f);
        EXPECT_GT(one->body()->velocity().Length(), lastSpeed);
        lastSpeed = one->body()->velocity().Length();
    }
    // About 1.2 s of holding from 1.
    EXPECT_NEAR(frames / 60.0, 1.2, 0.1);
    EXPECT_EQ(one->acceleration, 1.0f);
    EXPECT_NEAR(one->stunnedDuration, 0.3f - 1.0f / 60.0f, 1e-4f);
    // A stun under 0.5 s keeps the held timer.
    EXPECT_GT(one->isMovingLeft, 1.0f);
    Up(Key::kA);
    Step();
}

TEST_F(FlightTest, WithBothHeldTheMoreRecentButtonWins) {
    Down(Key::kA);
    Step(5);
    EXPECT_GT(one->transform().rotation(), 0.0f);  // tilting left
    Down(Key::kD);
    Step();
    Park(one, {-3.0f, 0.0f});
    Step();
    EXPECT_GT(one->body()->velocity().x, 0.0f);  // hopping right: D is the shorter hold
    EXPECT_LT(one->isMovingRight, one->isMovingLeft);

    // Letting go of either clears both timers; the hops then follow the button still held.
    Up(Key::kD);
    Step();
    EXPECT_EQ(one->isMovingRight, 0.0f);
    Park(one, {-3.0f, 0.0f});
    Step();
    EXPECT_LT(one->body()->velocity().x, 0.0f);  // A alone: left again
    Up(Key::kA);
    Step();
}

TEST_F(FlightTest, AConfusedHopScattersAndCorvensHopCarriesTheOpponent) {
    // Confused, the tilt is the normal 10 degrees times a draw from -7 to 6: straight up,
    // away from the pressed side, or up to seven times as far.
    one->TomloSkill = true;
    int lowest = 100, highest = -100;
    for (int i = 0; i < 300; ++i) {
        one->acceleration = 1.0f;
        gc->JumpTowards(one, 1);
        const float scatter = one->transform().rotation() / 10.0f;
        ASSERT_NEAR(scatter, std::round(scatter), 1e-4f);
        lowest = std::min(lowest, static_cast<int>(std::round(scatter)));
        highest = std::max(highest, static_cast<int>(std::round(scatter)));
    }
    EXPECT_EQ(lowest, -7);
    EXPECT_EQ(highest, 6);
    one->TomloSkill = false;

    // CORVEN's skill: every hop gives the opponent the same velocity, tilted 40 degrees the
    // other way.
    one->CorvenSkill = true;
    for (int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        one->acceleration = 1.0f;
        gc->JumpTowards(one, dir);
        EXPECT_NEAR(one->transform().rotation(), 10.0f * dir, 1e-4f);
        EXPECT_NEAR(two->transform().rotation(), -40.0f * dir, 1e-4f);
        EXPECT_NEAR(two->body()->velocity().x, one->body()->velocity().x, 1e-5f);
        EXPECT_NEAR(two->body()->velocity().y, one->body()->velocity().y, 1e-5f);
    }
    one->CorvenSkill = false;
}

TEST_F(FlightTest, BrakeThresholdIsAboveTwelve) {
    struct Case {
        float speed;
        bool stops;
    };
    for (Case c : {Case{12.0f, false}, Case{12.1f, true}}) {
        SCOPED_TRACE(c.speed);
        Park(one, {-3.0f, 0.0f});
        one->transform().SetRotation(30.0f);
        one->acceleration = 3.0f;
        one->body()->SetVelocity({c.speed, 0.0f});
        const size_t flashes = Count("FLASH(Clone)");
        gc->Break(one);
        EXPECT_EQ(one->acceleration, 1.0f);
        EXPECT_EQ(one->body()->drag(), c.stops ? 35.0f : 0.0f);
        EXPECT_EQ(one->body()->speed(), c.stops ? 0.0f : c.speed);
        EXPECT_EQ(one->transform().rotation(), c.stops ? 0.0f : 30.0f);
        EXPECT_EQ(Count("FLASH(Clone)"), flashes + (c.stops ? 1u : 0u));
    }
    // The drag wears off by 1 a frame.
    Step();
    EXPECT_EQ(one->body()->drag(), 34.0f);
}

TEST_F(FlightTest, ABrakeOrHopWhileStunnedDoesNothing) {
    one->StunnedRoutine(0.3f);
    one->acceleration = 3.0f;
    one->body()->SetVelocity({15.0f, 0.0f});
    gc->Break(one);
    EXPECT_EQ(one->acceleration, 3.0f);
    EXPECT_EQ(one->body()->drag(), 0.0f);
    gc->OneLeft();
    EXPECT_EQ(one->body()->velocity().x, 15.0f);
    EXPECT_GT(one->isMovingLeft, 0.0f);  // the held time still counts
}

TEST_F(FlightTest, StunReplacementAndTheOpponentsComboBonus) {
    struct Case {
        float first, second;
        int opponentCombo;
        float expected;
        bool clearsHeldTimers;
    };
    const Case cases[] = {
        {0.5f, 0.3f, 4, 0.7f, true},   // combo 4 adds 0.2; the shorter stun changes nothing
        {0.3f, 0.0f, 0, 0.3f, false},  // under 0.5 s the held timers and acceleration stay
        {0.3f, 1.0f, 0, 1.0f, true},   // a longer stun replaces a shorter one
        {1.0f, 0.99f, 2, 1.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        one->stunnedDuration = 0.0f;
        one->isMovingLeft = 0.4f;
        one->acceleration = 2.0f;
        two->combo = c.opponentCombo;
        one->StunnedRoutine(c.first);
        one->StunnedRoutine(c.second);
        EXPECT_NEAR(one->stunnedDuration, c.expected, 1e-5f);
        EXPECT_EQ(one->isMovingLeft, c.clearsHeldTimers ? 0.0f : 0.4f);
        EXPECT_EQ(one->acceleration, c.clearsHeldTimers ? 1.0f : 2.0f);
    }
    two->combo = 0;
}

TEST_F(FlightTest, StunnedFighterSpinsAwayFromTheOpponentThenLevels) {
    one->StunnedRoutine(0.3f);
    Step();
    // Left of the opponent: counter-clockwise at 260 deg/s, less the levelling's 40.
    EXPECT_NEAR(one->transform().rotation(), (260.0f - 40.0f) / 60.0f, 1e-3f);
    two->StunnedRoutine(0.3f);
    Step();
    EXPECT_LT(two->transform().rotation(), 0.0f);
}

TEST_F(FlightTest, SpeedIsCappedAtEighteen) {
    struct Case {
        float speed, after;
    };
    for (Case c : {Case{25.0f, 18.0f}, Case{18.0f, 18.0f}, Case{11.0f, 11.0f}}) {
        SCOPED_TRACE(c.speed);
        Park(one, {-3.0f, 0.0f});
        one->body()->SetVelocity({0.0f, c.speed});
        const double steps = engine.clocks().fixedTime;
        while (engine.clocks().fixedTime == steps)
            Step();
        EXPECT_NEAR(one->body()->speed(), c.after, 1e-3f);
    }
}

TEST_F(FlightTest, TheArenaBandEndsAtFive) {
    struct Case {
        float y;
        bool returned;
    };
    for (Case c : {Case{5.0f, false}, Case{-5.0f, false}, Case{5.01f, true}, Case{-5.01f, true}}) {
        SCOPED_TRACE(c.y);
        Park(one, {-3.0f, c.y});
        Step();
        const engine::Vec3 p = one->transform().position();
        if (c.returned) {
            EXPECT_EQ(p.x, 0.0f);  // the camera's centre
            EXPECT_EQ(p.y, 0.0f);
        } else {
            EXPECT_EQ(p.y, c.y);
            EXPECT_EQ(p.x, -3.0f);
        }
    }
}

TEST_F(FlightTest, FightersSentBackTogetherDoNotFuse) {
    // Both fall out in the same frame; landing on one point, two circles would get no contact
    // normal and never part.
    Park(one, {-3.0f, -5.5f});
    Park(two, {3.0f, -5.5f});
    Step();
    const float gap = two->transform().position().x - one->transform().position().x;
    EXPECT_GT(gap, 0.0f);
    EXPECT_LT(gap, 0.2f);
    Step(30);
    EXPECT_GT(std::abs(two->transform().position().x - one->transform().position().x), 0.5f)
        << "the bodies push each other apart";
}

TEST_F(FlightTest, SlowMotionRecoversToExactlyNormalSpeed) {
    engine::Time::SetTimeScale(0.25);
    double last = 0.25;
    for (int i = 0; i < 600 && engine::Time::timeScale() < 1.0; ++i) {
        Step();
        EXPECT_GE(engine::Time::timeScale(), last);
        last = engine::Time::timeScale();
        EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02 * last, 1e-9);
    }
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02, 1e-12);

    // A pause is left alone.
    engine::Time::SetTimeScale(0.0);
    Step(5);
    EXPECT_EQ(engine::Time::timeScale(), 0.0);
    engine::Time::SetTimeScale(1.0);
}

}  // namespace
}  // namespace game::test
