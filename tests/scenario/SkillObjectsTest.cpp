// The skill objects on their own templates: fuses and explosions, shots, the burning cat, the
// homing stick, droppings, the building, the effects that time out, and how the fighter's
// contact handler recognises the thrown ones.

#include <cmath>

#include "engine/core/Random.h"
#include "game/fighters/skillobjects/GrandelBuilding.h"
#include "game/fighters/skillobjects/LaserStickMove.h"
#include "game/fighters/skillobjects/MyPoop.h"
#include "game/fighters/skillobjects/bombTimer.h"
#include "tests/scenario/SkirmishFixture.h"

namespace game::skirmish {
namespace {

using engine::Ref;
using engine::Vec2;

// Each test starts with both fighters held at rest and without gravity at (-8, 4) and (8, 4), well
// away from the origin where most objects are spawned, so a fighter is touched only once a test
// parks it in the way.
class SkillObjectsTest : public SkirmishFixture {
  protected:
    void SetUp() override {
        SkirmishFixture::SetUp();
        // Build creates the two fighters, so it has to run after the base set-up has registered
        // the content and before the first Park, which dereferences them.
        Build();
        Park(one, {-8.0f, 4.0f});
        Park(two, {8.0f, 4.0f});
    }
    // Passes on whatever GetComponent finds, so a template without a body yields null; the test
    // that walks through many templates checks for that, the others use templates whose body they
    // rely on.
    static engine::Rigidbody2D* Rb(engine::GameObject* o) {
        return o->GetComponent<engine::Rigidbody2D>();
    }
};

// Brackets the moment of explosion: for a fuse of 4 the bomb must still exist after 237 frames
// (3.95 s) and be gone six frames later (4.05 s). The 2.5 case shows that the length of the fuse
// picks the explosion, since the same bomb template then makes the small one.
TEST_F(SkillObjectsTest, AFuseOfFourMakesTheBigExplosionAnyOtherTheSmall) {
    struct Case {
        const char* path;
        float timex;
        const char* explosion;
    };
    for (Case c :
         {Case{"Effects/Bomb", 4.0f, "Boom(Clone)"}, Case{"Effects/PewPew", 1.0f, "Boom2(Clone)"},
          Case{"Effects/Bomb", 2.5f, "Boom2(Clone)"}}) {
        SCOPED_TRACE(testing::Message() << c.path << " " << c.timex);
        engine::GameObject* bomb = Spawn(c.path, {0.0f, 0.0f});
        Ref<engine::GameObject> alive(bomb);
        bomb->GetComponent<bombTimer>()->timex = c.timex;  // as the skill does, after creation
        StepSeconds(c.timex - 0.05);
        EXPECT_TRUE(alive);
        // Both names are counted, so this also proves that no explosion of the previous case is
        // left over.
        EXPECT_EQ(Count("Boom(Clone)") + Count("Boom2(Clone)"), 0u);
        // Meanwhile it has drifted right with the arena at 2 units per second.
        EXPECT_NEAR(bomb->transform().position().x, 2.0f * (c.timex - 0.05f), 0.05f);
        StepSeconds(0.1);
        EXPECT_FALSE(alive);
        EXPECT_EQ(Count(c.explosion), 1u);
        // The explosion has to clear itself within about 1.3 s; the next case relies on it,
        // because it starts by expecting a count of zero.
        StepSeconds(1.25);
        EXPECT_EQ(Count(c.explosion), 0u);
    }
}

TEST_F(SkillObjectsTest, ABombExplodesAtOnceOnAFighterButNotOnAWall) {
    // The wall's top is at -2.0 + 0.5 = -1.5, only 0.3 below the bomb's centre.
    Wall({0.0f, -2.0f}, {4.0f, 1.0f});
    engine::GameObject* bomb = Spawn("Effects/Bomb", {0.0f, -1.2f});
    Ref<engine::GameObject> alive(bomb);
    Step(5);
    EXPECT_TRUE(alive);
    // The bomb has drifted during the five frames, so the fighter is placed relative to where it
    // is now. At 0.8 to the right, with a radius of 0.5, the fighter's edge is 0.3 from the bomb's
    // centre, and the drift carries the bomb towards it.
    Park(one, {bomb->transform().position().x + 0.8f, -1.2f});
    Step(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Count("Boom(Clone)"), 1u);
}

// Uses PhysicsStep because an ordinary 1/60 s frame may contain no 0.02 s step at all. The second
// half shows that 20 is an upper limit and not a fixed speed: 15 passes through unchanged.
TEST_F(SkillObjectsTest, AFastBombIsHeldToTwenty) {
    engine::GameObject* bomb = Spawn("Effects/PewPew", {0.0f, 0.0f});
    Rb(bomb)->SetVelocity({30.0f, 0.0f});
    PhysicsStep();
    EXPECT_NEAR(Rb(bomb)->speed(), 20.0f, 1e-3f);
    Rb(bomb)->SetVelocity({15.0f, 0.0f});
    PhysicsStep();
    EXPECT_NEAR(Rb(bomb)->speed(), 15.0f, 1e-3f);
}

TEST_F(SkillObjectsTest, AShotPopsOnTheFirstFighterOnly) {
    Wall({0.0f, -2.0f}, {1.0f, 1.0f});
    engine::GameObject* shot = Spawn("Effects/Pew", {0.0f, 0.0f});
    Ref<engine::GameObject> alive(shot);
    Rb(shot)->SetVelocity({0.0f, -10.0f});
    // Twelve frames at 10 units per second cover 2.0 units, more than the 1.5 down to the wall's
    // top, so the bounce lies behind the shot when it is checked.
    Step(12);
    EXPECT_TRUE(alive);  // bounced off the wall
    // After the bounce the shot travels upwards, so the fighter is put 0.6 above its present
    // position, directly in its path.
    Park(one, {shot->transform().position().x, shot->transform().position().y + 0.6f});
    Step(3);
    EXPECT_FALSE(alive);
}

// Runs the same contact with and without invincibility and expects identical results, so the burn
// has to ignore invincibility. The cat's life is bracketed too: 5 frames plus 4.8 s make about
// 4.88 s, when it must still exist, and 0.3 s more make about 5.18 s, when it must be gone.
TEST_F(SkillObjectsTest, TheCatBurnsEveryFighterThatEntersForFiveSeconds) {
    for (bool invincible : {false, true}) {
        SCOPED_TRACE(invincible ? "invincible" : "in normal play");
        engine::GameObject* kat = Spawn("Zorlins/KAT", {0.0f, 0.0f});
        Ref<engine::GameObject> alive(kat);
        Step();
        one->HPCurrent = one->HPMax;
        one->invincibilityDuration = invincible ? 30.0f : 0.0f;
        // Cleared so that the value found after the contact can only come from this pass: the burn
        // credits the opponent of the fighter it touches.
        two->SpecialKillTimer = 0.0f;
        Step();
        Park(one, {0.6f, 0.0f});
        // Park has just zeroed the velocity, so a motion is given back here; otherwise the later
        // check that the burn halts the fighter would pass without any contact.
        one->body()->SetVelocity({-1.0f, 0.0f});
        Step(3);
        EXPECT_EQ(one->HPCurrent, one->HPMax - 4);
        EXPECT_GT(one->stunnedDuration, 0.65f);
        EXPECT_EQ(one->body()->velocity(), (Vec2{0.0f, 0.0f}));
        EXPECT_GT(two->SpecialKillTimer, 0.9f);
        EXPECT_NE(one->gameObject().FindChild("Fire(Clone)"), nullptr);
        // Takes the fighter out of the cat's reach so that the flame attached to it can run out
        // while the cat itself is still alive.
        Park(one, {-8.0f, 4.0f});
        StepSeconds(4.8);
        EXPECT_TRUE(alive);
        EXPECT_EQ(one->gameObject().FindChild("Fire(Clone)"), nullptr);
        StepSeconds(0.3);
        EXPECT_FALSE(alive);
    }
}

// Covers a target on either side. The expected speed is movespeed times the frame time, 1234 / 60
// = about 20.6 units per second, so the velocity depends on the length of the frame, and the test
// computes it with the fixture's 1/60 s.
TEST_F(SkillObjectsTest, TheStickFliesForwardTurningTowardsItsTarget) {
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        engine::GameObject* stick = Spawn("Effects/laserStick", {0.0f, 0.0f});
        stick->GetComponent<LaserStickMove>()->Target = &one->gameObject();
        Park(one, {6.0f * side, 0.0f});
        Step();
        const float dt = 1.0f / 60.0f;
        EXPECT_NEAR(Rb(stick)->speed(), 1234.0f * dt, 1e-3f);
        const Vec2 up = stick->transform().up();
        EXPECT_NEAR(Rb(stick)->velocity().x, up.x * 1234.0f * dt, 1e-3f);
        // A target to the right turns it clockwise (negative), to the left the other way.
        EXPECT_EQ(Rb(stick)->angularVelocity() < 0.0f, side > 0.0f);
        // Within a few frames its nose points at the target.
        Step(10);
        // Both positions are read afresh, since the stick has flown about 3.4 units in ten frames.
        // A dot product above 0.9 means that the nose is within about 26 degrees of the target.
        const Vec2 to =
            (one->transform().position().xy() - stick->transform().position().xy()).Normalized();
        EXPECT_GT(Vec2::Dot(stick->transform().up(), to), 0.9f);
        // Removed by hand, with a frame after it, so that the first stick cannot disturb the one
        // spawned for the other side.
        engine::Destroy(stick);
        Step();
    }
}

// With both speeds at zero the stick stays at the origin, and only the fighter's moves in and out
// make contacts. Health is not restored between entries, so the expected loss adds up: 5 after the
// first, 10 after the second.
TEST_F(SkillObjectsTest, TheStickHitsOncePerEntry) {
    engine::GameObject* stick = Spawn("Effects/laserStick", {0.0f, 0.0f});
    auto* move = stick->GetComponent<LaserStickMove>();
    move->movespeed = 0.0f;
    move->rotatespeed = 0.0f;
    Step();
    two->combo = 0;
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        Park(one, {0.0f, 0.3f});
        Step(20);  // staying inside hits only once
        EXPECT_EQ(one->HPCurrent, one->HPMax - 5 * entry);
        EXPECT_EQ(two->combo, entry);
        EXPECT_GT(two->SpecialKillTimer, 0.0f);
        // Leaving for a few frames ends the contact, so the next Park counts as a new entry. The
        // pause is short enough for the opponent's combo to carry on from 1 to 2.
        Park(one, {-8.0f, 4.0f});
        Step(3);
    }
}

