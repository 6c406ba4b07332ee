// The end of a match in every mode: when it is decided, what is announced once, and what the
// result routines store before asking for the result screen.

#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/scenario/DuelFixture.h"

namespace game::test {
namespace {

using Mode = Enums::GameMode;
using ZName = Enums::ZorlinName;

class MatchEndTest : public DuelFixture {
  protected:
    void Play(Mode mode, int humanOne, int humanTwo, int goal = 0) {
        Pref(Prefs::GAMEMODEint, static_cast<int>(mode));
        Pref(Prefs::PLAYER1isHOOMAN, humanOne);
        Pref(Prefs::PLAYER2isHOOMAN, humanTwo);
        Pref(Prefs::KILLGOALint, goal);
        Pref(Prefs::WINGLEONEint, static_cast<int>(ZName::KESSA));
        Pref(Prefs::WINGLETWOint, static_cast<int>(ZName::GUMBRO));
        Pref(Prefs::STAGENUMBER, 1);
        Build();
        // The duel has no screen of its own: give the end messages somewhere to show.
        gc->MainText = engine.CreateObject("MainText")->AddComponent<engine::Text>();
        gc->SubText = engine.CreateObject("SubText")->AddComponent<engine::Text>();
    }

    std::string Main() const { return gc->MainText->text; }
    std::string Sub() const { return gc->SubText->text; }

    // Runs game time on; the result routines wait 3 s of it.
    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until)
            Step();
    }

    bool ResultRequested() const { return engine.sceneName() == "BattleResult"; }
};

TEST_F(MatchEndTest, VersusWinnerIsStoredThreeSecondsAfterTheGoal) {
    struct Case {
        const char* name;
        Mode mode;
        int humanTwo;
        bool seatTwoWins;
        int winnerPlayer;
    };
    const Case cases[] = {
        {"head to head, seat one", Mode::HEAD_TO_HEAD, 1, false, 1},
        {"head to head, seat two", Mode::HEAD_TO_HEAD, 1, true, 1},
        {"a computer winner", Mode::HEAD_TO_HEAD, 0, true, 0},
        {"arcade", Mode::ARCADE, 0, false, 1},
        {"training", Mode::TRAIN_YOUR_ZORLIN, 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        engine::Settings::DeleteKey(Prefs::WINNERzorlinType);
        Play(c.mode, 1, c.humanTwo, 1);  // goal: 2 kills
        YourZorlin* winner = c.seatTwoWins ? two : one;
        YourZorlin* loser = c.seatTwoWins ? one : two;
        loser->kills = 1;
        winner->kills = 1;
        Step();
        EXPECT_FALSE(gc->WingleOneWins || gc->WingleTwoWins);
        winner->kills = 2;
        Step();
        EXPECT_EQ(gc->WingleOneWins, !c.seatTwoWins);
        EXPECT_EQ(gc->WingleTwoWins, c.seatTwoWins);
        EXPECT_TRUE(gc->GameEnd == nullptr || gc->GameEnd->activeSelf());
        // One of the five win messages, naming the winner.
        const std::map<std::string, std::string> wins = {
            {"FIGHT END!", "Durog ka kay "}, {"CONFLICT RESOLVED!", "Bati na kayo ni "},
            {"GAME SET!", "Ang nagwagi - "}, {"VENGEANCE IS SERVED!", "Justice is with "},
            {"PARTY IS OVER!", "GGWP "},
        };
        ASSERT_EQ(wins.count(Main()), 1u) << Main();
        EXPECT_EQ(Sub(), wins.at(Main()) + winner->Name());
        // The loser's kill in the 3 s still counts; the loser reaching the goal does not win.
        // The result scene replaces the duel: what the checks need is read before.
        const int winnerType = static_cast<int>(winner->zorlinType);
        loser->kills = 2;
        RunFor(2.9);
        EXPECT_FALSE(ResultRequested());
        EXPECT_EQ(gc->WingleOneWins && gc->WingleTwoWins, false);
        RunFor(0.2);
        EXPECT_TRUE(ResultRequested());
        EXPECT_EQ(Stored(Prefs::WINNERzorlinType), winnerType);
        EXPECT_EQ(Stored(Prefs::WINNERisHOOMAN), c.winnerPlayer);
        EXPECT_EQ(Stored(Prefs::WINGLEONE_KILLSint), 2);
        EXPECT_EQ(Stored(Prefs::WINGLETWO_KILLSint), 2);
        // The result screen stays until it is tapped.
        RunFor(4.0);
        EXPECT_EQ(engine.sceneName(), "BattleResult");
    }
}

TEST_F(MatchEndTest, TheGoalIsReachedByEquality) {
    Play(Mode::HEAD_TO_HEAD, 1, 1, 0);
    one->kills = 2;  // jumped past the goal of 1
    Step();
    EXPECT_FALSE(gc->WingleOneWins);
}

TEST_F(MatchEndTest, SurvivalEndsOnTheComputersFirstKillWithTheHumansScore) {
    struct Case {
        int humanOne, humanTwo;
    };
    for (Case c : {Case{1, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.humanOne);
        log.clear();
        Play(Mode::SURVIVAL, c.humanOne, c.humanTwo);
        YourZorlin* human = c.humanOne == 1 ? one : two;
        YourZorlin* computer = c.humanOne == 1 ? two : one;
        human->kills = 12;
        const ZName character = human->zorlinType;
        Step();
        EXPECT_FALSE(gc->WingleCoopLose);
        computer->kills = 1;
        Step();
        EXPECT_TRUE(gc->WingleCoopLose);
        EXPECT_EQ(Main(), "GAME OVER!");
        EXPECT_EQ(Sub(), "Nadali ka ni " + computer->Name());
        human->kills = 13;  // scored within the 3 s: not counted
        RunFor(3.1);
        EXPECT_TRUE(ResultRequested());
        EXPECT_EQ(Stored(Prefs::WINNERzorlinType), static_cast<int>(character));
        EXPECT_EQ(Stored(Prefs::WINGLEONE_KILLSint), 12);
    }
}

TEST_F(MatchEndTest, CoopEndsWhenTheSharedLivesRunOut) {
    Play(Mode::HOLD_HANDS, 1, 1);
    EXPECT_EQ(two->life, 1) << "the pair's spare life";
    GameController::LangawKills = 7;
    one->life = 0;
    two->life = 0;
    Step();
    EXPECT_FALSE(gc->WingleCoopLose);
    two->life = -1;
    Step();
    EXPECT_TRUE(gc->WingleCoopLose);
    EXPECT_EQ(Main(), "GAME OVER!");
    EXPECT_EQ(Sub(), "Ay, patay si GUMBRO");
    GameController::LangawKills = 9;  // flies after the end are not counted
    RunFor(3.1);
    EXPECT_TRUE(ResultRequested());
    // Co-op deaths add no kills, so the fighter named is seat two.
    EXPECT_EQ(Stored(Prefs::WINNERzorlinType), static_cast<int>(ZName::GUMBRO));
    EXPECT_EQ(Stored(Prefs::WINGLEONE_KILLSint), 7);
}

TEST_F(MatchEndTest, CoopNamesSeatOneWhenItHasKills) {
    Play(Mode::HOLD_HANDS, 1, 1);
    one->kills = 1;
    one->life = -2;
    RunFor(3.1);
    EXPECT_EQ(Stored(Prefs::WINNERzorlinType), static_cast<int>(ZName::KESSA));
}

}  // namespace
}  // namespace game::test
