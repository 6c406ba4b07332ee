// Match start: the stage, the seats, the button layout, the kill goal, the difficulty and the
// gauge charge by missing health.

#include <limits>

#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/Tags.h"
#include "game/core/ZorlinRules.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveFile.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/scenario/DuelFixture.h"

namespace game::test {
namespace {

using Mode = Enums::GameMode;
using ZName = Enums::ZorlinName;

// Runs the start of a match under chosen settings and reads back what it decided. Stored settings
// and static state, such as the mode, the tutorial flag and the ladder opponents, go in before
// Build, because the start reads them while the scene comes up. Build then gives the controller gc
// and the fighters one and two, and the checks compare these with the settings the start wrote
// back. The gauge tests further down work on a built match and call the charge step directly.
// Statics outlive a scene, so several tests put theirs back at the end.
class MatchSetupTest : public DuelFixture {};

TEST_F(MatchSetupTest, ArcadeLadderPositionChoosesTheStage) {
    struct Case {
        int position, stage;
    };
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // Positions count from 1 and stages from 0, so 1 gives 0 and 8 gives 7. Past 8 the stage stays
    // at 6, and below 1 it stays at 0. The two integer limits take the same branches.
    for (Case c : {Case{1, 0}, Case{8, 7}, Case{9, 6}, Case{23, 6}, Case{0, 0}, Case{kMin, 0},
                   Case{kMax, 6}}) {
        SCOPED_TRACE(c.position);
        GameController::gameMode = Mode::ARCADE;
        Pref(Prefs::STAGENUMBER, c.position);
        // No case expects stage 3, so a start that left the setting alone would fail every round.
        Pref(Prefs::STAGEtype, 3);
        // A separate engine with a scene holding nothing but the controller is enough here: the
        // stage is chosen without fighters or panels.
        engine::Engine e(7);
        RegisterGameContent(e);
        e.content().RegisterScene("Bare", [](engine::Engine& en) {
            en.CreateObject("GameController")->AddComponent<GameController>();
        });
        ASSERT_TRUE(e.LoadSceneNow("Bare"));
        e.RunFrame(kFrame);
        EXPECT_EQ(Stored(Prefs::STAGEtype), c.stage);
    }
}

TEST_F(MatchSetupTest, ARandomStageIsDrawnAndStoredBeforeTheTemplateIsChosen) {
    Pref(Prefs::STAGEtype, static_cast<int>(Enums::Stage::RANDOM));
    Build();
    const int stage = Stored(Prefs::STAGEtype);
    EXPECT_GE(stage, 0);
    EXPECT_LE(stage, 7);
    // The object's name is built from the stored number, so this ties the stage on show to the
    // setting: the draw has to be written back before the template is looked up, and one copy is
    // made.
    EXPECT_EQ(Count(std::string(ToString(static_cast<Enums::Stage>(stage))) + "(Clone)"), 1u);
    EXPECT_FALSE(Logged("Stages/RANDOM"));
}

TEST_F(MatchSetupTest, TheTutorialPlaysZephAgainstDrossAtTheAcademy) {
    TutorialManager::isTutorial = true;
    Pref(Prefs::DIFFICULTY, 3);
    // Character 5 and stage 6 differ from the 0 and 2 expected below, so the checks prove that the
    // tutorial overwrites them.
    Pref(Prefs::WINGLEONEint, 5);
    Pref(Prefs::STAGEtype, 6);
    Build();
    // The seats then take the stored mode, which the tutorial's start writes.
    EXPECT_EQ(GameController::gameMode, Mode::HEAD_TO_HEAD);
    EXPECT_EQ(Stored(Prefs::STAGEtype), 2);
    EXPECT_EQ(Stored(Prefs::WINGLEONEint), 0);
    EXPECT_EQ(Stored(Prefs::WINGLETWOint), 3);
    EXPECT_EQ(one->zorlinType, ZName::ZEPH);
    EXPECT_EQ(two->zorlinType, ZName::DROSS);
    EXPECT_EQ(GameController::difficulty, 3) << "set-up reads the stored difficulty last";
}

TEST_F(MatchSetupTest, SeatsAreHumanOnlyWhenTheirSettingIsOne) {
    struct Case {
        int one, two;
        bool aiOne, aiTwo;
    };
    // The 2 in the last case matters: a seat is human only at exactly 1, so another non-zero value
    // still gives a computer.
    for (Case c : {Case{1, 1, false, false}, Case{1, 0, false, true}, Case{2, 1, true, false}}) {
        SCOPED_TRACE(c.one * 10 + c.two);
        Pref(Prefs::PLAYER1isHOOMAN, c.one);
        Pref(Prefs::PLAYER2isHOOMAN, c.two);
        // Build fills gc again. Clearing it first means the checks can only read this round's
        // controller.
        gc = nullptr;
        Build();
        EXPECT_EQ(gc->isWingleOneAI, c.aiOne);
        EXPECT_EQ(gc->isWingleTwoAI, c.aiTwo);
        EXPECT_EQ(one->isHooman, !c.aiOne);
        EXPECT_EQ(two->isHooman, !c.aiTwo);
        EXPECT_EQ(one->playerNumber, 1);
        EXPECT_EQ(two->playerNumber, 2);
        EXPECT_EQ(one->body()->gravityScale(), 2.0f);
        // A computer seat's panel goes off the screen.
        EXPECT_EQ(one->Controls->transform().position().x == 9999.0f, c.aiOne);
        EXPECT_EQ(two->Controls->transform().position().x == 9999.0f, c.aiTwo);
    }
}

TEST_F(MatchSetupTest, ButtonLayoutFollowsModeSeatsAndSetting) {
    struct Case {
        const char* name;
        Mode mode;
        int humanTwo;
        int controls;  // -1: never written
        bool corner;
    };
    // Two people get the corner panels whatever the setting says, as the first two rows show with
    // a stored 1. With one person the setting decides: 0 means corner, while any other value or a
    // missing key means the other layout.
    const Case cases[] = {
        {"versus, two people, middle setting", Mode::HEAD_TO_HEAD, 1, 1, true},
        {"co-op, two people", Mode::HOLD_HANDS, 1, 1, true},
        {"versus against the computer", Mode::HEAD_TO_HEAD, 0, 1, false},
        {"survival, corner setting", Mode::SURVIVAL, 0, 0, true},
        {"arcade, fresh install", Mode::ARCADE, 0, -1, false},
        {"arcade, any non-zero", Mode::ARCADE, 0, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pref(Prefs::GAMEMODEint, static_cast<int>(c.mode));
        Pref(Prefs::PLAYER2isHOOMAN, c.humanTwo);
        Pref(Prefs::STAGENUMBER, 1);
        // Earlier rows have stored a value, so the key has to be removed to stand for a fresh
        // install.
        if (c.controls < 0)
            engine::Settings::DeleteKey(Prefs::CONTROLS);
        else
            Pref(Prefs::CONTROLS, c.controls);
        Build();
        EXPECT_EQ(panels[0]->activeSelf(), c.corner);
        EXPECT_EQ(panels[2]->activeSelf(), c.corner);
        EXPECT_EQ(panels[1]->activeSelf(), !c.corner);
        EXPECT_EQ(panels[3]->activeSelf(), !c.corner);
        // Panels 0 and 1 are seat one's two layouts, 2 and 3 seat two's. The fighter must hold the
        // panel that is switched on, or its buttons would be the hidden ones.
        EXPECT_EQ(one->Controls.get(), panels[c.corner ? 0 : 1]);
        EXPECT_EQ(two->Controls.get(), panels[c.corner ? 2 : 3]);
    }
}

TEST_F(MatchSetupTest, KillGoalMapsOneTwoThreeFiveAndIgnoresOtherValues) {
    struct Case {
        int stored, goal;
    };
    // The stored value is an index, not the goal: 3 means five kills. The case 4 comes right after
    // it and expects 1, so the goal must not carry over from the previous scene.
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 5}, Case{4, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(c.stored);
        Pref(Prefs::KILLGOALint, c.stored);
        Build();
        EXPECT_EQ(gc->maxKill, c.goal);  // 1 is the scene's own value
    }
}

TEST_F(MatchSetupTest, FightersAreDressedAsTheStoredCharacters) {
    Pref(Prefs::WINGLEONEint, static_cast<int>(ZName::VORLA));
    Pref(Prefs::WINGLETWOint, static_cast<int>(ZName::WUFFO));
    Build();
    EXPECT_EQ(one->zorlinType, ZName::VORLA);
    EXPECT_EQ(two->zorlinType, ZName::WUFFO);
    EXPECT_EQ(one->SpecialMax, 300.0f);
    EXPECT_EQ(one->Style, Enums::Style::RANGED);
    EXPECT_EQ(two->SpecialMax, 50.0f);
}

TEST_F(MatchSetupTest, ArcadeComputerSeatFightsTheLadderOpponent) {
    GameController::gameMode = Mode::ARCADE;
    // The mode is given twice because the start uses both: the static one is read early, for the
    // ladder, and the seats later take the stored one.
    Pref(Prefs::GAMEMODEint, 0);
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    Pref(Prefs::STAGENUMBER, 2);
    // Position 2 is the second entry, GORMO, since the ladder counts from 1.
    LocalData::arcadeEnemies = {ZName::TEEL, ZName::GORMO, ZName::AZO};
    Build();
    EXPECT_EQ(one->zorlinType, ZName::ZEPH);
    EXPECT_EQ(two->zorlinType, ZName::GORMO);
    // The list is static, so it is emptied before another test can meet these opponents.
    LocalData::arcadeEnemies.clear();
}

// A damaged ladder position at either end of the integers keeps the stored opponent (the
// sanitizer build stops on an overflow here).
TEST_F(MatchSetupTest, AnExtremeLadderPositionKeepsTheStoredOpponent) {
    for (int position : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(position);
        GameController::gameMode = Mode::ARCADE;
        Pref(Prefs::GAMEMODEint, 0);
        Pref(Prefs::PLAYER2isHOOMAN, 0);
        Pref(Prefs::WINGLETWOint, static_cast<int>(ZName::TEEL));
        Pref(Prefs::STAGENUMBER, position);
        // TEEL is not in this list, so seeing it below means the stored character was kept and no
        // ladder entry was used.
        LocalData::arcadeEnemies = {ZName::UZ, ZName::GORMO, ZName::AZO};
        Build();
        EXPECT_EQ(two->zorlinType, ZName::TEEL);
        LocalData::arcadeEnemies.clear();
    }
}

TEST_F(MatchSetupTest, SurvivalDrawsARealCharacterAndStartsEasy) {
    Pref(Prefs::GAMEMODEint, static_cast<int>(Mode::SURVIVAL));
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    // Survival does not use this value: the match has to begin at 0 in spite of the stored 3.
    Pref(Prefs::DIFFICULTY, 3);
    Build();
    EXPECT_TRUE(IsRealCharacter(two->zorlinType));
    EXPECT_EQ(GameController::difficulty, 0);
    // Each new computer opponent is one step harder, up to PRO.
    for (int expected : {1, 2, 3, 3}) {
        // The same fighter object is given a new character and an empty gauge. From 0 the four
        // calls give 1, 2, 3 and 3, so the last one shows the upper limit holding.
        gc->RandomZorlins(two);
        EXPECT_TRUE(IsRealCharacter(two->zorlinType));
        EXPECT_EQ(two->SpecialCurrent, 0.0f);
        EXPECT_EQ(GameController::difficulty, expected);
    }
}

TEST_F(MatchSetupTest, DifficultyFromSettingsWithTheArchitectsBump) {
    struct Case {
        int stored, stage;
        Mode mode;
        int difficulty;
    };
    // Stage 7 adds one step but does not lift the result above 2: 0 becomes 1, 1 becomes 2 and 2
    // stays. Survival ends at 0 even with a stored 3 on that stage. Values out of range are pulled
    // to the nearer end, 9 to 3 and -4 to 0.
    const Case cases[] = {
        {0, 0, Mode::HEAD_TO_HEAD, 0},  {2, 0, Mode::HEAD_TO_HEAD, 2},
        {0, 7, Mode::HEAD_TO_HEAD, 1},  {1, 7, Mode::HEAD_TO_HEAD, 2},
        {2, 7, Mode::HEAD_TO_HEAD, 2},  {3, 7, Mode::SURVIVAL, 0},
        {9, 0, Mode::HEAD_TO_HEAD, 3},  // a damaged value stays within PRO
        {-4, 0, Mode::HEAD_TO_HEAD, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored * 100 + c.stage);
        Pref(Prefs::DIFFICULTY, c.stored);
        Pref(Prefs::STAGEtype, c.stage);
        Pref(Prefs::GAMEMODEint, static_cast<int>(c.mode));
        // Survival needs a computer opponent, so its row gives seat two to the computer.
        Pref(Prefs::PLAYER2isHOOMAN, c.mode == Mode::SURVIVAL ? 0 : 1);
        Build();
        EXPECT_EQ(GameController::difficulty, c.difficulty);
    }
}

TEST_F(MatchSetupTest, TheMatchStartSavesTheProgress) {
    // The progress is changed only in memory here. Finding the same numbers in the file proves
    // that the start itself wrote them out.
    LocalData::BP = 4321;
    LocalData::TotalMatches = 17;
    Build();
    EXPECT_TRUE(Logged("Saved Game!"));
    std::string error;
    const auto saved = SaveFile::ReadFile(SaveFile::MainPath(), &error);
    ASSERT_TRUE(saved.has_value()) << error;
    EXPECT_EQ(saved->BP, 4321);
    EXPECT_EQ(saved->TotalMatches, 17);
}

TEST_F(MatchSetupTest, EachStagePlaysItsMusicAndTheTutorialNone) {
    // The position in this array is the stage number, so the order must follow the stage enum.
    const char* music[] = {"BGM_SILENT",       "BGM_DISTORTED", "BGM_REALTIME",  "BGM_LOST",
                           "BGM_ECCLESIASTES", "BGM_PILGRIM",   "BGM_EXTRACTUM", "BGM_TERMINUS"};
    for (int stage = 0; stage < 8; ++stage) {
        SCOPED_TRACE(music[stage]);
        Pref(Prefs::STAGEtype, stage);
        Build();
        // Checking the other seven as well catches a track from the previous stage that plays on
        // after the scene change.
        for (int other = 0; other < 8; ++other)
            EXPECT_EQ(AudioManager::instance->IsBGMPlaying(music[other]), other == stage)
                << music[other];
    }
    // The tutorial starts no music of its own.
    AudioManager::instance->StopAll();
    TutorialManager::isTutorial = true;
    Build();
    for (const char* key : music)
        EXPECT_FALSE(AudioManager::instance->IsBGMPlaying(key)) << key;
}

// Measures one charge step on its own. Build must have run first, since the step needs the
// controller and a fighter from the scene.
class ChargeTest : public DuelFixture {
  protected:
    // Gauge gained by the seat over one frame at this health.
    float ChargeOver(YourZorlin* f, int hp) {
        f->HPCurrent = hp;
        // A fixed start of 10 makes the result the gain alone, with nothing carried over from the
        // case before.
        f->SpecialCurrent = 10.0f;
        // Called directly, without running a frame, so no other part of the match can change the
        // gauge in between.
        gc->SpecialGradualIncrease(f);
        return f->SpecialCurrent - 10.0f;
    }
};

TEST_F(ChargeTest, MissingHealthChargesTheGauge) {
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    Pref(Prefs::WINGLETWOint, static_cast<int>(ZName::TEEL));
    Build();
    // No frame runs after this, so the step uses the same frame time as the expected values.
    const float dt = static_cast<float>(engine::Time::deltaTime());
    struct Case {
        const char* name;
        bool seatTwo;
        int hp;
        int difficulty;
        float dynamic;
        float expected;  // per frame
    };
    // The base rate is 3 a second times the missing share of 200 health: 100 left gives 1.5, and
    // -100 gives 4.5 because the share is not capped at one. A computer's rate is also multiplied
    // by the dynamic difficulty and a factor for its level: 1.6 at PRO, a half at HARD, a quarter
    // at EASY. EASY with dynamic 3 at half health thus gives 1.5 * 3 / 4 = 1.125 a second.
    const Case cases[] = {
        {"human at full health", false, 200, 0, 1.0f, 0.0f},
        {"human at half health: 1.5 a second", false, 100, 0, 1.0f, 1.5f * dt},
        {"human at zero: 3 a second", false, 0, 0, 1.0f, 3.0f * dt},
        {"human below zero charges faster", false, -100, 0, 1.0f, 4.5f * dt},
        {"computer at PRO, dynamic 1", true, 100, 3, 1.0f, 1.5f * dt * 1.6f},
        {"computer at EASY, dynamic 3", true, 100, 0, 3.0f, 1.5f * dt * 3.0f / 4.0f},
        {"computer at HARD, dynamic 2", true, 0, 2, 2.0f, 3.0f * dt * 2.0f / 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set after Build, because the match start writes the difficulty from the settings.
        GameController::difficulty = c.difficulty;
        LocalData::DynamicDifficulty = c.dynamic;
        EXPECT_NEAR(ChargeOver(c.seatTwo ? two : one, c.hp), c.expected, 1e-6f);
    }
    // Back to the neutral factor, as this static would otherwise scale the computer's charge in
    // later tests.
    LocalData::DynamicDifficulty = 1.0f;
}

TEST_F(ChargeTest, AComputerAzoChargesFourTimesAsFastAndTheDeadDoNotCharge) {
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    Pref(Prefs::WINGLETWOint, static_cast<int>(ZName::AZO));
    Build();
    const float dt = static_cast<float>(engine::Time::deltaTime());
    GameController::difficulty = 3;
    // At half health and PRO, TEEL gains 2.4 a second in the table above, while AZO gains 6.
    EXPECT_NEAR(ChargeOver(two, 100), 1.5f * dt * 4.0f, 1e-6f);
    two->gameObject().SetActive(false);
    EXPECT_EQ(ChargeOver(two, 100), 0.0f);
    // Active again, so the zero that follows can come only from the VorlaSkill flag.
    two->gameObject().SetActive(true);
    two->VorlaSkill = true;
    EXPECT_EQ(ChargeOver(two, 100), 0.0f);
}

TEST_F(MatchSetupTest, ADeadFightersFullGaugeIsNotReady) {
    Build();
    // One gauge is over the limit and the other exactly at it, so readiness has to be tested with
    // "at least", not with equality.
    one->SpecialCurrent = one->SpecialMax + 5.0f;
    two->SpecialCurrent = two->SpecialMax;  // exactly full counts
    Step();
    EXPECT_TRUE(GameController::IsReady(one));
    EXPECT_TRUE(one->gameObject().FindChild("SUPERTORVAN")->activeSelf());
    EXPECT_TRUE(two->gameObject().FindChild("SUPERTORVAN")->activeSelf());
    one->gameObject().tag = Tags::Dead;
    one->gameObject().SetActive(false);
    // The gauge is filled again, so only the death can explain why the fighter is no longer ready.
    one->SpecialCurrent = one->SpecialMax;
    Step();
    EXPECT_FALSE(GameController::IsReady(one));
    EXPECT_FALSE(one->gameObject().FindChild("SUPERTORVAN")->activeSelf());
    // The other seat keeps its readiness: one fighter's death must not clear both.
    EXPECT_TRUE(GameController::IsReady(two));
}

}  // namespace
}  // namespace game::test
