// The selection screen on its real scene: the owned-only endless list, both seats choosing at
// once with their own keys and pads, the toggles, the arcade's switch, and what starting writes.

#include <algorithm>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/content/CharacterList.h"
#include "game/content/GameContent.h"
#include "game/content/ScreenKit.h"
#include "game/core/EnumTraits.h"
#include "game/core/Prefs.h"
#include "game/core/SceneNames.h"
#include "game/frontend/ScrollContent2.h"
#include "game/frontend/SelectZorlin.h"
#include "game/frontend/ZorlinSelect.h"
#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"
#include "tests/scenario/SeatScreenFixture.h"

namespace game::test {
namespace {

using engine::Key;
using Mode = Enums::GameMode;
using Z = Enums::ZorlinName;

// Each test loads the real selection scene through Open, drives it with taps, pad states, a
// dragged pointer or clicks by object name, and then reads the ZorlinSelect component, the scene
// objects and the stored preferences. Open stores the mode and loads the scene, so other
// preferences and the locked list have to be in place before it. Input through keys, pads and
// pointers needs frames to run, while a click acts at once and only the change of scene waits for
// a frame.
class SelectScreenTest : public SeatScreenFixture {
  protected:
    SelectScreenTest() : SeatScreenFixture("sz-select") {}

    void SetUp() override {
        SeatScreenFixture::SetUp();
        RegisterGameContent(e());
        Destinations({SceneNames::StageNumber, SceneNames::MainMenu, SceneNames::Secret});
        // The ownership tests count from the locked list as it stands after this: eight characters
        // are owned, and erasing two entries makes ten.
        SaveController::LockStuffOnStart();
        SaveController::GetEmptySlots();
        // These two picks are the starting point of the cursor tests. A seat that never chooses
        // still reads ZEPH on side one and DROSS on side two.
        engine::Settings::SetInt(Prefs::WINGLEONEint, static_cast<int>(Z::ZEPH));
        engine::Settings::SetInt(Prefs::WINGLETWOint, static_cast<int>(Z::DROSS));
    }

    // The ASSERT macros need a void function and return only from this helper, so the calling test
    // goes on after a failed load.
    void Open(Mode mode) {
        engine::Settings::SetInt(Prefs::GAMEMODEint, static_cast<int>(mode));
        ASSERT_TRUE(e().LoadSceneNow(SceneNames::ZorlinSelect));
        // Looked up after every load, because the component belongs to the scene just loaded. The
        // arcade loop opens the screen twice and must not keep the first pointer.
        select = e().scene().FindObjectOfType<ZorlinSelect>();
        ASSERT_NE(select, nullptr);
        Frames(2);
    }

    void Frames(int n) { e().RunFrames(n); }

    // Keys go down in one frame and up in the next.
    void Tap(std::vector<Key> pressed) {
        // The whole list goes down in the same frame, which is how both seats can act together.
        // One call takes two frames.
        keys->down = pressed;
        Frames(1);
        keys->up = pressed;
        Frames(1);
    }

    std::vector<std::string> Listed(const char* list) {
        std::vector<std::string> names;
        // Names come in the order of rtChildren, unsorted. The drag test needs that order to
        // notice a wrap; a test of mere membership has to sort first.
        auto* content =
            e().scene().Find(list)->FindChild("Content")->GetComponent<ScrollContent2>();
        for (auto& rt : content->rtChildren)
            names.push_back(rt->gameObject().name);
        return names;
    }

    static std::string Label(engine::Button* b) {
        return b->gameObject().FindChild("Text")->GetComponent<engine::Text>()->text;
    }

    // Clicks the object directly, without a pointer position and without running a frame. Follow
    // it with Frames when the expected result is a new scene.
    void Press(const char* name) { engine::UiSystem::Click(e().scene().Find(name)); }

