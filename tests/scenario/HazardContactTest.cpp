// Chainsaws against fighters on the real engine and Box2D: the hit, the kill and its credit,
// co-op lives, deaths without credit, the announcements and the finish counters.

#include "engine/render/SpriteGlow.h"
#include "game/core/SceneNames.h"
#include "game/core/Tags.h"
#include "game/progress/LocalData.h"
#include "game/progress/SecretController.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/HazardFixture.h"

namespace game::test {
namespace {

using GameMode = Enums::GameMode;

// Drops motionless chainsaws on parked fighters and checks what a touch does to health, kills,
// lives, voices and saved counters in the different game modes. The tests build a duel with
// BuildIn, set the state that matters on the victim, one, and the opponent, two, then step until
// physics has delivered the contact. Outside co-op a death needs a victim at zero health, so
// AtZero or KillByChainsaw prepares it; co-op kills at any health and training at none. Later
// effects are timed with RunFor, which counts game time, so slow motion does not shift them.
class HazardContactTest : public HazardFixture {};

// A plain hit costs 40, each hit in the opponent's combo adds 2, and at tutorial step 5 the victim
// gets 30 back. A combo of 3 leaves 100 - 40 - 6 = 54, and step 5 leaves 100 - 40 + 30 = 90.
TEST_F(HazardContactTest, AHitTakesFortyPlusTwicePerComboHitAndShieldsAndStuns) {
    struct Case {
        int killerCombo;
        bool tutorialStep5;
        int expectedHP;
    };
    const Case cases[] = {{0, false, 100 - 40}, {3, false, 100 - 46}, {0, true, 100 - 40 + 30}};
    BuildIn(GameMode::HEAD_TO_HEAD);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "combo " << c.killerCombo << " step5 " << c.tutorialStep5);
        TutorialManager::isTutorial = c.tutorialStep5;
        TutorialManager::tutorialSeq = c.tutorialStep5 ? 5 : 0;
        // The cases share one match, so health, shield and stun are reset for each. The Step below
        // lets the fighters run a frame with these values before the saw lands, and the long combo
        // duration keeps the combo from running out first.
        one->HPCurrent = 100;
        one->invincibilityDuration = 0.0f;
        one->stunnedDuration = 0.0f;
        two->combo = c.killerCombo;
        two->comboDuration = 100.0f;
        Step();
        engine::GameObject* saw = SawOn(one);
        StepPhysics();
        EXPECT_EQ(one->HPCurrent, c.expectedHP);
        EXPECT_EQ(one->gameObject().tag, Tags::Invincible);
        EXPECT_NEAR(one->invincibilityDuration, 0.75f, 0.05f);
        // The stun lengthens by the opponent's combo / 20.
        EXPECT_NEAR(one->stunnedDuration, 0.5f + c.killerCombo / 20.0f, 0.05f);
        EXPECT_LT(engine::Time::timeScale(), 1.0);
        EXPECT_EQ(two->kills, 0);
        // The saw has to go before the wait outlasts the 0.75 s shield, or it could strike again
        // and spoil the next case.
        engine.Destroy(saw);
        RunFor(1.0);
    }
}

// Losing the last health point does not kill by itself: 1 - 40 gives -39, the fighter stays up,
// and its own frame clamps the value to 0. Only a touch that finds it at zero with the shield gone
// kills, so the test needs two saws.
TEST_F(HazardContactTest, OneHealthPointGoesToMinus39ThenTheNextTouchAfterTheShieldKills) {
    BuildIn(GameMode::HEAD_TO_HEAD);
    one->HPCurrent = 1;
    two->HPCurrent = 100;
    engine::GameObject* saw = SawOn(one);
    // Watch the health between the contact and the fighter's own clamp in its frame.
    StepPhysics();
    // The bound is 0 and not exactly -39 because the fighter's frame may already have clamped the
    // value when it is read.
    EXPECT_LE(one->HPCurrent, 0);
    EXPECT_TRUE(one->gameObject().activeSelf());
    engine.Destroy(saw);

    RunFor(1.0);  // the 0.75 s shield runs out
    ASSERT_FALSE(one->isInvincible);
    ASSERT_EQ(one->HPCurrent, 0);
    SawOn(one);
    StepPhysics();

    EXPECT_FALSE(one->gameObject().activeSelf());
    EXPECT_EQ(one->gameObject().tag, Tags::Dead);
    EXPECT_EQ(two->kills, 1);
    EXPECT_EQ(two->consecutiveKills, 1);
    // A head-to-head kill heals the killer by 25, here from 100 to 125.
    EXPECT_EQ(two->HPCurrent, 125);
    EXPECT_EQ(Count("BloodSplat(Clone)"), 1u);
    // The survivor is shielded for 6 s more.
    EXPECT_NEAR(two->invincibilityDuration, 6.0f, 0.1f);
}

