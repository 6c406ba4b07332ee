// The stage screen and the ending on their real scenes: each mode's texts and the fight 2.8 s
// later, the game-over prompt by key, the dynamic difficulty, the end of the ladder after stage
// 8 or 9, and the ending's stars, reward and sequence.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/EnumTraits.h"
#include "game/core/Prefs.h"
#include "game/core/StaticState.h"
#include "game/match/GameController.h"
#include "game/progress/ArcadeLadder.h"
#include "game/progress/EndingController.h"
#include "game/progress/LocalData.h"
#include "game/progress/NextStage.h"
#include "game/progress/SaveController.h"
#include "tests/scenario/ScreenFixture.h"

namespace game::test {
namespace {

using engine::Key;
using Mode = Enums::GameMode;
using Z = Enums::ZorlinName;

// Every test here starts from the same stored state: a human KESSA in seat one, DROSS in the
// second seat, no pending game over and a hand-written ladder, so the opponent of a stage is known
// in advance.
class StageScreen : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Pref(Prefs::PLAYER1isHOOMAN, 1);
        Pref(Prefs::WINGLEONEint, static_cast<int>(Z::KESSA));
        Pref(Prefs::WINGLETWOint, static_cast<int>(Z::DROSS));
        Pref(Prefs::YOUareGAMEOVER, 0);
        // Stage n fights entry n - 1: stage 3 names DAVO (index 2) and stage 9 names AZO (index
        // 8). The order matters, since the expected names below are read off this list.
        LocalData::arcadeEnemies = {Z::TAVRO, Z::UZ,      Z::DAVO,   Z::TOMLO, Z::ZUBI,
                                    Z::OSKO,  Z::GRANDEL, Z::DARK_G, Z::AZO};
    }
    // Stores the mode and stage before opening the scene, because the screen picks its texts while
    // it starts. The pointer belongs to the scene just opened, so a test that opens the screen
    // again must take the new one.
    NextStage* OpenStage(Mode mode, int stage = 1) {
        Pref(Prefs::GAMEMODEint, static_cast<int>(mode));
        Pref(Prefs::STAGENUMBER, stage);
        Open("StageNumber");
        return engine.scene().FindObjectOfType<NextStage>();
    }
    static std::string Shown(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
};

// The texts expected at stage 3 for one mode. The name becomes the test's suffix, so it must be
// unique and made of letters, digits or underscores.
struct ModeCase {
    const char* name;
    Mode mode;
    const char* stage;
    const char* sub;
    const char* one;
    const char* two;
};

class StageTexts : public StageScreen, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StageTexts, NameTheFightAndStartIt28SecondsLater) {
    const ModeCase& c = GetParam();
    NextStage* next = OpenStage(c.mode, 3);
    ASSERT_NE(next, nullptr);
    // OpenStage writes the stored mode and not this static, so a match here shows that the screen
    // carried the choice over for the fight.
    EXPECT_EQ(GameController::gameMode, c.mode);
    EXPECT_EQ(Shown(next->StageText), c.stage);
    EXPECT_EQ(Shown(next->subText), c.sub);
    EXPECT_EQ(Shown(next->P1Name), c.one);
    EXPECT_EQ(Shown(next->P2Name), c.two);
    EXPECT_TRUE(next->VSText->activeSelf());
    EXPECT_FALSE(next->yes->gameObject().activeSelf());
    EXPECT_TRUE(Logged("Saved Game!"));
    // The two runs bracket the 2.8 s delay: at 2.7 s the stage screen is still up, at 2.9 s the
    // battle has replaced it.
    RunFor(2.7);
    EXPECT_EQ(Scene(), "StageNumber");
    RunFor(0.2);
    EXPECT_EQ(Scene(), "Battle");
}

