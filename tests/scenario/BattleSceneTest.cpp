// The real match scene, headless: what it holds, the touch buttons of both seats at once, the
// greetings and messages, the read-outs, the overlays and the keyboard, game-pad and developer
// keys.

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/storage/AssetLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/AudioManagerTemplate.h"
#include "game/core/LaunchFlags.h"
#include "game/core/Tags.h"
#include "game/progress/LocalData.h"
#include "game/progress/SecretController.h"
#include "tests/scenario/DuelFixture.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestWav.h"

namespace game::test {
namespace {

using engine::Key;
using engine::Vec2;
using Mode = Enums::GameMode;

// Centres of the corner layout's buttons, in canvas units.
constexpr Vec2 kOneLeft{140.0f, 140.0f};
constexpr Vec2 kOneRight{400.0f, 140.0f};
// Seat two mirrors seat one about x = 960: 400 + 1520 and 140 + 1780 both make 1920.
constexpr Vec2 kTwoLeft{1520.0f, 140.0f};
constexpr Vec2 kTwoRight{1780.0f, 140.0f};

// Drives the full match scene through touches, keys and direct writes to the fighters, then reads
// the result after a frame. `one` and `two` are the fighters of the two seats, and `gc` holds the
// shared texts and panels.
class BattleSceneTest : public DuelFixture {
  protected:
    // Settings such as PLAYER2isHOOMAN must be stored before this call, because the match reads
    // them while it is set up. The closing step lets the spawner's removal take effect and gives
    // the new scene its first frame.
    void Open(Mode mode = Mode::HEAD_TO_HEAD) {
        Pref(Prefs::GAMEMODEint, static_cast<int>(mode));
        Build("Battle");
        // No hazards: these tests are about the fighters and the screen.
        if (engine::GameObject* spawner = engine::FindObject("KillerSpawner"))
            engine::Destroy(spawner);
        Step();
    }

    // Reads what a player could see: a text whose own object or a parent is inactive counts as
    // "<hidden>", whatever string it still holds.
    static std::string Shown(const engine::Ref<engine::Text>& text) {
        return text && text->gameObject().activeInHierarchy() ? text->text
                                                              : std::string("<hidden>");
    }