// The owner is assigned after creation but before the first frame, and the ignored pair is checked
// after that frame. The opponent's collider must still collide, so the exception holds for the
// owner alone.
TEST_F(SkillObjectsTest, ADroppingNeverTouchesItsOwnerAndDriftsRight) {
    engine::GameObject* poop = Spawn("Effects/POOP", {0.0f, 0.0f});
    poop->GetComponent<MyPoop>()->myWuffo = &two->gameObject();
    Step();
    auto* mine = poop->GetComponent<engine::Collider2D>();
    EXPECT_TRUE(engine.physics().IsIgnoringCollision(
        mine, two->gameObject().GetComponent<engine::Collider2D>()));
    EXPECT_FALSE(engine.physics().IsIgnoringCollision(
        mine, one->gameObject().GetComponent<engine::Collider2D>()));
    // Measured from after the first frame, so that 60 frames, one second, give the drift speed
    // directly: 2 units per second.
    const float x0 = poop->transform().position().x;
    Step(60);
    EXPECT_NEAR(poop->transform().position().x - x0, 2.0f, 0.05f);
    Rb(poop)->SetVelocity({0.0f, 30.0f});
    Step();
    EXPECT_NEAR(Rb(poop)->speed(), 16.0f, 0.05f);
}

// Follows the phases by elapsed time: still rising at 0.1 s, standing with no slide at 0.4 s after
// climbing from -7 to -5, sliding at 1.1 s, stopped at 3.5 s and tipping at 3.6 s. Each check
// builds on the time already stepped, so changing one wait shifts all the later ones.
TEST_F(SkillObjectsTest, TheBuildingRisesSlidesThenTipsOverClockwise) {
    engine::GameObject* building = Spawn("Effects/Building", {0.0f, -7.0f});
    auto* brain = building->GetComponentInChildren<GrandelBuilding>();
    ASSERT_NE(brain, nullptr);
    StepSeconds(0.1);
    EXPECT_TRUE(brain->rising());
    StepSeconds(0.3);
    EXPECT_FALSE(brain->rising());
    EXPECT_EQ(brain->slideSpeed(), 0.0f);
    EXPECT_NEAR(building->transform().position().y, -5.0f, 1e-3f);  // the foot on the floor
    StepSeconds(0.7);                                               // t = 1.1
    EXPECT_GT(brain->slideSpeed(), 1.8f);
    StepSeconds(2.4);  // t = 3.5: slid to a stop, about 2 units
    EXPECT_LE(brain->slideSpeed(), 0.0f);
    EXPECT_NEAR(building->transform().position().x, 2.0f, 0.1f);
    StepSeconds(0.1);
    EXPECT_TRUE(brain->falling());
    // The tilt is set from a value that falls by 50 degrees per second.
    float last = building->transform().rotation();
    EXPECT_LT(last, 0.0f);
    // Six frames last 0.1 s, so each round must turn the building by 50 * 0.1 = 5 degrees;
    // negative is clockwise.
    for (int i = 0; i < 5; ++i) {
        Step(6);  // five physics steps
        const float now = building->transform().rotation();
        EXPECT_NEAR(now - last, -5.0f, 1e-3f);
        last = now;
    }
}