// Seat two's line has three sources: the ladder in arcade, a fixed word in survival and co-op, and
// the stored second character in the two duel modes. Co-op puts both partners in the first line,
// separated by a carriage return and a line feed.
INSTANTIATE_TEST_SUITE_P(
    Modes, StageTexts,
    ::testing::Values(ModeCase{"Arcade", Mode::ARCADE, "Stage 3", "Get ready for a bloody round...",
                               "KESSA", "DAVO"},
                      ModeCase{"Survival", Mode::SURVIVAL, "Try to beat your best!",
                               "This is getting interesting...", "KESSA", "EVERYONE!"},
                      ModeCase{"Coop", Mode::HOLD_HANDS, "Stay ALIVE as long as possible!",
                               "Find and get health cards if you can!", "KESSA\r\nDROSS",
                               "LANGAWS!"},
                      ModeCase{"HeadToHead", Mode::HEAD_TO_HEAD, "HEAD TO HEAD!",
                               "Get ready for a bloody round...", "KESSA", "DROSS"},
                      ModeCase{"Training", Mode::TRAIN_YOUR_ZORLIN, "HEAD TO HEAD!",
                               "Get ready for a bloody round...", "KESSA", "DROSS"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageScreen, GameOverAsksAndReturnContinuesThroughTheTips) {
    Pref(Prefs::YOUareGAMEOVER, 1);
    // Starts well above the lowest value, so that the full drop of 1.0 for a game over shows: 2.5
    // becomes 1.5.
    LocalData::DynamicDifficulty = 2.5f;
    NextStage* next = OpenStage(Mode::ARCADE, 4);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Shown(next->StageText), "GAME OVER");
    EXPECT_EQ(Shown(next->subText), "So...Continue?");
    EXPECT_EQ(Shown(next->P1Name), "");
    EXPECT_EQ(Shown(next->P2Name), "");
    EXPECT_FALSE(next->VSText->activeSelf());
    EXPECT_TRUE(next->yes->gameObject().activeSelf());
    EXPECT_TRUE(next->no->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(LocalData::DynamicDifficulty, 1.5f);
    // It waits for a button.
    RunFor(4.0);
    // Four seconds is well past the 2.8 s after which an ordinary stage screen starts the fight,
    // so the prompt has no such timer.
    EXPECT_EQ(Scene(), "StageNumber");

    Tap(Key::kReturn);  // the focus starts on "yes"
    EXPECT_EQ(Stored(Prefs::YOUareGAMEOVER), 0);
    // The tips screen takes the pending continue at once: it counts it and leads to a rematch.
    ASSERT_EQ(Scene(), "Tips");
    EXPECT_FALSE(LocalData::isContinue);
    EXPECT_EQ(Stored(Prefs::CONTINUE_COUNT), 1);
}

TEST_F(StageScreen, GameOverEscapeGivesUpThroughTheTips) {
    Pref(Prefs::YOUareGAMEOVER, 1);
    OpenStage(Mode::ARCADE, 4);
    Tap(Key::kEscape);  // "no" is the screen's back
    // Unlike "yes", giving up leaves the game-over flag set and raises no continue.
    EXPECT_EQ(Stored(Prefs::YOUareGAMEOVER), 1);
    EXPECT_FALSE(LocalData::isContinue);
    // Accepts either outcome, so the test holds whether or not a Tips scene is registered: without
    // one, the attempt to load it is still logged.
    EXPECT_TRUE(Scene() == "Tips" || Logged("Unknown scene: Tips"));
}

// Each new arcade stage adds 0.5 and each game over takes off 1.0, but not below 1.0. From 1.0 at
// launch, three stages give 1.5, 2.0 and 2.5, then two game overs give 1.5 and 1.0, where a full
// second drop would give 0.5.
TEST_F(StageScreen, DynamicDifficultyFromLaunch) {
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        OpenStage(Mode::ARCADE, 1 + i);
        seen.push_back(LocalData::DynamicDifficulty);
    }
    Pref(Prefs::YOUareGAMEOVER, 1);
    OpenStage(Mode::ARCADE, 4);
    seen.push_back(LocalData::DynamicDifficulty);
    // Nothing answered the prompt, so the flag is still 1 and this opening counts as a second game
    // over.
    OpenStage(Mode::ARCADE, 4);
    seen.push_back(LocalData::DynamicDifficulty);
    // Exact comparison of floats is fine here because multiples of 0.5 have no rounding error.
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 2.0f, 2.5f, 1.5f, 1.0f}));
    // Other modes leave it alone.
    OpenStage(Mode::HEAD_TO_HEAD);
    EXPECT_FLOAT_EQ(LocalData::DynamicDifficulty, 1.0f);
    EXPECT_TRUE(Logged("dynamic D: 1.0"));
}