    // Null until Open has run. It points into the selection scene, so after a start or a way back
    // the tests read only stored values and static data.
    ZorlinSelect* select = nullptr;
};

TEST_F(SelectScreenTest, ANewGameListsExactlyTheEightTierOneCharactersOnBothSides) {
    Open(Mode::HEAD_TO_HEAD);
    const std::vector<std::string> tierOne = {"ZEPH",  "TAVRO",  "KESSA", "DROSS",
                                              "VELKO", "GUMBRO", "TEEL",  "UZ"};
    for (const char* list : {"ZorlinList1", "ZorlinList2"}) {
        std::vector<std::string> names = Listed(list);
        // Both sides are sorted because only the membership matters here. A missing, extra or
        // repeated name still fails, as the vectors are compared whole.
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = tierOne;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << list;
    }
}

TEST_F(SelectScreenTest, ABoughtCharacterIsListedInItsPlaceByValue) {
    // Ownership is the absence from the locked list, so buying is imitated by erasing. It happens
    // before Open so that the list is built with both characters.
    std::erase(LocalData::lockedZorlins, Z::GRANDEL);
    std::erase(LocalData::lockedZorlins, Z::DAVO);
    const std::vector<Z> owned = ScrollContent2::OwnedZorlins();
    // Eight from the start plus two bought. This is an ASSERT because the next lines index
    // elements 8 and 9.
    ASSERT_EQ(owned.size(), 10u);
    // Taking min and max keeps the check true whichever of the two has the lower enum value.
    EXPECT_EQ(owned[8], std::min(Z::GRANDEL, Z::DAVO));
    EXPECT_EQ(owned[9], std::max(Z::GRANDEL, Z::DAVO));
    Open(Mode::HEAD_TO_HEAD);
    EXPECT_EQ(Listed("ZorlinList1").size(), 10u);
}

TEST_F(SelectScreenTest, DraggingTheListEitherWayNeverRunsOutOfCharacters) {
    using Kind = engine::test::PointerFeed::Kind;
    Open(Mode::HEAD_TO_HEAD);
    engine::GameObject* view = e().scene().Find("ZorlinList1");
    const engine::Rect shown = view->GetComponent<engine::RectTransform>()->canvasRect();
    auto* content = view->FindChild("Content")->GetComponent<ScrollContent2>();
    const float spacing = content->ItemSpacing();
    // Each drag starts from the row as the former one left it: left by 1500, right by 3200, then
    // left by 700.
    for (float distance : {-1500.0f, 3200.0f, -700.0f}) {
        SCOPED_TRACE(distance);
        const std::vector<std::string> before = Listed("ZorlinList1");
        // The pointer events are scheduled by absolute frame number, beginning with the next frame
        // to run.
        const uint64_t f = e().clocks().frameCount + 1;
        const engine::Vec2 from = shown.center();
        pointers->AtCanvas(f, Kind::kDown, 0, from);
        // Twenty equal moves cover the distance; for 3200 that is 160 a frame. The last one is
        // already at the full distance, so the release adds no movement of its own.
        for (int i = 1; i <= 20; ++i)
            pointers->AtCanvas(f + i, Kind::kMove, 0, from + engine::Vec2{distance * i / 20.0f, 0});
        pointers->AtCanvas(f + 21, Kind::kUp, 0, from + engine::Vec2{distance, 0.0f});
        // The gesture fills 22 frames, from f to f + 21. The other 68 let the row come to rest
        // before it is measured.
        Frames(90);
        EXPECT_NE(Listed("ZorlinList1"), before) << "the row wrapped around";
        // The row still covers the whole view, with no gap wider than the spacing.
        std::vector<engine::Rect> items;
        for (auto& rt : content->rtChildren)
            items.push_back(rt->canvasRect());
        // Sorted by x so that neighbours in the vector are neighbours on the screen, whatever
        // order the wrapping left in rtChildren.
        std::sort(items.begin(), items.end(),
                  [](const engine::Rect& a, const engine::Rect& b) { return a.x < b.x; });
        // Wrapping moves items from one end to the other, so the count stays at the eight owned
        // characters.
        ASSERT_EQ(items.size(), 8u);
        // At either edge of the view at most one spacing may be left empty.
        EXPECT_LE(items.front().x, shown.x + spacing);
        EXPECT_GE(items.back().max().x, shown.max().x - spacing);
        // The gap runs from the right edge of one item to the left edge of the next, seven gaps
        // for eight items, with one unit allowed for rounding.
        for (size_t i = 1; i < items.size(); ++i)
            EXPECT_NEAR(items[i].x - items[i - 1].max().x, spacing, 1.0f);
    }
    EXPECT_EQ(select->zorlinType1, Z::ZEPH) << "dragging picks nothing";
}

TEST_F(SelectScreenTest, BothSeatsChooseAtOnceWithTheirOwnKeys) {
    Open(Mode::HEAD_TO_HEAD);
    // Each seat's cursor starts on its stored character; one step right and a press each, in
    // the same frames.
    Tap({Key::kD, Key::kRight});
    Frames(30);
    // Space picks for seat one and Return for seat two.
    Tap({Key::kSpace, Key::kReturn});
    // One step right in the order of the tier-one list leads from ZEPH to TAVRO and from DROSS to
    // VELKO.
    EXPECT_EQ(select->zorlinType1, Z::TAVRO);
    EXPECT_EQ(select->zorlinType2, Z::VELKO);
}

TEST_F(SelectScreenTest, EachSeatsPadMovesOnlyThatSeat) {
    Open(Mode::HEAD_TO_HEAD);
    // Pad index 1 belongs to seat two; the push is to the left.
    keys->padDirections = {{1, {-1.0f, 0.0f}}};
    Frames(1);
    // The stick goes back to the centre after one frame, so the push counts as a single step and
    // not as a held direction.
    keys->padDirections = {{1, {}}};
    Frames(30);
    // Button 0 of the same pad goes down, and up again in the next frame, to pick the character
    // under the cursor.
    keys->padButtons = {{1, 0, true}};
    Frames(1);
    keys->padButtons = {{1, 0, false}};
    Frames(1);
    EXPECT_EQ(select->zorlinType1, Z::ZEPH) << "seat one untouched";
    // One step left of DROSS is KESSA.
    EXPECT_EQ(select->zorlinType2, Z::KESSA);
}

TEST_F(SelectScreenTest, StartingWritesTheChoicesAndMovesOnToTheStageScreen) {
    Open(Mode::HEAD_TO_HEAD);
    // The first step forward lands on Town Outskirts, and the step back takes the kill goal from
    // two to one. The values checked below are therefore choices made here.
    Press("StageSelectForward");
    Press("KillGoalBtnBack");
    Press("Ready1");
    // Without this frame the next check would prove nothing, since a change of scene shows only
    // after a frame has run.
    Frames(1);
    EXPECT_EQ(e().sceneName(), SceneNames::ZorlinSelect) << "seat two is not ready yet";
    EXPECT_EQ(Label(select->Ready1.get()), ZorlinSelect::kReady);
    Press("Ready2");
    Frames(1);
    EXPECT_EQ(e().sceneName(), SceneNames::StageNumber);
    EXPECT_EQ(Stored(Prefs::GAMEMODEint), static_cast<int>(Mode::HEAD_TO_HEAD));
    EXPECT_EQ(Stored(Prefs::KILLGOALint), static_cast<int>(Enums::KillGoal::KILL1));
    EXPECT_EQ(Stored(Prefs::STAGEtype), static_cast<int>(Enums::Stage::TOWN_OUTSKIRTS));
    EXPECT_EQ(Stored(Prefs::WINGLEONEint), static_cast<int>(Z::ZEPH));
    EXPECT_EQ(Stored(Prefs::WINGLETWOint), static_cast<int>(Z::DROSS));
    EXPECT_EQ(Stored(Prefs::PLAYER1isHOOMAN), 1);
    // Being ready and being human are separate: seat two pressed ready and is still stored as the
    // computer, its starting state in this mode.
    EXPECT_EQ(Stored(Prefs::PLAYER2isHOOMAN), 0);
    EXPECT_EQ(Stored(Prefs::STAGENUMBER), 1);
    EXPECT_EQ(Stored(Prefs::YOUareGAMEOVER), 0);
}

TEST_F(SelectScreenTest, TheArcadeSwitchMovesTheHumanBetweenSeats) {
    // A leftover count, so that the zero below can only come from opening the arcade.
    engine::Settings::SetInt(Prefs::CONTINUE_COUNT, 3);
    Open(Mode::ARCADE);
    EXPECT_EQ(Stored(Prefs::CONTINUE_COUNT), 0);
    EXPECT_TRUE(select->isHuman1);
    EXPECT_FALSE(select->isHuman2);
    // The computer's seat counts as ready from the start, so its ready button is free to serve as
    // the switch.
    EXPECT_TRUE(select->isReady2);
    EXPECT_EQ(Label(select->Ready2.get()), ZorlinSelect::kSwitch);
    // The computer's character is kept hidden, by the shroud over its side and by the secret text
    // in place of the name.
    EXPECT_TRUE(select->Shroud2->activeSelf());
    EXPECT_EQ(select->WingleTwoName->text, ZorlinSelect::kSecret);

    // On the computer's side this press swaps the seats and readies nobody: seat one becomes the
    // ready computer, and seat two the human who has yet to press ready.
    Press("Ready2");
    EXPECT_FALSE(select->isHuman1);
    EXPECT_TRUE(select->isReady1);
    EXPECT_TRUE(select->isHuman2);
    EXPECT_FALSE(select->isReady2);
    EXPECT_EQ(Label(select->Ready1.get()), ZorlinSelect::kSwitch);
    EXPECT_EQ(Label(select->Ready2.get()), ZorlinSelect::kNotReady);
    EXPECT_EQ(Label(select->Player1.get()), ZorlinSelect::kComputer);
    EXPECT_EQ(Label(select->Player2.get()), ZorlinSelect::kHooman);
    EXPECT_TRUE(select->Shroud1->activeSelf());
    EXPECT_TRUE(select->Player1Panel->activeSelf());
    EXPECT_FALSE(select->Shroud2->activeSelf());
    EXPECT_EQ(select->WingleOneName->text, ZorlinSelect::kSecret);
    EXPECT_EQ(select->WingleTwoName->text, "ewan");

    // The same button on the other side swaps back, so seat one is human again and seat two is
    // ready.
    Press("Ready1");
    EXPECT_TRUE(select->isHuman1);
    EXPECT_FALSE(select->isHuman2);
    EXPECT_TRUE(select->isReady2);
    EXPECT_EQ(Label(select->Ready2.get()), ZorlinSelect::kSwitch);
    // One seat was ready after each swap, yet a frame later the screen is still open: switching
    // alone never starts the run.
    Frames(1);
    EXPECT_EQ(e().sceneName(), SceneNames::ZorlinSelect);
}

TEST_F(SelectScreenTest, AnArcadeRunStartsWithOnePressAndAFreshLadder) {
    // The first pass plays from seat one, the second from seat two after a switch.
    for (bool switched : {false, true}) {
        SCOPED_TRACE(switched);
        // Emptied in both passes, so the nine enemies found at the end were drawn by this start
        // and are not left from the pass before.
        LocalData::arcadeEnemies.clear();
        // Stage 4 and a game over stand for an earlier run, which the start has to wipe.
        engine::Settings::SetInt(Prefs::STAGENUMBER, 4);
        engine::Settings::SetInt(Prefs::YOUareGAMEOVER, 1);
        Open(Mode::ARCADE);
        // Set on the component directly, past the lists. The two differ so that the last pick
        // tells which seat was taken as the human's.
        select->zorlinType1 = Z::KESSA;
        select->zorlinType2 = Z::TEEL;
        if (switched) {
            Press("Ready2");  // "Switch": the human moves to seat two
            // Seat two is now the human's, so this press means ready, and with the computer ready
            // already it starts the run.
            Press("Ready2");
        } else {
            Press("Ready1");
        }
        Frames(1);
        EXPECT_EQ(e().sceneName(), SceneNames::StageNumber);
        EXPECT_EQ(Stored(Prefs::STAGENUMBER), 1);
        EXPECT_EQ(Stored(Prefs::YOUareGAMEOVER), 0);
        EXPECT_EQ(Stored(Prefs::PLAYER1isHOOMAN), switched ? 0 : 1);
        EXPECT_EQ(LocalData::arcadeLastPick, switched ? Z::TEEL : Z::KESSA);
        // The size is asserted first because back() on an empty vector is undefined.
        ASSERT_EQ(LocalData::arcadeEnemies.size(), 9u);
        EXPECT_EQ(LocalData::arcadeEnemies.back(), Z::AZO);
    }
}

// The human/computer toggles change a seat only in the modes where both seats may be either.
struct SeatToggleCase {
    Mode mode;
    bool human1, human2;  // after the screen's start
    // True when the Player1 and Player2 buttons each invert their own seat, false when a press
    // leaves both as they were.
    bool flips;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the struct.
// Failures then show the mode's name.
void PrintTo(const SeatToggleCase& c, std::ostream* os) {
    *os << ToString(c.mode);
}

class SeatToggleTest : public SelectScreenTest,
                       public ::testing::WithParamInterface<SeatToggleCase> {};

TEST_P(SeatToggleTest, StartValuesAndWhetherTheTogglesFlip) {
    const SeatToggleCase& c = GetParam();
    Open(c.mode);
    EXPECT_EQ(select->isHuman1, c.human1);
    EXPECT_EQ(select->isHuman2, c.human2);
    Press("Player1");
    Press("Player2");
    // With flips set, HEAD_TO_HEAD goes from human and computer to computer and human; without it
    // HOLD_HANDS stays human on both sides.
    EXPECT_EQ(select->isHuman1, c.flips ? !c.human1 : c.human1);
    EXPECT_EQ(select->isHuman2, c.flips ? !c.human2 : c.human2);
    EXPECT_EQ(Label(select->Player2.get()),
              select->isHuman2 ? ZorlinSelect::kHooman : ZorlinSelect::kComputer);
}

// The last argument names the cases after their modes. GoogleTest accepts only letters, digits and
// underscores there, and each name once.
INSTANTIATE_TEST_SUITE_P(Modes, SeatToggleTest,
                         ::testing::Values(SeatToggleCase{Mode::ARCADE, true, false, false},
                                           SeatToggleCase{Mode::HEAD_TO_HEAD, true, false, true},
                                           SeatToggleCase{Mode::SURVIVAL, true, false, false},
                                           SeatToggleCase{Mode::HOLD_HANDS, true, true, false},
                                           SeatToggleCase{Mode::TRAIN_YOUR_ZORLIN, true, false,
                                                          true}),
                         [](const auto& info) { return ToString(info.param.mode); });

// A stored mode that names none (a damaged settings file) opens as the arcade and the toggles
// step from there (the sanitizer build stops on an overflow of the old "+ 1").
TEST_F(SelectScreenTest, AStoredModeThatNamesNoneOpensAsTheArcade) {
    // The largest int is the hardest case, as adding one to it overflows. The scene is loaded by
    // hand because Open takes only a Mode.
    engine::Settings::SetInt(Prefs::GAMEMODEint, std::numeric_limits<int>::max());
    ASSERT_TRUE(e().LoadSceneNow(SceneNames::ZorlinSelect));
    select = e().scene().FindObjectOfType<ZorlinSelect>();
    ASSERT_NE(select, nullptr);
    Frames(2);
    EXPECT_EQ(select->GameModeText->text, "ARCADE");
    // One step back and one forward must cancel out, which shows that the stepping starts from the
    // arcade itself.
    Press("GameModeBtnBack");
    Press("GameModeBtn");
    EXPECT_EQ(select->GameModeText->text, "ARCADE");
}

TEST_F(SelectScreenTest, TheTogglesCycleTheirLabels) {
    Open(Mode::HEAD_TO_HEAD);
    std::vector<std::string> arenas;
    // The cycle has eight labels, seven arenas and RANDOM, so the ninth press shows the wrap to
    // the first.
    for (int i = 0; i < 9; ++i) {
        Press("StageSelect");
        arenas.push_back(Label(select->StageSelect.get()));
    }
    EXPECT_EQ(arenas,
              (std::vector<std::string>{"Town Outskirts", "Road to Damascus", "Cavite City",
                                        "Brennock Exam", "Hadalpelagic Zone", "Air Corridor",
                                        "Quillon Colony", "RANDOM", "Town Outskirts"}));
    Press("StageSelectBack");
    EXPECT_EQ(Label(select->StageSelect.get()), "RANDOM");
    Press("StageSelectBack");
    EXPECT_EQ(Label(select->StageSelect.get()), "Quillon Colony") << "never The Architect";

    EXPECT_EQ(Label(select->KillGoalBtn.get()), "Kill Two Zorlins");
    // Two steps lead from two kills to five, the last goal, and the third press wraps to one.
    Press("KillGoalBtn");
    Press("KillGoalBtn");
    EXPECT_EQ(Label(select->KillGoalBtn.get()), "Kill Five Zorlins");
    Press("KillGoalBtn");
    EXPECT_EQ(Label(select->KillGoalBtn.get()), "Kill One Zorlins");

    Press("GameModeBtnBack");
    EXPECT_EQ(select->GameModeText->text, "ARCADE");
    EXPECT_EQ(Label(select->StageSelect.get()), "------");
    // The arcade is the first mode, so stepping back from it wraps to the training mode.
    Press("GameModeBtnBack");
    EXPECT_EQ(select->GameModeText->text, "Train Your Zorlin");
    EXPECT_NE(select->Subtext->text.find("Beat the game"), std::string::npos)
        << "training keeps the description before it";
    Press("GameModeBtnBack");
    EXPECT_EQ(select->GameModeText->text, "HOLD HANDS");
    EXPECT_EQ(Label(select->KillGoalBtn.get()), "You Die, You Lose");
}

// The same list on another screen, wired as the profile screen wires it.
TEST_F(SelectScreenTest, TheListServesAProfileScreenToo) {
    // Empty until the profile callback runs. The callbacks hold a reference to it, so it is
    // declared outside the scene builder.
    std::optional<Z> current;
    e().content().RegisterScene("ProfileLike", [&current](engine::Engine& en) {
        engine::GameObject* canvas = kit::ScreenCanvas(en);
        engine::GameObject* panel = kit::Box(en, canvas, "F1Panel", {0.5f, 1.0f}, {}, {400, 400});
        // Hidden at first, so that finding it active later shows that the pick opened it.
        panel->SetActive(false);
        engine::Image* image = kit::Picture(en, panel, "F1Image", "", {0.5f, 0.5f}, {}, {300, 300});
        kit::Label(en, &image->gameObject(), "Name", "", {0.5f, 0.0f}, {}, {300, 50});
        engine::Image* body = kit::Picture(en, canvas, "F1Body", "", {0.0f, 0.5f}, {}, {300, 300});
        CharacterListSpec spec;
        spec.focusOnStart = Z::KESSA;
        // The object pointers are captured by value because they are locals of the builder, which
        // has returned by the time a button is pressed.
        spec.wire = [&current, panel, image, body](SelectZorlin& z, engine::Button& b) {
            z.F1Panel = panel;
            z.F1Image = image;
            z.F1Body = body;
            z.profileController = [&current](Z picked) { current = picked; };
            // The listener keeps a checked reference and does nothing once the component is gone.
            const engine::Ref<SelectZorlin> ref(&z);
            b.onClick.AddListener([ref] {
                if (ref)
                    ref->SelectMeProfile();
            });
        };
        BuildCharacterList(en, canvas, "List", spec);
    });
    ASSERT_TRUE(e().LoadSceneNow("ProfileLike"));
    Frames(2);
    // The cursor starts on KESSA through focusOnStart, so a single Return picks her without a
    // step.
    Tap({Key::kReturn});
    // An empty optional equals no character, so this also fails when the callback never ran.
    ASSERT_EQ(current, Z::KESSA);
    EXPECT_TRUE(e().scene().Find("F1Panel")->activeSelf());
    EXPECT_EQ(e().scene().Find("F1Image")->GetComponent<engine::Image>()->sprite,
              e().scene().Find("KESSA")->GetComponent<engine::Image>()->sprite);
    EXPECT_EQ(e().scene().Find("Name")->GetComponent<engine::Text>()->text, "KESSA");
    EXPECT_EQ(e().scene().Find("F1Body")->GetComponent<engine::Image>()->sprite, "Zorlins/KESSAX");
    EXPECT_FALSE(e().scene().Find("KESSA")->FindChild("Text")->activeSelf());
}

TEST_F(SelectScreenTest, TheEyeAndTheFlyDropByAsTheScreenWaits) {
    Open(Mode::HEAD_TO_HEAD);
    engine::GameObject* camera = e().scene().Find("Main Camera");
    bool eye = false, fly = false;
    // Waits at most 81 * 60 = 4860 frames and stops as soon as both have been seen.
    for (int frame = 0; frame < 81 * 60 && !(eye && fly); ++frame) {
        Frames(1);
        for (engine::GameObject* child : camera->children()) {
            // Each flag stays set once its visitor was found, so the two need not be on the screen
            // together.
            eye = eye || child->name.find("EyeOfDoom") != std::string::npos;
            fly = fly || child->name.find("LANGAW") != std::string::npos;
        }
    }
    EXPECT_TRUE(eye);
    EXPECT_TRUE(fly);
    EXPECT_EQ(e().sceneName(), SceneNames::ZorlinSelect);
    EXPECT_FALSE(Logged("Unknown template"));
}

TEST_F(SelectScreenTest, BackGoesToTheMenuAndAsksForASave) {
    Open(Mode::HEAD_TO_HEAD);
    Tap({Key::kEscape});
    EXPECT_TRUE(LocalData::toSave);
    EXPECT_EQ(e().sceneName(), SceneNames::MainMenu);
}

}  // namespace
}  // namespace game::test
