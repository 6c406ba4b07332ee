// The result screen on the real scene with a real save: the headline and kills line, the
// itemised points with the difficulty bonus, the award and its save, the count-up and its skip,
// and the way on by key and by tap.

#include <limits>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Prefs.h"
#include "game/frontend/CountUpText.h"
#include "game/match/GameController.h"
#include "game/progress/LocalData.h"
#include "game/progress/SecretController.h"
#include "game/progress/WinPanelStuff.h"
#include "tests/scenario/ScreenFixture.h"

namespace game::test {
namespace {

using engine::Key;
using Mode = Enums::GameMode;

constexpr int kUntouched = 7;  // "GameOverNa" before the visit, where a mode leaves it alone
// The ladder position stored before each visit: an ARCADE win must move it on to 4, while a loss
// or any other mode must leave it at 3.
constexpr int kStage = 3;

// One visit to the screen: the values stored before it, then the texts, award and flag expected
// after it. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct ResultCase {
    const char* name;
    Mode mode;
    int killGoal, oneKills, twoKills, winnerPlayer, difficulty;
    // addBP joins the sum without a line of its own: in the ARCADE row at difficulty 3, 80 + 25 +
    // 50 + 10 gives 165. In the SURVIVAL and HOLD_HANDS rows it already equals the whole award.
    int specials, technicals, addBP, highScore;
    const char* winnerName;
    const char* killsLine;
    const char* points;  // GainedBP before its "\r\nTotal BP: " line
    int award;
    // 0 when the player won and 1 when the computer did; kUntouched in the SURVIVAL and HOLD_HANDS
    // rows.
    int gameOver;
};

class ResultScreen : public ScreenFixture, public ::testing::WithParamInterface<ResultCase> {
  protected:
    // Everything is set before the scene loads, because the screen makes its award as it starts
    // and a later change would come too late. It hides the base Open, hence the qualified call
    // below. The result may be null, so callers check it first.
    WinPanelStuff* Open(const ResultCase& c) {
        GameController::gameMode = c.mode;
        Pref(Prefs::KILLGOALint, c.killGoal);
        Pref(Prefs::WINGLEONE_KILLSint, c.oneKills);
        Pref(Prefs::WINGLETWO_KILLSint, c.twoKills);
        Pref(Prefs::WINNERisHOOMAN, c.winnerPlayer);
        // The same character whoever won, so the headline of a duel reads "Zeph!" for either
        // winner.
        Pref(Prefs::WINNERzorlinType, static_cast<int>(Enums::ZorlinName::ZEPH));
        Pref(Prefs::DIFFICULTY, c.difficulty);
        Pref(Prefs::STAGENUMBER, kStage);
        Pref(Prefs::YOUareGAMEOVER, kUntouched);
        LocalData::SpecialKillCount = c.specials;
        LocalData::TechnicalKillCount = c.technicals;
        SecretController::AddBP = c.addBP;
        LocalData::SurvivalHighScore = c.highScore;
        LocalData::CoopHighScore = c.highScore;
        ScreenFixture::Open("BattleResult");
        return engine.scene().FindObjectOfType<WinPanelStuff>();
    }
};

TEST_P(ResultScreen, ShowsAwardsAndSavesThePoints) {
    const ResultCase& c = GetParam();
    // Taken before Open, which already pays the award. The balance in memory and the stored one
    // are read separately, and each must grow by the same amount.
    const int balance = LocalData::BP;
    const int stored = Stored(Prefs::BP, 0);
    const int matches = LocalData::TotalMatches;
    WinPanelStuff* panel = Open(c);
    ASSERT_NE(panel, nullptr);

    // Awarded and saved as the screen starts, before any tap.
    EXPECT_EQ(LocalData::BP, balance + c.award);
    EXPECT_EQ(Stored(Prefs::BP, 0), stored + c.award);
    // The award uses up its inputs; left standing, they would count again on the next result
    // screen.
    EXPECT_EQ(SecretController::AddBP, 0);
    EXPECT_EQ(LocalData::SpecialKillCount, 0);
    EXPECT_EQ(LocalData::TechnicalKillCount, 0);
    EXPECT_EQ(LocalData::TotalMatches, matches + 1);
    const Save saved = OnDisk();
    EXPECT_EQ(saved.BP, balance + c.award);
    EXPECT_EQ(saved.TotalMatches, matches + 1);
    EXPECT_EQ(Stored(Prefs::YOUareGAMEOVER), c.gameOver);

    // The total line follows even when the points are empty, so the TRAIN_YOUR_ZORLIN row expects
    // a text that begins with the line break.
    const std::string total =
        std::string(c.points) + "\r\nTotal BP: " + std::to_string(balance + c.award);
    // pointsText() holds the finished text from the start, while GainedBP still rolls towards it;
    // the two are compared once the count-up is over.
    EXPECT_EQ(panel->pointsText(), total);
    EXPECT_EQ(panel->WinnerNameText->text, c.winnerName);
    EXPECT_EQ(panel->KillsText->text, c.killsLine);

    // The way on appears after 3 s, when the points have rolled in.
    RunFor(2.9);
    EXPECT_FALSE(panel->TapToContinue->gameObject().activeSelf());
    // 2.9 s and then 0.2 s more put the two checks on either side of the 3 s mark.
    RunFor(0.2);
    ASSERT_TRUE(panel->TapToContinue->gameObject().activeSelf());
    EXPECT_EQ(panel->GainedBP->text, total);

    const bool won = c.winnerPlayer == 1;
    Tap(Key::kReturn);
    if (c.mode == Mode::ARCADE) {
        EXPECT_EQ(Scene(), "StageNumber");
        EXPECT_EQ(Stored(Prefs::STAGENUMBER), won ? kStage + 1 : kStage);
    } else {
        // Tips need not be a registered scene here: the logged attempt to load it is proof enough
        // of the way taken.
        EXPECT_TRUE(Scene() == "Tips" || Logged("Unknown scene: Tips")) << Scene();
        EXPECT_EQ(Stored(Prefs::STAGENUMBER), kStage);
    }
}

// In the duel rows the winner's kills show as the kill goal plus one, not as stored: a goal of 2
// with 2 kills each reads 3 out of 2, a difference of 1 worth 50 BP, paid only when the player
// won. The difficulty bonus multiplies the sum and drops the fraction: 25 at 150% is 37.5, so 37,
// and 165 at 250% is 412.5, so 412. The training row gets no bonus: 50 + 30 stays 80.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultScreen,
    ::testing::Values(
        ResultCase{"DuelWonThreeToOneAtHard", Mode::HEAD_TO_HEAD, 2, 3, 1, 1, 2, 1, 0, 0, 0,
                   "Zeph!", "Killed 3 out of 1 deaths!",
                   "Special Kill(s): 1 (+40BP)\r\nTechnical Kill(s): 0 (+0BP)\r\nDeaths "
                   "Difference: 2 (+100BP)\r\nYou gained 140 BP.\r\nDifficulty Bonus +200%  = "
                   "280 BP",
                   280, 0},
        ResultCase{"TheSameMatchWonByTheComputer", Mode::ARCADE, 2, 1, 3, 0, 2, 1, 0, 0, 0, "Zeph!",
                   "Killed 3 out of 1 deaths!",
                   "Special Kill(s): 1 (+40BP)\r\nTechnical Kill(s): 0 (+0BP)\r\nYou gained 40 "
                   "BP.\r\nDifficulty Bonus +200%  = 80 BP",
                   80, 1},
        ResultCase{"NormalTruncatesTheBonus", Mode::HEAD_TO_HEAD, 0, 0, 1, 0, 1, 0, 1, 0, 0,
                   "Zeph!", "Killed 1 out of 0 deaths!",
                   "Special Kill(s): 0 (+0BP)\r\nTechnical Kill(s): 1 (+25BP)\r\nYou gained 25 "
                   "BP.\r\nDifficulty Bonus +150%  = 37 BP",
                   37, 1},
        ResultCase{"EqualKillsTakeSeatTwosAsTheLosers", Mode::HEAD_TO_HEAD, 2, 2, 2, 1, 0, 0, 0, 0,
                   0, "Zeph!", "Killed 3 out of 2 deaths!",
                   "Special Kill(s): 0 (+0BP)\r\nTechnical Kill(s): 0 (+0BP)\r\nDeaths "
                   "Difference: 1 (+50BP)\r\nYou gained 50 BP.\r\n",
                   50, 0},
        ResultCase{"ArcadeWinAtProAdvancesTheLadder", Mode::ARCADE, 0, 1, 0, 1, 3, 2, 1, 10, 0,
                   "Zeph!", "Killed 1 out of 0 deaths!",
                   "Special Kill(s): 2 (+80BP)\r\nTechnical Kill(s): 1 (+25BP)\r\nDeaths "
                   "Difference: 1 (+50BP)\r\nYou gained 165 BP.\r\nDifficulty Bonus +250%  = "
                   "412 BP",
                   412, 0},
        ResultCase{"SurvivalEqualToTheBestIsNoNewBest", Mode::SURVIVAL, 0, 5, 0, 0, 2, 0, 0, 250, 5,
                   "5 Zorlins.", "Last time you killed 5 tho..",
                   "Zorlin Kill(s): 5 (+250BP)\r\nYou gained 250 BP.", 250, kUntouched},
        ResultCase{"SurvivalNewBest", Mode::SURVIVAL, 0, 6, 0, 0, 2, 0, 0, 2100, 5, "6 Zorlins.",
                   "WOW! You get the high score! \r\nGo buy yourself a burger!",
                   "Zorlin Kill(s): 6 (+300BP)\r\nHighScore Bonus: 6 (+1800BP)\r\nYou gained "
                   "2100 BP.",
                   2100, kUntouched},
        ResultCase{"CoopNewBest", Mode::HOLD_HANDS, 0, 4, 0, 0, 0, 0, 0, 100, 0, "4 Wingle Flies.",
                   "WOW! You get the high score! \r\nGo buy yourself a burger!",
                   "Langaw Kill(s): 4 (+100BP)\r\nHighScore Bonus: 4 (+0BP)\r\nYou gained 100 BP.",
                   100, kUntouched},
        ResultCase{"TrainingShowsNoPointsButAwardsThem", Mode::TRAIN_YOUR_ZORLIN, 0, 1, 0, 1, 2, 0,
                   0, 30, 0, "Zeph!", "Killed 1 out of 0 deaths!", "", 80, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Stored numbers at the ends of the integers (a damaged or edited settings file): counts are
// never negative, sums saturate (the sanitizer build stops on an overflow here).
TEST_F(ScreenFixture, ExtremeStoredNumbersNeitherOverflowNorGoNegative) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    GameController::gameMode = Mode::ARCADE;
    Pref(Prefs::KILLGOALint, 0);
    // Neither extreme may reach the kills line: the winner's figure comes from the goal, 0 + 1,
    // and the negative count reads as 0.
    Pref(Prefs::WINGLEONE_KILLSint, kMax);
    Pref(Prefs::WINGLETWO_KILLSint, kMin);
    Pref(Prefs::WINNERisHOOMAN, 1);
    Pref(Prefs::WINNERzorlinType, static_cast<int>(Enums::ZorlinName::ZEPH));
    Pref(Prefs::DIFFICULTY, 0);
    // An ARCADE win adds one to the stage, so the highest integer must stay where it is.
    Pref(Prefs::STAGENUMBER, kMax);
    Pref(Prefs::BP, kMax);
    LocalData::BP = kMax;
    // Makes sure there is something to add to a balance that is already full, in memory and in the
    // stored settings alike.
    SecretController::AddBP = 10;
    Open("BattleResult");
    auto* panel = engine.scene().FindObjectOfType<WinPanelStuff>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LocalData::BP, kMax);
    EXPECT_EQ(Stored(Prefs::BP, 0), kMax);
    EXPECT_EQ(panel->KillsText->text, "Killed 1 out of 0 deaths!");
    RunFor(3.1);
    Tap(Key::kReturn);
    EXPECT_EQ(Stored(Prefs::STAGENUMBER), kMax);
}

TEST_F(ScreenFixture, ResultCountUpRollsInAndASkipShowsTheSameFiguresAtOnce) {
    GameController::gameMode = Mode::HEAD_TO_HEAD;
    Pref(Prefs::KILLGOALint, 2);
    Pref(Prefs::WINGLEONE_KILLSint, 3);
    Pref(Prefs::WINGLETWO_KILLSint, 1);
    Pref(Prefs::WINNERisHOOMAN, 1);
    Pref(Prefs::DIFFICULTY, 2);
    LocalData::SpecialKillCount = 1;
    const int balance = LocalData::BP;
    Open("BattleResult");
    auto* panel = engine.scene().FindObjectOfType<WinPanelStuff>();
    ASSERT_NE(panel, nullptr);
    const std::string final = panel->pointsText();

    // Mid-way the first line shows with its figures still rolling, nothing after it.
    RunFor(0.2);
    const std::string early = panel->GainedBP->text;
    // rfind with position 0 tests for a prefix. The prefix stops before the number, which is still
    // rolling and depends on the frame.
    EXPECT_EQ(early.rfind("Special Kill(s): ", 0), 0u) << early;
    EXPECT_EQ(early.find("Technical"), std::string::npos) << early;
    RunFor(0.5);
    const std::string later = panel->GainedBP->text;
    // After 0.7 s the first line has settled on its final figures, and the second has begun with
    // its own still rolling.
    EXPECT_EQ(later.rfind("Special Kill(s): 1 (+40BP)\r\nTechnical Kill(s): ", 0), 0u) << later;

    // A tap anywhere (before the way on shows) ends the count-up, and only that.
    Touch({960.0f, 600.0f});
    EXPECT_EQ(panel->GainedBP->text, final);
    EXPECT_EQ(Scene(), "BattleResult");
    // One special kill is 40 and a difference of 2 deaths is 100; 140 doubled at difficulty 2 is
    // 280.
    EXPECT_EQ(LocalData::BP, balance + 280);
    RunFor(3.0);
    EXPECT_EQ(panel->GainedBP->text, final);
    EXPECT_EQ(LocalData::BP, balance + 280) << "the award happens once";

    // Once shown, a tap anywhere goes on.
    Touch({300.0f, 900.0f});
    EXPECT_TRUE(Scene() == "Tips" || Logged("Unknown scene: Tips"));
}

}  // namespace
}  // namespace game::test