TEST_F(HazardContactTest, TheVictimRespawnsThreeSecondsLaterEvenWhenTheChainsawIsGone) {
    BuildIn(GameMode::HEAD_TO_HEAD);
    AtZero(one);
    engine::GameObject* saw = SawOn(one);
    StepPhysics();
    ASSERT_FALSE(one->gameObject().activeSelf());
    // Removing the saw right after the kill shows that the respawn does not run on the object that
    // caused it. The wait is then bracketed: still down after 2.8 s, up again after 2.8 + 0.3 =
    // 3.1 s.
    engine.Destroy(saw);
    RunFor(2.8);
    EXPECT_FALSE(one->gameObject().activeSelf());
    RunFor(0.3);
    EXPECT_TRUE(one->gameObject().activeSelf());
    EXPECT_EQ(one->HPCurrent, one->HPMax);
    EXPECT_NE(one->gameObject().tag, Tags::Dead);
    // The carrier of the kill's routines has gone once they ended.
    RunFor(2.0);
    EXPECT_EQ(Count("KillAftermath"), 0u);
}

// Kills and record are as they stand before the kill, so the kill under test is number killsBefore
// + 1.
struct SurvivalCase {
    bool killerHuman;
    int killsBefore;
    int highScore;
    int expectedPoints;
};

// GoogleTest finds this overload by argument type and uses it to describe a failing case in words
// instead of raw bytes.
void PrintTo(const SurvivalCase& c, std::ostream* os) {
    *os << (c.killerHuman ? "human" : "computer") << " kill " << c.killsBefore + 1 << " over "
        << c.highScore;
}

class SurvivalPointsTest : public HazardFixture,
                           public testing::WithParamInterface<SurvivalCase> {};

TEST_P(SurvivalPointsTest, KillsPayFiftyAndThreeHundredPerKillAboveTheRecord) {
    const SurvivalCase& c = GetParam();
    BuildIn(GameMode::SURVIVAL);
    two->isHooman = c.killerHuman;
    two->kills = c.killsBefore;
    two->HPCurrent = 100;
    LocalData::SurvivalHighScore = c.highScore;
    // AddBP is static, so it starts from zero here to make the expected value the pay of this one
    // kill.
    SecretController::AddBP = 0;
    KillByChainsaw(one);
    EXPECT_EQ(two->kills, c.killsBefore + 1);
    EXPECT_EQ(two->HPCurrent, 150);
    EXPECT_EQ(SecretController::AddBP, c.expectedPoints);
}

// The bonus is 300 times the kill's number, not its distance past the record. Over a record of 3
// the fifth kill pays 50 + 5 * 300 = 1550 and the sixth 1850, while the third only equals the
// record and pays the flat 50.
INSTANTIATE_TEST_SUITE_P(Kills, SurvivalPointsTest,
                         testing::Values(SurvivalCase{true, 4, 3, 50 + 5 * 300},
                                         SurvivalCase{true, 5, 3, 50 + 6 * 300},
                                         SurvivalCase{true, 2, 3, 50},
                                         // The points are the player's: the computer's
                                         // run-ending kill earns nothing.
                                         SurvivalCase{false, 0, 0, 0}));

TEST_F(HazardContactTest, ATutorialDeathMovesTheTutorialOnAtTheRespawn) {
    BuildIn(GameMode::ARCADE);
    // An empty scene under the tutorial's name gives the respawn something to load.
    engine.content().RegisterScene(SceneNames::Tutorial, [](engine::Engine&) {});
    TutorialManager::isTutorial = true;
    TutorialManager::tutorialSeq = 5;
    KillByChainsaw(one);
    // The step and the scene change belong to the respawn, not to the death: nothing has moved at
    // 2.9 s, and both have at 3.1 s.
    RunFor(2.9);
    EXPECT_EQ(TutorialManager::tutorialSeq, 5);
    EXPECT_NE(engine.sceneName(), SceneNames::Tutorial);
    RunFor(0.2);
    EXPECT_EQ(TutorialManager::tutorialSeq, 6);
    EXPECT_EQ(engine.sceneName(), SceneNames::Tutorial);
}

