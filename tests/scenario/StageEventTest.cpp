// The stages' events as the spawner sends them, met by real fighters: the lightning bolt's
// short danger, the meteor's knock, the airplane's bump and the eye of doom's countdown and
// lasers, each gone after its lifetime. (Their schedules under the camera are the spawner's
// tests.)

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/hazards/ChainsawMove.h"
#include "game/hazards/LazurSweep.h"
#include "game/hazards/kidlatScript.h"
#include "tests/scenario/SkillFixture.h"

namespace game::test {
namespace {

using engine::Vec2;
using engine::Vec3;
using Z = Enums::ZorlinName;

// Base for the hazard tests: each one starts with ZEPH as `one` and DROSS as `two`, spawns a
// hazard through Make, steps the game and reads the fighters' state. Expected healths are written
// against the starting 200.
class StageEventTest : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        BuildAs(Z::ZEPH, Z::DROSS);
    }

    // The check is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value. A failed load is reported with its path and the test runs on.
    engine::GameObject* Make(const char* path, Vec2 at) {
        engine::GameObject* o = engine::Instantiate(path, Vec3{at, 0.0f}, 0.0f);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }

    // Seconds of game time until `o` is gone, at most `limit`.
    double LifeOf(engine::GameObject* o, double limit) {
        // The Ref turns false once the object is destroyed, which a raw pointer could not tell.
        engine::Ref<engine::GameObject> ref(o);
        const double start = engine::Time::time();
        // If the object outlives the limit, the result is about the limit itself, so callers pass
        // one well above the lifetime they expect. Time advances in whole steps, hence their
        // tolerance of a frame or two.
        while (ref && engine::Time::time() - start < limit)
            Step();
        return engine::Time::time() - start;
    }

    static engine::AudioSource* Sfx(std::string_view key) {
        for (const SFX& r : AudioManager::instance->SFXs)
            if (r.name == key)
                return r.source.get();
        return nullptr;
    }
    // An unknown key and a silent voice both give false.
    static bool VoxPlaying(std::string_view key) {
        for (const VOX& r : AudioManager::instance->VOXs)
            if (r.name == key)
                return r.source && r.source->isPlaying();
        return false;
    }

    // Timer, flag and tag are set together so the fighter is invincible by each of the three
    // marks. Five seconds outlasts the tests that use it.
    static void MakeInvincible(YourZorlin* f) {
        f->invincibilityDuration = 5.0f;
        f->isInvincible = true;
        f->gameObject().tag = Tags::Invincible;
    }
};

// --------------------------------------------------------------------- lightning

class LightningTest : public StageEventTest, public ::testing::WithParamInterface<bool> {};