TEST_F(SkillObjectsTest, TheBuildingCrushesPerStepOfContact) {
    // Rising: 2 per step and a stun; falling: 1 per step. A pinned fighter keeps touching.
    engine::GameObject* building = Spawn("Effects/Building", {0.0f, -7.0f});
    auto* brain = building->GetComponentInChildren<GrandelBuilding>();
    int steps = 0;
    const int hp0 = one->HPCurrent;
    // The fighter is put back before each frame, because contact would otherwise push it away.
    // Park also clears the stun, so the stun checked after the loop was set during the last frame.
    while (brain->rising()) {
        Park(one, {0.0f, -4.0f});
        const double before = engine.clocks().fixedTime;
        Step();
        // A 1/60 s frame holds either no 0.02 s step or one, so the steps are counted from the
        // fixed clock and not from the frames; rounding absorbs the floating-point error of the
        // difference.
        steps += static_cast<int>(std::lround((engine.clocks().fixedTime - before) / 0.02));
    }
    // The tolerance of 2 is the damage of a single step, for a contact that begins or ends one
    // step off the count.
    EXPECT_NEAR(hp0 - one->HPCurrent, 2 * steps, 2);
    EXPECT_GT(steps, 10);
    EXPECT_GT(one->stunnedDuration, 0.0f);

    // Moved away for the slide, so that the health read once the building falls is not changed by
    // the shove.
    Park(one, {-8.0f, 4.0f});
    while (!brain->falling())
        Step();
    const Vec2 foot = building->transform().position().xy();
    const int hp1 = one->HPCurrent;
    const double t0 = engine.clocks().fixedTime;
    // Thirty frames are half a second, about 25 physics steps, so about 25 health should go.
    for (int i = 0; i < 30; ++i) {
        Park(one, {foot.x, foot.y + 1.0f});
        Step();
    }
    const int fallSteps = static_cast<int>(std::lround((engine.clocks().fixedTime - t0) / 0.02));
    EXPECT_NEAR(hp1 - one->HPCurrent, fallSteps, 1);  // 50 per second at the normal step
}