TEST_F(HazardContactTest, CoopKillsAtTheFirstTouchAndTakesALifeInsteadOfCrediting) {
    BuildIn(GameMode::HOLD_HANDS);
    const int lifeBefore = one->life;
    one->HPCurrent = 150;  // health does not matter in co-op
    SawOn(one);
    StepPhysics();
    EXPECT_FALSE(one->gameObject().activeSelf());
    EXPECT_EQ(one->life, lifeBefore - 1);
    EXPECT_EQ(two->kills, 0);
    EXPECT_EQ(two->consecutiveKills, 0);
}

class VorlaDeathTest : public HazardFixture, public testing::WithParamInterface<GameMode> {};

TEST_P(VorlaDeathTest, CreditsNothingAndRemovesTheGlow) {
    const GameMode mode = GetParam();
    {
        BuildIn(mode);
        one->VorlaSkill = true;
        one->SpecialCurrent = 120.0f;
        // Added by hand, since the later check for a missing glow would prove nothing if there had
        // never been one.
        one->gameObject().AddComponent<engine::SpriteGlow>();
        const int lifeBefore = one->life;
        two->HPCurrent = 100;
        // Head to head kills only from zero health, while in co-op the 150 shows that health plays
        // no part.
        one->HPCurrent = mode == GameMode::HOLD_HANDS ? 150 : 0;
        one->invincibilityDuration = 0.0f;
        Step();
        SawOn(one);
        StepPhysics();
        EXPECT_FALSE(one->gameObject().activeSelf());
        EXPECT_EQ(one->gameObject().GetComponent<engine::SpriteGlow>(), nullptr);
        EXPECT_EQ(two->kills, 0);
        EXPECT_EQ(two->consecutiveKills, 0);
        EXPECT_EQ(two->HPCurrent, 100);
        EXPECT_EQ(one->life, lifeBefore);  // a co-op life is not spent either
        if (mode == GameMode::HOLD_HANDS) {
            EXPECT_EQ(one->SpecialCurrent, 0.0f);
        }
        RunFor(3.2);
        EXPECT_TRUE(one->gameObject().activeSelf());
    }
}

// One mode credits kills and the other spends lives, so the pair covers both things this death
// must leave alone.
INSTANTIATE_TEST_SUITE_P(Modes, VorlaDeathTest,
                         testing::Values(GameMode::HEAD_TO_HEAD, GameMode::HOLD_HANDS));

TEST_F(HazardContactTest, TrainingTouchesNeitherHurtNorKill) {
    BuildIn(GameMode::TRAIN_YOUR_ZORLIN);
    // Zero is the telling value, as the same touch would kill in head to head.
    for (int hp : {100, 0}) {
        one->HPCurrent = hp;
        one->invincibilityDuration = 0.0f;
        Step();
        engine::GameObject* saw = SawOn(one);
        StepPhysics();
        EXPECT_EQ(one->HPCurrent, hp);
        EXPECT_TRUE(one->gameObject().activeSelf());
        engine.Destroy(saw);
        RunFor(0.5);
    }
}

TEST_F(HazardContactTest, KillingWuffoClearsEveryPoop) {
    BuildIn(GameMode::HEAD_TO_HEAD);
    one->zorlinType = Enums::ZorlinName::WUFFO;
    // Three objects, so that clearing just the first one found would fail the count.
    for (int i = 0; i < 3; ++i)
        engine.CreateObject("POOP(Clone)")->tag = Tags::WuffoPoop;
    KillByChainsaw(one);
    EXPECT_EQ(Count("POOP(Clone)"), 0u);
}

struct VoiceCase {
    const char* what;
    int victimKills, victimStreak, killerKills, killerStreak;
    const char* voice;
};

void PrintTo(const VoiceCase& c, std::ostream* os) {
    *os << c.what;
}

class AnnouncementTest : public HazardFixture, public testing::WithParamInterface<VoiceCase> {};