// The parameter is whether the victim is invincible. The expectations do not depend on it, which
// is what shows that a bolt ignores invincibility.
TEST_P(LightningTest, TheBoltStrikesTheFirstFighterItTouchesOnceInvincibleOrNot) {
    if (GetParam())
        MakeInvincible(two);
    engine::GameObject* bolt = Make(ResourcePaths::Kidlat, two->transform().position().xy());
    const double born = engine::Time::time();
    // Checked before any step, so the sound has to start while the bolt is being spawned.
    EXPECT_TRUE(Playing("SFX_GUNHIT"));
    // The victim is set moving so that the zero velocity expected below can only come from the
    // strike.
    two->body()->SetVelocity({4.0f, 1.0f});
    auto* script = bolt->GetComponent<kidlatScript>();
    ASSERT_TRUE(StepUntil([&] { return two->HPCurrent != 200; }, 3));

    EXPECT_EQ(two->HPCurrent, 190);
    EXPECT_TRUE(Playing("SFX_MEDIUMHIT"));
    EXPECT_GT(two->stunnedDuration, 0.7f);
    EXPECT_EQ(two->body()->velocity(), (Vec2{0.0f, 0.0f}));
    engine::GameObject* spark = two->gameObject().FindChild("Spark(Clone)");
    ASSERT_NE(spark, nullptr);
    EXPECT_FALSE(script->armed()) << "one bolt, one hit";
    EXPECT_EQ(one->HPCurrent, 200);

    // Both ends are timed from the bolt's birth, because LifeOf counts only from its own call,
    // which comes after the strike. The spark is allowed one frame more than the bolt.
    LifeOf(bolt, 2.0);
    EXPECT_NEAR(engine::Time::time() - born, 0.4, kFrame) << "the flash fades";
    LifeOf(spark, 2.0);
    EXPECT_NEAR(engine::Time::time() - born, 1.3, 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Fighters, LightningTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Invincible" : "Vulnerable"; });

class ReducedBoltTest : public StageEventTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReducedBoltTest, ReducedFlashesDimTheBoltButItStillStrikes) {
    const bool reduced = GetParam();
    // The preference has to be set before the bolt is made: its alpha is read straight after
    // spawning, with no step between.
    Pref(Prefs::REDUCE_FLASHES, reduced ? 1 : 0);
    engine::GameObject* bolt = Make(ResourcePaths::Kidlat, two->transform().position().xy());
    const float alpha = bolt->GetComponent<engine::SpriteRenderer>()->color.a;
    EXPECT_EQ(alpha, reduced ? kidlatScript::kReducedAlpha : 1.0f);
    EXPECT_TRUE(StepUntil([&] { return two->HPCurrent != 200; }, 3));
}

INSTANTIATE_TEST_SUITE_P(Flashes, ReducedBoltTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

TEST_F(StageEventTest, TwoFightersInOneBoltOnlyTheFirstIsHit) {
    Park(one, {0.0f, 2.0f});
    Park(two, {0.0f, -2.0f});
    Make(ResourcePaths::Kidlat, {0.0f, 0.0f});
    Step(3);
    // Two full healths make 400 and a bolt takes 10, so 390 means exactly one hit. The sum leaves
    // open which of the two took it.
    EXPECT_EQ(one->HPCurrent + two->HPCurrent, 390);
}

TEST_F(StageEventTest, ABoltGoesHarmlessAfterAFifthOfARealSecondEvenInSlowMotion) {
    // At a tenth of the speed, game time and real time separate: 13 frames are about 0.217 real
    // seconds but only about 0.022 of game time.
    engine::Time::SetTimeScale(0.1);
    engine::Time::SetFixedDeltaTime(0.002);
    // Kept away from the bolt at first, since a hit would disarm it before its time ran out.
    Park(two, {5.0f, 3.0f});
    engine::GameObject* bolt = Make(ResourcePaths::Kidlat, {0.0f, 0.0f});
    const double born = engine::Time::time();
    auto* script = bolt->GetComponent<kidlatScript>();
    // Eleven frames are about 0.183 s and thirteen about 0.217 s, so the checks fall on either
    // side of 0.2 s and avoid the twelfth frame, which lands right on it.
    Step(11);
    EXPECT_TRUE(script->armed()) << "11 real frames in";
    Step(2);
    EXPECT_FALSE(script->armed());
    EXPECT_LT(engine::Time::time() - born, 0.05) << "only a sliver of game time has passed";
    // The bolt's 0.4 s of game time is far from over, so it is still there when the fighter is put
    // on it. Unchanged health therefore comes from the disarming, not from a missing bolt.
    Park(two, {0.0f, 0.0f});
    Step(6);
    EXPECT_EQ(two->HPCurrent, 200);
}

// --------------------------------------------------------------------- meteor

TEST_F(StageEventTest, AMeteorSpinsAcrossKnocksAFighterAboutAndFliesOn) {
    Park(two, {-1.0f, 0.0f});
    engine::GameObject* meteor = Make(ResourcePaths::Meteor, {4.0f, 0.0f});
    const double born = engine::Time::time();
    auto* rb = BodyOf(meteor);
    EXPECT_EQ(rb->velocity(), (Vec2{-10.0f, 0.0f}));
    StepFor(0.2);
    // 260 degrees a second for 0.2 s gives 52. By then the rock has flown from x = 4 to about 2,
    // still short of the fighter at -1, so the spin is measured before any contact.
    EXPECT_NEAR(meteor->transform().rotation(), 52.0f, 3.0f) << "260 degrees a second";

    ASSERT_TRUE(StepUntil([&] { return two->body()->speed() > 1.0f; }, 30));
    EXPECT_GT(two->stunnedDuration, 0.1f);
    EXPECT_TRUE(Playing("SFX_MEDIUMHIT"));
    EXPECT_NE(Live("hitheavy(Clone)"), nullptr);
    EXPECT_LT(two->body()->velocity().x, -3.0f) << "knocked the way the rock flies";
    EXPECT_EQ(two->HPCurrent, 200) << "the knock takes no health";
    EXPECT_LT(rb->velocity().x, -5.0f) << "it flies on";
    LifeOf(meteor, 5.0);
    EXPECT_NEAR(engine::Time::time() - born, 3.0, kFrame);
}

TEST_F(StageEventTest, AnInvincibleFighterIsKnockedButNotStunnedByAMeteor) {
    MakeInvincible(two);
    Park(two, {-1.0f, 0.0f});
    Make(ResourcePaths::Meteor, {1.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return two->body()->speed() > 1.0f; }, 30));
    // Unlike the bolt, the meteor respects invincibility, but only in part: the stun and the hit
    // sound are left out while the push remains.
    EXPECT_EQ(two->stunnedDuration, 0.0f);
    EXPECT_FALSE(Playing("SFX_MEDIUMHIT"));
}

// --------------------------------------------------------------------- airplane

TEST_F(StageEventTest, AnAirplaneFliesRightBumpingWhatItMeets) {
    // Lifted out of the flight path along y = 0, so only `two` is met.
    Park(one, {0.0f, 4.0f});
    Park(two, {0.0f, 0.0f});
    engine::GameObject* plane = Make(ResourcePaths::Airplane, {-3.0f, 0.0f});
    const double born = engine::Time::time();
    EXPECT_EQ(BodyOf(plane)->velocity(), (Vec2{3.5f, 0.0f}));
    // Three units at 3.5 a second take about 51 frames, so 60 leave room for the contact.
    ASSERT_TRUE(StepUntil([&] { return two->body()->speed() > 0.5f; }, 60));
    EXPECT_GT(two->body()->velocity().x, 0.0f);
    EXPECT_EQ(two->HPCurrent, 200);
    EXPECT_EQ(two->stunnedDuration, 0.0f) << "no blow of its own";
    LifeOf(plane, 12.0);
    EXPECT_NEAR(engine::Time::time() - born, 9.5, kFrame);
}

// --------------------------------------------------------------------- the eye of doom

class EyeTest : public StageEventTest {
  protected:
    // Each start of SFX_JUMP, in game seconds after the eye came; the channel is stopped at once
    // so the next start is heard.
    std::vector<double> jumps;
    void Watch(double since) {
        // Meant to be called after every step. Without the Stop, one beep still sounding would be
        // counted again on each following frame.
        if (engine::AudioSource* jump = Sfx("SFX_JUMP"); jump && jump->isPlaying()) {
            jumps.push_back(engine::Time::time() - since);
            jump->Stop();
        }
    }
};

TEST_F(EyeTest, CountsDownThreeBeepsThenFiresItsLasersAtTwoAndAHalfSeconds) {
    Park(one, {-6.0f, 4.0f});
    Park(two, {6.0f, 4.0f});
    engine::GameObject* eye = Make(ResourcePaths::EyeOfDoom, {0.0f, -3.0f});
    const double born = engine::Time::time();
    EXPECT_TRUE(VoxPlaying("VOX_THE_EYE"));
    engine::GameObject* lasers = eye->FindChild("lazurs");
    ASSERT_NE(lasers, nullptr);
    EXPECT_FALSE(lasers->activeSelf());
    auto* animator = eye->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->currentState(), "open");

    // The 3 s bound ends the loop if the lasers never come on, and the check for 2.5 s then fails.
    while (!lasers->activeSelf() && engine::Time::time() - born < 3.0) {
        Step();
        Watch(born);
    }
    EXPECT_NEAR(engine::Time::time() - born, 2.5, kFrame);
    ASSERT_EQ(jumps.size(), 3u);
    EXPECT_NEAR(jumps[0], 1.5, kFrame);
    EXPECT_NEAR(jumps[1], 1.8, kFrame);
    EXPECT_NEAR(jumps[2], 2.1, kFrame);
    EXPECT_TRUE(Playing("SFX_MECHA"));
    // The test does not force a look, so any of the three is accepted and the angles below are
    // worked out from the one found.
    const std::string look = animator->currentState();
    EXPECT_TRUE(look == "lookUp" || look == "lookDown" || look == "lookMid") << look;

    // The beams take the band the eye looks at.
    auto* sweep = lasers->GetComponent<LazurSweep>();
    const float band = LazurSweep::BandOf(look, sweep->bandAngle);
    // The right beam starts one sweep below its band's centre and the left one mirrors it with the
    // opposite sign. The degree of tolerance covers movement since the lasers came on.
    EXPECT_NEAR(sweep->pivotRight->transform().rotation(), band - sweep->sweep, 1.0f);
    EXPECT_NEAR(sweep->pivotLeft->transform().rotation(), -(band - sweep->sweep), 1.0f);

    // Fully swept after its burn, and the eye closes for good.
    EXPECT_NEAR(LifeOf(eye, 3.0), sweep->duration, 2 * kFrame);
}

