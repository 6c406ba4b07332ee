// Flies, jellyfish and tardigoods on small scenes with real probes: the hopping brain's
// reactions, the fly's kill speed, the jellyfish's four zaps and the tardigood's drift.

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "game/hazards/JellyFIshAI.h"
#include "game/hazards/LangawAI.h"
#include "game/hazards/TardigoodStuff.h"
#include "tests/scenario/SkirmishFixture.h"

namespace game::skirmish {
namespace {

using engine::Ref;
using engine::Vec2;

// Places creatures in small built scenes, steps the engine by hand and reads back velocity, tags,
// counters and whether the object still exists. SetUp builds the scene and parks both fighters far
// off, so a test brings a fighter in when it wants contact. Calm spawns creatures for exact
// velocity checks, while the contact tests use Spawn directly. A Ref taken at spawn tells later
// whether the creature has been destroyed. Cases that share a scene must clear their objects and
// step before the next one, or leftovers would affect its probes and counts.
class CreaturesTest : public SkirmishFixture {
  protected:
    void SetUp() override {
        SkirmishFixture::SetUp();
        Build();
        // Fighters out of the creatures' way.
        Park(one, {-8.0f, 4.0f});
        Park(two, {8.0f, 4.0f});
    }
    static Vec2 V(engine::GameObject* o) {
        return o->GetComponent<engine::Rigidbody2D>()->velocity();
    }
    static bool Mirrored(engine::GameObject* o) {
        return o->GetComponent<engine::SpriteRenderer>()->flipX;
    }
    // A creature without drag or gravity, so a hop's velocity reads back exactly.
    engine::GameObject* Calm(const char* path, Vec2 at) {
        // Drag alone is cleared here; gravity stays as Spawn leaves it when given no third
        // argument.
        engine::GameObject* o = Spawn(path, at);
        o->GetComponent<engine::Rigidbody2D>()->SetDrag(0.0f);
        return o;
    }
};

// The outcome expected over a batch of trials. kEither means the side is random: both must turn up
// and no trial may stay still.
enum class Hop { kNone, kLeft, kRight, kEither };

// Each row builds its scenery, then runs 24 fresh flies through one physics step and sorts them by
// horizontal speed. A hop has speed 5 at 20 degrees from vertical: 5 sin 20 = 1.71 across and 5
// cos 20 = 4.70 up. The body tilts the same way, +20 for left and -20 for right, and the sprite is
// mirrored when going right.
TEST_F(CreaturesTest, TheHoppingBrainDodgesHazardsAndTheFloorUnlessCeiledOrStunned) {
    struct Case {
        const char* what;
        bool hazardRight, hazardLeft, floor, ceiling;
        float stun;
        Hop hop;
    };
    const Case cases[] = {
        {"nothing near", false, false, false, false, 0.0f, Hop::kNone},
        {"hazard right", true, false, false, false, 0.0f, Hop::kLeft},
        {"hazard left", false, true, false, false, 0.0f, Hop::kRight},
        {"both sides: the left reaction wins", true, true, false, false, 0.0f, Hop::kRight},
        {"floor near", false, false, true, false, 0.0f, Hop::kEither},
        {"both sides and the floor", true, true, true, false, 0.0f, Hop::kEither},
        {"low ceiling", true, false, true, true, 0.0f, Hop::kNone},
        {"stunned", true, false, false, false, 0.5f, Hop::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::GameObject*> scenery;
        // Probes reach 4 units sideways at four heights; the lowest is 1.5 below.
        if (c.hazardRight)
            scenery.push_back(Hazard({3.0f, -1.5f}));
        if (c.hazardLeft)
            scenery.push_back(Hazard({-3.5f, 0.5f}));
        if (c.floor)
            scenery.push_back(Wall({0.0f, -2.0f}, {10.0f, 1.0f}));  // top at -1.5
        if (c.ceiling)
            scenery.push_back(Wall({0.0f, 3.5f}, {10.0f, 1.0f}));  // bottom at 3
        int lefts = 0, rights = 0, nones = 0;
        // A new fly per trial keeps an earlier hop's velocity and tilt out of the next result. One
        // trial could not tell a random side from a fixed one.
        for (int trial = 0; trial < 24; ++trial) {
            engine::GameObject* fly = Calm("Zorlins/LANGAW", {0.0f, 0.0f});
            auto* brain = fly->GetComponent<LangawAI>();
            // The stun takes hold in the creature's next frame.
            brain->stunnedDuration = c.stun;
            // The physics step below comes before the creature's next frame, so canMove is set by
            // hand: false for the 0.5 s stun, true for none.
            brain->canMove = c.stun <= 0.0f;
            PhysicsStep();
            const Vec2 v = V(fly);
            // Any cut between 0 and 1.71 separates a hop from standing still; the exact values are
            // checked inside the branch.
            if (v.x < -1.0f) {
                ++lefts;
                EXPECT_NEAR(v.x, -1.71f, 0.01f);
                EXPECT_NEAR(v.y, 4.70f, 0.01f);
                EXPECT_NEAR(fly->transform().rotation(), 20.0f, 1e-3f);
                EXPECT_FALSE(Mirrored(fly));
            } else if (v.x > 1.0f) {
                ++rights;
                EXPECT_NEAR(v.x, 1.71f, 0.01f);
                EXPECT_NEAR(v.y, 4.70f, 0.01f);
                EXPECT_NEAR(fly->transform().rotation(), -20.0f, 1e-3f);
                EXPECT_TRUE(Mirrored(fly));
            } else {
                ++nones;
            }
            engine::Destroy(fly);
            Step();
        }
        switch (c.hop) {
            case Hop::kNone:
                EXPECT_EQ(nones, 24);
                break;
            case Hop::kLeft:
                EXPECT_EQ(lefts, 24);
                break;
            case Hop::kRight:
                EXPECT_EQ(rights, 24);
                break;
            // The bound of 3 leaves room for chance: with an even split, a given side would come
            // up three times or fewer in 24 about once in 7,000 runs.
            case Hop::kEither:
                EXPECT_GT(lefts, 3);
                EXPECT_GT(rights, 3);
                EXPECT_EQ(nones, 0);
                break;
        }
        for (auto* o : scenery)
            engine::Destroy(o);
        Step();
    }
}

TEST_F(CreaturesTest, AStunHoldsTheBrainUntilItWearsOff) {
    Hazard({3.0f, 0.0f});
    engine::GameObject* fly = Calm("Zorlins/LANGAW", {0.0f, 0.0f});
    auto* brain = fly->GetComponent<LangawAI>();
    Step();
    brain->stunnedDuration = 0.2f;
    Step();
    EXPECT_FALSE(brain->canMove);
    // The countdown already runs in the frame that blocks movement, so one frame of 1/60 s is
    // gone: 0.2 becomes about 0.183.
    EXPECT_NEAR(brain->stunnedDuration, 0.2f - 1.0f / 60.0f, 1e-5f);
    // The fly was free to hop during the first Step, so position and velocity are reset; any speed
    // after the physics step would then come from a new hop.
    fly->transform().SetPosition(Vec2{0.0f, 0.0f});
    fly->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
    PhysicsStep();
    EXPECT_EQ(V(fly), (Vec2{0.0f, 0.0f}));
    // About 0.183 s of stun is left, so 0.25 s outlasts it. The fly may hop away in the remaining
    // time, hence the move back into range of the hazard.
    StepSeconds(0.25);
    EXPECT_TRUE(brain->canMove);
    fly->transform().SetPosition(Vec2{0.0f, 0.0f});
    PhysicsStep();
    EXPECT_LT(V(fly).x, -1.0f);
}

TEST_F(CreaturesTest, TheFloorProbeReachesExactlyBotSize) {
    Wall({0.0f, -2.0f}, {10.0f, 1.0f});  // floor 1.5 below
    // With the floor 1.5 below and no hazards, a probe of 1.4 misses and the fly stays still,
    // while 1.6 touches and makes it hop.
    for (float size : {1.4f, 1.6f}) {
        SCOPED_TRACE(size);
        engine::GameObject* fly = Calm("Zorlins/LANGAW", {0.0f, 0.0f});
        fly->GetComponent<LangawAI>()->botSize = size;
        PhysicsStep();
        EXPECT_EQ(V(fly).Length() > 1.0f, size > 1.5f);
        engine::Destroy(fly);
        Step();
    }
}

TEST_F(CreaturesTest, TheFloorProbeLengthIsRedrawnEveryTwoSeconds) {
    engine::GameObject* fly = Spawn("Zorlins/LANGAW", {0.0f, 0.0f});
    auto* brain = fly->GetComponent<LangawAI>();
    Step();
    EXPECT_EQ(brain->botSize, 2.0f);  // the template's
    // Both start outside the allowed 1 to 8, so the first sample replaces them.
    float lo = 9.0f, hi = 0.0f;
    // Sixty samples over 120 s make the extremes likely to show. If the draw is uniform over 1 to
    // 8, missing the lowest seventh every time has a chance of about 1 in 10,000.
    for (int cycle = 0; cycle < 60; ++cycle) {
        StepSeconds(2.0);
        lo = std::min(lo, brain->botSize);
        hi = std::max(hi, brain->botSize);
    }
    EXPECT_GE(lo, 1.0f);
    EXPECT_LE(hi, 8.0f);
    EXPECT_LT(lo, 2.0f);
    EXPECT_GT(hi, 7.0f);
}

TEST_F(CreaturesTest, AJellyfishHopsHarderAndIsCutBackToTenNextStep) {
    engine::GameObject* saw = Hazard({3.0f, 0.0f});
    engine::GameObject* jelly = Calm("Zorlins/JELLYFISH", {0.0f, 0.0f});
    PhysicsStep();
    // The same 20 degree hop at speed 15: 15 sin 20 = 5.13 and 15 cos 20 = 14.10.
    EXPECT_NEAR(V(jelly).x, -5.13f, 0.01f);
    EXPECT_NEAR(V(jelly).y, 14.10f, 0.01f);
    // With the hazard gone nothing prompts a second hop, which would set the speed to 15 again and
    // hide the cut to 10.
    engine::Destroy(saw);
    PhysicsStep();
    EXPECT_NEAR(V(jelly).Length(), 10.0f, 1e-3f);
}

TEST_F(CreaturesTest, AFlyDiesOnlyToAFighterFasterThanFifteen) {
    struct Case {
        Enums::GameMode mode;
        float speed;
        bool invincible;
        bool dies;
    };
    using M = Enums::GameMode;
    // The limit is strict: 15.0 leaves the fly alive and 15.01 kills it. An invincible fighter
    // does not kill even at 20.
    const Case cases[] = {
        {M::HEAD_TO_HEAD, 15.0f, false, false}, {M::HEAD_TO_HEAD, 15.01f, false, true},
        {M::HOLD_HANDS, 15.0f, false, false},   {M::HOLD_HANDS, 15.01f, false, true},
        {M::SURVIVAL, 15.01f, false, true},     {M::HEAD_TO_HEAD, 20.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.speed
                                        << (c.invincible ? " invincible" : ""));
        GameController::gameMode = c.mode;
        GameController::LangawKills = 0;
        engine::GameObject* fly = Spawn("Zorlins/LANGAW", {0.0f, 0.0f});
        Ref<engine::GameObject> alive(fly);
        Step();
        // The tag depends on the game mode, so it is checked before the fighter arrives.
        EXPECT_EQ(fly->tag, c.mode == M::HOLD_HANDS ? Tags::Langaw : Tags::PlayerClone);
        // A kinematic fighter keeps its speed through the impact.
        Park(one, {-1.2f, 0.0f});
        one->SpecialCurrent = 0.0f;
        one->invincibilityDuration = c.invincible ? 5.0f : 0.0f;
        auto* rb = one->body();
        rb->SetBodyType(engine::Rigidbody2D::BodyType::kKinematic);
        rb->SetVelocity({c.speed, 0.0f});
        // Six frames at 15 units a second cover 1.5 units, taking the fighter from -1.2 past the
        // fly's starting point.
        Step(6);
        EXPECT_EQ(!alive, c.dies);
        EXPECT_EQ(GameController::LangawKills, c.dies ? 1 : 0);
        // The special meter was zeroed above, so a kill's gain of 20 reads directly.
        EXPECT_EQ(one->SpecialCurrent, c.dies ? 20.0f : 0.0f);
        EXPECT_EQ(Count("BloodSplatSmol(Clone)"), c.dies ? 1u : 0u);
        rb->SetBodyType(engine::Rigidbody2D::BodyType::kDynamic);
        Park(one, {-8.0f, 4.0f});
        // Splats and surviving flies must go, or the next case would count them. Destroying inside
        // this loop relies on the object list not changing until later.
        for (const auto& o : engine.scene().objects())
            if (o->name == "BloodSplatSmol(Clone)" || o->name == "LANGAW(Clone)")
                engine::Destroy(o.get());
        Step();
    }
}

// The speed is read after the impact, on a real dynamic fighter that its own step holds to 18:
// a full-speed dash kills the fly, an ordinary hop into it does not.
TEST_F(CreaturesTest, ADashingFighterStillKillsAFlyAfterTheImpact) {
    GameController::gameMode = Enums::GameMode::HOLD_HANDS;
    for (float speed : {30.0f, 10.0f}) {
        SCOPED_TRACE(speed);
        GameController::LangawKills = 0;
        engine::GameObject* fly = Spawn("Zorlins/LANGAW", {0.0f, 0.0f});
        Ref<engine::GameObject> alive(fly);
        Step();
        Park(one, {-1.5f, 0.0f});
        one->body()->SetVelocity({speed, 0.0f});
        Step(8);
        // Here 18 merely tells the 30 run from the 10 run. The kill limit is 15, which a dash held
        // to 18 still clears.
        EXPECT_EQ(!alive, speed > 18.0f);
        EXPECT_EQ(GameController::LangawKills, speed > 18.0f ? 1 : 0);
        if (alive)
            engine::Destroy(fly);
        Park(one, {-8.0f, 4.0f});
        Step();
    }
}

TEST_F(CreaturesTest, AJellyfishZapsFourTimesInvincibleOrNotThenIsGone) {
    for (bool invincible : {false, true}) {
        SCOPED_TRACE(invincible ? "invincible" : "in normal play");
        engine::GameObject* jelly = Spawn("Zorlins/JELLYFISH", {3.0f, 0.0f});
        Ref<engine::GameObject> alive(jelly);
        Step();
        one->HPCurrent = one->HPMax;
        one->invincibilityDuration = invincible ? 30.0f : 0.0f;
        two->combo = 0;
        for (int zap = 1; zap <= 4; ++zap) {
            SCOPED_TRACE(zap);
            Park(one, {0.0f, 0.0f});
            one->body()->SetVelocity({0.0f, 0.0f});
            // Cleared before each zap, so the check below proves that this touch set the other
            // fighter's timer again.
            two->SpecialKillTimer = 0.0f;
            ASSERT_TRUE(alive);
            jelly->transform().SetPosition(Vec2{0.8f, 0.0f});  // overlapping the fighter
            Step(3);
            EXPECT_EQ(one->HPCurrent, one->HPMax - 10 * zap);
            // Three frames, 0.05 s, have passed, so the timers are compared with lower bounds, not
            // exact values.
            EXPECT_GT(one->stunnedDuration, 0.65f);
            EXPECT_GT(two->SpecialKillTimer, 0.9f);
            EXPECT_NE(one->gameObject().FindChild("Spark(Clone)"), nullptr);
            if (alive) {
                // HP reads 2, 1, 0 after the first three zaps. At 0 the jellyfish is still alive,
                // and the fourth zap removes it.
                EXPECT_EQ(alive->GetComponent<JellyFIshAI>()->HP, 3 - zap);
                alive->transform().SetPosition(Vec2{5.0f, 0.0f});  // apart, for a new touch
            }
            Step(3);
        }
        EXPECT_FALSE(alive);
        Park(one, {-8.0f, 4.0f});
        Step(80);  // sparks burn out after 1.3 s
        EXPECT_EQ(one->gameObject().FindChild("Spark(Clone)"), nullptr);
    }
}

TEST_F(CreaturesTest, ATardigoodSinksFiveSecondsRisesFiveAndBurstsAfterAMinute) {
    engine::GameObject* bear = Spawn("Zorlins/TARDIGOOD", {0.0f, 0.0f}, 0.5f);
    Ref<engine::GameObject> alive(bear);
    auto* rb = bear->GetComponent<engine::Rigidbody2D>();
    struct Sample {
        double at;
        float gravity;
    };
    double now = 0.0;
    // Samples sit just either side of the flips at 5 and 10 s, and just after the one at 15 s.
    // Positive gravity scale sinks, negative rises.
    for (Sample s : {Sample{2.5, 0.5f}, Sample{4.9, 0.5f}, Sample{5.1, -0.5f}, Sample{9.9, -0.5f},
                     Sample{10.1, 0.5f}, Sample{15.1, -0.5f}}) {
        SCOPED_TRACE(s.at);
        StepSeconds(s.at - now);
        now = s.at;
        bear->transform().SetPosition(Vec2{0.0f, 0.0f});  // keep it on screen
        EXPECT_EQ(rb->gravityScale(), s.gravity);
    }
    // A push to 8 is cut to 6; the tolerance allows for gravity acting during the two frames.
    rb->SetVelocity({8.0f, 0.0f});
    Step(2);
    EXPECT_NEAR(rb->velocity().Length(), 6.0f, 0.1f);
    // The two frames above are not in now, so this ends near 59.83 s, just short of the minute;
    // 0.4 s more passes it.
    StepSeconds(59.8 - now);
    EXPECT_TRUE(alive);
    StepSeconds(0.4);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Count("BloodSplatSmol(Clone)"), 1u);
    StepSeconds(7.6);
    EXPECT_EQ(Count("BloodSplatSmol(Clone)"), 0u);
}

}  // namespace
}  // namespace game::skirmish
