/*
 * Checks that a window of any listed shape shows the 16:9 picture in a centred box, and that the
 * canvas, pointer events and the camera all agree on that box. Each parameterized test runs once
 * for every window in the table at the end. Window coordinates start at the top left with y
 * downwards, canvas coordinates at the bottom left with y upwards, so each mapping scales, shifts
 * and flips. A separate test covers which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using test::PointerFeed;

struct WindowCase {
    const char* name;
    Vec2 window;
    Rect box;  // the 16:9 picture area, in window coordinates
};

class LetterboxMapping : public ::testing::TestWithParam<WindowCase> {};

// Remembers whether it was pressed.
class PressProbe final : public Behaviour, public PointerDownHandler {
  public:
    // A count and not a flag, so a press delivered twice, or to both widgets, is noticed.
    int presses = 0;
    void OnPointerDown(const PointerEventData&) override { ++presses; }
};

// Works out the window position from the box alone, independently of the Canvas functions under
// test. With the box (0, 75, 800, 450), canvas point (960, 540) gives (400, 75 + 225 = 300).
Vec2 Expected(const Rect& box, Vec2 canvas) {
    return {box.x + canvas.x / 1920.0f * box.width,
            box.y + (1.0f - canvas.y / 1080.0f) * box.height};
}

TEST_P(LetterboxMapping, BoxCornersAndPointsMapToTheCanvas) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(Viewport::Letterbox(c.window), c.box);

    auto near = [](Vec2 a, Vec2 b) { return Vec2::Distance(a, b) < 0.01f; };
    // The box's top left is the smallest y in the window but the largest on the canvas, hence
    // 1080.
    EXPECT_PRED2(near, Canvas::ScreenToCanvas(c.box.min(), c.window), Vec2(0.0f, 1080.0f));
    EXPECT_PRED2(near, Canvas::ScreenToCanvas(c.box.max(), c.window), Vec2(1920.0f, 0.0f));
    EXPECT_PRED2(near, Canvas::ScreenToCanvas(c.box.center(), c.window), Vec2(960.0f, 540.0f));
    const Vec2 p{300.0f, 123.0f};
    EXPECT_PRED2(near, Canvas::ScreenToCanvas(Canvas::CanvasToScreen(p, c.window), c.window), p);
    // The round trip above would also pass if both directions shared one mistake, so the forward
    // result is checked on its own as well.
    EXPECT_PRED2(near, Canvas::CanvasToScreen(p, c.window), Expected(c.box, p));
}

TEST_P(LetterboxMapping, PointersReachButtonsThroughTheBox) {
    const WindowCase& c = GetParam();
    test::UiFixture ui;
    Viewport::SetWindowSize(c.window);
    GameObject* backdrop = ui.Box("Backdrop", {960.0f, 540.0f}, {1920.0f, 1080.0f});
    auto* behind = backdrop->AddComponent<PressProbe>();
    // Covers x 170 to 230 and y 120 to 180 on the canvas, on top of the backdrop because it is
    // made later. The first press is 2 units inside its corner and the second 5 units beyond its
    // right edge, which the backdrop must catch.
    auto* small = ui.Box("Small", {200.0f, 150.0f}, {60.0f, 60.0f})->AddComponent<PressProbe>();

    // Just inside the small button's corner, then just outside it.
    ui.feed->At(1, PointerFeed::Kind::kDown, 1, Expected(c.box, {172.0f, 122.0f}));
    ui.feed->At(2, PointerFeed::Kind::kDown, 2, Expected(c.box, {235.0f, 150.0f}));
    // A bar (when there is one) is not the canvas: nothing is hit there.
    const bool bars = c.box.x > 0.0f || c.box.y > 0.0f;
    // Half the box's offset lands in a bar: (160, 0) for a box at (320, 0). The backdrop fills the
    // canvas, so a press wrongly mapped onto it would raise its count to 2.
    if (bars)
        ui.feed->At(3, PointerFeed::Kind::kDown, 3, {c.box.x * 0.5f, c.box.y * 0.5f});
    ui.engine.RunFrames(3);
    EXPECT_EQ(small->presses, 1);
    EXPECT_EQ(behind->presses, 1);
}

TEST_P(LetterboxMapping, CameraMapsWorldToTheBox) {
    const WindowCase& c = GetParam();
    Engine engine;
    GameObject* o = engine.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().localPosition = {4.0f, -1.0f, -10.0f};
    auto* camera = o->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), camera);

    auto near = [](Vec2 a, Vec2 b) { return Vec2::Distance(a, b) < 0.02f; };
    EXPECT_PRED2(near, camera->WorldToScreen({4.0f, -1.0f, 0.0f}, c.window), c.box.center());
    // Half-height 5 and 16:9: the top-left corner of the view is 8.89 left and 5 up.
    const float halfWidth = 5.0f * 16.0f / 9.0f;
    // The view's top edge is at -1 + 5 = 4. The point's z of 3 must make no difference to where it
    // lands.
    EXPECT_PRED2(near, camera->WorldToScreen({4.0f - halfWidth, 4.0f, 3.0f}, c.window),
                 c.box.min());
    const Vec3 back =
        camera->ScreenToWorld(camera->WorldToScreen({6.5f, 2.0f, 0.0f}, c.window), c.window);
    EXPECT_NEAR(back.x, 6.5f, 1e-3f);
    EXPECT_NEAR(back.y, 2.0f, 1e-3f);
}

// Boxes are whole pixels. For 1000 by 1000 the height 562.5 becomes 563 and the top 218.5 becomes
// 218; for 1367 by 769 the height 768.9 becomes 769, so no bars are left.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxMapping,
    ::testing::Values(WindowCase{"FullHd", {1920, 1080}, {0, 0, 1920, 1080}},
                      WindowCase{"Hd", {1280, 720}, {0, 0, 1280, 720}},
                      WindowCase{"UltraHd", {3840, 2160}, {0, 0, 3840, 2160}},
                      WindowCase{"UltraWide", {2560, 1080}, {320, 0, 1920, 1080}},
                      WindowCase{"Square", {1000, 1000}, {0, 218, 1000, 563}},
                      WindowCase{"FourByThree", {800, 600}, {0, 75, 800, 450}},
                      WindowCase{"PhoneLandscape", {2400, 1080}, {240, 0, 1920, 1080}},
                      WindowCase{"Odd", {1367, 769}, {0, 0, 1367, 769}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMain, FirstEnabledCameraOnAnActiveMainCameraObject) {
    Engine engine;
    GameObject* other = engine.CreateObject("Other");
    // Created first and enabled throughout, but without the tag it is not chosen, not even at the
    // end, when main() returns null.
    other->AddComponent<Camera>();
    GameObject* a = engine.CreateObject("A");
    a->tag = "MainCamera";
    auto* first = a->AddComponent<Camera>();
    GameObject* b = engine.CreateObject("B");
    b->tag = "MainCamera";
    auto* second = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    b->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
