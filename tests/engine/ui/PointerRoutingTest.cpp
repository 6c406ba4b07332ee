/*
 * Checks which object a press, release or click reaches when scripted pointers meet overlapping or
 * changing UI boxes. Each test queues events by frame number, pointer id and canvas position
 * through feed, then steps the engine through those frames. HoldButton objects write to the
 * fixture's shared log, so one comparison covers frame, receiver and order together; the click
 * test counts onClick calls instead. Frames keep counting within a test, so events queued after a
 * run must name later frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::PointerFeed;
using Kind = PointerFeed::Kind;

// A press-and-hold button as the fighters' seat buttons work: down, then every frame held, up.
class HoldButton final : public Behaviour, public PointerDownHandler, public PointerUpHandler {
  public:
    HoldButton(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    std::string name;
    // Borrowed from the fixture, whose log is destroyed before the engine in its UiFixture base,
    // so nothing may write here during engine teardown.
    std::vector<std::string>* log;
    bool isPressed = false;

    void OnPointerDown(const PointerEventData&) override {
        Write("down");
        isPressed = true;
    }
    void OnPointerUp(const PointerEventData&) override {
        isPressed = false;
        Write("up");
    }

  protected:
    // Pointer events arrive before updates, so the press frame logs both down and held, while the
    // release frame logs only up. Down in 1 and up in 3 gives held in 1 and 2.
    void Update() override {
        if (isPressed)
            Write("held");
    }

  private:
    void Write(const char* what) {
        log->push_back(std::to_string(Time::frameCount()) + " " + name + " " + what);
    }
};

class PointerRoutingTest : public ::testing::Test, public test::UiFixture {
  protected:
    // The box reaches 100 units to each side of center. HoldButton never looks at interactable
    // itself, so a disabled Button stays silent only if the routing withholds the press.
    HoldButton* HoldAt(const char* name, Vec2 center, bool interactable = true) {
        GameObject* o = Box(name, center, {200.0f, 200.0f});
        o->AddComponent<Button>()->interactable = interactable;
        return o->AddComponent<HoldButton>(name, &log);
    }
    std::vector<std::string> log;
};

struct ReleaseOrder {
    const char* name;
    bool firstLetGoFirst;  // finger 1 (on A) lifts before finger 2 (on B)
};

class TwoFingerHold : public PointerRoutingTest,
                      public ::testing::WithParamInterface<ReleaseOrder> {};

TEST_P(TwoFingerHold, EachFingerDrivesItsOwnButton) {
    HoldAt("A", {300.0f, 200.0f});
    HoldAt("B", {1620.0f, 200.0f});
    feed->AtCanvas(1, Kind::kDown, 11, {300.0f, 200.0f});
    feed->AtCanvas(2, Kind::kDown, 22, {1620.0f, 200.0f});
    // Fingers wander while held: presses stay with their buttons.
    feed->AtCanvas(3, Kind::kMove, 11, {900.0f, 700.0f});
    const bool aFirst = GetParam().firstLetGoFirst;
    // Finger 11 lifts at (900, 700), outside both boxes, so A hears its up only because the press
    // is remembered by finger id and not looked up by position.
    feed->AtCanvas(4, Kind::kUp, aFirst ? 11 : 22, aFirst ? Vec2{900, 700} : Vec2{1620, 200});
    feed->AtCanvas(5, Kind::kUp, aFirst ? 22 : 11, aFirst ? Vec2{1620, 200} : Vec2{900, 700});
    // One frame more than the script needs, so a button still held after its release would add an
    // entry in frame 6.
    engine.RunFrames(6);

    const char* first = aFirst ? "A" : "B";
    const char* second = aFirst ? "B" : "A";
    auto s = [](int frame, const char* who, const char* what) {
        return std::to_string(frame) + " " + who + " " + what;
    };
    // Within a frame the pointer entries come first, then the held entries in creation order. In
    // frame 4 the released button is already silent while the other still reports held.
    const std::vector<std::string> expected = {
        s(1, "A", "down"),  s(1, "A", "held"),                        //
        s(2, "B", "down"),  s(2, "A", "held"),    s(2, "B", "held"),  //
        s(3, "A", "held"),  s(3, "B", "held"),                        //
        s(4, first, "up"),  s(4, second, "held"),                     //
        s(5, second, "up"),
    };
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoFingerHold,
                         ::testing::Values(ReleaseOrder{"FirstPressedLetsGoFirst", true},
                                           ReleaseOrder{"LastPressedLetsGoFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerRoutingTest, NonInteractableButtonSwallowsPresses) {
    // An interactable button lies underneath: the press must not fall through to it.
    HoldAt("Below", {960.0f, 540.0f});
    // Created later in the same place, so it lies on top of Below and is the one the press meets.
    HoldButton* off = HoldAt("Off", {960.0f, 540.0f}, /*interactable=*/false);
    feed->AtCanvas(1, Kind::kDown, 1, {960.0f, 540.0f});
    feed->AtCanvas(3, Kind::kUp, 1, {960.0f, 540.0f});
    engine.RunFrames(4);
    // The streamed front() is evaluated only when the check fails, and then the log has an entry
    // to show.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_FALSE(off->isPressed);

    // Made interactable again, the same button works.
    off->gameObject().GetComponent<Button>()->interactable = true;
    feed->AtCanvas(5, Kind::kDown, 1, {960.0f, 540.0f});
    feed->AtCanvas(6, Kind::kUp, 1, {960.0f, 540.0f});
    // Four frames have run already, so these are frames 5 and 6.
    engine.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"5 Off down", "5 Off held", "6 Off up"}));
}

