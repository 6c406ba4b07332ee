// Fighter against fighter with two real bodies colliding in Box2D: who attacks, and whether the
// blow is a smash, a hit or nothing; danger, the trailing red bar and the souls.

#include "engine/core/Time.h"
#include "game/core/Tags.h"
#include "tests/scenario/DuelFixture.h"

namespace game::test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class SmashTest : public DuelFixture {
  protected:
    void SetUp() override {
        DuelFixture::SetUp();
        Build();
        Vulnerable();
        Park(one, {-1.2f, 0.0f});
        Park(two, {0.0f, 0.0f});
        one->SpecialCurrent = 0.0f;
        two->SpecialCurrent = 0.0f;
    }

    // Steps until the fighters have touched; false if they never did.
    bool Collide(int maxFrames = 30) {
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            if (one->SpecialCurrent >= 2.0f || two->SpecialCurrent >= 2.0f)
                return true;
        }
        return false;
    }
};

struct BlowCase {
    const char* name;
    float speed;  // of the elastic impact: the victim flies off at this speed
    int hpLost;
    float victimStun;  // as set by the blow, before this frame's countdown
    int souls;
    float attackerDrag;
    double timeScale;
    float technicalTimer;
};

class BlowTest : public SmashTest, public ::testing::WithParamInterface<BlowCase> {};