TEST_F(SkillObjectsTest, TheSlidingBuildingShovesWhatItMeets) {
    engine::GameObject* building = Spawn("Effects/Building", {0.0f, -7.0f});
    auto* brain = building->GetComponentInChildren<GrandelBuilding>();
    StepSeconds(1.2);
    ASSERT_GT(brain->slideSpeed(), 0.0f);
    // The fighter's centre is put 0.52 beyond the edge; with its radius of 0.5 that leaves a gap
    // of 0.02, which the slide closes almost at once.
    const float edge = building->transform().position().x + 1.1f;
    Park(one, {edge + 0.52f, -3.0f});
    // Stops in the first frame in which the fighter moves right, so its velocity is compared with
    // the slide speed of about the same moment; the 30 frames keep a missed contact from looping
    // forever.
    for (int i = 0; i < 30 && one->body()->velocity().x <= 0.0f; ++i)
        Step();
    EXPECT_NEAR(one->body()->velocity().x, 2.0f * brain->slideSpeed(), 0.3f);
}

// Each lifetime is checked 0.1 s before and 0.1 s after its end. An effect that stays is watched
// for 20 s instead and must survive both checks.
TEST_F(SkillObjectsTest, EffectsRemoveThemselvesOnTheirTimers) {
    struct Case {
        const char* path;
        double life;  // 0: stays
    };
    for (Case c :
         {Case{"Effects/shogyo", 2.0}, Case{"Effects/Sipon", 10.0}, Case{"Effects/AFK", 0.0},
          Case{"Effects/ORA", 1.5}, Case{"Effects/laserStick", 8.0}}) {
        SCOPED_TRACE(c.path);
        engine::GameObject* o = Spawn(c.path, {0.0f, 2.0f});
        Ref<engine::GameObject> alive(o);
        // A stick left at full speed would cover about 20 units a second for its eight seconds; at
        // zero it waits in place for its timer.
        if (auto* stick = o->GetComponent<LaserStickMove>())
            stick->movespeed = 0.0f;
        const double check = c.life > 0.0 ? c.life : 20.0;
        StepSeconds(check - 0.1);
        EXPECT_TRUE(alive);
        StepSeconds(0.2);
        EXPECT_EQ(static_cast<bool>(alive), c.life <= 0.0);
        if (alive)
            engine::Destroy(o);
        Step();
    }
}