// A run left at stage 5 and resumed after the game restarts: the saved ladder comes back and the
// stage screen names the same opponent; left at a game over, the prompt shows again.
TEST_F(StageScreen, ARunResumesAfterARestart) {
    ArcadeLadder::GetArcadeEnemies();
    // Copied out before the reset, which empties the ladder. Index 4 is the opponent of stage 5.
    const Z fifth = LocalData::arcadeEnemies[4];
    Pref(Prefs::GAMEMODEint, static_cast<int>(Mode::ARCADE));
    Pref(Prefs::STAGENUMBER, 5);
    SaveController::SaveGame();

    // The next launch: statics back to launch values, the progress read from the save.
    ResetAllStatics();
    // Guards the test itself: with the ladder gone from memory, the name checked below can come
    // from nowhere but the save.
    ASSERT_TRUE(LocalData::arcadeEnemies.empty());
    SaveController::LoadGame();
    NextStage* next = OpenStage(Mode::ARCADE, Stored(Prefs::STAGENUMBER));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Shown(next->StageText), "Stage 5");
    EXPECT_EQ(Shown(next->P2Name), EnumName(fifth));

    // No SaveGame follows this write, yet the prompt must appear after the reset: the flag lives
    // in the stored settings, not in a static.
    Pref(Prefs::YOUareGAMEOVER, 1);
    ResetAllStatics();
    SaveController::LoadGame();
    next = OpenStage(Mode::ARCADE, 5);
    EXPECT_EQ(Shown(next->StageText), "GAME OVER");
    EXPECT_EQ(LocalData::arcadeEnemies[4], fifth);
}

// One way of arriving at the stage screen late in the ladder. The stage is the one about to be
// fought, so 9 means that stage 8 is won.
struct NineCase {
    const char* name;
    int stage, difficulty, continues;
    bool ending;
};

class AfterStageEight : public StageScreen, public ::testing::WithParamInterface<NineCase> {};

TEST_P(AfterStageEight, EndsOrFightsAzo) {
    const NineCase& c = GetParam();
    Pref(Prefs::DIFFICULTY, c.difficulty);
    Pref(Prefs::CONTINUE_COUNT, c.continues);
    NextStage* next = OpenStage(Mode::ARCADE, c.stage);
    // The jump to the ending is asked for while the stage screen opens; one frame lets the scene
    // change happen before it is checked.
    Step();
    if (c.ending) {
        EXPECT_EQ(Scene(), "Ending");
        // Stops here because the stage screen that `next` pointed to has been replaced by the
        // ending.
        return;
    }
    EXPECT_EQ(Scene(), "StageNumber");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Shown(next->StageText), "Stage 9");
    EXPECT_EQ(Shown(next->P2Name), "AZO");
}