TEST_P(BlowTest, VictimSpeedAfterImpactDecides) {
    const BlowCase& c = GetParam();
    one->body()->SetVelocity({c.speed, 0.0f});
    ASSERT_TRUE(Collide());

    EXPECT_EQ(one->HPCurrent, 200);
    EXPECT_EQ(two->HPCurrent, 200 - c.hpLost);
    EXPECT_NEAR(two->stunnedDuration, c.victimStun - kDt, 1e-3f);
    EXPECT_EQ(Count("Souls(Clone)"), static_cast<size_t>(c.souls));
    // The drag set by the blow has already lost this frame's 1.
    EXPECT_EQ(one->body()->drag(), c.attackerDrag > 0 ? c.attackerDrag - 1.0f : 0.0f);
    EXPECT_NEAR(engine::Time::timeScale(), c.timeScale, 0.03);
    EXPECT_NEAR(one->TechnicalKillTimer, c.technicalTimer - kDt, 1e-3f);
    EXPECT_EQ(one->combo, c.hpLost > 0 ? 1 : 0);
    // Every fighter-to-fighter touch feeds both gauges by 2.
    EXPECT_NEAR(one->SpecialCurrent, 2.0f, 0.01f);
    EXPECT_NEAR(two->SpecialCurrent, 2.0f, 0.01f);
    // A blow halts the attacker on the spot.
    if (c.hpLost > 0) {
        EXPECT_LT(one->body()->speed(), 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, BlowTest,
    ::testing::Values(
        // Smash: 1 s stun plus the attacker's new combo of 1 / 20.
        BlowCase{"Smash", 12.5f, 8, 1.05f, 11, 30.0f, 0.25, 1.5f},
        BlowCase{"Hit", 9.0f, 4, 0.65f, 6, 15.0f, 0.55, 1.0f},
        // Nothing but the mutual 0.05 s stun, the technical window and the gauge.
        BlowCase{"Nothing", 7.0f, 0, 0.05f, 0, 0.0f, 1.0, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SmashTest, AttackerIsTheHigherAccelerationElseWhoseOpponentFliesOffFaster) {
    struct Case {
        const char* name;
        float accOne, accTwo;
        float vOne, vTwo;  // before the impact
        int hpOne, hpTwo;  // after
    };
    const Case cases[] = {
        // Equal acceleration: the one whose opponent leaves faster is the attacker.
        {"one rams two", 1.0f, 1.0f, 12.5f, 0.0f, 200, 192},
        {"two rams one", 1.0f, 1.0f, 0.0f, -12.5f, 192, 200},
        // A dashing fighter is the attacker whatever the speeds: hit by a fast opponent while
        // it barely moved, it is not smashed, and its own blow finds the opponent at rest.
        {"dashing one is rammed", 2.0f, 1.0f, 0.0f, -12.5f, 200, 200},
        {"dashing one rams", 2.0f, 1.0f, 12.5f, 0.0f, 200, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Park(one, {-1.2f, 0.0f});
        Park(two, {0.0f, 0.0f});
        for (YourZorlin* f : {one, two}) {
            f->HPCurrent = 200;
            f->SpecialCurrent = 0.0f;
            f->stunnedDuration = 0.0f;
            f->combo = 0;
            f->comboDuration = 0.0f;
        }
        engine::Time::SetTimeScale(1.0);
        engine::Time::SetFixedDeltaTime(0.02);
        one->body()->SetVelocity({c.vOne, 0.0f});
        two->body()->SetVelocity({c.vTwo, 0.0f});
        // Set just before the frame; the fighters' own wear takes 0.5/s off.
        one->acceleration = c.accOne;
        two->acceleration = c.accTwo;
        ASSERT_TRUE(Collide());
        EXPECT_EQ(one->HPCurrent, c.hpOne);
        EXPECT_EQ(two->HPCurrent, c.hpTwo);
    }
}

TEST_F(SmashTest, AnInvincibleFighterIsNeverSmashedButBothGaugesGrow) {
    two->BeInvincible(0, 2.0f, true);
    one->acceleration = 3.0f;  // dashing
    one->body()->SetVelocity({12.5f, 0.0f});
    ASSERT_TRUE(Collide());
    EXPECT_EQ(two->HPCurrent, 200);
    EXPECT_EQ(Count("Souls(Clone)"), 0u);
    EXPECT_NEAR(one->SpecialCurrent, 2.0f, 0.01f);
    EXPECT_NEAR(two->SpecialCurrent, 2.0f, 0.01f);
}

TEST_F(SmashTest, ASmashOnAFighterInDangerStunsTwiceAsLong) {
    two->HPCurrent = 0;
    Step();
    ASSERT_TRUE(two->inDanger());
    engine::Time::SetTimeScale(1.0);
    engine::Time::SetFixedDeltaTime(0.02);
    two->SpecialCurrent = 0.0f;
    one->body()->SetVelocity({12.5f, 0.0f});
    ASSERT_TRUE(Collide());
    EXPECT_NEAR(two->stunnedDuration, 2.05f - kDt, 1e-3f);
    EXPECT_EQ(two->HPCurrent, 0);                              // clamped again after the blow's -8
    EXPECT_NEAR(two->acceleration, 1.0f - 0.5f * kDt, 1e-5f);  // reset, then a frame's wear
}

TEST_F(SmashTest, SoulsFeedTheAttackersGaugeASecondAfterTheBlow) {
    // Mid-screen, and low enough that the souls start below the line where they pop: they
    // still feed the gauge before they go.
    for (float y : {0.0f, -4.5f}) {
        SCOPED_TRACE(y);
        Park(one, {-1.2f, y});
        Park(two, {0.0f, y});
        one->SpecialCurrent = 0.0f;
        two->SpecialCurrent = 0.0f;
        two->HPCurrent = 200;
        two->stunnedDuration = 0.0f;
        one->body()->SetVelocity({12.5f, 0.0f});
        ASSERT_TRUE(Collide());
        ASSERT_EQ(Count("Souls(Clone)"), 11u);
        const float atBlow = one->SpecialCurrent;
        // One second of game time, stretched by the slow motion.
        const double blow = engine::Time::time();
        while (engine::Time::time() < blow + 1.2)
            Step();
        EXPECT_NEAR(one->SpecialCurrent - atBlow, 22.0f, 0.05f);
        EXPECT_NEAR(two->SpecialCurrent, 2.0f, 0.2f);  // the victim's own charge by missing health
        // Flying down to the gauge, every soul pops below the view.
        Step(180);
        EXPECT_EQ(Count("Souls(Clone)"), 0u);
    }
}

TEST_F(SmashTest, SeatTwosSoulsFeedSeatTwo) {
    two->body()->SetVelocity({-12.5f, 0.0f});
    ASSERT_TRUE(Collide());
    const double blow = engine::Time::time();
    while (engine::Time::time() < blow + 1.2)
        Step();
    EXPECT_NEAR(two->SpecialCurrent, 24.0f, 0.05f);
}

TEST_F(SmashTest, DangerIsEnteredOncePerFallToZeroAndLeftWithHealth) {
    const float gauge = two->SpecialCurrent;
    two->HPCurrent = -5;
    Step();
    EXPECT_EQ(two->HPCurrent, 0);
    EXPECT_TRUE(two->inDanger());
    EXPECT_NEAR(engine::Time::timeScale(), 0.2, 1e-9);
    EXPECT_NEAR(two->SpecialCurrent - gauge, 50.0f, 0.1f);
    EXPECT_EQ(two->hpRed(), 200.0f);  // the whole bar turns red
    EXPECT_FALSE(two->Aura->activeSelf());

    // Staying at zero does not enter again.
    Step(10);
    EXPECT_NEAR(two->SpecialCurrent - gauge, 50.0f, 0.5f);
    EXPECT_GT(two->dangerAlphaConstant, 0.0f);
    EXPECT_LE(two->dangerAlphaConstant, 0.2f + 0.01f);

    // A health pick-up lifts it out in the next frame.
    two->HPCurrent = 25;
    Step();
    EXPECT_FALSE(two->inDanger());
    EXPECT_TRUE(two->Aura->activeSelf());
    EXPECT_EQ(two->dangerAlphaConstant, 0.0f);

    // Falling to zero again enters danger again.
    const float before = two->SpecialCurrent;
    two->HPCurrent = 0;
    Step();
    EXPECT_TRUE(two->inDanger());
    EXPECT_NEAR(two->SpecialCurrent - before, 50.0f, 0.5f);
}

TEST_F(SmashTest, WithoutAnAuraHealthIsNotClampedAtZeroAndNoDangerStarts) {
    engine::Destroy(two->Aura.get());
    Step();
    two->HPCurrent = -5;
    Step();
    EXPECT_EQ(two->HPCurrent, -5);
    EXPECT_FALSE(two->inDanger());
}

TEST_F(SmashTest, TheRedBarTrailsHealthDownByAFifthAFrame) {
    ASSERT_EQ(two->hpRed(), 200.0f);
    two->HPCurrent = 192;
    Step(20);
    EXPECT_NEAR(two->hpRed(), 196.0f, 0.01f);
    Step(20);
    EXPECT_NEAR(two->hpRed(), 192.0f, 0.01f);
    Step(2);
    EXPECT_EQ(two->hpRed(), 192.0f);
    // Healing moves it up at once.
    two->HPCurrent = 199;
    Step();
    EXPECT_EQ(two->hpRed(), 199.0f);
}

TEST_F(SmashTest, ASecondHitWithinTwoSecondsCountsTheCombo) {
    one->ComboAddShow();
    EXPECT_EQ(one->combo, 1);
    Step(60);
    one->ComboAddShow();
    EXPECT_EQ(one->combo, 2);
    Step(119);
    EXPECT_EQ(one->combo, 2);
    Step(2);
    EXPECT_EQ(one->combo, 0);
}

}  // namespace
}  // namespace game::test
