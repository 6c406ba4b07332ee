// The eight first-tier skills fired on a running duel: what each does to its user and to the
// opponent at once, what its timed steps do later, and the blows its objects or states land
// through the real contact handlers.

#include <cmath>

#include "engine/render/SpriteGlow.h"
#include "game/core/Tags.h"
#include "game/fighters/skillobjects/LaserStickMove.h"
#include "game/fighters/skillobjects/bombTimer.h"
#include "game/hazards/ChainsawMove.h"
#include "tests/scenario/SkillFixture.h"

namespace game::test {
namespace {

using engine::Vec2;
using Z = Enums::ZorlinName;
constexpr float kDt = 1.0f / 60.0f;

// Fighter one uses the skill and two is the opponent. The checks right after Fire read what the
// skill does at once, before the test steps a frame; then Step and StepFor move to just before and
// just after a deadline, so a timed step that comes too early or too late shows. Damage is
// measured from the 200 health a fighter starts with.
class FirstTierSkillTest : public SkillFixture {};

// --------------------------------------------------------------------- ZEPH

TEST_F(FirstTierSkillTest, ZephBecomesAStillHeavyWideShockForHalfASecond) {
    BuildAs(Z::ZEPH, Z::DROSS);
    const float normalRadius = Radius(one);
    // The velocity of (3, 4) and the gravity scale of 2 give the skill something to take away: the
    // zeros below then come from the skill, and the 2 checked after it is known to be the value
    // from before.
    one->body()->SetVelocity({3.0f, 4.0f});
    one->body()->SetGravityScale(2.0f);
    Fire(one);

    EXPECT_TRUE(one->ZephSkill);
    EXPECT_FLOAT_EQ(Radius(one), normalRadius * 5.0f) << "0.4 against a body of 0.08";
    EXPECT_EQ(one->body()->velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(one->body()->gravityScale(), 0.0f);
    EXPECT_EQ(one->body()->mass(), 9990.0f);
    EXPECT_TRUE(one->steady());
    EXPECT_FLOAT_EQ(one->invincibilityDuration, 0.5f);
    EXPECT_EQ(one->gameObject().tag, Tags::Invincible);
    EXPECT_TRUE(one->YouIndicator->activeSelf());
    EXPECT_FLOAT_EQ(one->stunnedDuration, 0.5f);
    ASSERT_NE(Live("CircleWavePink(Clone)"), nullptr);
    engine::GameObject* shogyo = Live("shogyo(Clone)");
    ASSERT_NE(shogyo, nullptr);
    EXPECT_EQ(shogyo->parent(), &one->gameObject());

    // Step(29) and one more make 30 frames, or 0.5 s. The skill must still run after the first 29
    // and be over after the thirtieth. With the 0.6 s that follow, 1.1 s have passed, enough for
    // the wave's life of 1 s.
    Step(29);
    EXPECT_TRUE(one->ZephSkill);
    EXPECT_EQ(one->transform().rotation(), 0.0f) << "steady, not spinning";
    Step();
    EXPECT_FALSE(one->ZephSkill);
    EXPECT_FALSE(one->steady());
    EXPECT_FLOAT_EQ(Radius(one), normalRadius) << "the scene's own size back";
    EXPECT_EQ(one->body()->gravityScale(), 2.0f);
    EXPECT_EQ(one->body()->mass(), 1.0f);
    EXPECT_EQ(one->gameObject().tag, Tags::Player);
    StepFor(0.6);
    EXPECT_EQ(Live("CircleWavePink(Clone)"), nullptr) << "removed after 1 s";
}

TEST_F(FirstTierSkillTest, ZephsShockStunsHurtsAndThrowsWhoeverItReaches) {
    BuildAs(Z::ZEPH, Z::DROSS);
    // Out of reach of his body, within reach of the burst.
    Park(two, {-2.0f, 2.6f});
    Fire(one);
    ASSERT_TRUE(StepUntil([&] { return two->HPCurrent != 200; }, 10));
    // 200 - 12 = 188, the same 12 health, 1.5 s stun and speed of 15 that FighterLifeTest expects
    // when ZEPH's skill meets a fly. The looser limits here leave room for the time counted off
    // since the contact.
    EXPECT_EQ(two->HPCurrent, 188);
    EXPECT_GT(two->stunnedDuration, 1.3f);
    EXPECT_EQ(one->combo, 1);
    EXPECT_GT(one->SpecialKillTimer, 0.9f);
    EXPECT_NEAR(two->body()->speed(), 15.0f, 1.0f);
    EXPECT_GT(two->transform().position().y, one->transform().position().y);
    EXPECT_EQ(one->HPCurrent, 200);
}

// --------------------------------------------------------------------- TAVRO

TEST_F(FirstTierSkillTest, TavroChargesASecondThenFiresTheBeamAndRecoils) {
    BuildAs(Z::TAVRO, Z::ZEPH);
    Park(two, {2.0f, 2.0f});
    Fire(one);

    EXPECT_TRUE(Playing("SFX_POWERUP"));
    engine::GameObject* aura = Live("Aura(Clone)");
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->parent(), &one->gameObject());
    EXPECT_EQ(one->body()->drag(), 70.0f);
    EXPECT_EQ(one->body()->gravityScale(), 0.0f);
    EXPECT_EQ(one->stunnedDuration, 2.0f) << "set outright, without the combo bonus";
    EXPECT_TRUE(one->steady());
    EXPECT_FLOAT_EQ(one->invincibilityDuration, 2.0f);

    // The charge lasts 60 frames: no beam after 59, a beam after the next. The direction d is
    // worked out in that same frame, before the fighters move on, so it can be compared with the
    // beam's velocity, 40 along d, and with the recoil, 5 against it.
    Step(59);
    EXPECT_EQ(Live("PewPew(Clone)"), nullptr);
    Step();
    engine::GameObject* beam = Live("PewPew(Clone)");
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(Playing("SFX_SHOT"));
    EXPECT_EQ(beam->parent(), engine.scene().Find("Main Camera"));
    EXPECT_EQ(beam->GetComponent<bombTimer>()->timex, 1.0f);
    EXPECT_TRUE(Ignoring(one, beam));
    const Vec2 d =
        (two->transform().position().xy() - one->transform().position().xy()).Normalized();
    const Vec2 beamVelocity = BodyOf(beam)->velocity();
    EXPECT_NEAR(beamVelocity.x, d.x * 40.0f, 1e-3f);
    EXPECT_NEAR(beamVelocity.y, d.y * 40.0f, 1e-3f);
    EXPECT_EQ(BodyOf(beam)->mass(), 9999.0f);
    EXPECT_NEAR(one->body()->velocity().x, -d.x * 5.0f, 1e-3f);
    EXPECT_NEAR(one->body()->velocity().y, -d.y * 5.0f, 1e-3f);
    EXPECT_EQ(one->body()->gravityScale(), 2.0f);
    EXPECT_EQ(one->body()->drag(), 70.0f);

    // A second later (the blast on the opponent slows time meanwhile) the drag is reset to 2
    // and the steadiness ends.
    StepFor(1.0 - kDt);
    EXPECT_TRUE(one->steady());
    ASSERT_TRUE(StepUntil([&] { return !one->steady(); }, 3));
    EXPECT_EQ(one->body()->drag(), 2.0f);
    EXPECT_FALSE(one->steady());
    EXPECT_EQ(Live("Aura(Clone)"), nullptr) << "removed after 2 s";
}

TEST_F(FirstTierSkillTest, TavrosBeamExplodesOnTheOpponent) {
    BuildAs(Z::TAVRO, Z::ZEPH);
    Park(two, {1.0f, 0.0f});
    Fire(one);
    StepFor(1.0);
    ASSERT_NE(Live("PewPew(Clone)"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return two->HPCurrent != 200; }, 40));
    // 200 - 25 = 175, as in the TAVRO row of the explosion table in FighterLifeTest. The stun of
    // 2.5 s and the credit of 3.0 given there have run down a little by now, hence the limits of
    // 2.3 and 2.9.
    EXPECT_EQ(two->HPCurrent, 175);
    EXPECT_GT(two->stunnedDuration, 2.3f);
    EXPECT_EQ(one->combo, 1);
    EXPECT_GT(one->SpecialKillTimer, 2.9f);
    EXPECT_EQ(one->HPCurrent, 200) << "his own blast only pushes him";
}

// --------------------------------------------------------------------- KESSA

class KessaTest : public FirstTierSkillTest {
  protected:
    // Something with a body and a tag, far above the fighters.
    engine::GameObject* Thing(const char* tag, Vec2 at) {
        engine::GameObject* o = engine.CreateObject(std::string("Thing-") + tag);
        o->tag = tag;
        o->transform().localPosition = {at, 0.0f};
        auto* rb = o->AddComponent<engine::Rigidbody2D>();
        // The thing starts kinematic with gravity scale 1, because KESSA's skill turns what it
        // lifts into a dynamic body, and gravity does not move a kinematic one. A thing that the
        // skill leaves alone keeps both values, which the checks on the Wall rely on.
        rb->SetBodyType(engine::Rigidbody2D::BodyType::kKinematic);
        rb->SetGravityScale(1.0f);
        return o;
    }
    engine::GameObject* Saw(Vec2 at) {
        engine::GameObject* o = engine::Instantiate("Killers/ChainsawUp", {at, 0.0f}, 0.0f);
        EXPECT_NE(o, nullptr);
        return o;
    }
};

TEST_F(KessaTest, EveryKillerCloneFlyAndDroppingFloatsForTwoSecondsThenFalls) {
    BuildAs(Z::KESSA, Z::ZEPH);
    // Refs are kept because the list is read again two seconds later. Three saws go in first, at x
    // -6, -2 and 2, so lifted[0] is a saw; the later check that it rises depends on that order.
    // Twelve things follow from x -6 to 5, PlayerClone at even and Langaw at odd indices.
    std::vector<engine::Ref<engine::GameObject>> lifted;
    for (int i = 0; i < 3; ++i)
        lifted.emplace_back(Saw({-6.0f + 4.0f * i, 4.5f}));
    // Flies outside co-op carry the clone tag; a survival run full of them.
    for (int i = 0; i < 12; ++i)
        lifted.emplace_back(Thing(i % 2 ? Tags::Langaw : Tags::PlayerClone, {-6.0f + i, -4.0f}));
    lifted.emplace_back(Thing(Tags::WuffoPoop, {5.0f, -4.5f}));
    // Three objects probe the edges. Bodiless has a lifted tag but no body, and must not be given
    // one; the Wall has a body but a tag the skill passes over; goneEarly is destroyed before the
    // two seconds end, so the timed step has to cope with an object that no longer exists. That
    // one stays out of the lifted list, whose entries are dereferenced later.
    engine::GameObject* bodiless = engine.CreateObject("Bodiless");
    bodiless->tag = Tags::Langaw;
    engine::GameObject* untouched = Thing(Tags::Wall, {0.0f, -4.8f});
    engine::GameObject* goneEarly = Thing(Tags::WuffoPoop, {6.0f, -4.5f});
    Step();

    Fire(one);
    for (auto& ref : lifted) {
        auto* rb = BodyOf(ref.get());
        EXPECT_EQ(rb->bodyType(), engine::Rigidbody2D::BodyType::kDynamic) << ref->name;
        EXPECT_FLOAT_EQ(rb->gravityScale(), -0.11f) << ref->name;
        if (auto* saw = ref->GetComponent<ChainsawMove>()) {
            EXPECT_EQ(saw->Speed, 1.0f);
            EXPECT_EQ(saw->direction, ChainsawMove::KillerMove::UP);
        }
    }
    EXPECT_EQ(BodyOf(untouched)->bodyType(), engine::Rigidbody2D::BodyType::kKinematic);
    EXPECT_EQ(bodiless->GetComponent<engine::Rigidbody2D>(), nullptr);
    ASSERT_NE(Live("CircleWavePink(Clone)"), nullptr);

    engine.Destroy(goneEarly);
    const float sawY = lifted[0]->transform().position().y;
    StepFor(1.0);
    EXPECT_GT(lifted[0]->transform().position().y, sawY) << "the chainsaw rises";

    StepFor(1.0);
    for (auto& ref : lifted) {
        // The fall sets the gravity to 2 for what was lifted, not back to the 1 that Thing started
        // with.
        EXPECT_FLOAT_EQ(BodyOf(ref.get())->gravityScale(), 2.0f) << ref->name;
        if (auto* saw = ref->GetComponent<ChainsawMove>()) {
            EXPECT_EQ(saw->direction, ChainsawMove::KillerMove::DOWN);
        }
    }
    EXPECT_FLOAT_EQ(BodyOf(untouched)->gravityScale(), 1.0f);
}

// kessaX is where the skill's user stands, with the opponent at x 0; the DROSS test reuses the
// type for its own user. opponentDrift is the sign of the way from user to opponent: from -1.5 it
// is +1, from 1.5 it is -1.
struct SideCase {
    const char* name;
    float kessaX;
    float opponentDrift;
};

class KessaSideTest : public KessaTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(KessaSideTest, TheStunnedOpponentDriftsAwayAndUpWhileSheRises) {
    const SideCase& c = GetParam();
    BuildAs(Z::KESSA, Z::ZEPH);
    Park(one, {c.kessaX, 0.0f});
    Park(two, {0.0f, 0.0f});
    one->body()->SetVelocity({2.0f, 2.0f});
    // Both fighters are given speeds that the skill has to discard: KESSA stops dead, and the
    // opponent's (-3, 5) becomes (1, 0) or (-1, 0) with no trace of the old motion. The opponent's
    // gravity of -0.4 against her -0.12 then lifts it faster than she rises.
    two->body()->SetVelocity({-3.0f, 5.0f});
    Fire(one);