TEST_F(PointerRoutingTest, ButtonHeldWhenItTurnsNonInteractableStillGetsItsUp) {
    HoldButton* b = HoldAt("A", {500.0f, 500.0f});
    feed->AtCanvas(1, Kind::kDown, 1, {500.0f, 500.0f});
    feed->AtCanvas(3, Kind::kUp, 1, {500.0f, 500.0f});
    engine.RunFrame(test::kFrame);
    // Switched off between the down of frame 1 and the up of frame 3. The last entry must carry
    // frame 3: the up comes when the finger lifts, not when the button is disabled.
    b->gameObject().GetComponent<Button>()->interactable = false;
    engine.RunFrames(2);
    EXPECT_FALSE(b->isPressed);
    EXPECT_EQ(log.back(), "3 A up");
}

TEST_F(PointerRoutingTest, ClickNeedsTheUpOverThePressedButton) {
    GameObject* o = Box("Button", {960.0f, 540.0f}, {400.0f, 120.0f});
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Released over it: a click. Released elsewhere: none.
    feed->AtCanvas(1, Kind::kDown, -1, {960.0f, 540.0f});
    // The box spans x 760 to 1160 and y 480 to 600, so a release may move within it and still
    // click; (960, 900) below is outside.
    feed->AtCanvas(2, Kind::kUp, -1, {1000.0f, 560.0f});
    feed->AtCanvas(3, Kind::kDown, -1, {960.0f, 540.0f});
    feed->AtCanvas(4, Kind::kMove, -1, {960.0f, 900.0f});
    feed->AtCanvas(5, Kind::kUp, -1, {960.0f, 900.0f});
    // A press that starts outside and ends on it is no click either.
    feed->AtCanvas(6, Kind::kDown, -1, {100.0f, 100.0f});
    feed->AtCanvas(7, Kind::kUp, -1, {960.0f, 540.0f});
    // Frames 1 and 2 hold the one valid click. The next five frames play the two failed ones, and
    // the count must stay at 1.
    engine.RunFrames(2);
    EXPECT_EQ(clicks, 1);
    engine.RunFrames(5);
    EXPECT_EQ(clicks, 1);
    // An empty listener list is simply not raised, and a non-interactable button never clicks.
    button->onClick.RemoveAllListeners();
    feed->AtCanvas(8, Kind::kDown, -1, {960.0f, 540.0f});
    feed->AtCanvas(8, Kind::kUp, -1, {960.0f, 540.0f});
    engine.RunFrame(test::kFrame);
    // Listening again before the disabled press matters: without a listener the count would stay
    // at 1 even if the button did click.
    button->onClick.AddListener([&] { ++clicks; });
    button->interactable = false;
    feed->AtCanvas(9, Kind::kDown, -1, {960.0f, 540.0f});
    feed->AtCanvas(10, Kind::kUp, -1, {960.0f, 540.0f});
    engine.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, TopmostInDrawingOrderGetsThePress) {
    HoldAt("Early", {960.0f, 540.0f});
    HoldAt("Late", {960.0f, 540.0f});  // a later sibling draws on top
    // A second canvas with a higher sorting order draws over both, but only on its own box.
    GameObject* overlay = engine.CreateObject("Overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* top = Box("Top", {1500.0f, 540.0f}, {200.0f, 200.0f}, overlay);
    // Top has no Button, so a pointer handler alone is enough to receive a press.
    top->AddComponent<HoldButton>("Top", &log);
    // And one scaled to nothing, as hidden seat buttons are: never hit.
    HoldAt("Zero", {300.0f, 900.0f})->transform().localScale = {0.0f, 0.0f};
    feed->AtCanvas(1, Kind::kDown, 3, {300.0f, 900.0f});
    feed->AtCanvas(2, Kind::kUp, 3, {300.0f, 900.0f});

    // Queued after an event for frame 2 yet delivered in frame 1: the frame number decides, not
    // the order of these calls.
    feed->AtCanvas(1, Kind::kDown, 1, {960.0f, 540.0f});
    feed->AtCanvas(1, Kind::kDown, 2, {1500.0f, 540.0f});
    feed->AtCanvas(2, Kind::kUp, 1, {960.0f, 540.0f});
    feed->AtCanvas(2, Kind::kUp, 2, {1500.0f, 540.0f});
    engine.RunFrames(2);
    // Zero's finger leaves no entry. Late gets its press although the overlay sorts higher,
    // because (960, 540) is outside Top's x range of 1400 to 1600.
    EXPECT_EQ(log, (std::vector<std::string>{"1 Late down", "1 Top down", "1 Late held",
                                             "1 Top held", "2 Late up", "2 Top up"}));
}

TEST_F(PointerRoutingTest, TextOverAButtonDoesNotBlockIt) {
    HoldAt("A", {960.0f, 540.0f});
    GameObject* label = engine.CreateObject("Label", canvas);
    auto* rt = label->AddComponent<RectTransform>();
    rt->Stretch();
    label->AddComponent<Text>("A big message over everything");
    feed->AtCanvas(1, Kind::kDown, 1, {960.0f, 540.0f});
    engine.RunFrame(test::kFrame);
    // Stops the test here on an empty log, since front() below needs an entry.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "1 A down");
}

TEST_F(PointerRoutingTest, PressedObjectDestroyedMidPressIsForgotten) {
    HoldButton* a = HoldAt("A", {500.0f, 500.0f});
    feed->AtCanvas(1, Kind::kDown, 1, {500.0f, 500.0f});
    feed->AtCanvas(3, Kind::kUp, 1, {500.0f, 500.0f});
    engine.RunFrame(test::kFrame);
    // The object still updates in frame 2, hence the last held entry; a must not be used after
    // that.
    engine.Destroy(&a->gameObject());  // gone at the end of frame 2
    engine.RunFrames(2);               // the up finds nothing to tell and nothing breaks
    EXPECT_EQ(log, (std::vector<std::string>{"1 A down", "1 A held", "2 A held"}));
    // The up must release the pointer even though its target is gone.
    EXPECT_EQ(engine.GetService<UiSystem>()->activePointerCount(), 0u);
}

}  // namespace
}  // namespace engine
