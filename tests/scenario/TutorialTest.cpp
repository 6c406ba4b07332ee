// The guided tutorial's steps on the real tutorial scene: what every step shows (page text,
// button label, picture, keys line, the opponent, the game speed) and what ends it (the button,
// a time, a death, the third smash), the help loop of the last exercise, the smash count of a
// second run and the way out to the main menu.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/core/Tags.h"
#include "game/frontend/PauseController.h"
#include "game/tutorial/TutorialSteps.h"
#include "tests/scenario/TutorialFixture.h"

namespace game::test {
namespace {

constexpr int kNone = -1;  // no picture shown

class TutorialTest : public TutorialFixture {};

struct PageCase {
    int seq;
    const char* text;
    const char* label;
    int picture;
    bool keysLine;     // the keys and pad buttons are named beside the page
    bool secondShown;  // the opponent stays in view
    int next;          // the step the button leads to
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << "step " << c.seq;
}

class TutorialPageTest : public TutorialFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(TutorialPageTest, ShowsItsPageOverAFrozenGameAndTheButtonMovesOn) {
    const PageCase& c = GetParam();
    Open(c.seq);
    ASSERT_NE(tm, nullptr);
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(PageText(), c.text);
    EXPECT_EQ(ButtonLabel(), c.label);
    EXPECT_EQ(Picture(), c.picture);
    EXPECT_EQ(!ControlsLine().empty(), c.keysLine) << ControlsLine();
    EXPECT_EQ(SecondShown(), c.secondShown);
    EXPECT_EQ(Speed(), 0.0);
    EXPECT_TRUE(Logged("tutSeq: " + std::to_string(c.seq)));

    // Frozen: a second of frames moves nobody.
    const engine::Vec3 at = one->transform().position();
    Step(60);
    EXPECT_EQ(one->transform().position(), at);

