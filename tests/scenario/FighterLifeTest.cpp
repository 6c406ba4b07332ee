// A fighter's life between blows: invincibility, respawn, the skill objects and explosions it
// meets, and its special gauge.

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/core/ZorlinRules.h"
#include "game/fighters/SkillDispatch.h"
#include "tests/scenario/DuelFixture.h"

namespace game::test {
namespace {

using ZName = Enums::ZorlinName;

// Plays short scenes on a real duel and reads the fighters' fields right after the frame that
// matters. The usual order is Build, then Vulnerable so that blows count, then Park so that
// nothing drifts into contact by itself, then Thrown to send one object at the target. Loops that
// wait for a hit have a frame limit, so a contact that never comes ends in failed checks, not in a
// hang.
class FighterLifeTest : public DuelFixture {
  protected:
    // A body that touches `target` in the next physics steps.
    engine::GameObject* Thrown(const char* name, const char* tag, YourZorlin* target) {
        // The object starts 1.2 to the right of the target. With its radius of 0.3 and the duel
        // fighters' 0.5 the gap is 0.4, which it crosses at 10 units a second in 0.04 s, or about
        // three frames. Callers wait up to 20 frames, so a wider start or a slower throw has to
        // stay within that.
        engine::GameObject* o = engine.CreateObject(name);
        o->tag = tag;
        o->transform().localPosition = target->transform().position() + engine::Vec3{1.2f, 0, 0};
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetVelocity({-10.0f, 0.0f});
        o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return o;
    }
};

TEST_F(FighterLifeTest, AFighterStartsInvincibleForFourAndAHalfSeconds) {
    Build();
    EXPECT_TRUE(one->isInvincible);
    EXPECT_EQ(one->gameObject().tag, Tags::Invincible);
    EXPECT_TRUE(one->YouIndicator->activeSelf());
    // The clock is read after Build has already run one frame, so the measured time may fall a
    // little short of 4.5 s; the tolerance of 0.05 s is three frames. The 10 s limit ends the loop
    // if the invincibility never wears off.
    const double start = engine::Time::time();
    while (one->isInvincible && engine::Time::time() < start + 10.0)
        Step();
    EXPECT_NEAR(engine::Time::time() - start, 4.5, 0.05);
    EXPECT_EQ(one->gameObject().tag, Tags::Player);
    EXPECT_FALSE(one->YouIndicator->activeSelf());
    // More invincibility adds up.
    one->BeInvincible(100, 1.0f, false);
    // No frame runs between the two calls, so the remaining time is the plain sum, 1.0 + 0.5 =
    // 1.5. A call that replaced the time would leave 0.5, and one that kept the longer would leave
    // 1.0.
    one->BeInvincible(0, 0.5f, false);
    EXPECT_NEAR(one->invincibilityDuration, 1.5f, 0.02f);
    EXPECT_FALSE(one->YouIndicator->activeSelf());
}

TEST_F(FighterLifeTest, RespawnComesBackAtTheCameraInvincibleAndCleared) {
    Build();
    Vulnerable();
    YourZorlin* f = two;
    f->HPCurrent = 0;
    f->stunnedDuration = 1.0f;
    f->GormoSkill = f->ZephSkill = f->TomloSkill = f->DavoSkill = true;
    one->DavoSkill = true;
    f->gameObject().tag = Tags::Dead;
    f->gameObject().SetActive(false);
    f->Respawn();
    EXPECT_TRUE(f->gameObject().activeSelf());
    EXPECT_EQ(f->HPCurrent, 200);
    EXPECT_EQ(f->gameObject().tag, Tags::Invincible);
    // No frame has run since Respawn, so the timer and the velocity still hold the values it
    // wrote. A Step placed before these checks would take 1/60 s off the 3 s and let gravity and
    // the drag of 20 change the speed of 15.
    EXPECT_NEAR(f->invincibilityDuration, 3.0f, 1e-5f);
    EXPECT_EQ(f->transform().position().x, 0.0f);
    EXPECT_EQ(f->transform().position().y, 0.0f);
    EXPECT_NEAR(f->body()->velocity().y, 15.0f, 1e-4f);
    EXPECT_EQ(f->body()->drag(), 20.0f);
    EXPECT_EQ(f->body()->gravityScale(), 2.0f);
    EXPECT_EQ(f->stunnedDuration, 0.0f);
    EXPECT_EQ(f->TomloSkillDuration, -1.0f);
    EXPECT_FALSE(f->GormoSkill || f->ZephSkill || f->TomloSkill || f->DavoSkill);
    EXPECT_FALSE(one->DavoSkill);
}

TEST_F(FighterLifeTest, RespawnAfterVorlasSkillReturnsWithFiftyAndAnEmptyGauge) {
    Build();
    two->VorlaSkill = true;
    two->SpecialCurrent = 120.0f;
    two->Respawn();
    EXPECT_EQ(two->HPCurrent, 50);
    EXPECT_EQ(two->SpecialCurrent, 0.0f);
    EXPECT_FALSE(two->VorlaSkill);
}

TEST_F(FighterLifeTest, SurvivalRespawnDrawsTheComputerANewCharacter) {
    // The computer may sit in either seat; the new character's picture goes to its portrait.
    for (bool computerSeatsTwo : {true, false}) {
        SCOPED_TRACE(computerSeatsTwo);
        Pref(Prefs::GAMEMODEint, static_cast<int>(Enums::GameMode::SURVIVAL));
        Pref(Prefs::PLAYER1isHOOMAN, computerSeatsTwo ? 1 : 0);
        Pref(Prefs::PLAYER2isHOOMAN, computerSeatsTwo ? 0 : 1);
        Build("Battle");
        YourZorlin* computer = computerSeatsTwo ? two : one;
        YourZorlin* human = computerSeatsTwo ? one : two;
        engine::Image* computerPicture =
            (computerSeatsTwo ? gc->ProfilePic2 : gc->ProfilePic1).get();
        engine::Image* humanPicture = (computerSeatsTwo ? gc->ProfilePic1 : gc->ProfilePic2).get();
        ASSERT_TRUE(computerPicture && humanPicture);
        // The name is copied before the respawn, and so is the difficulty, which is static and
        // holds whatever the match set-up left in it. The check is therefore on the step of one,
        // not on a fixed value.
        const std::string humanShows = humanPicture->sprite.name();
        const int before = GameController::difficulty;
        computer->Respawn();
        EXPECT_TRUE(IsRealCharacter(computer->zorlinType));
        EXPECT_EQ(GameController::difficulty, before + 1);
        EXPECT_EQ(computerPicture->sprite, ResourcePaths::ZorlinPicturePath(computer->zorlinType));
        EXPECT_EQ(humanPicture->sprite, humanShows);
        const ZName kept = human->zorlinType;
        human->Respawn();  // a person keeps the character
        EXPECT_EQ(human->zorlinType, kept);
    }
}

TEST_F(FighterLifeTest, SkillObjectsHurtAndCreditTheOpponent) {
    struct Case {
        const char* name;
        const char* tag;
        int hpLost;
        float stun;
        float opponentSpecialKill;
        int opponentCombo;
        bool destroyed;
    };
    // In these rows two is the victim and one gets the credit. The crane row reads: 200 - 3 = 197
    // health left, a stun of 1.0 s and, for the opponent, a SpecialKillTimer of 1.0 and a combo of
    // 1. The knaifu row is the one whose object goes away on the hit.
    const Case cases[] = {
        {"CRANE(Clone)", "Projectile", 3, 1.0f, 1.0f, 1, false},
        {"POOP(Clone)", "WuffoPoop", 2, 0.05f, 0.55f, 0, false},
        {"ORA(Clone)", "Projectile", 5, 0.3f, 0.55f, 1, false},
        {"WingleClone(Clone)", "PlayerClone", 2, 0.1f, 0.0f, 0, false},
        {"knaifu(Clone)", "Projectile", 5, 0.3f, 0.0f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Vulnerable();
        Park(one, {-4.0f, 3.0f});
        Park(two, {0.0f, 0.0f});
        engine::GameObject* thrown = Thrown(c.name, c.tag, two);
        const engine::Ref<engine::GameObject> ref(thrown);
        for (int i = 0; i < 20 && two->HPCurrent == 200; ++i)
            Step();
        EXPECT_EQ(two->HPCurrent, 200 - c.hpLost);
        EXPECT_EQ(one->combo, c.opponentCombo);
        EXPECT_NEAR(one->SpecialKillTimer, c.opponentSpecialKill, 0.02f);
        // Stunned for the row's time less a frame; the combo it credits comes after the stun.
        // (The poop's touch stuns nobody; what remains is the mutual touch's nothing.)
        if (std::string(c.tag) != "WuffoPoop") {
            EXPECT_NEAR(two->stunnedDuration, c.stun - 1.0f / 60.0f, 0.005f);
        }
        Step();
        EXPECT_EQ(!ref, c.destroyed);
    }
}

TEST_F(FighterLifeTest, RunningSkillsHurtTheOpponentThroughWhatTheyTouch) {
    enum class Skill { ZEPH, GORMO, ORREK, UZ };
    struct Case {
        const char* name;
        Skill skill;
        const char* tag;  // of what the skilled fighter touches
        int opponentHpLost;
        float opponentStun;
        float specialKill;  // the skilled fighter's
        int combo;          // the skilled fighter's
        float push;         // speed given to what was touched, away from the fighter; 0: left alone
    };
    const Case cases[] = {
        {"zeph on a fly", Skill::ZEPH, "Langaw", 12, 1.5f, 1.0f, 1, 15.0f},
        {"zeph on a wall", Skill::ZEPH, "Wall", 0, 0.0f, 0.0f, 0, 0.0f},
        {"gormo on a fly", Skill::GORMO, "Langaw", 1, 0.5f, 1.0f, 0, 15.0f},
        // A fly is a target for the stun, but only a fighter takes ORREK's damage.
        {"orrek on a fly", Skill::ORREK, "Langaw", 0, 2.5f, 2.0f, 0, 15.0f},
        {"orrek on a thing", Skill::ORREK, "Untagged", 0, 0.0f, 0.0f, 0, 15.0f},
        {"uz on a fly", Skill::UZ, "Langaw", 20, 2.5f, 2.0f, 1, 33.0f},
        {"uz on a wall", Skill::UZ, "Wall", 0, 0.0f, 0.0f, 0, 0.0f},
    };
    // The roles are the other way round from the test of thrown skill objects: two runs the skill
    // and touches the thing, and the harm goes to one, although it is parked 5 units away and
    // touches nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Vulnerable();
        Park(one, {-4.0f, 3.0f});
        Park(two, {0.0f, 0.0f});
        two->ZephSkill = c.skill == Skill::ZEPH;
        two->GormoSkill = c.skill == Skill::GORMO;
        two->SetOrrekSkill(c.skill == Skill::ORREK);
        two->UZSkill = c.skill == Skill::UZ;
        engine::GameObject* thing = Thrown("Thing", c.tag, two);
        auto* body = thing->GetComponent<engine::Rigidbody2D>();
        // The wait watches the thing's speed, not health, because several rows cost no health at
        // all. It flies at -10 until something stops it, so a value above -9.9 means contact; the
        // ASSERT after the loop tells a contact from running out of frames.
        for (int i = 0; i < 20 && body->velocity().x < -9.9f; ++i)
            Step();
        ASSERT_GT(body->velocity().x, -9.9f) << "never touched";
        EXPECT_EQ(one->HPCurrent, 200 - c.opponentHpLost);
        EXPECT_NEAR(one->stunnedDuration, c.opponentStun > 0 ? c.opponentStun - 1.0f / 60.0f : 0.0f,
                    1e-3f);
        EXPECT_NEAR(two->SpecialKillTimer, c.specialKill > 0 ? c.specialKill - 1.0f / 60.0f : 0.0f,
                    1e-3f);
        EXPECT_EQ(two->combo, c.combo);
        if (c.push > 0) {
            EXPECT_NEAR(body->velocity().x, c.push, 0.05f);
            EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
        } else {
            // The skill does not push the thing in these rows, but the collision itself may still
            // throw it back. The limit of 5 leaves room for that and stays well under 15, the
            // weakest push in the table.
            EXPECT_LT(body->velocity().x, 5.0f);
        }
        EXPECT_EQ(Count("SLASHU(Clone)"), c.skill == Skill::ORREK ? 1u : 0u);
        if (c.skill == Skill::UZ && c.opponentHpLost > 0) {
            // Bounced 20 away from the opponent, its right side turned towards it.
            const engine::Vec2 away =
                (two->transform().position().xy() - one->transform().position().xy()).Normalized();
            // With one at (-4, 3) and two near the origin, away is about (0.8, -0.6): the bounce
            // is about (16, -12) and the angle is atan2(0.6, -0.8), about 143 degrees.
            EXPECT_NEAR(two->body()->velocity().x, away.x * 20.0f, 0.3f);
            EXPECT_NEAR(two->body()->velocity().y, away.y * 20.0f, 0.3f);
            EXPECT_NEAR(two->transform().rotation(),
                        std::atan2(-away.y, -away.x) * 180.0f / 3.14159265f, 1.0f);
            // The hit leaves time running at 0.15 of its speed. Build sets the scale back to 1, so
            // the next row starts at full speed.
            EXPECT_NEAR(engine::Time::timeScale(), 0.15, 1e-6);
        }
    }
}

TEST_F(FighterLifeTest, ExplosionsByTheOpponentsCharacter) {
    struct Case {
        ZName self, opponent;
        int hpLost;
        float stun;
        float opponentSpecialKill;
    };
    // Both characters count. PELLA's bomb costs ZEPH 30, and a PELLA caught in ZEPH's blast loses
    // 13, so PELLA against PELLA adds up to 43 and leaves 157. The stuns do not add: 3.5 and 0.5
    // give 3.5.
    const Case cases[] = {
        {ZName::ZEPH, ZName::PELLA, 30, 3.5f, 4.0f},  {ZName::PELLA, ZName::ZEPH, 13, 0.5f, 0.0f},
        {ZName::PELLA, ZName::PELLA, 43, 3.5f, 4.0f},  // her own bomb hurts her too
        {ZName::ZEPH, ZName::TAVRO, 25, 2.5f, 3.0f},  {ZName::ZEPH, ZName::VELKO, 2, 0.1f, 0.1f},
        {ZName::ZEPH, ZName::DROSS, 20, 1.0f, 2.0f},  {ZName::ZEPH, ZName::ZUBI, 15, 1.0f, 2.0f},
        {ZName::ZEPH, ZName::GORMO, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.self)) + " by " + std::string(ToString(c.opponent)));
        Build();
        Vulnerable();
        Park(one, {-4.0f, 3.0f});
        Park(two, {0.0f, 0.0f});
        two->zorlinType = c.self;
        one->zorlinType = c.opponent;
        engine::GameObject* boom = Thrown("Boom(Clone)", "Boom", two);
        // The GORMO row takes no health, so health alone cannot end the wait. A gauge that leaves
        // zero, or a speed of 0.5, which a parked fighter gets from a push, ends it as well.
        for (int i = 0; i < 20 && two->SpecialCurrent == 0.0f && two->HPCurrent == 200 &&
                        two->body()->speed() < 0.5f;
             ++i)
            Step();
        EXPECT_EQ(two->HPCurrent, 200 - c.hpLost);
        EXPECT_NEAR(two->stunnedDuration, c.stun > 0 ? c.stun - 1.0f / 60.0f : 0.0f, 0.02f);
        EXPECT_NEAR(one->SpecialKillTimer, c.opponentSpecialKill, 0.02f);
        // PELLA's, DROSS's and ZUBI's explosions stop touching the victim.
        const bool ignores =
            c.opponent == ZName::PELLA || c.opponent == ZName::DROSS || c.opponent == ZName::ZUBI;
        EXPECT_EQ(engine.physics().IsIgnoringCollision(
                      two->gameObject().GetComponent<engine::Collider2D>(),
                      boom->GetComponent<engine::Collider2D>()),
                  ignores);
    }
}