    // Advances in whole frames, so it can overshoot by up to one. Checks around a time limit
    // therefore keep some distance from it, such as 1.9 s and 2.1 s for a 2 s notice.
    void RunFor(double seconds) {
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until)
            Step();
    }
};

TEST_F(BattleSceneTest, HoldsTheWholeMatch) {
    Open();
    for (YourZorlin* f : {one, two}) {
        engine::GameObject& o = f->gameObject();
        SCOPED_TRACE(o.name);
        for (const char* child : {"AURA", "MAGIC_LOOP", "SUPERTORVAN", "YouIndicator"})
            EXPECT_NE(o.FindChild(child), nullptr) << child;
        EXPECT_EQ(f->body()->gravityScale(), 2.0f);
        EXPECT_NE(o.GetComponent<engine::CircleCollider2D>(), nullptr);
        // Fatal, unlike its neighbours, because the next lines go through the pointer.
        ASSERT_NE(f->HPBar.get(), nullptr);
        EXPECT_NE(f->HPBar->gameObject().FindChild("Fill Area"), nullptr);
        EXPECT_NE(f->HPBar->gameObject().FindChild("Red"), nullptr);
        // The fighters must refer to each other; a seat pointing at itself would pass a plain null
        // check.
        EXPECT_EQ(f->otherZorlin.get(), f == one ? two : one);
        EXPECT_NE(f->cameraMain.get(), nullptr);
        EXPECT_NE(f->ControlLeft.get(), nullptr);
        EXPECT_NE(f->ControlRight.get(), nullptr);
    }
    EXPECT_EQ(one->gameObject().name, "Wingle1");
    EXPECT_EQ(two->gameObject().name, "Wingle2");
    // Dressed as the stored characters, with their pose sets.
    // The pose set draws the fighter from now on.
    EXPECT_EQ(one->gameObject().GetComponent<engine::SpriteRenderer>()->sprite.name().rfind(
                  "Zorlins/ZEPHX/", 0),
              0u);
    EXPECT_EQ(two->gameObject().GetComponent<engine::Animator>()->animationSet(), "Zorlins/DROSSX");
    EXPECT_EQ(gc->ProfilePic2->sprite, "Zorlins/DROSS");
    // Exactly one of each: set-up that ran twice would leave a second copy.
    EXPECT_EQ(Count("TOWN_OUTSKIRTS(Clone)"), 1u);
    EXPECT_EQ(Count("ULAN(Clone)"), 1u);
    auto walls = engine::FindGameObjectsWithTag(Tags::Wall);
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(walls.empty());
    for (auto* w : walls)
        EXPECT_EQ(w->layer, engine.physics().layers().NameToLayer("Wall"));
    // A template or pose set that is not registered shows up in the log and not as a failed build,
    // so the log is searched for it.
    EXPECT_FALSE(Logged("Unknown template"));
    EXPECT_FALSE(Logged("Unknown animation set"));
}

// Each finger has its own id, so holding or lifting one must not touch the other seat's button.
TEST_F(BattleSceneTest, TwoPlayersHoldTheirButtonsAtOnce) {
    Open();
    Touch(1, kOneLeft, true);
    Touch(2, kTwoRight, true);
    Step();
    EXPECT_GT(one->isMovingLeft, 0.0f);
    EXPECT_GT(two->isMovingRight, 0.0f);
    EXPECT_GT(one->transform().rotation(), 0.0f);  // tilted left
    EXPECT_LT(two->transform().rotation(), 0.0f);  // tilted right
    Step(10);
    // Acceleration builds up while the button is held, so it is checked after ten more frames and
    // not on the first.
    EXPECT_GT(one->acceleration, 1.3f);
    EXPECT_GT(two->acceleration, 1.3f);

    // Seat one lets go; seat two keeps dashing.
    Touch(1, kOneLeft, false);
    Step();
    EXPECT_EQ(one->isMovingLeft, 0.0f);
    const float before = two->isMovingRight;
    Step(3);
    // isMovingRight is more than a flag: it grows for as long as the button is held and falls to
    // zero on release. Still growing proves that seat one's release did not interrupt this dash.
    EXPECT_GT(two->isMovingRight, before);
    Touch(2, kTwoRight, false);
    Step();
    EXPECT_EQ(two->isMovingRight, 0.0f);
}

TEST_F(BattleSceneTest, AStunnedSeatsButtonsIgnorePresses) {
    Open();
    one->StunnedRoutine(0.5f);
    // The buttons take on the stunned state during the next frame, so the step must come before
    // the checks.
    Step();
    EXPECT_FALSE(one->ControlLeft->interactable);
    EXPECT_FALSE(one->ControlRight->interactable);
    EXPECT_TRUE(two->ControlLeft->interactable);
    Touch(1, kOneLeft, true);
    Step();
    EXPECT_EQ(one->isMovingLeft, 0.0f);
    // Lifted before the stun runs out, so no finger is down when the buttons come back.
    Touch(1, kOneLeft, false);
    RunFor(0.6);
    EXPECT_TRUE(one->ControlLeft->interactable);
}

TEST_F(BattleSceneTest, AComputerSeatsButtonsAreGone) {
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    Open();
    // Middle layout for one player; seat two's panel is off the screen.
    EXPECT_TRUE(gc->Buttons1Panel2->activeSelf());
    EXPECT_EQ(two->Controls.get(), gc->Buttons2Panel2.get());
    // The unused panel stays alive and is parked far to the right, so the seat's references to its
    // controls remain valid.
    EXPECT_EQ(two->Controls->transform().position().x, 9999.0f);
}

TEST_F(BattleSceneTest, TheReadyGreetingRunsInTwoPhases) {
    Open();
    EXPECT_EQ(Shown(gc->MainText), "WHO WILL SURVIVE?!");
    const std::string first = Shown(gc->SubText);
    EXPECT_FALSE(first.empty());
    // The checks at 3.5 s and 6.5 s fall inside the second phase and after its end.
    RunFor(3.5);
    EXPECT_EQ(Shown(gc->MainText), "FIGHT FOR YOUR LIFE!");
    EXPECT_NE(Shown(gc->SubText), first);
    RunFor(3.0);
    EXPECT_EQ(Shown(gc->MainText), "<hidden>");
    EXPECT_EQ(Shown(gc->SubText), "<hidden>");  // it comes and goes with the main line
}

// Here the lines are fixed in both phases, and the small line reads on into the big one: "Kill as
// many FLIES" / "AS YOU CAN!".
TEST_F(BattleSceneTest, TheCoopGreetingShowsBothLinesOfBothPhases) {
    Open(Mode::HOLD_HANDS);
    EXPECT_EQ(Shown(gc->MainText), "AS YOU CAN!");
    EXPECT_EQ(Shown(gc->SubText), "Kill as many FLIES");
    RunFor(3.5);
    EXPECT_EQ(Shown(gc->MainText), "SO DO NOT DIE!");
    EXPECT_EQ(Shown(gc->SubText), "You die, you lose!");
}

TEST_F(BattleSceneTest, MessagesReplaceEachOtherAndTheFirstWaitHidesEarly) {
    Open();
    RunFor(7.0);  // past the greeting
    gc->StartRoutine(gc->SetMessage("ONE", "first"));
    RunFor(2.0);
    gc->StartRoutine(gc->SetMessage("TWO", "second"));
    // Checked without a step in between: a started routine runs at once up to its first wait, so
    // the text is already replaced.
    EXPECT_EQ(Shown(gc->MainText), "TWO");
    EXPECT_EQ(Shown(gc->SubText), "second");
    // The messages share one text and neither cancels the other's timer. The first, started at 0
    // s, hides the text at 3 s although the second, started at 2 s, would have kept it until 5 s.
    RunFor(1.1);  // the first message's 3 s are over
    EXPECT_EQ(Shown(gc->MainText), "<hidden>");
    RunFor(2.0);  // and the second's

    gc->StartRoutine(gc->SetRandomDeadMessage(PromptMessage::GetDangerMessages(), "DROSS"));
    EXPECT_EQ(Shown(gc->MainText), "DROSS IS IN DANGER!");
    EXPECT_EQ(Shown(gc->SubText), "Chainsaws will Kill You!");
    // This kind of message stays for 3.5 s: still up at 3.4 s, gone at 3.6 s.
    RunFor(3.4);
    EXPECT_EQ(Shown(gc->MainText), "DROSS IS IN DANGER!");
    RunFor(0.2);
    EXPECT_EQ(Shown(gc->MainText), "<hidden>");
}

// Both notices use the same text but have their own durations, 2 s for a finisher and 1 s for a
// power-up. The finisher adds its reward on a second line.
TEST_F(BattleSceneTest, FinisherAndPowerupNoticesTimeOut) {
    Open();
    gc->StartRoutine(gc->SetFinishMessageRoutine("TECHNICAL FINISH!", 25));
    Step();
    EXPECT_EQ(Shown(gc->FinisherIDText), "TECHNICAL FINISH!\r\n+25BP");
    RunFor(1.9);
    EXPECT_NE(Shown(gc->FinisherIDText), "<hidden>");
    RunFor(0.2);
    EXPECT_EQ(Shown(gc->FinisherIDText), "<hidden>");

    gc->StartRoutine(gc->SetPowerupMessageRoutine("ZEPH GOT SPECIAL UP!"));
    Step();
    EXPECT_EQ(Shown(gc->FinisherIDText), "ZEPH GOT SPECIAL UP!");
    RunFor(1.05);
    EXPECT_EQ(Shown(gc->FinisherIDText), "<hidden>");
}

TEST_F(BattleSceneTest, TheComboShowsFromTheSecondHitInItsSeatsLine) {
    Open();
    // A count of 3 would be worth showing, but the name matches neither seat, so it must not
    // appear in seat one's line.
    gc->StartRoutine(gc->SetSMASHMessageRoutine(3, "nobody"));
    one->ComboAddShow();
    Step();
    EXPECT_EQ(Shown(gc->SmashText1), "<hidden>");
    // A single hit is not a combo; the second one brings the counter up, starting at 2.
    one->ComboAddShow();
    Step();
    EXPECT_EQ(Shown(gc->SmashText1), "2    ORA!");
    EXPECT_EQ(Shown(gc->SmashText2), "<hidden>");
    RunFor(2.05);
    EXPECT_EQ(Shown(gc->SmashText1), "<hidden>");
}

TEST_F(BattleSceneTest, GaugeReadOutAndTheSpecialPortrait) {
    Open();
    struct Case {
        float fill;  // of SpecialMax
        const char* text;
    };
    const float max = one->SpecialMax;  // ZEPH: 120
    // The read-out has one decimal and a leading zero below ten, so 5.26 % reads "05.3%". A full
    // gauge shows a word in place of "100.0%".
    for (Case c : {Case{0.0526f, "05.3%"}, Case{0.0f, "00.0%"}, Case{0.999f, "99.9%"},
                   Case{1.0f, "Ready!"}}) {
        SCOPED_TRACE(c.text);
        one->SpecialCurrent = c.fill * max;
        Step();
        EXPECT_EQ(Shown(gc->SpecialCounter1), c.text);
    }
    auto* portrait = gc->ProfilePic1->gameObject().GetComponent<engine::Button>();
    EXPECT_TRUE(portrait->interactable);
    EXPECT_TRUE(one->gameObject().FindChild("SUPERTORVAN")->activeSelf());
    // Tapping the full portrait fires the special, which empties the gauge.
    const auto centre = gc->ProfilePic1->rectTransform()->canvasRect();
    // Taken from the laid-out rectangle, so the tap still lands if the portrait is moved or
    // resized.
    const Vec2 at{centre.x + centre.width * 0.5f, centre.y + centre.height * 0.5f};
    // Press and release each get a frame of their own, since a tap needs both to be seen.
    Touch(5, at, true);
    Step();
    Touch(5, at, false);
    Step();
    // Not compared with zero, because the gauge starts to refill as soon as it is spent.
    EXPECT_LT(one->SpecialCurrent, 1.0f);
    EXPECT_FALSE(portrait->interactable);
}

TEST_F(BattleSceneTest, ScoreTextsPerMode) {
    struct Case {
        Mode mode;
        int humanTwo;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {Mode::HEAD_TO_HEAD, 1, "P.One Kills: 2", "P.Two Kills: 1"},
        {Mode::HOLD_HANDS, 1, "Total Kills: 4", "Health Card: 0"},
        {Mode::SURVIVAL, 0, "Total Kills: 2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Pref(Prefs::PLAYER2isHOOMAN, c.humanTwo);
        Open(c.mode);
        one->kills = 2;
        // The counts 2, 1 and 4 differ on purpose: a read-out that takes its number from the wrong
        // counter shows the wrong figure.
        two->kills = c.mode == Mode::SURVIVAL ? 0 : 1;
        // Both lives are below zero, yet the co-op line must say 0 and not a negative number.
        one->life = -1;
        two->life = -2;
        GameController::LangawKills = 4;
        gc->WingleCoopLose = true;  // keep the co-op run from ending on the negative lives
        Step();
        EXPECT_EQ(gc->LeftKillsText->text, c.left);
        EXPECT_EQ(gc->RightKillsText->text, c.right);
    }
}

// The read-outs are rebuilt only when what they show changes: every change must still show, in
// the frame it happens.
TEST_F(BattleSceneTest, ReadOutsFollowEveryChange) {
    Open();
    const float max = one->SpecialMax;
    // Both scores change on each pass and the gauge changes twice, so a text left over from an
    // earlier frame fails at once.
    for (int kills : {0, 1, 2}) {
        one->kills = kills;
        two->kills = 2 - kills;
        one->SpecialCurrent = 0.5f * max;
        Step();
        EXPECT_EQ(gc->LeftKillsText->text, "P.One Kills: " + std::to_string(kills));
        EXPECT_EQ(gc->RightKillsText->text, "P.Two Kills: " + std::to_string(2 - kills));
        EXPECT_EQ(Shown(gc->SpecialCounter1), "50.0%");
        one->SpecialCurrent = 0.25f * max;
        Step();
        EXPECT_EQ(Shown(gc->SpecialCounter1), "25.0%");
    }
    // Frame after frame: a gauge that moves within one tenth keeps its text, one that crosses a
    // tenth shows it at once, and the odd gauges (below empty) show each of their values.
    struct Frame {
        float current;
        const char* text;
    };
    // With a gauge of 120, 0.5003 is 50.03 % and keeps "50.0%", while 0.5012 is 50.12 % and must
    // change it. Below empty, -0.12 is -0.1 % and -0.36 is -0.3 %. The order matters, because each
    // frame is compared with the text the one before it left.
    for (Frame f :
         {Frame{0.5f * max, "50.0%"}, Frame{0.5003f * max, "50.0%"}, Frame{0.5012f * max, "50.1%"},
          Frame{0.5f * max, "50.0%"}, Frame{-0.12f, "-0.1%"}, Frame{-0.36f, "-0.3%"},
          Frame{max, "Ready!"}, Frame{-0.12f, "-0.1%"}, Frame{0.0f, "00.0%"}}) {
        SCOPED_TRACE(f.text);
        one->SpecialCurrent = f.current;
        Step();
        EXPECT_EQ(Shown(gc->SpecialCounter1), f.text);
    }
}

TEST_F(BattleSceneTest, HealthBarRedTrailDangerTintAndSpeedLines) {
    Open();
    two->HPCurrent = 100;
    Step();
    EXPECT_NEAR(two->HPBar->value(), 0.5f, 1e-6f);
    auto* red = two->HPBar->gameObject().FindChild("Red")->GetComponent<engine::RectTransform>();
    // The red strip is 400 units wide at 200 health. At 150 it is 300 wide and centred at -250, so
    // its left end stays at -400 and it shrinks from the right. The width comes from the current
    // hpRed because the strip trails behind the real health.
    const float width = two->hpRed() / 200.0f * 400.0f;
    EXPECT_NEAR(red->size().x, width, 1e-3f);
    EXPECT_NEAR(red->size().y, 10.0f, 1e-3f);
    EXPECT_NEAR(red->anchoredPosition().x, width * 0.5f - 400.0f, 1e-3f);

    one->HPCurrent = 0;
    Step(30);
    // At zero health the bar's fill is switched off altogether.
    EXPECT_FALSE(one->HPBar->gameObject().FindChild("Fill Area")->activeSelf());
    const engine::Color tint = gc->dangerPanel->GetComponent<engine::Image>()->color;
    EXPECT_EQ(tint.r, 1.0f);
    // The tint is pure red, and its strength is the sum of both fighters' pulses, so one fighter
    // in danger is enough to show it.
    EXPECT_EQ(tint.g, 0.0f);
    // Drawn from the pulse as it was before the fighters' own step of this frame.
    EXPECT_NEAR(tint.a, one->dangerAlphaConstant + two->dangerAlphaConstant, 0.01f);
    EXPECT_GT(tint.a, 0.0f);

    EXPECT_FALSE(gc->SpeedLine->activeSelf());
    // Either seat can bring up the shared speed lines; they last as long as the fighter's own
    // countdown, here 0.3 s.
    two->speedLineDuration = 0.3f;
    Step();
    EXPECT_TRUE(gc->SpeedLine->activeSelf());
    RunFor(0.4);
    EXPECT_FALSE(gc->SpeedLine->activeSelf());
}

TEST_F(BattleSceneTest, KeyboardAndGamePadSteerBothSeats) {
    Open();
    struct Case {
        const char* name;
        Key key;  // kUnknown: a game-pad input instead
        int button;
        const char* axis;
        float value;
        bool seatTwo;
        int side;  // +1 left, -1 right
    };
    // Each row uses one kind of input and leaves the others neutral. The pad's buttons steer seat
    // two and its axes seat one, where pushing up on the vertical axis means right.
    const Case cases[] = {
        {"A", Key::kA, -1, nullptr, 0, false, 1},
        {"D", Key::kD, -1, nullptr, 0, false, -1},
        {"J", Key::kJ, -1, nullptr, 0, true, 1},
        {"L", Key::kL, -1, nullptr, 0, true, -1},
        {"pad X", Key::kUnknown, 2, nullptr, 0, true, 1},
        {"pad B", Key::kUnknown, 1, nullptr, 0, true, -1},
        {"d-pad left", Key::kUnknown, -1, "DPAD_H", -1.0f, false, 1},
        {"stick up", Key::kUnknown, -1, "DPAD_V", 1.0f, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YourZorlin* f = c.seatTwo ? two : one;
        f->stunnedDuration = 0.0f;
        // Clears what the previous row left behind, so a dash seen below comes from this row's
        // input.
        f->isMovingLeft = f->isMovingRight = 0.0f;
        if (c.key != Key::kUnknown)
            Down(c.key);
        if (c.button >= 0)
            engine.input().PressJoystickButton(c.button);
        if (c.axis)
            engine.input().SetAxis(c.axis, c.value);
        Step();
        EXPECT_GT(c.side > 0 ? f->isMovingLeft : f->isMovingRight, 0.0f);
        // Left tilts to a positive angle and right to a negative one, so the sign has to agree
        // with the side.
        EXPECT_EQ(f->transform().rotation() > 0.0f, c.side > 0);
        if (c.key != Key::kUnknown)
            Up(c.key);
        if (c.button >= 0)
            engine.input().ReleaseJoystickButton(c.button);
        if (c.axis)
            engine.input().SetAxis(c.axis, 0.0f);
        Step();
        if (c.key != Key::kUnknown) {
            EXPECT_EQ(c.side > 0 ? f->isMovingLeft : f->isMovingRight, 0.0f);
        }
    }
}

TEST_F(BattleSceneTest, EachSeatFiresItsSpecialFromTheKeyboardOnlyWhenReady) {
    Open();
    struct Case {
        Key key;
        bool seatTwo;
    };
    for (Case c : {Case{Key::kSpace, false}, Case{Key::kK, true}}) {
        SCOPED_TRACE(engine::KeyName(c.key));
        YourZorlin* f = c.seatTwo ? two : one;
        f->SpecialCurrent = f->SpecialMax * 0.5f;
        Down(c.key);
        Step();
        Up(c.key);
        // Just under the half it was set to: enough slack for a small change in one frame, while a
        // fired special would leave it near zero.
        EXPECT_GT(f->SpecialCurrent, f->SpecialMax * 0.49f);  // not ready: nothing
        // The gauge fills during the frame of the press: readiness is the one shown at the
        // frame's start, so the press does nothing yet.
        Step();
        f->HPCurrent = f->HPMax / 2;
        f->SpecialCurrent = f->SpecialMax - 0.01f;
        Down(c.key);
        Step();
        Up(c.key);
        // The press came 0.01 short of full, so the frame filled the gauge but did not spend it.
        EXPECT_GE(f->SpecialCurrent, f->SpecialMax);
        f->SpecialCurrent = f->SpecialMax;
        // This frame begins with a full gauge and makes the special ready; a press in the next one
        // may fire.
        Step();
        Down(c.key);
        Step();
        Up(c.key);
        EXPECT_LT(f->SpecialCurrent, 1.0f);  // fired: the gauge is spent
    }
}

TEST_F(BattleSceneTest, DeveloperKeysActOnlyWithTheFlag) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        // The flag is a static that outlives the scene, so it is set before each opening and put
        // back after the loop, or later tests would run with the developer keys on.
        LaunchFlags::devKeys = flag;
        Open();
        const float g1 = one->SpecialCurrent, g2 = two->SpecialCurrent;
        // All five keys go down in the same frame, so each must do its own work without blocking
        // the others.
        for (Key k : {Key::kLeftBracket, Key::kRightBracket, Key::kEscape, Key::kP, Key::kI})
            Down(k);
        Step();
        for (Key k : {Key::kLeftBracket, Key::kRightBracket, Key::kEscape, Key::kP, Key::kI})
            Up(k);
        EXPECT_EQ(one->kills, flag ? 1 : 0);
        EXPECT_EQ(two->kills, flag ? 1 : 0);
        // +300, then the gauge's own cap.
        EXPECT_EQ(one->SpecialCurrent >= one->SpecialMax, flag) << g1;
        EXPECT_EQ(two->SpecialCurrent >= two->SpecialMax, flag) << g2;
        // None of these keys, Escape included, may leave the match.
        EXPECT_EQ(engine.sceneName(), "Battle");
    }
    LaunchFlags::devKeys = false;
}

TEST_F(BattleSceneTest, SurvivalDeveloperKillPaysTheSurvivalBonus) {
    LaunchFlags::devKeys = true;
    Pref(Prefs::PLAYER2isHOOMAN, 0);
    LocalData::SurvivalHighScore = 0;
    // Both statics carry over between matches; from zero, the 350 below is the pay for this one
    // kill.
    SecretController::AddBP = 0;
    Open(Mode::SURVIVAL);
    Down(Key::kEscape);
    Step();
    Up(Key::kEscape);
    EXPECT_EQ(one->kills, 1);
    EXPECT_EQ(SecretController::AddBP, 50 + 300);
    LaunchFlags::devKeys = false;
    SecretController::AddBP = 0;
}

TEST_F(BattleSceneTest, SpeedShowsTheTrailAndTheEngineSound) {
    // A clip of our own for the engine sound, found before the shipped ones.
    const std::string root = sztest::ScratchDir("sz-duel-assets");
    sztest::WriteWav(root + "/" + AudioClipPath("SFX_MECHA"), {5.0});
    engine::AssetLocator::AddRoot(root);
    Open();
    // The argument includes inactive children, so the trail is found even while it is switched
    // off.
    auto* trail = one->gameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    struct Case {
        float speed;
        bool trail, mecha;
    };
    // The trail starts between 10 and 11 and the sound between 11 and 12.5. The rows run in order
    // within one match: the sound has to come on at 13, hold at 12.5 and stop again at 10.
    for (Case c : {Case{11.0f, true, false}, Case{13.0f, true, true}, Case{12.5f, true, true},
                   Case{10.0f, false, false}}) {
        SCOPED_TRACE(c.speed);
        one->body()->SetGravityScale(0.0f);
        const double steps = engine.clocks().fixedTime;
        // A frame can pass without a physics step, so this repeats until one has run. Speed and
        // position are set again each time, and gravity is off, so that the step sees exactly the
        // speed of the row.
        while (engine.clocks().fixedTime == steps) {
            one->body()->SetVelocity({0.0f, c.speed});
            one->transform().SetPosition(engine::Vec3{-3.0f, 0.0f, 0.0f});
            Step();
        }
        EXPECT_EQ(trail->emitting, c.trail);
        EXPECT_EQ(AudioManager::instance->IsSFXPlaying("SFX_MECHA"), c.mecha);
    }
}

TEST_F(BattleSceneTest, LeavingTheBandReturnsToTheScrollingCamera) {
    Open();
    RunFor(1.0);  // the camera has scrolled right
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float cx = camera->transform().position().x;
    // The camera must be clearly away from the start, or a return to the world's origin could pass
    // for a return to the camera.
    ASSERT_GT(cx, 1.5f);
    one->body()->SetGravityScale(0.0f);
    one->body()->SetVelocity({0.0f, 0.0f});
    // Three units to the side and just above height 5, so both coordinates have to change on the
    // way back.
    one->transform().SetPosition(engine::Vec3{cx - 3.0f, 5.01f, 0.0f});
    Step();
    // The camera goes on scrolling during the frame, so x gets some slack; y does not need it.
    EXPECT_NEAR(one->transform().position().x, camera->transform().position().x, 0.1f);
    EXPECT_NEAR(one->transform().position().y, camera->transform().position().y, 1e-4f);
    // The trail is emptied with the jump; old points would draw a streak across the screen.
    EXPECT_TRUE(
        one->gameObject().GetComponentInChildren<engine::TrailRenderer>(true)->points().size() <=
        1u);
}

TEST_F(BattleSceneTest, AHiddenButtonLetsGo) {
    Open();
    Touch(1, kOneLeft, true);
    Step(3);
    ASSERT_GT(one->isMovingLeft, 0.0f);
    // The finger stays down while the panel goes away, so the dash has to end without a release.
    one->Controls->SetActive(false);
    Step();
    EXPECT_EQ(one->isMovingLeft, 0.0f);
    one->Controls->SetActive(true);
    Step(3);
    // The same touch is still held over the button that came back, but a dash needs a new press.
    EXPECT_EQ(one->isMovingLeft, 0.0f);  // no dash resumes by itself
    Touch(1, kOneLeft, false);
    Step();
}

}  // namespace
}  // namespace game::test
