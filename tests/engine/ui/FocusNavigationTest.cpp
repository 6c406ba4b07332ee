/*
 * Drives the UI focus with scheduled key, pad and pointer input, then checks which widget holds
 * the focus and which buttons were clicked. Tests place widgets in canvas units, 1920 by 1080 with
 * y upwards, and tie input to frame numbers. Nothing happens until the engine runs those frames,
 * so a test must run past its last scheduled one. Clicks collect in one string in the order they
 * come, so a missing, doubled or misdirected click shows up as different text. Focus is kept per
 * group, with group 0 as the default cursor.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/GroupFocus.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::PointerFeed;

// A UI fixture whose buttons count their clicks, with key and pad taps scheduled a frame apart.
class FocusFixture : public test::UiFixture {
  public:
    Button* AddButton(const char* name, Vec2 center, Vec2 size = {240.0f, 140.0f},
                      GameObject* parent = nullptr) {
        GameObject* o = Box(name, center, size, parent);
        auto* b = o->AddComponent<Button>();
        // The label is copied into a string because callers may pass the characters of a
        // temporary. The listener also holds this fixture, so the fixture must outlive any click.
        b->onClick.AddListener([this, label = std::string(name)] { clicks += label + " "; });
        return b;
    }

    // Taps each word of `script` in turn, one every two frames, from frame `first`:
    // a key name, "ShiftTab", or "Pad<Left|Right|Up|Down|A|B>[N]" for pad slot N (all pads
    // merged when no slot is given).
    uint64_t Tap(const std::string& script, uint64_t first = 2) {
        // The release frame between two words makes a repeated key count as a new press and not as
        // a held one. The result is the frame after the last release, ready for RunFrames: three
        // words from frame 2 go down at 2, 4 and 6, come up at 3, 5 and 7, and give 8.
        std::istringstream words(script);
        std::string w;
        uint64_t frame = first;
        while (words >> w) {
            Schedule(w, frame, true);
            Schedule(w, frame + 1, false);
            frame += 2;
        }
        return frame;
    }

    void Hold(Key key, uint64_t from, uint64_t to) {
        feed->Do(from, [key](InputState& in) { in.PressKey(key); });
        feed->Do(to, [key](InputState& in) { in.ReleaseKey(key); });
    }

    Button* Find(const std::string& name) {
        GameObject* o = engine.scene().Find(name);
        return o ? o->GetComponent<Button>() : nullptr;
    }

    std::string FocusedName(int group = 0) {
        // Asks for the focus of one group only, and answers "none" when that group has no focused
        // widget.
        Selectable* s = engine.GetService<UiSystem>()->Focused(engine, group);
        return s ? s->gameObject().name : "none";
    }

    std::string clicks;

  private:
    void Schedule(const std::string& w, uint64_t frame, bool down) {
        if (w == "ShiftTab") {
            feed->Do(frame, [down](InputState& in) {
                // Shift goes down before Tab and comes up after it, so Tab is not down without
                // Shift at any step.
                down ? (in.PressKey(Key::kLeftShift), in.PressKey(Key::kTab))
                     : (in.ReleaseKey(Key::kTab), in.ReleaseKey(Key::kLeftShift));
            });
            return;
        }
        if (w.rfind("Pad", 0) == 0) {
            std::string what = w.substr(3);
            int slot = -1;
            // A digit at the end is the slot and is cut off before the rest is matched:
            // "PadRight1" gives slot 1 and "Right". Without a digit the slot stays -1, which
            // selects the merged axes and buttons below. The cast is needed because isdigit must
            // not be given a negative char.
            if (!what.empty() && std::isdigit(static_cast<unsigned char>(what.back()))) {
                slot = what.back() - '0';
                what.pop_back();
            }
            Vec2 d;
            int button = -1;
            if (what == "Left")
                d = {-1.0f, 0.0f};
            else if (what == "Right")
                d = {1.0f, 0.0f};
            else if (what == "Up")
                d = {0.0f, 1.0f};
            else if (what == "Down")
                d = {0.0f, -1.0f};
            else
                button = what == "A" ? 0 : 1;
            // Everything is captured by value because this runs frames later, when the locals of
            // Schedule are gone. On release the direction goes back to zero, and a word that names
            // a direction leaves the buttons alone.
            feed->Do(frame, [=](InputState& in) {
                const Vec2 now = down ? d : Vec2{};
                if (slot < 0) {
                    in.SetAxis("DPAD_H", now.x);
                    in.SetAxis("DPAD_V", now.y);
                    if (button >= 0)
                        down ? in.PressJoystickButton(button) : in.ReleaseJoystickButton(button);
                } else {
                    in.SetPadDirection(slot, now);
                    if (button >= 0)
                        in.SetPadButton(slot, button, down);
                }
            });
            return;
        }
        const Key key = KeyFromName(w);
        // ASSERT returns from this function only. The test is marked as failed, but the remaining
        // words are still scheduled.
        ASSERT_NE(key, Key::kUnknown) << w;
        feed->Do(frame,
                 [key, down](InputState& in) { down ? in.PressKey(key) : in.ReleaseKey(key); });
    }
};

// Two rows of three; the bottom middle one is wide.
//   A   B   C
//   D  [ E ]  F
void BuildGrid(FocusFixture& ui) {
    ui.AddButton("A", {400.0f, 800.0f});
    ui.AddButton("B", {960.0f, 800.0f});
    ui.AddButton("C", {1520.0f, 800.0f});
    // E is created before D although D stands to its left, so a Tab order taken from creation
    // would differ from one taken from the layout. E covers x 660 to 1260, and D and F are not
    // quite in line with A and C.
    ui.AddButton("E", {960.0f, 400.0f}, {600.0f, 140.0f});
    ui.AddButton("D", {300.0f, 400.0f});
    ui.AddButton("F", {1600.0f, 400.0f});
}

struct MoveCase {
    const char* script;
    const char* focused;
};

class FocusMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(FocusMoves, FollowTheLayout) {
    // The fixture is a local object here, since the parameterized class brings only the case.
    // Moves alone must not click, hence the empty click text at the end.
    FocusFixture ui;
    BuildGrid(ui);
    const uint64_t end = ui.Tap(GetParam().script);
    ui.engine.RunFrames(static_cast<int>(end));
    EXPECT_EQ(ui.FocusedName(), GetParam().focused) << GetParam().script;
    EXPECT_EQ(ui.clicks, "");
}

// The empty script shows that focus starts at the top left. Arrow keys stop at the edge (three
// times Right stays on C), while Tab wraps: six steps return to A, and Shift with Tab goes from A
// to F. Three Tabs pass B and C and reach D, not the earlier created E.
INSTANTIATE_TEST_SUITE_P(
    Grid, FocusMoves,
    ::testing::Values(MoveCase{"", "A"}, MoveCase{"Right", "B"}, MoveCase{"Right Right Right", "C"},
                      MoveCase{"Left Up", "A"}, MoveCase{"Down", "D"}, MoveCase{"Right Down", "E"},
                      MoveCase{"Right Right Down", "F"}, MoveCase{"Down Right Right Up", "C"},
                      MoveCase{"Tab Tab Tab", "D"}, MoveCase{"Tab Tab Tab Tab Tab Tab", "A"},
                      MoveCase{"ShiftTab", "F"}, MoveCase{"PadRight PadDown", "E"},
                      MoveCase{"PadDown PadRight", "E"}));

TEST(FocusNavigation, PressKeysClickTheFocusedWidgetOnceAndBackPressesTheBackWidget) {
    FocusFixture ui;
    BuildGrid(ui);
    ui.AddButton("Back", {150.0f, 980.0f}, {200.0f, 120.0f})->isBack = true;
    // Focus starts on Back (top left); move to A, then press four ways, then go back twice.
    const uint64_t end = ui.Tap("Right Return Space PadA Right Return Escape PadB");
    ui.engine.RunFrames(static_cast<int>(end));
    EXPECT_EQ(ui.clicks, "A A A B Back Back ");
    // The back presses clicked Back without taking the focus there, so it is still on B.
    EXPECT_EQ(ui.FocusedName(), "B");
}

TEST(FocusNavigation, SkipsWhatAPointerCannotReachAndRefocusesWhenTheFocusedGoes) {
    FocusFixture ui;
    BuildGrid(ui);
    // Stands on the straight way from E at y 400 up to B at y 800, so a move that did not skip it
    // would stop here.
    ui.AddButton("Off", {960.0f, 600.0f})->interactable = false;
    ASSERT_NE(ui.Find("E"), nullptr);
    ui.Find("E")->isDefaultFocus = true;

    // RunFrames takes a count while Tap returns a frame number. One frame is already used here, so
    // of the 4 that Tap gives below, 3 are left to run.
    ui.engine.RunFrames(1);
    EXPECT_EQ(ui.FocusedName(), "E");
    // Up from E passes over the disabled one to B.
    ui.engine.RunFrames(static_cast<int>(ui.Tap("Up", 2)) - 1);
    EXPECT_EQ(ui.FocusedName(), "B");

    // B goes away: the default comes back.
    ui.Find("B")->gameObject().SetActive(false);
    ui.engine.RunFrames(1);
    EXPECT_EQ(ui.FocusedName(), "E");

    // A prompt on a canvas above covers the screen: only its own buttons take the focus.
    GameObject* top = ui.engine.CreateObject("Prompt");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    // The shade is made before the two buttons so that it lies beneath them. It covers all of the
    // lower canvas, and E loses the focus there even though it is the default.
    ui.Box("Shade", {960.0f, 540.0f}, {1920.0f, 1080.0f}, top);
    ui.AddButton("Yes", {700.0f, 300.0f}, {300.0f, 140.0f}, top);
    ui.AddButton("No", {1220.0f, 300.0f}, {300.0f, 140.0f}, top);
    ui.engine.RunFrames(1);
    EXPECT_EQ(ui.FocusedName(), "Yes");
    const auto widgets = UiSystem::FocusableWidgets(ui.engine, 0);
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[1]->gameObject().name, "No");
}

TEST(FocusNavigation, AHeldDirectionRepeatsAfterADelay) {
    FocusFixture ui;
    for (int i = 0; i < 6; ++i)
        ui.AddButton(("R" + std::to_string(i)).c_str(), {200.0f + 300.0f * i, 540.0f});
    // Held for half a second: the first step at once, one repeat after 0.4 s.
    ui.Hold(Key::kRight, 2, 32);
    // Runs past the release at frame 32, so a repeat that went on after it would move the focus
    // beyond R2. The hold lasts 30 frames, and the two steps go from R0 to R1 to R2.
    ui.engine.RunFrames(40);
    EXPECT_EQ(ui.FocusedName(), "R2");
}

TEST(FocusNavigation, APointerPressMovesTheFocusAndStillClicksOnce) {
    FocusFixture ui;
    BuildGrid(ui);
    // Pressing C must carry the focus along: from C the Down tap reaches F, whereas from the
    // starting widget A it would reach D.
    ui.feed->AtCanvas(2, PointerFeed::Kind::kDown, 0, {1520.0f, 800.0f});
    ui.feed->AtCanvas(3, PointerFeed::Kind::kUp, 0, {1520.0f, 800.0f});
    const uint64_t end = ui.Tap("Down", 4);
    ui.engine.RunFrames(static_cast<int>(end));
    EXPECT_EQ(ui.clicks, "C ");
    EXPECT_EQ(ui.FocusedName(), "F");
}

TEST(FocusNavigation, LeftAndRightStepAFocusedSliderUpAndDownLeave) {
    FocusFixture ui;
    GameObject* bar = ui.Box("Volume", {960.0f, 700.0f}, {800.0f, 120.0f});
    auto* slider = bar->AddComponent<Slider>();
    slider->SetRange(0.0f, 1.0f);
    slider->SetValue(0.5f);
    // Done lies below the slider, so Down is the way out. The four sideways taps add up to two
    // steps to the right, each worth 0.1, which takes the value from 0.5 to 0.7.
    ui.AddButton("Done", {960.0f, 300.0f});
    const uint64_t end = ui.Tap("Right Right Left Right Down");
    ui.engine.RunFrames(static_cast<int>(end));
    EXPECT_NEAR(slider->value(), 0.7f, 1e-4f);
    EXPECT_EQ(ui.FocusedName(), "Done");
}

// Two players choosing at once: each cursor steers its own group with its own keys and pad, and
// the default cursor keeps the rest of the screen with what is left.
TEST(FocusNavigation, GroupCursorsSteerTheirOwnWidgetsIndependently) {
    FocusFixture ui;
    auto grid = [&](int group, float x0, const char* prefix) {
        for (int i = 0; i < 3; ++i) {
            const std::string name = prefix + std::to_string(i);
            ui.AddButton(name.c_str(), {x0 + 260.0f * i, 540.0f})->focusGroup = group;
        }
    };
    grid(1, 200.0f, "One");
    grid(2, 1200.0f, "Two");
    ui.AddButton("Back", {960.0f, 950.0f})->isBack = true;

    GameObject* seats = ui.engine.CreateObject("Seats");
    auto* one = seats->AddComponent<GroupFocus>();
    one->cursor.group = 1;
    // The empty list is for back: this cursor has no back key, does not use Tab, and listens to
    // pad 0.
    one->cursor.bindings = {{Key::kA}, {Key::kD}, {Key::kW}, {Key::kS}, {Key::kE}, {}, false, 0};
    auto* two = seats->AddComponent<GroupFocus>();
    two->cursor.group = 2;
    two->cursor.bindings = FocusBindings::Keyboard();
    // Without a back key here, Escape stays free for the default cursor, which uses it to press
    // Back.
    two->cursor.bindings.back.clear();
    two->cursor.bindings.tab = false;
    two->cursor.bindings.pad = 1;

    // Group 1 goes to One1 and One2 with D, then returns to One1 with pad 0. Group 2 goes to Two1
    // with Right and to Two2 with pad 1. The presses E, Return, PadA0 and PadA1 then click One1
    // and Two2 twice in turn, and Escape clicks Back. Return belongs to group 2, so it does not
    // also press the focused Back.
    const uint64_t end = ui.Tap("D D Right PadRight1 PadLeft0 E Return PadA0 PadA1 Escape");
    ui.engine.RunFrames(static_cast<int>(end));
    EXPECT_EQ(ui.FocusedName(1), "One1");
    EXPECT_EQ(ui.FocusedName(2), "Two2");
    EXPECT_EQ(ui.FocusedName(0), "Back");
    EXPECT_EQ(ui.clicks, "One1 Two2 One1 Two2 Back ");
}

TEST(FocusNavigation, EachCursorDrawsARingAroundItsWidgetAndButtonsAreListed) {
    FocusFixture ui;
    BuildGrid(ui);
    ui.engine.RunFrames(static_cast<int>(ui.Tap("Right")));

    test::RecordingPainter painter;
    // The canvases are drawn straight into a local painter, so the record holds UI calls only.
    painter.BeginFrame(Color::Black());
    UiSystem::DrawCanvases(ui.engine, painter);
    const Color ring = ui.engine.GetService<UiSystem>()->focusCursor().color;
    std::vector<Rect> bands;
    // Only red, green and blue are compared, so bands that differ in opacity are both found.
    for (const auto& call : painter.calls)
        if (call.what == "triangles" && call.color.r == ring.r && call.color.g == ring.g &&
            call.color.b == ring.b)
            bands.push_back(call.box);
    // B sits at (960, 800) in canvas units: pixels (840..1080) x (210..350) at 1920x1080. Its
    // ring lies just outside it, the glow just outside the ring.
    ASSERT_EQ(bands.size(), 2u);
    for (const Rect& band : bands) {
        EXPECT_LT(band.x, 840.0f);
        EXPECT_GT(band.max().x, 1080.0f);
        EXPECT_LT(band.y, 210.0f);
        EXPECT_GT(band.max().y, 350.0f);
        EXPECT_LT(band.width, 240.0f + 120.0f);
    }
    // The second band reaches farther out, so the glow is recorded after the ring.
    EXPECT_LT(bands[1].x, bands[0].x);

    const auto shown = UiSystem::ShownButtons(ui.engine);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[1].name, "B");
    EXPECT_TRUE(shown[1].focused);
    EXPECT_FALSE(shown[0].focused);
    // This rectangle is in canvas units with y upwards: 800 - 70 = 730 is the lower edge of B, not
    // its top.
    EXPECT_EQ(shown[1].rect, (Rect{840.0f, 730.0f, 240.0f, 140.0f}));
}

}  // namespace
}  // namespace engine