TEST_F(FighterLifeTest, DrossSneezeGluesTheVictimInPlace) {
    Build();
    Vulnerable();
    Park(one, {-4.0f, 3.0f});
    Park(two, {0.0f, 0.0f});
    one->zorlinType = ZName::DROSS;
    Thrown("Boom(Clone)", "Boom", two);
    for (int i = 0; i < 20 && two->HPCurrent == 200; ++i)
        Step();
    ASSERT_EQ(two->HPCurrent, 180);
    EXPECT_EQ(Count("Sipon(Clone)"), 1u);
    const double hit = engine::Time::time();
    while (engine::Time::time() < hit + 0.3)
        Step();
    EXPECT_TRUE(two->steady());
    EXPECT_EQ(two->body()->gravityScale(), 0.0f);
    EXPECT_GT(two->body()->drag(), 150.0f);
    while (engine::Time::time() < hit + 2.4)
        Step();
    EXPECT_FALSE(two->steady());
    // Park had set the gravity to 0 before the sneeze, so the 2 found here is a value the release
    // sets, not the earlier one put back.
    EXPECT_EQ(two->body()->gravityScale(), 2.0f);
}

TEST_F(FighterLifeTest, TheGaugeCapsAndGlowsOnlyWhileOverflowing) {
    Build();
    Vulnerable();
    // An overfull gauge is cut to SpecialMax within one frame, and the effect is there after that
    // same frame. From then on the gauge sits at the top without a new overflow, and two more
    // frames later the effect is gone.
    one->SpecialCurrent = one->SpecialMax + 10.0f;
    Step();
    EXPECT_EQ(one->SpecialCurrent, one->SpecialMax);
    ASSERT_NE(one->fullGaugeEffect(), nullptr);
    // Sitting exactly at the top loses the effect.
    Step();
    Step();
    EXPECT_EQ(one->fullGaugeEffect(), nullptr);
    one->SpecialCurrent = -5.0f;
    Step();
    EXPECT_EQ(one->SpecialCurrent, 0.0f);
}