// AZO is met at stage 9 on difficulty 1 to 3 with no continue used. Difficulty 0, or a single
// continue even on 2, goes to the ending instead, and stage 10 ends the run on the highest
// difficulty too.
INSTANTIATE_TEST_SUITE_P(Table, AfterStageEight,
                         ::testing::Values(NineCase{"Easy", 9, 0, 0, true},
                                           NineCase{"Normal", 9, 1, 0, false},
                                           NineCase{"Hard", 9, 2, 0, false},
                                           NineCase{"Pro", 9, 3, 0, false},
                                           NineCase{"HardAfterAContinue", 9, 2, 1, true},
                                           NineCase{"AfterStageNine", 10, 3, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the ending

struct StarCase {
    const char* name;
    int before;  // -1: never finished with this character
    int difficulty;
    int reward;
    int after;
    int starsShown;
};

class EndingStars : public ScreenFixture, public ::testing::WithParamInterface<StarCase> {};

TEST_P(EndingStars, AwardStarsAndPointsAsTheSceneStarts) {
    const StarCase& c = GetParam();
    // With seat one not human, the winner is taken from the second seat's character, so VELKO gets
    // the stars and the picture below.
    Pref(Prefs::PLAYER1isHOOMAN, 0);
    Pref(Prefs::WINGLETWOint, static_cast<int>(Z::VELKO));
    Pref(Prefs::DIFFICULTY, c.difficulty);
    Pref(Prefs::STAGENUMBER, 9);
    // A character without an entry has never finished, which is not the same as an entry of 0, so
    // -1 must leave the map empty.
    LocalData::ZorlinStars.clear();
    if (c.before >= 0)
        LocalData::ZorlinStars[Z::VELKO] = c.before;
    // The reward is checked as a difference, so the test does not depend on the balance it starts
    // with.
    const int balance = LocalData::BP;
    Open("Ending");
    auto* ending = engine.scene().FindObjectOfType<EndingController>();
    ASSERT_NE(ending, nullptr);

    EXPECT_EQ(LocalData::BP, balance + c.reward);
    // The reward must already be on disk when the scene has opened, not just in memory, so
    // quitting during the ending does not lose it.
    EXPECT_EQ(OnDisk().BP, balance + c.reward);
    EXPECT_EQ(LocalData::ZorlinStars.at(Z::VELKO), c.after);
    // The finished run is closed by going from stage 9 back to 1.
    EXPECT_EQ(Stored(Prefs::STAGENUMBER), 1);
    EXPECT_EQ(ending->YouGained->text, "You Gained " + std::to_string(c.reward) +
                                           " BP\r\nfor winning!\r\n(Bonus BP and STAR is based "
                                           "on Difficulty)");
    int shown = 0;
    for (const auto& star : ending->Stars)
        shown += star->activeSelf() ? 1 : 0;
    // The stars on screen belong to this run, not to the stored best: with 2 stored, an easy win
    // keeps the 2 but lights one star.
    EXPECT_EQ(shown, c.starsShown);
    EXPECT_EQ(ending->WinnerPic->sprite, "Zorlins/VELKO");
}

// The stored value is the higher of the old one and the difficulty, and the screen lights
// difficulty + 1 stars up to three, so Pro shows 3. An earlier finish lowers the pay even when it
// was stored as 0: Hard gives 4000 instead of 5000.
INSTANTIATE_TEST_SUITE_P(Table, EndingStars,
                         ::testing::Values(StarCase{"FirstAtHard", -1, 2, 5000, 2, 3},
                                           StarCase{"EasyBeforeNowHard", 0, 2, 4000, 2, 3},
                                           StarCase{"HardBeforeNowEasy", 2, 0, 1000, 2, 1},
                                           StarCase{"Pro", -1, 3, 10000, 3, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows the sequence by elapsed time: fighter still there at 1.0 s, gone behind the white fade
// at 5.7 s, black fade at 7.7 s, panel with the way to the credits by 11.7 s.
TEST_F(ScreenFixture, EndingBlowsUpFadesAndOffersTheCredits) {
    Pref(Prefs::PLAYER1isHOOMAN, 1);
    Pref(Prefs::WINGLEONEint, static_cast<int>(Z::ZEPH));
    Open("Ending");
    auto* ending = engine.scene().FindObjectOfType<EndingController>();
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->explosion4, "Particles/SMOKE");
    RunFor(1.0);
    EXPECT_TRUE(ending->WingleEnd);
    EXPECT_FALSE(Logged("Unknown template")) << "every blast has its effect";
    EXPECT_FALSE(ending->PausePanel->activeSelf());

    // Real time: a stopped game clock does not hold the sequence up.
    engine::Time::SetTimeScale(0.0);
    RunFor(4.7);
    EXPECT_FALSE(ending->WingleEnd) << "gone in the big explosion at 5.5 s";
    EXPECT_TRUE(ending->WhiteFade->activeSelf());
    EXPECT_FALSE(ending->BlackFade->activeSelf());
    RunFor(2.0);
    EXPECT_TRUE(ending->BlackFade->activeSelf());
    EXPECT_FALSE(ending->PausePanel->activeSelf());
    RunFor(4.0);
    EXPECT_TRUE(ending->PausePanel->activeSelf());

    // No focus is set by hand: Return must work on the panel as soon as it appears.
    Tap(Key::kReturn);
    EXPECT_TRUE(Scene() == "Credits" || Logged("Unknown scene: Credits"));
}

}  // namespace
}  // namespace game::test
