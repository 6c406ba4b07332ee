// The special gauge on a running duel: VORLA's own trigger and drain, the full-gauge effect,
// the refusal under AZO's time stop, and the timers each character's special sets.

#include "engine/render/SpriteGlow.h"
#include "game/core/Tags.h"
#include "game/core/ZorlinRules.h"
#include "game/fighters/SkillDispatch.h"
#include "tests/scenario/SkillFixture.h"

namespace game::test {
namespace {

using Z = Enums::ZorlinName;

class SpecialGaugeTest : public SkillFixture {};

struct AutoCase {
    const char* name;
    Z character;
    bool inDanger;
    bool fullGauge;
    bool fires;
};

class VorlaAutoSpecialTest : public SpecialGaugeTest,
                             public ::testing::WithParamInterface<AutoCase> {};

TEST_P(VorlaAutoSpecialTest, FiresOnlyInDangerWithAFullGauge) {
    const AutoCase& c = GetParam();
    BuildAs(c.character, Z::ZEPH);
    // Danger adds 50, so the gauge is topped up only when the case wants it full.
    const float start = c.fullGauge ? one->SpecialMax - 50.0f : one->SpecialMax - 60.0f;
    one->SpecialCurrent = c.inDanger ? start : start + 50.0f;
    if (c.inDanger)
        one->HPCurrent = 0;
    Step();  // the danger begins this frame, after the fighter's own trigger was checked
    ASSERT_EQ(one->inDanger(), c.inDanger);
    EXPECT_FALSE(Playing("SFX_SPECIAL_" + one->Name()));
    const float before = one->SpecialCurrent;

    Step();
    EXPECT_EQ(Playing("SFX_SPECIAL_" + one->Name()), c.fires);
    if (c.fires) {
        // Her skill spends the gauge by draining it: a (slowed) frame's worth is gone already.
        EXPECT_TRUE(one->VorlaSkill);
        EXPECT_LT(one->SpecialCurrent, one->SpecialMax);
        EXPECT_GT(one->SpecialCurrent, one->SpecialMax - 1.0f);
    } else {
        EXPECT_GE(one->SpecialCurrent, before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VorlaAutoSpecialTest,
    ::testing::Values(AutoCase{"VorlaInDangerFull", Z::VORLA, true, true, true},
                      AutoCase{"VorlaHealthyFull", Z::VORLA, false, true, false},
                      AutoCase{"VorlaInDangerNotFull", Z::VORLA, true, false, false},
                      AutoCase{"OtherInDangerFull", Z::ZEPH, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialGaugeTest, VorlaSkillDrainsAFullGaugeInFiveSecondsThenEndsWithTheGlow) {
    BuildAs(Z::VORLA, Z::ZEPH);
    one->VorlaSkill = true;
    one->SpecialCurrent = 300.0f;
    one->gameObject().AddComponent<engine::SpriteGlow>();

    Step(60);
    // No cap while draining, and the gauge does not charge over time either.
    EXPECT_NEAR(one->SpecialCurrent, 240.0f, 0.01f);
    Step(239);
    EXPECT_TRUE(one->VorlaSkill) << "one frame's worth is left";
    EXPECT_NE(one->gameObject().GetComponent<engine::SpriteGlow>(), nullptr);
    EXPECT_EQ(one->fullGaugeEffect(), nullptr);

    Step();
    EXPECT_FALSE(one->VorlaSkill);
    EXPECT_EQ(one->gameObject().GetComponent<engine::SpriteGlow>(), nullptr);
    EXPECT_LE(one->SpecialCurrent, 0.0f);
    Step();
    EXPECT_EQ(one->SpecialCurrent, 0.0f) << "the floor is back once the skill is over";
}

TEST_F(SpecialGaugeTest, DrainIgnoresTheCapAboveMax) {
    BuildAs(Z::VORLA, Z::ZEPH);
    one->VorlaSkill = true;
    one->SpecialCurrent = 400.0f;
    Step();
    EXPECT_NEAR(one->SpecialCurrent, 399.0f, 0.01f);
    EXPECT_EQ(one->fullGaugeEffect(), nullptr);
}

struct EffectCase {
    const char* name;
    const char* tag;
    float overMax;  // gauge above its capacity at the frame
    bool created;
};

class FullGaugeEffectTest : public SpecialGaugeTest,
                            public ::testing::WithParamInterface<EffectCase> {};

TEST_P(FullGaugeEffectTest, OnlyAnOverflowingFighterGetsIt) {
    const EffectCase& c = GetParam();
    BuildAs(Z::ZEPH, Z::DROSS);
    one->gameObject().tag = c.tag;
    one->SpecialCurrent = one->SpecialMax + c.overMax;
    Step();
    EXPECT_EQ(one->SpecialCurrent, one->SpecialMax);
    EXPECT_EQ(one->fullGaugeEffect() != nullptr, c.created);
    EXPECT_EQ(Playing("SFX_ICE"), c.created);
    EXPECT_EQ(Playing("SFX_SPLASH"), c.created);
    if (c.created) {
        EXPECT_EQ(one->fullGaugeEffect()->name, "ACTIVATE(Clone)");
        EXPECT_EQ(one->fullGaugeEffect()->parent(), &one->gameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tags, FullGaugeEffectTest,
    ::testing::Values(EffectCase{"PlayerOver", Tags::Player, 5.0f, true},
                      EffectCase{"InvincibleOver", Tags::Invincible, 5.0f, true},
                      EffectCase{"CloneOver", Tags::PlayerClone, 5.0f, false},
                      EffectCase{"DeadOver", Tags::Dead, 5.0f, false},
                      EffectCase{"PlayerExactlyFull", Tags::Player, 0.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialGaugeTest, TheEffectStaysOnlyWhileTheGaugeKeepsOverflowing) {
    BuildAs(Z::ZEPH, Z::DROSS);
    // Half health: the match controller charges 1.5 a second, so every frame overflows again.
    one->HPCurrent = one->HPMax / 2;
    one->SpecialCurrent = one->SpecialMax + 1.0f;
    Step();
    engine::GameObject* effect = one->fullGaugeEffect();
    ASSERT_NE(effect, nullptr);
    Step(30);
    EXPECT_EQ(one->fullGaugeEffect(), effect) << "one effect, kept";
    EXPECT_EQ(Count("ACTIVATE(Clone)"), 1u);

    // At full health the gauge sits exactly at its capacity: the effect goes.
    one->HPCurrent = one->HPMax;
    Step(2);
    EXPECT_EQ(one->fullGaugeEffect(), nullptr);
    EXPECT_EQ(Count("ACTIVATE(Clone)"), 0u);
    EXPECT_EQ(one->SpecialCurrent, one->SpecialMax) << "still full, still ready";
}

TEST_F(SpecialGaugeTest, ANegativeGaugeIsFloored) {
    BuildAs(Z::ZEPH, Z::DROSS);
    one->SpecialCurrent = -7.0f;
    Step();
    EXPECT_EQ(one->SpecialCurrent, 0.0f);
}

TEST_F(SpecialGaugeTest, TimeStopRefusesTheSpecialSilently) {
    BuildAs(Z::ZEPH, Z::DROSS);
    one->AZOSkill = true;
    Fire(one);
    EXPECT_FALSE(Playing("SFX_SPECIAL_ZEPH"));
    EXPECT_EQ(one->SpecialCurrent, one->SpecialMax);
    EXPECT_FALSE(one->ZephSkill);
    EXPECT_EQ(one->specialUseTimer(), 0.0f);

    one->AZOSkill = false;
    Fire(one);
    EXPECT_TRUE(Playing("SFX_SPECIAL_ZEPH"));
    EXPECT_EQ(one->SpecialCurrent, 0.0f);
    EXPECT_TRUE(one->ZephSkill);
}

TEST_F(SpecialGaugeTest, AnEmptyGaugeStillFires) {
    BuildAs(Z::DROSS, Z::ZEPH);
    one->SpecialUse();
    EXPECT_TRUE(Playing("SFX_SPECIAL_DROSS"));
    EXPECT_EQ(Count("SiponBoom(Clone)"), 1u);
}

struct TimerCase {
    const char* name;
    Z character;
    float useTimer;   // 0: not set
    float killTimer;  // 0: not set
    bool noSkill = false;
};

class SkillTimersTest : public SpecialGaugeTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(SkillTimersTest, EachSpecialSetsItsTimersAndEmptiesTheGauge) {
    const TimerCase& c = GetParam();
    BuildAs(Z::ZEPH, Z::DROSS);
    one->zorlinType = c.character;
    one->GetFightingStyle();
    Fire(one);
    // The catalogue has a sound for every real character; a placeholder's key plays nothing.
    EXPECT_EQ(Playing("SFX_SPECIAL_" + one->Name()), IsRealCharacter(c.character));
    EXPECT_FLOAT_EQ(one->specialUseTimer(), c.useTimer);
    EXPECT_FLOAT_EQ(one->SpecialKillTimer, c.killTimer);
    EXPECT_EQ(one->SpecialCurrent, 0.0f);
    EXPECT_EQ(SkillDispatch::Find(c.character) != nullptr, !c.noSkill);

    // Both count down with the frame time (a skill may slow it).
    const double start = engine::Time::time();
    Step(6);
    const float elapsed = static_cast<float>(engine::Time::time() - start);
    EXPECT_NEAR(one->specialUseTimer(), c.useTimer > 0 ? c.useTimer - elapsed : 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, SkillTimersTest,
    ::testing::Values(
        TimerCase{"ZEPH", Z::ZEPH, 0.5f, 0.0f}, TimerCase{"TAVRO", Z::TAVRO, 2.0f, 0.0f},
        TimerCase{"KESSA", Z::KESSA, 2.0f, 3.0f}, TimerCase{"DROSS", Z::DROSS, 1.0f, 0.0f},
        TimerCase{"VELKO", Z::VELKO, 3.0f, 3.0f}, TimerCase{"GUMBRO", Z::GUMBRO, 0.5f, 0.0f},
        TimerCase{"TEEL", Z::TEEL, 1.5f, 0.0f}, TimerCase{"UZ", Z::UZ, 1.0f, 0.0f},
        TimerCase{"SOLWICK", Z::SOLWICK, 2.0f, 0.0f}, TimerCase{"NESSARA", Z::NESSARA, 0.0f, 0.0f},
        TimerCase{"CORVEN", Z::CORVEN, 2.0f, 2.25f}, TimerCase{"DAVO", Z::DAVO, 4.0f, 4.0f},
        TimerCase{"WUFFO", Z::WUFFO, 0.5f, 0.0f}, TimerCase{"TOMLO", Z::TOMLO, 3.0f, 3.0f},
        TimerCase{"GORMO", Z::GORMO, 2.0f, 0.0f}, TimerCase{"ZUBI", Z::ZUBI, 0.0f, 3.0f},
        TimerCase{"PELLA", Z::PELLA, 0.5f, 0.0f}, TimerCase{"SEVRIN", Z::SEVRIN, 5.5f, 5.0f},
        TimerCase{"ORREK", Z::ORREK, 3.0f, 0.0f}, TimerCase{"MOREL", Z::MOREL, 1.0f, 2.5f},
        TimerCase{"OSKO", Z::OSKO, 3.0f, 0.0f},
        // AZO's row sets only the kill timer; his skill itself holds the pose for 1 s. DARK_G
        // holds his only once his blows begin.
        TimerCase{"GRANDEL", Z::GRANDEL, 0.5f, 4.0f}, TimerCase{"AZO", Z::AZO, 1.0f, 5.0f},
        TimerCase{"DARK_G", Z::DARK_G, 0.0f, 4.0f},
        // Placeholders and markers never have a skill.
        TimerCase{"T109", Z::T109, 0.0f, 0.0f, true}, TimerCase{"END", Z::END, 0.0f, 0.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
