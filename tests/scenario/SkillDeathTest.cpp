// Skills against the killers: the invincible skills cannot be cut short by a death, and what a
// death in the middle of a skill leaves behind when it does happen. Kills are real: a chainsaw
// touches a fighter at zero health, and its kill brings the victim back three seconds later.

#include "game/core/Tags.h"
#include "game/hazards/ChainsawMove.h"
#include "tests/scenario/SkillFixture.h"

namespace game::test {
namespace {

using engine::Vec2;
using Z = Enums::ZorlinName;

class SkillDeathTest : public SkillFixture {
  protected:
    // Fires seat one's special from the keyboard, inside the match loop as a player does.
    void FireFromKeyboard() {
        one->SpecialCurrent = one->SpecialMax;
        Down(engine::Key::kSpace);
        Step();
    }
};

struct GuardCase {
    const char* name;
    Z character;
    bool (*running)(const YourZorlin&);  // the skill's state, cleared by its end step
};

bool ZephRunning(const YourZorlin& z) {
    return z.ZephSkill;
}
bool UzRunning(const YourZorlin& z) {
    return z.UZSkill;
}
bool Floating(const YourZorlin& z) {
    return z.body()->gravityScale() < 0.0f;
}
bool Charging(const YourZorlin& z) {
    return z.steady();
}

class SkillGuardTest : public SkillDeathTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(SkillGuardTest, NoKillerCanEndTheSkillBeforeItsEndStep) {
    const GuardCase& c = GetParam();
    BuildAs(c.character, Z::DROSS);
    Park(two, {5.0f, 3.0f});
    Endanger(one);
    FireFromKeyboard();
    ASSERT_TRUE(c.running(*one)) << "fired by the match loop";
    // Every physics step a chainsaw reaches the fighter, so every frame it is armed.
    int frames = 0;
    while (c.running(*one) && frames < 4 * 60) {
        ASSERT_TRUE(one->isInvincible) << "open to killers at frame " << frames;
        engine::GameObject* saw = SawOn(one);
        Step();
        engine.Destroy(saw);
        ++frames;
        ASSERT_TRUE(one->gameObject().activeSelf()) << "killed at frame " << frames;
    }
    EXPECT_FALSE(c.running(*one)) << "the end step ran";
    EXPECT_EQ(two->kills, 0);
}

INSTANTIATE_TEST_SUITE_P(Skills, SkillGuardTest,
                         ::testing::Values(GuardCase{"ZEPH", Z::ZEPH, &ZephRunning},
                                           GuardCase{"UZ", Z::UZ, &UzRunning},
                                           GuardCase{"KESSA", Z::KESSA, &Floating},
                                           GuardCase{"TAVRO", Z::TAVRO, &Charging}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillDeathTest, VelkoKilledMidVolleyStopsShootingForGood) {
    BuildAs(Z::VELKO, Z::DROSS);
    Park(two, {2.0f, 4.5f});
    Endanger(one);
    Fire(one);
    StepFor(1.0);
    SawOn(one);
    Step(2);
    ASSERT_FALSE(one->gameObject().activeSelf()) << "killed";
    EXPECT_EQ(two->kills, 1);
    // Nothing new flies from now on, through the respawn and well past the volley's end.
    for (const auto& o : engine.scene().objects())
        if (o->name == "Pew(Clone)")
            o->name = "Pew(Before)";
    StepFor(7.0);
    EXPECT_TRUE(one->gameObject().activeSelf()) << "respawned";
    EXPECT_EQ(Count("Pew(Clone)"), 0u);
}

TEST_F(SkillDeathTest, TeelKilledWithTheCatOnComesBackWithoutIt) {
    BuildAs(Z::TEEL, Z::DROSS);
    Park(two, {2.0f, 4.5f});
    Endanger(one);
    Fire(one);
    ASSERT_NE(one->gameObject().FindChild("KAT(Clone)"), nullptr);
    Step();
    SawOn(one);
    Step(2);
    ASSERT_FALSE(one->gameObject().activeSelf());
    StepFor(3.0);
    ASSERT_TRUE(one->gameObject().activeSelf()) << "respawned, before the cat's 5 s are up";
    Step();
    EXPECT_EQ(Count("KAT(Clone)"), 0u);
    EXPECT_EQ(Count("ACTIVATE(Clone)"), 0u) << "the ring went with the cat";
}

TEST_F(SkillDeathTest, ZephDyingMidBurstIsBroughtBackOutOfIt) {
    BuildAs(Z::ZEPH, Z::DROSS);
    Park(two, {2.0f, 4.5f});
    Endanger(one);
    Fire(one);
    // Only a death forced past the burst's own invincibility can cut it short.
    one->invincibilityDuration = 0.0f;
    Step();
    SawOn(one);
    Step(2);
    ASSERT_FALSE(one->gameObject().activeSelf());
    StepFor(3.0);
    ASSERT_TRUE(one->gameObject().activeSelf());
    EXPECT_FALSE(one->ZephSkill);
    EXPECT_FALSE(one->steady());
    EXPECT_EQ(one->body()->gravityScale(), 2.0f);
}

TEST_F(SkillDeathTest, KessasOpponentKilledWhileFloatingStillComesDownAfterTheField) {
    BuildAs(Z::KESSA, Z::DROSS);
    Park(two, {2.0f, 0.0f});
    Endanger(two);
    Fire(one);
    ASSERT_FLOAT_EQ(two->body()->gravityScale(), -0.4f);
    Step();
    SawOn(two);
    Step(2);
    ASSERT_FALSE(two->gameObject().activeSelf());
    EXPECT_EQ(one->kills, 1);
    StepFor(2.0);
    EXPECT_FLOAT_EQ(two->body()->gravityScale(), 2.0f) << "the release reaches the dead too";
    EXPECT_FLOAT_EQ(one->body()->gravityScale(), 2.0f);
    EXPECT_FALSE(one->steady());
}

}  // namespace
}  // namespace game::test
