// The second- and third-tier skills against real deaths: the user killed mid-skill, the opponent
// killed mid-skill, the match over mid-skill. Kills are a chainsaw on a fighter in danger; the
// victim comes back three seconds later. Afterwards nothing stays cloaked, confused, pulled,
// frozen or slowed.

#include "engine/core/Time.h"
#include "game/core/SceneNames.h"
#include "tests/scenario/LaterSkillFixture.h"

namespace game::test {
namespace {

using Z = Enums::ZorlinName;

class LaterSkillDeathTest : public LaterSkillFixture {
  protected:
    // A chainsaw on the fighter every frame until it dies, at most `maxFrames`. While
    // `untouchable` holds, the fighter must survive it.
    bool KillWithSaws(YourZorlin* f, int maxFrames, bool (*untouchable)(const YourZorlin&)) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!f->gameObject().activeSelf())
                return true;
            const bool mustSurvive = untouchable && untouchable(*f);
            engine::GameObject* saw = SawOn(f);
            Step();
            engine.Destroy(saw);
            if (mustSurvive) {
                EXPECT_TRUE(f->gameObject().activeSelf()) << "killed while untouchable";
            }
        }
        return !f->gameObject().activeSelf();
    }
    // Through the respawn and well past any skill's end.
    void Settle() {
        StepFor(3.5);
        ASSERT_TRUE(one->gameObject().activeSelf());
        ASSERT_TRUE(two->gameObject().activeSelf());
        StepFor(6.0);
        ExpectRestored(one);
        ExpectRestored(two);
        ExpectWorldRestored();
    }
};

bool Cloaked(const YourZorlin& f) {
    return f.NessSkill;
}

struct DeathCase {
    const char* name;
    Z character;
    double delay;  // game time between the skill and the first chainsaw
    bool forced;   // the user's own invincibility is taken away
    bool (*untouchable)(const YourZorlin&);
};

class UserDiesTest : public LaterSkillDeathTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(UserDiesTest, TheUserComesBackWithNothingLeftOver) {
    const DeathCase& c = GetParam();
    BuildReal(c.character, Z::DROSS);
    Park(two, {2.0f, 4.0f});
    Endanger(one);
    Fire(one);
    StepFor(c.delay);
    if (c.forced)
        one->invincibilityDuration = 0.0f;
    ASSERT_TRUE(KillWithSaws(one, 10 * 60, c.untouchable));
    Settle();
}