    NextByTap();
    EXPECT_EQ(StepsLogged().back(), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialPageTest,
    ::testing::Values(
        PageCase{1, "Press the buttons below to move your character left or right.", "Fair enough.",
                 0, true, false, 101},
        PageCase{101, "Tapping it once will make your character jump to that direction", "Next", 1,
                 true, false, 102},
        PageCase{102, "Press-holding it will make your character dash.", "Next", 2, true, false, 2},
        PageCase{2, "Try it now! I'll give you 5 seconds to practice flying!", "Sure, let's go!",
                 kNone, true, false, 3},
        PageCase{4, "Now try to dodge the flying chainsaws!", "Wait, what?!", kNone, false, false,
                 5},
        PageCase{6, "Good! Now let me teach you how to fight.", "Yes, finally!", kNone, false,
                 false, 7},
        PageCase{7,
                 "Your goal is to Smash your opponent by hitting them hard, and to push them "
                 "towards the flying chainsaws.",
                 "Okay, so?", 4, false, false, 8},
        PageCase{8, "Now try to hit your enemy with all your might!", "Whohooo!", kNone, false,
                 false, 9},
        PageCase{109, "Smashing your enemies damages and stuns them a bit", "Amazing!", 3, false,
                 true, 10},
        PageCase{10, "Now time to teach you to use your special move!", "Exhillirating!", kNone,
                 false, false, 11},
        PageCase{11, "The Percentage(%) besides your face is called the Special Gauge.", "Okay...?",
                 0, false, false, 12},
        PageCase{12,
                 "You fill it up by smashing your enemies. It also fills up faster automatically "
                 "the lesser Health you have.",
                 "Okay...?", 0, false, false, 13},
        PageCase{13,
                 "You can also get some random powerUps flying around. \r\nGetting the Burger "
                 "increases your Special Gauge, while the Sundae heals you a bit.",
                 "Good to know.", 8, false, false, 14},
        PageCase{14,
                 "Once it's full, you'll notice your character will have a yellowish Aura "
                 "reminiscent of some Dragon fighters.",
                 "Wow.", 5, false, false, 15},
        PageCase{15,
                 "Then Tap on your FACE to use your special skill!\r\nDifferent Zorlins have "
                 "different kinds of Special Move!",
                 "Lemme try!", 6, true, false, 16},
        PageCase{16,
                 "Now go and try to defeat your enemy!\r\nRemember to tap your Face Icon whenever "
                 "your Special Gauge is Ready to use your Special Move!",
                 "Let's go!", 3, true, false, 17},
        PageCase{18,
                 "And..that's it!\r\nThere's a lot going on in this game, but those other things "
                 "you can easily figure out on your own. You're a pro gamer.",
                 "Yes! I am!", kNone, false, false, 19},
        PageCase{19, "Now it's time for you to actually play the game. Do your best!",
                 "Okay thanks!", kNone, false, false, 20}));

struct LiveCase {
    int seq;
    bool secondShown;
    double pageAfter;  // game seconds
    const char* text;
    const char* label;
    int picture;
    int next;
};

void PrintTo(const LiveCase& c, std::ostream* os) {
    *os << "step " << c.seq;
}

class TutorialExerciseTest : public TutorialFixture,
                             public ::testing::WithParamInterface<LiveCase> {};

TEST_P(TutorialExerciseTest, RunsLiveThenTurnsIntoItsPage) {
    const LiveCase& c = GetParam();
    Open(c.seq);
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(SecondShown(), c.secondShown);
    EXPECT_EQ(Speed(), 1.0);

    // Until the page, the exercise runs; the player is kept healthy so that no death cuts it
    // short, and the game clock says when the page came.
    const double start = engine::Time::time();
    double cameAt = -1.0;
    for (int frame = 0; frame < 60 * 60 && cameAt < 0.0; ++frame) {
        one->HPCurrent = one->HPMax;
        Step();
        if (PageShown())
            cameAt = engine::Time::time() - start;
    }
    ASSERT_GE(cameAt, 0.0) << "no page";
    EXPECT_NEAR(cameAt, c.pageAfter, 0.05);
    EXPECT_EQ(PageText(), c.text);
    EXPECT_EQ(ButtonLabel(), c.label);
    EXPECT_EQ(Picture(), c.picture);
    EXPECT_FALSE(SecondShown()) << "a page hides the opponent";
    EXPECT_EQ(Speed(), 0.0);

    NextByTap();
    EXPECT_EQ(StepsLogged().back(), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialExerciseTest,
    ::testing::Values(
        LiveCase{0, true, 5.0,
                 "Welcome to Smash Zorlins! \r\nBut before anything else, let me teach you the "
                 "basics.",
                 "Next", kNone, 1},
        LiveCase{3, false, 8.0, "Nice one! \r\nGot the hang of flying?", "That was fun!", kNone, 4},
        LiveCase{5, false, 30.0,
                 "Getting hit by these killers will damage you severly, \r\nand once your Health "
                 "drops to 0, these chainsaws will kill you!",
                 "I almost died!", 3, 6}));

size_t Chainsaws(const engine::Engine& e) {
    return CountLive(e, "ChainsawDown(Clone)") + CountLive(e, "ChainsawUp(Clone)") +
           CountLive(e, "MissileFromLeft(Clone)");
}

TEST_F(TutorialTest, TheKeysLineNamesTheKeysTheSettingsBound) {
    Open(1);
    EXPECT_EQ(ControlsLine(), "Keys: A (left) and D (right)   |   Game pad: d-pad or stick");
    Pref(Prefs::KEY_ONE_LEFT, static_cast<int>(engine::Key::kLeft));
    Pref(Prefs::KEY_ONE_SPECIAL, static_cast<int>(engine::Key::kRightCtrl));
    Open(101);
    EXPECT_EQ(ControlsLine(), "Keys: tap LEFT or D   |   Game pad: tap the d-pad or stick");
    for (const TutorialStep& step : TutorialSteps::All())
        if (step.page.controls && std::string(step.page.controls).starts_with("Key: ")) {
            Open(step.seq);
            EXPECT_EQ(ControlsLine(), "Key: RIGHT CTRL   |   Game pad: left shoulder button (LB)")
                << "step " << step.seq;
        }
}

TEST_F(TutorialTest, TheHazardStepsSendTheirSaws) {
    // Flying (3) and smashing (9) go without hazards; dodging (5) brings the barrage.
    for (int seq : {3, 9, 5}) {
        Open(seq);
        size_t most = 0;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            one->HPCurrent = one->HPMax;
            Step();
            most = std::max(most, Chainsaws(engine));
        }
        EXPECT_EQ(most > 0, seq == 5) << "step " << seq;
        EXPECT_EQ(TutorialManager::ChainsawBarrage, seq != 3) << "step " << seq;
    }
}

// Puts the fighters 4 units apart at rest, as after a brake each.
void Part(YourZorlin* a, YourZorlin* b) {
    const engine::Vec3 at = a->transform().position();
    b->transform().SetPosition({at.x + 4.0f, at.y, 0.0f});
    for (YourZorlin* f : {a, b}) {
        f->body()->SetVelocity({0.0f, 0.0f});
        f->acceleration = 1.0f;
    }
}

TEST_F(TutorialTest, ThreeSmashesByEitherFighterBringTheirPageAfterThreeRealSeconds) {
    Open(9);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(SecondShown());
    InNormalPlay();
    // Dashes by each fighter in turn, the player's first, 3 s apart (the smashed one's stun
    // is over by then), until three smashes have counted. A smash's attacker is the fighter whose
    // combo grew with the count.
    bool bySeat[3] = {};
    int reachedAt = -1, pageAt = -1;
    for (int frame = 0; frame < 60 * 40 && pageAt < 0; ++frame) {
        const bool twoDashes = (frame / 180) % 2 == 1;
        if (TutorialManager::smashCount < 3 && frame % 180 == 0)
            twoDashes ? Dash(two, one) : Dash(one, two);
        // The computer's own next move would brake its scripted dash.
        if (twoDashes && frame % 180 < 30)
            gc->canAIMove2 = false;
        // The dash over, the two are parted, so a bounce back does not count for it again.
        if (frame % 180 == 10)
            Part(one, two);
        const int before = TutorialManager::smashCount;
        const int combos[3] = {0, one->combo, two->combo};
        Step();
        if (SceneReplaced()) {  // the page's step has loaded
            pageAt = frame;
            break;
        }
        if (TutorialManager::smashCount > before) {
            bySeat[1] = bySeat[1] || one->combo > combos[1];
            bySeat[2] = bySeat[2] || two->combo > combos[2];
        }
        if (reachedAt < 0 && TutorialManager::smashCount >= 3) {
            reachedAt = frame;
            EXPECT_EQ(TutorialManager::tutorialSeq, 9);
        }
    }
    ASSERT_GE(reachedAt, 0) << "fewer than three smashes";
    ASSERT_GE(pageAt, 0) << "no page";
    EXPECT_TRUE(bySeat[1] && bySeat[2]) << "smashes by both fighters count";
    // 3 s of real time, however slow the smash's slow motion made the game's clock.
    EXPECT_NEAR(pageAt - reachedAt, 180, 2);
    Step();
    Reacquire();
    EXPECT_TRUE(Logged("tutSeq: 109"));
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(PageText(), "Smashing your enemies damages and stuns them a bit");
}

TEST_F(TutorialTest, ASecondRunCountsItsSmashesAfresh) {
    TutorialManager::smashCount = 3;  // a first run's smashes
    Open(0);
    EXPECT_EQ(TutorialManager::smashCount, 0);
    // Later steps leave the count alone, so the smashing step counts to three across reloads.
    TutorialManager::smashCount = 2;
    Open(9);
    EXPECT_EQ(TutorialManager::smashCount, 2);
}

TEST_F(TutorialTest, TheFightingStepTopsThePlayerUpEveryFiveSeconds) {
    Open(17);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(SecondShown());
    EXPECT_FALSE(TutorialManager::ChainsawBarrage);
    for (int round = 1; round <= 2; ++round) {
        // Just before each 5 s mark nothing; just after it, 50 health and a full gauge.
        while (engine::Time::time() < 5.0 * round - 0.1)
            Step();
        one->HPCurrent = 60;
        one->SpecialCurrent = 0.0f;
        Step();
        EXPECT_LE(one->HPCurrent, 60) << "round " << round;
        // Slow motion may stretch the frames; the loop runs on the game's clock.
        while (engine::Time::time() < 5.0 * round + 0.1)
            Step();
        EXPECT_GE(one->HPCurrent, 100) << "round " << round;
        EXPECT_GE(one->SpecialCurrent, one->SpecialMax) << "round " << round;
    }
}

// A death moves on by one step, as the button does, whichever fighter dies.
class TutorialDeathTest : public TutorialFixture,
                          public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialDeathTest, ADeathMovesOnToTheNextStep) {
    const auto [seq, seat] = GetParam();
    Open(seq);
    InNormalPlay();
    YourZorlin* victim = seat == 1 ? one : two;
    ASSERT_TRUE(victim->gameObject().activeSelf());
    victim->HPCurrent = 0;
    Step();
    // A saw held on the victim until it is dead; the respawn 3 s later moves the tutorial on.
    engine::GameObject* saw =
        engine.Instantiate("Killers/ChainsawDown", victim->transform().position(), 0.0f);
    ASSERT_NE(saw, nullptr);
    const std::string next = "tutSeq: " + std::to_string(seq + 1);
    for (int frame = 0; frame < 60 * 20 && !SceneReplaced(); ++frame) {
        if (!victim->gameObject().CompareTag(Tags::Dead))
            saw->transform().SetPosition(victim->transform().position());
        Step();
    }
    Step();
    EXPECT_TRUE(Logged(next));
    Reacquire();
    EXPECT_EQ(TutorialManager::tutorialSeq, seq + 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialDeathTest,
                         ::testing::Values(std::pair{17, 1}, std::pair{17, 2}));

TEST_F(TutorialTest, TheLastStepLeavesForTheMainMenu) {
    Open(20);
    Step();
    EXPECT_TRUE(engine.scene().name() == SceneNames::MainMenu ||
                Logged(std::string("Unknown scene: ") + SceneNames::MainMenu));
    EXPECT_TRUE(TutorialManager::isTutorial) << "the selection screen clears it, not the menu";
}

TEST_F(TutorialTest, AStepTheTableDoesNotListPlaysAPlainMatch) {
    Open(55);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(SecondShown());
    Step(30);
    EXPECT_EQ(TutorialManager::tutorialSeq, 55);
    EXPECT_EQ(engine.scene().name(), SceneNames::Tutorial);
}

TEST_F(TutorialTest, APageCannotBePausedButAnExerciseCan) {
    Open(4);
    ASSERT_NE(tm->pauseController.get(), nullptr);
    EXPECT_FALSE(tm->pauseController->isPaused());
    // Escape twice (pause, resume) on a page: the game stays frozen behind it.
    for (int i = 0; i < 2; ++i) {
        Down(engine::Key::kEscape);
        Step();
        Up(engine::Key::kEscape);
        Step();
    }
    EXPECT_FALSE(tm->pauseController->isPaused());
    EXPECT_EQ(Speed(), 0.0);
    EXPECT_TRUE(PageShown());

    Open(3);
    Down(engine::Key::kEscape);
    Step();
    Up(engine::Key::kEscape);
    Step();
    EXPECT_TRUE(tm->pauseController->isPaused());
    EXPECT_EQ(Speed(), 0.0);
    Seconds(10.0);  // the page after 8 s waits on game time
    EXPECT_FALSE(PageShown());
}

TEST_F(TutorialTest, APageTakesOnePressOnly) {
    Open(4);
    // A click and a key in the same frame: one step on, not two.
    tm->NextTutorial(true);
    tm->NextTutorial(true);
    Step();
    Reacquire();
    EXPECT_EQ(TutorialManager::tutorialSeq, 5);
}

}  // namespace
}  // namespace game::test