TEST_F(EyeTest, EveryLookAimsBothBeamsIntoItsBand) {
    for (const char* look : {"lookUp", "lookDown", "lookMid"}) {
        engine::GameObject* eye = Make(ResourcePaths::EyeOfDoom, {0.0f, 0.0f});
        // The look is set by hand instead of waiting for the countdown, and before the lasers are
        // switched on, because the pivots are read without a step in between.
        eye->GetComponent<engine::Animator>()->SetTrigger(look);
        engine::GameObject* lasers = eye->FindChild("lazurs");
        lasers->SetActive(true);
        auto* sweep = lasers->GetComponent<LazurSweep>();
        // Where the right beam's far end points, relative to the eye.
        const auto farEnd = [&](engine::Ref<engine::GameObject> pivot) {
            return engine::Rotate(Vec2{1.0f, 0.0f}, pivot->transform().rotation());
        };
        const float expect = LazurSweep::BandOf(look, sweep->bandAngle);
        // Halfway through the burn the beam crosses the centre of its band.
        EXPECT_NEAR(sweep->AngleAt(sweep->duration * 0.5f), expect, 1e-4f) << look;
        const Vec2 right = farEnd(sweep->pivotRight);
        // The left beam points along negative x, so its direction is negated. With pivots at 30
        // and -30 degrees, the right end is at y = 0.5 and the left, -0.5 before negation, is at
        // 0.5 too.
        const Vec2 left = farEnd(sweep->pivotLeft) * -1.0f;
        EXPECT_NEAR(right.y, left.y, 1e-4f) << look << ": both ends rise or fall together";
        if (std::string_view(look) == "lookUp") {
            EXPECT_GT(right.y, 0.1f);
        }
        if (std::string_view(look) == "lookDown") {
            EXPECT_LT(right.y, -0.1f);
        }
        engine.Destroy(eye);
        Step();
    }
}