// NESSARA and SEVRIN cannot be touched while cloaked and die in the half second after they show
// themselves; the others are invincible through their skills, so only a forced death cuts them.
INSTANTIATE_TEST_SUITE_P(Skills, UserDiesTest,
                         ::testing::Values(DeathCase{"NESSARA", Z::NESSARA, 0.0, false, &Cloaked},
                                           DeathCase{"SEVRIN", Z::SEVRIN, 0.0, false, &Cloaked},
                                           DeathCase{"CORVEN", Z::CORVEN, 0.5, true, nullptr},
                                           DeathCase{"DAVO", Z::DAVO, 0.5, true, nullptr},
                                           DeathCase{"TOMLO", Z::TOMLO, 0.5, true, nullptr},
                                           DeathCase{"ORREK", Z::ORREK, 0.5, true, nullptr},
                                           DeathCase{"GORMO", Z::GORMO, 0.5, true, nullptr},
                                           DeathCase{"MOREL", Z::MOREL, 0.2, true, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The skills that make their user invincible for their whole length: every frame a chainsaw
// reaches the user in danger, and the skill still runs to its own end step.
struct GuardCase {
    const char* name;
    Z character;
    bool (*running)(const YourZorlin&);
};

class LaterSkillGuardTest : public LaterSkillDeathTest,
                            public ::testing::WithParamInterface<GuardCase> {};

TEST_P(LaterSkillGuardTest, NoKillerCanEndTheSkillBeforeItsEndStep) {
    const GuardCase& c = GetParam();
    BuildReal(c.character, Z::DROSS);
    Park(two, {5.0f, 4.0f});
    Endanger(one);
    Fire(one);
    ASSERT_TRUE(c.running(*one));
    int frames = 0;
    while (c.running(*one) && frames < 6 * 60) {
        EXPECT_FALSE(KillWithSaws(one, 1, nullptr)) << "killed at frame " << frames;
        ++frames;
    }
    EXPECT_FALSE(c.running(*one)) << "the end step ran";
    EXPECT_EQ(two->kills, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, LaterSkillGuardTest,
    ::testing::Values(
        GuardCase{"SOLWICK", Z::SOLWICK, [](const YourZorlin& z) { return z.steady(); }},
        GuardCase{"CORVEN", Z::CORVEN, [](const YourZorlin& z) { return z.CorvenSkill; }},
        GuardCase{"DAVO", Z::DAVO,
                  [](const YourZorlin& z) { return z.otherZorlin && z.otherZorlin->DavoSkill; }},
        GuardCase{"GORMO", Z::GORMO, [](const YourZorlin& z) { return z.GormoSkill; }},
        GuardCase{"ORREK", Z::ORREK, [](const YourZorlin& z) { return z.orrekSkill(); }},
        GuardCase{"NESSARA", Z::NESSARA, [](const YourZorlin& z) { return z.NessSkill; }},
        GuardCase{"SEVRIN", Z::SEVRIN, [](const YourZorlin& z) { return z.NessSkill; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaterSkillDeathTest, VorlaKilledUnderHerSkillScoresNothingAndComesBackWithFifty) {
    BuildReal(Z::VORLA, Z::DROSS);
    Park(two, {2.0f, 4.0f});
    // In danger with a full gauge she fires by herself.
    one->SpecialCurrent = one->SpecialMax - 50.0f;
    Endanger(one);
    Step();
    ASSERT_TRUE(one->VorlaSkill);
    one->invincibilityDuration = 0.0f;
    ASSERT_TRUE(KillWithSaws(one, 60, nullptr));
    EXPECT_EQ(two->kills, 0);
    StepFor(3.5);
    ASSERT_TRUE(one->gameObject().activeSelf());
    EXPECT_EQ(one->HPCurrent, 50);
    EXPECT_LT(one->SpecialCurrent, 5.0f) << "an empty gauge, charging again";
    EXPECT_FALSE(one->VorlaSkill);
    Settle();
}

struct OpponentCase {
    const char* name;
    Z character;
};

class OpponentDiesTest : public LaterSkillDeathTest,
                         public ::testing::WithParamInterface<OpponentCase> {};

TEST_P(OpponentDiesTest, TheOpponentComesBackFreeAndTheSkillStillEnds) {
    const OpponentCase& c = GetParam();
    BuildReal(c.character, Z::DROSS);
    Endanger(two);
    Fire(one);
    ASSERT_TRUE(KillWithSaws(two, 60, nullptr));
    EXPECT_EQ(one->kills, 1);
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Skills, OpponentDiesTest,
                         ::testing::Values(OpponentCase{"CORVEN", Z::CORVEN},
                                           OpponentCase{"DAVO", Z::DAVO},
                                           OpponentCase{"TOMLO", Z::TOMLO},
                                           OpponentCase{"SEVRIN", Z::SEVRIN},
                                           OpponentCase{"MOREL", Z::MOREL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaterSkillDeathTest, NessaraStrikingADeadOpponentComesBackAtTheCameraAndHitsNothing) {
    BuildReal(Z::NESSARA, Z::DROSS);
    Endanger(two);
    Fire(one);
    ASSERT_TRUE(KillWithSaws(two, 30, nullptr));
    ASSERT_TRUE(StepUntil([&] { return !one->NessSkill; }, 90));
    ExpectNear(At(one), Camera()->transform().position().xy(), 1e-4f);
    EXPECT_EQ(two->HPCurrent, 0);
    Settle();
}

// A head-to-head match to one kill, decided while a skill runs: the real result scene takes over
// mid-skill, and nothing of the match's clock goes with it.
class MatchEndsTest : public LaterSkillDeathTest,
                      public ::testing::WithParamInterface<OpponentCase> {};

TEST_P(MatchEndsTest, TheNextSceneRunsAtNormalSpeed) {
    const OpponentCase& c = GetParam();
    Pref(Prefs::KILLGOALint, 0);  // the first kill decides
    BuildReal(c.character, Z::DROSS);
    Endanger(two);
    Fire(one);
    ASSERT_TRUE(KillWithSaws(two, 60, nullptr));
    ASSERT_TRUE(StepUntil([&] { return engine.sceneName() == SceneNames::BattleResult; }, 400));
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    EXPECT_DOUBLE_EQ(engine::Time::fixedDeltaTime(), 0.02);
    const double at = engine::Time::time();
    Step(10);
    EXPECT_NEAR(engine::Time::time() - at, 10.0 / 60.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Skills, MatchEndsTest,
                         ::testing::Values(OpponentCase{"DAVO", Z::DAVO},
                                           OpponentCase{"TOMLO", Z::TOMLO},
                                           OpponentCase{"SEVRIN", Z::SEVRIN}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaterSkillDeathTest, LeavingTheMatchWhileZubiHasTheClockStoppedStartsItAgain) {
    engine.content().RegisterScene("Elsewhere", [](engine::Engine&) {});
    BuildReal(Z::ZUBI, Z::DROSS);
    Fire(one);
    Step(30);
    ASSERT_EQ(engine::Time::timeScale(), 0.0);
    engine.LoadScene("Elsewhere");
    Step();
    ASSERT_EQ(engine.sceneName(), "Elsewhere");
    EXPECT_EQ(engine::Time::timeScale(), 1.0);
    const double at = engine::Time::time();
    Step(10);
    EXPECT_GT(engine::Time::time(), at);
}

}  // namespace
}  // namespace game::test