// Each case gives the opponent the matching fighter type, throws one object and compares the
// health lost with the damage expected for that template; `consumed` tells whether the hit also
// removes the object.
TEST_F(SkillObjectsTest, TheFighterRecognisesEachThrownObjectByItsTemplate) {
    struct Case {
        const char* path;
        Enums::ZorlinName thrower;
        int damage;
        bool consumed;  // the object is gone after the hit
    };
    using Z = Enums::ZorlinName;
    for (Case c :
         {Case{"Effects/ORA", Z::SOLWICK, 5, false}, Case{"Effects/CRANE", Z::OSKO, 3, false},
          Case{"Effects/knaifu", Z::AZO, 5, true}, Case{"Effects/POOP", Z::WUFFO, 2, false},
          Case{"Effects/Pew", Z::VELKO, 2, true}, Case{"Effects/Boom", Z::PELLA, 30, false},
          Case{"Effects/Boom2", Z::TAVRO, 25, false},
          Case{"Effects/SiponBoom", Z::DROSS, 20, false},
          Case{"Effects/ZubiSmash", Z::ZUBI, 15, false}}) {
        SCOPED_TRACE(c.path);
        two->zorlinType = c.thrower;
        Park(one, {0.0f, 0.0f});
        one->HPCurrent = one->HPMax;
        one->stunnedDuration = 0.0f;
        Step();
        engine::GameObject* thrown = Spawn(c.path, {1.5f, 0.0f});
        Ref<engine::GameObject> alive(thrown);
        // A dynamic body is thrown: 12 units per second over eight frames is 1.6 units, enough to
        // cross the 1.0 between its centre and the fighter's edge. Anything else, including a
        // template without a body, is placed within reach.
        if (auto* rb = Rb(thrown); rb && rb->bodyType() == engine::Rigidbody2D::BodyType::kDynamic)
            rb->SetVelocity({-12.0f, 0.0f});
        else
            thrown->transform().SetPosition(Vec2{0.9f, 0.0f});
        Step(8);
        EXPECT_EQ(one->HPMax - one->HPCurrent, c.damage);
        EXPECT_EQ(!alive, c.consumed);
        if (alive)
            engine::Destroy(thrown);
        // A blow can leave the game in slow motion, which would shorten the next case's eight
        // frames of game time.
        engine::Time::SetTimeScale(1.0);
        Park(one, {-8.0f, 4.0f});
        Step(30);
    }
}

}  // namespace
}  // namespace game::skirmish