TEST_F(FighterLifeTest, SpecialUseEmptiesTheGaugeExceptVorlasAndAzoIsRefused) {
    struct Case {
        ZName character;
        bool azoSkill;
        bool empties;
    };
    for (Case c : {Case{ZName::ZEPH, false, true}, Case{ZName::VORLA, false, false},
                   Case{ZName::ZEPH, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.character) * 10 + c.azoSkill);
        Build();
        one->zorlinType = c.character;
        one->GetFightingStyle();
        one->AZOSkill = c.azoSkill;
        // The gauge is full in all three rows, so a refused use shows as a gauge still at the top.
        // No frame runs between the call and the check, so the per-frame handling of the gauge
        // cannot blur the result.
        one->SpecialCurrent = one->SpecialMax;
        one->SpecialUse();
        // Until VORLA's skill is built she empties like any character without a skill, or she
        // would fire again every frame while in danger.
        const bool empties =
            c.empties || (c.character == ZName::VORLA && !SkillDispatch::Find(ZName::VORLA));
        EXPECT_EQ(one->SpecialCurrent, empties ? 0.0f : one->SpecialMax);
    }
}

TEST_F(FighterLifeTest, VorlasGaugeDrainsInFiveSecondsWhileHerSkillRuns) {
    Pref(Prefs::WINGLEONEint, static_cast<int>(ZName::VORLA));
    Build();
    one->HPCurrent = one->HPMax;
    one->SpecialCurrent = 300.0f;
    one->VorlaSkill = true;
    const double start = engine::Time::time();
    // The test does not clear VorlaSkill itself: the loop ends when the fighter drops the flag, or
    // at 10 s if it never does, in which case the check of 5 s fails.
    while (one->VorlaSkill && engine::Time::time() < start + 10.0)
        Step();
    EXPECT_NEAR(engine::Time::time() - start, 5.0, 0.05);
}

}  // namespace
}  // namespace game::test
