// Pick-ups eaten by fighters, co-op fly kills on hazards, and movement of every drifting object.

#include "game/core/Tags.h"
#include "game/match/GameController.h"
#include "game/progress/LocalData.h"
#include "game/progress/SecretController.h"
#include "tests/scenario/HazardFixture.h"

namespace game::test {
namespace {

using GameMode = Enums::GameMode;

// Puts pick-ups on a fighter, overlaps co-op flies with hazards and lets ChainsawMove carry an
// object, then reads what the physics steps did to fighters, counters and positions. Every test
// builds its match first, then places its objects and steps. Pick-ups and hazards both carry
// ChainsawMove, so a test that needs one to stay put sets its Speed to 0. Kills and points live in
// statics, which the co-op test sets before it counts.
struct PickUpCase {
    const char* path;
    const char* renamed;  // the instance's name, when not the template's
    // Turns on the fighter's VorlaSkill. In the table it halves what a Chomplet gives, from 50 to
    // 25.
    bool vorla;
    bool invincible;
    int hp, special, life;  // gains
};

void PrintTo(const PickUpCase& c, std::ostream* os) {
    *os << (c.renamed ? c.renamed : c.path) << (c.vorla ? " with VORLA's skill" : "")
        << (c.invincible ? " by an invincible fighter" : "");
}

class PickUpTest : public HazardFixture, public testing::WithParamInterface<PickUpCase> {};

TEST_P(PickUpTest, IsEatenOnceThenParkedAndRemoved) {
    const PickUpCase& c = GetParam();
    BuildIn(GameMode::HEAD_TO_HEAD);
    // Low starting values, so that gains of 25 HP and 50 special show in full and are not cut off
    // by a maximum.
    one->HPCurrent = 100;
    one->SpecialCurrent = 10.0f;
    one->VorlaSkill = c.vorla;
    if (c.invincible)
        one->BeInvincible(0, 5.0f, false);
    Step();
    // The baselines are read after a frame with the skill and the invincibility already on, so
    // what those change in that frame is not taken for a gain.
    const int lifeBefore = one->life;
    const float specialBefore = one->SpecialCurrent;
    engine::GameObject* food = DropOn(c.path, one);
    ASSERT_NE(food, nullptr);
    // Has to happen before the physics step: the effect follows the instance's name at the touch,
    // which is why a HotFudge under another name gives nothing.
    if (c.renamed)
        food->name = c.renamed;
    // The object is destroyed later in the test. The Ref then turns false, where a plain pointer
    // would dangle.
    engine::Ref<engine::GameObject> foodRef(food);
    StepPhysics();

    EXPECT_EQ(one->HPCurrent, 100 + c.hp);
    // VORLA's skill drains the gauge a little every frame.
    EXPECT_NEAR(one->SpecialCurrent - specialBefore, c.special, 1.5f);
    EXPECT_EQ(one->life, lifeBefore + c.life);
    ASSERT_TRUE(foodRef);
    // An eaten pick-up is not destroyed at once but moved far off to (99, 99), where no fighter
    // can touch it while it waits for its removal.
    EXPECT_EQ(foodRef->transform().position().xy(), (engine::Vec2{99.0f, 99.0f}));

    // Put it back on the fighter: it is not eaten again.
    foodRef->transform().SetPosition(one->transform().position());
    StepPhysics();
    Step(2);
    EXPECT_EQ(one->HPCurrent, 100 + c.hp);
    EXPECT_EQ(one->life, lifeBefore + c.life);

    // The delayed removal must be over by now; putting the object back on the fighter does not
    // cancel it.
    RunFor(3.1);
    EXPECT_FALSE(foodRef);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PickUpTest,
    testing::Values(PickUpCase{"PowerUp/HotFudge", nullptr, false, false, 25, 0, 0},
                    PickUpCase{"PowerUp/Chomplet", nullptr, false, false, 0, 50, 0},
                    PickUpCase{"PowerUp/Chomplet", nullptr, true, false, 0, 25, 0},
                    PickUpCase{"PowerUp/HealthCard", nullptr, false, false, 0, 0, 1},
                    // Invincible fighters still collect.
                    PickUpCase{"PowerUp/HotFudge", nullptr, false, true, 25, 0, 0},
                    // Any other name is used up without effect.
                    PickUpCase{"PowerUp/HotFudge", "Mystery(Clone)", false, false, 0, 0, 0}));

// A plain TEST_F also works on a parameterised fixture, as long as nothing in it calls GetParam,
// which has no value here.
TEST_F(PickUpTest, TwoFightersTouchingOneCardInTheSameStepShareOneUse) {
    BuildIn(GameMode::HEAD_TO_HEAD);
    Park(two, {-2.2f, 0.0f});
    const int lives = one->life + two->life;
    engine::GameObject* card = DropOn(ResourcePaths::HealthCard, one);
    // Placed within reach of both fighters, 0.4 to the left of the second one, so that a single
    // physics step brings both contacts. The first contact must use the card up before the second
    // is handled.
    card->transform().SetPosition(engine::Vec3{-2.6f, 0.0f, 0.0f});
    StepPhysics();
    Step(2);
    // The sum is checked because either fighter may be the one served first; only the total of one
    // life is fixed.
    EXPECT_EQ(one->life + two->life, lives + 1);
}

TEST_F(PickUpTest, CoopFliesTouchingHazardsOrPickUpsCountWithPoints) {
    BuildIn(GameMode::HOLD_HANDS);
    LocalData::CoopHighScore = 1;
    SecretController::AddBP = 0;
    GameController::LangawKills = 0;
    const char* touchers[] = {ResourcePaths::ChainsawUp, ResourcePaths::HealthCard};
    for (const char* path : touchers) {
        SCOPED_TRACE(path);
        // Built by hand with only a name, a tag and a body, so the kill has to be counted from the
        // toucher's side.
        engine::GameObject* fly = engine.CreateObject("LANGAW(Clone)");
        fly->tag = Tags::Langaw;
        fly->transform().localPosition = engine::Vec3{0.0f, 2.0f, 0.0f};
        // With no gravity on the fly and no speed on the toucher, both stay at (0, 2) and overlap
        // during the step.
        fly->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        fly->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        engine::GameObject* toucher = engine.Instantiate(path, engine::Vec3{0.0f, 2.0f, 0.0f}, 0);
        toucher->GetComponent<ChainsawMove>()->Speed = 0.0f;
        StepPhysics();
        // The fly stays: only the fighters' smashes remove flies.
        EXPECT_EQ(Count("LANGAW(Clone)"), 1u);
        // Both go before the next round, and the frame after lets the removal take effect. A
        // leftover fly would break the count of 1 and could be scored again.
        engine.Destroy(fly);
        engine.Destroy(toucher);
        Step();
    }
    EXPECT_EQ(GameController::LangawKills, 2);
    // First: 15 (1 is not above the record of 1); second: 15 + 2 x 100.
    EXPECT_EQ(SecretController::AddBP, 15 + 15 + 200);
}

struct MoveCase {
    ChainsawMove::KillerMove direction;
    ChainsawMove::KillerRotate rotation;
    float speed;
    // Expected velocity in world units, including the sideways part that the object does not take
    // from its direction.
    engine::Vec2 perSecond;
    float degreesPerSecond;
};

class DriftTest : public HazardFixture, public testing::WithParamInterface<MoveCase> {};

TEST_P(DriftTest, MovesAndSpinsPerPhysicsStep) {
    const MoveCase& c = GetParam();
    BuildIn(GameMode::HEAD_TO_HEAD);
    engine::GameObject* o =
        engine.Instantiate(ResourcePaths::ChainsawUp, engine::Vec3{0.0f, 3.0f, 0.0f}, 0);
    auto* move = o->GetComponent<ChainsawMove>();
    move->direction = c.direction;
    move->rotation = c.rotation;
    move->Speed = c.speed;
    const double t0 = engine.clocks().fixedTime;
    RunFor(1.0);
    // Uses the physics time that really passed, since a run of 1 s need not be a whole number of
    // physics steps. For the UP row, t = 1 gives x = 2 and y = 3 + 1.5 = 4.5.
    const float t = static_cast<float>(engine.clocks().fixedTime - t0);
    const engine::Vec2 p = o->transform().position().xy();
    EXPECT_NEAR(p.x, c.perSecond.x * t, 1e-3f);
    EXPECT_NEAR(p.y, 3.0f + c.perSecond.y * t, 1e-3f);
    // At 160 degrees a second the angle stays under 180 during the one second, so it can be
    // compared without wrapping.
    EXPECT_NEAR(o->transform().rotation(), c.degreesPerSecond * t, 1e-2f);
}

using M = ChainsawMove::KillerMove;
using R = ChainsawMove::KillerRotate;
INSTANTIATE_TEST_SUITE_P(
    Directions, DriftTest,
    testing::Values(MoveCase{M::LEFT, R::NOT_ROTATING, 3.0f, {-3.0f, 0.0f}, 0.0f},
                    MoveCase{M::RIGHT, R::CLOCKWISE, 3.0f, {3.0f, 0.0f}, 160.0f},
                    // Vertical movers keep up with the scrolling camera.
                    MoveCase{M::UP, R::COUNTER_CLOCKWISE, 1.5f, {2.0f, 1.5f}, -160.0f},
                    MoveCase{M::DOWN, R::NOT_ROTATING, 1.5f, {2.0f, -1.5f}, 0.0f},
                    // No speed, no travel; the spin goes on.
                    MoveCase{M::DOWN, R::CLOCKWISE, 0.0f, {0.0f, 0.0f}, 160.0f}));

}  // namespace
}  // namespace game::test