TEST_F(EyeTest, TheLasersHurtLikeAKillerAndKillAFighterInDanger) {
    Park(one, {0.0f, -4.6f});  // under the eye, where no beam reaches
    engine::GameObject* eye = Make(ResourcePaths::EyeOfDoom, {0.0f, 0.0f});
    engine::GameObject* lasers = eye->FindChild("lazurs");
    // Wherever the eye looks, put the victim on its right beam's start.
    StepFor(1.6);
    // At 1.6 s the eye has taken its look but the lasers wait until 2.5 s, which leaves time to
    // place the victim. The test relies on the look staying the same until then.
    const std::string look = eye->GetComponent<engine::Animator>()->currentState();
    auto* sweep = lasers->GetComponent<LazurSweep>();
    const float start =
        (LazurSweep::BandOf(look, sweep->bandAngle) - sweep->sweep) * engine::kDegToRad;
    // Four units out from the eye along the beam's starting angle; an angle of 0 would give (4,
    // 0).
    Park(two, {4.0f * std::cos(start), 4.0f * std::sin(start)});
    ASSERT_TRUE(StepUntil([&] { return lasers->activeSelf(); }, 60));
    ASSERT_TRUE(StepUntil([&] { return two->HPCurrent < 200; }, 3));
    EXPECT_EQ(two->HPCurrent, 200 - ChainsawMove::HazardDamage(0));
    EXPECT_GT(two->invincibilityDuration, 0.5f);

    // A second eye, and the victim at zero health: the kill is its opponent's.
    StepFor(2.0);
    // Zero health puts the fighter in danger at the next step. The invincibility left by the first
    // hit is cleared so that the second beam can count.
    two->HPCurrent = 0;
    two->invincibilityDuration = 0.0f;
    Step();
    // Normal speed is restored after the danger has begun, so that the 90 frames allowed below
    // cover the roughly 0.9 s left until the lasers fire.
    engine::Time::SetTimeScale(1.0);
    engine::Time::SetFixedDeltaTime(engine::Time::kDefaultFixedDeltaTime);
    eye = Make(ResourcePaths::EyeOfDoom, {0.0f, 0.0f});
    lasers = eye->FindChild("lazurs");
    StepFor(1.6);
    // Read afresh, since the second eye may look elsewhere than the first.
    const std::string second = eye->GetComponent<engine::Animator>()->currentState();
    sweep = lasers->GetComponent<LazurSweep>();
    const float at =
        (LazurSweep::BandOf(second, sweep->bandAngle) - sweep->sweep) * engine::kDegToRad;
    Park(two, {4.0f * std::cos(at), 4.0f * std::sin(at)});
    // A killed fighter shows as an inactive object. The kill is credited to `one`, although the
    // eye dealt it.
    ASSERT_TRUE(StepUntil([&] { return !two->gameObject().activeSelf(); }, 90));
    EXPECT_EQ(one->kills, 1);
}

}  // namespace
}  // namespace game::test