TEST_P(AnnouncementTest, NamesFirstBloodShutdownsAndStreaks) {
    const VoiceCase& c = GetParam();
    BuildIn(GameMode::HEAD_TO_HEAD);
    // The higher kill limit keeps the match from ending on these kills and cutting in on the
    // voice.
    gc->maxKill = 99;
    one->kills = c.victimKills;
    one->consecutiveKills = c.victimStreak;
    two->kills = c.killerKills;
    two->consecutiveKills = c.killerStreak;
    KillByChainsaw(one);
    // The voice comes late: silence right after the contact, then sound at 0.3 s, well inside its
    // one-second clip.
    EXPECT_EQ(AnnouncementsPlaying(), "");
    RunFor(0.3);
    EXPECT_EQ(AnnouncementsPlaying(), c.voice);
    EXPECT_EQ(one->consecutiveKills, 0);
    EXPECT_EQ(two->consecutiveKills, c.killerStreak + 1);
}

// The streak includes the kill itself, so 2 before it gives VOX_3X and 5 gives VOX_IMPOSSIBLE. The
// later cases start with kills on the board, because a match with none would announce first blood.
INSTANTIATE_TEST_SUITE_P(
    Kills, AnnouncementTest,
    testing::Values(VoiceCase{"first kill of the match", 0, 0, 0, 0, "VOX_FIRSTBLOOD"},
                    VoiceCase{"victim's streak of three ended", 3, 3, 1, 0, "VOX_SHUTDOWN"},
                    VoiceCase{"killer's third in a row", 1, 0, 2, 2, "VOX_3X"},
                    VoiceCase{"killer's sixth in a row", 1, 0, 5, 5, "VOX_IMPOSSIBLE"}));

// The three floats go into the fighters' kill timers, where zero means that kind of finish does
// not apply; special and technical are the counter totals expected afterwards.
struct FinishCase {
    const char* what;
    float victimSpecial, killerSpecial, killerTechnical;
    bool killerHuman;
    const char* voice;
    int special, technical;
};

void PrintTo(const FinishCase& c, std::ostream* os) {
    *os << c.what;
}

class FinishTest : public HazardFixture, public testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTest, IsCountedForHumanKillersAndVoicedAfterTheMessage) {
    const FinishCase& c = GetParam();
    BuildIn(GameMode::HEAD_TO_HEAD);
    gc->maxKill = 99;
    one->kills = 1;  // not the first blood
    two->kills = 1;
    two->isHooman = c.killerHuman;
    // These are the steps of KillByChainsaw written out, so that the timers can be set after
    // AtZero has run its frame and before the touch.
    AtZero(one);
    one->SpecialKillTimer = c.victimSpecial;
    two->SpecialKillTimer = c.killerSpecial;
    two->TechnicalKillTimer = c.killerTechnical;
    SawOn(one);
    StepPhysics();
    NormalSpeed();
    EXPECT_EQ(LocalData::SpecialKillCount, c.special);
    EXPECT_EQ(LocalData::TechnicalKillCount, c.technical);
    RunFor(1.5);  // past the streak voice at 0.25 s
    // A streak voice begun at 0.25 s ends by 1.25 s with its one-second clip, so silence at 1.5 s
    // means that whatever sounds at 1.8 s is the finish voice.
    EXPECT_EQ(AnnouncementsPlaying(), "");
    RunFor(0.3);
    EXPECT_EQ(AnnouncementsPlaying(), c.voice);
}

// The order of precedence shows here: a running special on the killer wins over a technical, and a
// counter is booked as a technical. A computer's finish is voiced but not counted.
INSTANTIATE_TEST_SUITE_P(
    Kills, FinishTest,
    testing::Values(FinishCase{"counter", 5, 0, 0, true, "VOX_COUNTER", 0, 1},
                    FinishCase{"special", 0, 5, 5, true, "VOX_SPECIALKILL", 1, 0},
                    FinishCase{"technical", 0, 0, 5, true, "VOX_TECHNICALKILL", 0, 1},
                    FinishCase{"computer's special", 0, 5, 0, false, "VOX_SPECIALKILL", 0, 0},
                    FinishCase{"accident", 0, 0, 0, true, "", 0, 0}));

}  // namespace
}  // namespace game::test