    EXPECT_EQ(one->body()->velocity(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(two->body()->velocity(), (Vec2{c.opponentDrift, 0.0f}));
    EXPECT_FLOAT_EQ(one->body()->gravityScale(), -0.12f);
    EXPECT_FLOAT_EQ(two->body()->gravityScale(), -0.4f);
    EXPECT_FLOAT_EQ(one->stunnedDuration, 2.0f);
    EXPECT_FLOAT_EQ(two->stunnedDuration, 4.0f);
    EXPECT_FLOAT_EQ(one->invincibilityDuration, 3.0f);
    EXPECT_TRUE(one->steady());

    StepFor(1.0);
    EXPECT_GT(two->transform().position().y, 0.1f);
    EXPECT_GT(one->transform().position().y, 0.0f);
    StepFor(1.0);
    EXPECT_FLOAT_EQ(one->body()->gravityScale(), 2.0f);
    EXPECT_FLOAT_EQ(two->body()->gravityScale(), 2.0f);
    EXPECT_FALSE(one->steady());
    EXPECT_GT(two->stunnedDuration, 1.9f) << "the opponent stays stunned for 4 s";
}

INSTANTIATE_TEST_SUITE_P(Sides, KessaSideTest,
                         ::testing::Values(SideCase{"LeftOfOpponent", -1.5f, 1.0f},
                                           SideCase{"RightOfOpponent", 1.5f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// --------------------------------------------------------------------- DROSS

class DrossSideTest : public FirstTierSkillTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(DrossSideTest, TheSneezeBurstsOneUnitTowardsTheOpponentAndOneDown) {
    const SideCase& c = GetParam();
    BuildAs(Z::DROSS, Z::ZEPH);
    Park(one, {c.kessaX, 1.0f});
    Park(two, {0.0f, 3.0f});
    // The tilt of 20 degrees tells world axes from the fighter's own. The burst appears one unit
    // sideways and one down in world axes, from (-1.5, 1) at (-0.5, 0), while the recoil follows
    // the tilted up, about (-1.7, 4.7). The opponent's height of 3 plays no part.
    one->transform().SetRotation(20.0f);
    Fire(one);

    engine::GameObject* bomb = Live("SiponBoom(Clone)");
    ASSERT_NE(bomb, nullptr);
    const float side = c.opponentDrift;  // +1 when DROSS is on the left
    EXPECT_NEAR(bomb->transform().position().x, c.kessaX + side, 1e-4f);
    EXPECT_NEAR(bomb->transform().position().y, 0.0f, 1e-4f);
    EXPECT_NEAR(bomb->transform().rotation(), 20.0f, 1e-3f);
    EXPECT_EQ(bomb->parent(), nullptr);
    EXPECT_TRUE(Ignoring(one, bomb));
    const Vec2 up = one->transform().up() * 5.0f;
    EXPECT_NEAR(one->body()->velocity().x, up.x, 1e-4f);
    EXPECT_NEAR(one->body()->velocity().y, up.y, 1e-4f);
    EXPECT_EQ(one->body()->drag(), 15.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, DrossSideTest,
                         ::testing::Values(SideCase{"LeftOfOpponent", -1.5f, 1.0f},
                                           SideCase{"RightOfOpponent", 1.5f, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstTierSkillTest, DrossSneezeGluesTheOpponentCaughtInIt) {
    BuildAs(Z::DROSS, Z::ZEPH);
    Park(one, {-1.0f, 1.0f});
    Park(two, {0.2f, 0.0f});
    Fire(one);
    Step(3);
    EXPECT_EQ(two->HPCurrent, 180);
    EXPECT_NE(Live("Sipon(Clone)"), nullptr);
    EXPECT_GT(one->SpecialKillTimer, 1.9f);
    EXPECT_EQ(one->HPCurrent, 200) << "his own sneeze never touches him";
    StepFor(0.3);
    EXPECT_TRUE(two->steady()) << "stuck in place";
    EXPECT_EQ(two->body()->gravityScale(), 0.0f);
}

// --------------------------------------------------------------------- VELKO

class VelkoTest : public FirstTierSkillTest {
  protected:
    // Shots created since the last call: each seen shot is renamed so it is never counted twice.
    int NewShots(std::vector<engine::Ref<engine::GameObject>>* out = nullptr) {
        // Counts by renaming: a shot found as Pew(Clone) becomes Pew(Counted) and is passed over
        // next time. So a call has a side effect, and a test that needs exact counts must call
        // this before a shot can vanish. A null out means that the count is enough; otherwise the
        // new shots are added after those already in the list.
        int n = 0;
        for (const auto& o : engine.scene().objects())
            if (o->name == "Pew(Clone)") {
                o->name = "Pew(Counted)";
                if (out)
                    out->emplace_back(o.get());
                ++n;
            }
        return n;
    }
};

TEST_F(VelkoTest, TheBearRidesBesideHimAndEachVolleyIsTwoShotsAtTheOpponent) {
    BuildAs(Z::VELKO, Z::ZEPH);
    Park(two, {6.0f, 3.0f});
    Fire(one);

    engine::GameObject* bear = Live("VelBear(Clone)");
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear->parent(), &one->gameObject());
    EXPECT_NEAR(bear->transform().position().x, -2.5f, 1e-4f);
    EXPECT_NEAR(bear->transform().position().y, 0.5f, 1e-4f);
    EXPECT_TRUE(Playing("SFX_GUNFIRE"));

    std::vector<engine::Ref<engine::GameObject>> shots;
    ASSERT_EQ(NewShots(&shots), 1);
    engine::GameObject* camera = engine.scene().Find("Main Camera");
    const Vec2 opponent = two->transform().position().xy();
    auto expectAimed = [&](engine::GameObject* shot, Vec2 from, float speed) {
        EXPECT_EQ(shot->parent(), camera);
        EXPECT_TRUE(Ignoring(one, shot));
        const Vec2 v = BodyOf(shot)->velocity();
        const Vec2 want = (opponent - from).Normalized() * speed;
        EXPECT_NEAR(v.x, want.x, 1e-3f);
        EXPECT_NEAR(v.y, want.y, 1e-3f);
    };
    expectAimed(shots[0].get(), one->transform().position().xy(), 25.0f);

    // The bear answers 0.05 s after him, which is 3 frames. Two frames bring nothing new; its
    // position is then read before the third, since it rides on a fighter who may move, and the
    // aim is checked from there.
    Step(2);
    EXPECT_EQ(NewShots(), 0);
    const Vec2 bearAt = bear->transform().position().xy();
    Step();  // 0.05 s
    ASSERT_EQ(NewShots(&shots), 1);
    expectAimed(shots[1].get(), bearAt, 30.0f);
}

TEST_F(VelkoTest, ThirtyVolleysTakeAboutFiveAndAHalfSeconds) {
    BuildAs(Z::VELKO, Z::ZEPH);
    Park(two, {2.0f, 30.0f});  // out of reach: no shot is spent on it
    two->body()->SetGravityScale(0.0f);
    Fire(one);
    // The first shot exists as soon as Fire returns, so it is counted before the loop. The loop
    // runs 420 frames, or 7 s, well past the last volley, so surplus shots would be counted too.
    int shots = NewShots();
    double lastShot = engine::Time::time();
    const double start = lastShot;
    for (int i = 0; i < 7 * 60; ++i) {
        Step();
        if (int n = NewShots()) {
            shots += n;
            lastShot = engine::Time::time();
        }
    }
    EXPECT_EQ(shots, 60);
    // Thirty volleys have 29 gaps of 0.18 s, and the bear's last shot comes 0.05 s later: 5.22 +
    // 0.05 = 5.27. A gap is 10.8 frames, but shots come on whole frames; at 11 frames each the
    // total is about 5.37, within the 0.2 allowed.
    EXPECT_NEAR(lastShot - start, 29 * 0.18 + 0.05, 0.2);
}

TEST_F(VelkoTest, AShotGoneBeforeTheBearFiresGetsNoPartnerShot) {
    BuildAs(Z::VELKO, Z::ZEPH);
    Fire(one);
    std::vector<engine::Ref<engine::GameObject>> shots;
    ASSERT_EQ(NewShots(&shots), 1);
    // With the first shot gone, the three frames in which the bear would fire bring nothing. The
    // 0.2 s after them reach 0.25 s from the start, past the next volley's two shots at about 0.18
    // and 0.23 s and before the third volley at about 0.36.
    engine.Destroy(shots[0].get());
    Step(3);
    EXPECT_EQ(NewShots(), 0);
    StepFor(0.2);
    EXPECT_EQ(NewShots(), 2) << "the next volley is whole again";
}

TEST_F(VelkoTest, EachShotThatLandsCostsTwoHealthAndPops) {
    BuildAs(Z::VELKO, Z::ZEPH);
    Park(two, {0.0f, 0.0f});
    Fire(one);
    StepFor(1.0);
    EXPECT_LT(two->HPCurrent, 200);
    EXPECT_EQ((200 - two->HPCurrent) % 2, 0);
    EXPECT_GT(one->combo, 1);
    EXPECT_EQ(one->HPCurrent, 200);
}

// --------------------------------------------------------------------- GUMBRO

TEST_F(FirstTierSkillTest, GumbrosStickHomesOnTheOpponentAndSlashes) {
    BuildAs(Z::GUMBRO, Z::ZEPH);
    Park(two, {1.0f, 2.5f});
    one->transform().SetRotation(30.0f);
    Fire(one);

    EXPECT_TRUE(Playing("SFX_SHOT"));
    engine::GameObject* stick = Live("laserStick(Clone)");
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->parent(), nullptr);
    EXPECT_NEAR(stick->transform().rotation(), 30.0f, 1e-3f);
    EXPECT_EQ(stick->GetComponent<LaserStickMove>()->Target.get(), &two->gameObject());
    EXPECT_TRUE(Ignoring(one, stick));
    EXPECT_EQ(one->body()->drag(), 22.0f);

    // Waits up to 90 frames, or 1.5 s, because the stick leaves at the fighter's angle of 30
    // degrees and has to find its target. The slash costs 5 health.
    for (int i = 0; i < 90 && two->HPCurrent == 200; ++i)
        Step();
    EXPECT_EQ(two->HPCurrent, 195);
    EXPECT_EQ(one->combo, 1);
    EXPECT_EQ(one->HPCurrent, 200);
}

// --------------------------------------------------------------------- TEEL

TEST_F(FirstTierSkillTest, TeelsCatRidesOnHerForFiveSecondsAndBurnsOthersOnly) {
    BuildAs(Z::TEEL, Z::ZEPH);
    one->transform().SetRotation(25.0f);
    Fire(one);

    engine::GameObject* cat = Live("KAT(Clone)");
    engine::GameObject* ring = Live("ACTIVATE(Clone)");
    ASSERT_NE(cat, nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(cat->parent(), &one->gameObject());
    EXPECT_EQ(ring->parent(), cat) << "the ring goes with the cat";
    for (engine::GameObject* o : {cat, ring}) {
        EXPECT_EQ(o->transform().rotation(), 0.0f);
        EXPECT_EQ(o->transform().position().xy(), one->transform().position().xy());
    }
    EXPECT_TRUE(Ignoring(one, cat));
    EXPECT_EQ(one->fullGaugeEffect(), nullptr) << "the ring is not the full-gauge effect";

    // The opponent comes within the cat's reach.
    Park(two, {-1.15f, 0.0f});
    Step(3);
    EXPECT_EQ(two->HPCurrent, 196);
    EXPECT_EQ(one->HPCurrent, 200);

    // Three frames have already gone by, so this ends about 5.05 s after the skill began, just
    // past the cat's five seconds. The ring is the cat's child and must be gone as well.
    StepFor(5.0);
    EXPECT_EQ(Live("KAT(Clone)"), nullptr);
    EXPECT_EQ(Live("ACTIVATE(Clone)"), nullptr);
}

// Fighters' bodies keep them apart, so the cat must reach past TEEL's own body: an opponent that
// merely bumps into her is burnt.
TEST_F(FirstTierSkillTest, TeelsCatBurnsAnOpponentThatBumpsIntoHer) {
    BuildAs(Z::TEEL, Z::ZEPH);
    Fire(one);
    Park(two, {-0.5f, 0.0f});
    two->body()->SetVelocity({-4.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return two->HPCurrent != 200; }, 30));
    EXPECT_EQ(two->HPCurrent, 196);
    EXPECT_GT(one->SpecialKillTimer, 0.9f);
    EXPECT_EQ(one->HPCurrent, 200);
}

// --------------------------------------------------------------------- UZ

TEST_F(FirstTierSkillTest, UzChargesStraightAtTheOpponentThenEverythingIsRestored) {
    BuildAs(Z::UZ, Z::ZEPH);
    Park(two, {4.0f, -1.0f});
    one->transform().SetRotation(35.0f);
    one->body()->SetDrag(8.0f);
    Fire(one);

    EXPECT_TRUE(one->UZSkill);
    EXPECT_TRUE(Playing("SFX_EXPLOSION"));
    auto* glow = one->gameObject().GetComponent<engine::SpriteGlow>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->glowColor, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_NE(Live("ACTIVATEBLUE(Clone)"), nullptr);
    const Vec2 d =
        (two->transform().position().xy() - one->transform().position().xy()).Normalized();
    EXPECT_NEAR(one->body()->velocity().x, d.x * 30.0f, 1e-3f);
    EXPECT_NEAR(one->body()->velocity().y, d.y * 30.0f, 1e-3f);
    EXPECT_EQ(one->body()->drag(), 0.0f);
    EXPECT_EQ(one->body()->mass(), 9999.0f);
    EXPECT_EQ(one->body()->gravityScale(), 0.0f);
    EXPECT_EQ(one->body()->angularDrag(), 999.0f);
    EXPECT_EQ(one->transform().rotation(), 0.0f);
    EXPECT_TRUE(one->steady());
    EXPECT_FLOAT_EQ(one->stunnedDuration, 1.0f);
    EXPECT_FLOAT_EQ(one->invincibilityDuration, 1.5f);
    Step();
    EXPECT_FALSE(one->YouIndicator->activeSelf()) << "no marker during the charge";

    // With the opponent far down the same line, the charge keeps to it and stays upright.
    Park(two, {22.0f, -4.0f});
    two->body()->SetGravityScale(0.0f);
    for (int i = 0; i < 58; ++i) {
        Step();
        EXPECT_EQ(one->transform().rotation(), 0.0f);
        const Vec2 v = one->body()->velocity();
        // d has length 1, so this cross product is the sideways speed off the line. It stays zero
        // while the velocity is parallel to d, whatever its size.
        EXPECT_NEAR(v.x * d.y - v.y * d.x, 0.0f, 1e-3f) << "off the line at frame " << i;
    }
    EXPECT_TRUE(one->UZSkill);
    // One frame before the second Park, 58 in the loop and this one make 60, or 1 s. Not
    // everything goes back to what it was: the drag was 8 before the charge and is 23 after it.
    Step();
    EXPECT_FALSE(one->UZSkill);
    EXPECT_EQ(one->body()->mass(), 1.0f);
    EXPECT_EQ(one->body()->gravityScale(), 2.0f);
    EXPECT_EQ(one->gameObject().GetComponent<engine::SpriteGlow>(), nullptr);
    EXPECT_FLOAT_EQ(one->body()->angularDrag(), 0.05f);
    EXPECT_FALSE(one->steady());
    EXPECT_EQ(one->stunnedDuration, 0.0f);
    EXPECT_EQ(one->body()->drag(), 23.0f);
    EXPECT_FLOAT_EQ(one->invincibilityDuration, 0.5f);
    // The end of the charge leaves the tag at Player although 0.5 s of invincibility remains, and
    // the next frame puts Invincible back. For that one frame the tag and the timer disagree.
    EXPECT_EQ(one->gameObject().tag, Tags::Player);
    EXPECT_TRUE(one->YouIndicator->activeSelf()) << "the marked half second after it";
    Step();
    EXPECT_EQ(one->gameObject().tag, Tags::Invincible);
}

TEST_F(FirstTierSkillTest, UzsRamStunsHurtsSlowsTimeAndBouncesHimBack) {
    BuildAs(Z::UZ, Z::ZEPH);
    Park(two, {0.0f, 0.0f});
    Fire(one);
    ASSERT_TRUE(StepUntil([&] { return two->HPCurrent != 200; }, 20));
    // Heavy and fast, the ram is a smash as well (8) on top of the charge's own 20.
    EXPECT_EQ(two->HPCurrent, 172);
    EXPECT_GT(two->stunnedDuration, 2.3f);
    EXPECT_GT(one->SpecialKillTimer, 1.9f);
    // Two blows came from one ram: 200 - 20 - 8 = 172, and the combo is 2 where the charge alone
    // gives 1 in FighterLifeTest.
    EXPECT_EQ(one->combo, 2);
    EXPECT_LT(engine::Time::timeScale(), 0.3);
    EXPECT_LT(one->body()->velocity().x, 0.0f) << "bounced back, away from the opponent";
    EXPECT_GT(two->body()->velocity().x, 10.0f) << "knocked away";
}

}  // namespace
}  // namespace game::test
