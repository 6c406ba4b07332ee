/*
 * Builds screen parts with the kit's helpers on a real canvas and checks how they look and react.
 * Button input goes through the pointer feed or a key action, scheduled by frame number, so a test
 * queues its events first and then runs frames up to the moment it wants to inspect.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game {
namespace {

using engine::test::PointerFeed;

class ScreenKitTest : public ::testing::Test {
  protected:
    engine::test::UiFixture ui;
    // The button's background is the Image on the same object; its sprite name tells which state
    // is shown.
    engine::Image* PillOf(engine::Button* b) {
        return b->gameObject().GetComponent<engine::Image>();
    }
};

TEST_F(ScreenKitTest, ButtonsAreBigEnoughToTouchAndShowTheirState) {
    // Asks for 90 by 60, so the size checks below see whether the kit's minimum for touch holds
    // for small requests too.
    engine::Button* small = kit::LabelledButton(ui.engine, ui.canvas, "Small", "OK", {0.0f, 0.0f},
                                                {300.0f, 300.0f}, {90.0f, 60.0f});
    engine::Button* off =
        kit::LabelledButton(ui.engine, ui.canvas, "Off", "NO", {0.0f, 0.0f}, {900.0f, 300.0f});
    off->interactable = false;
    int clicks = 0;
    small->onClick.AddListener([&] { ++clicks; });

    const engine::Rect r = small->gameObject().GetComponent<engine::RectTransform>()->canvasRect();
    EXPECT_GE(r.width, kit::kMinTouch);
    EXPECT_GE(r.height, kit::kMinTouch);
    ASSERT_NE(kit::ButtonLabel(small), nullptr);
    EXPECT_EQ(kit::ButtonLabel(small)->text, "OK");
    EXPECT_GT(kit::ButtonLabel(small)->outlineColor.a, 0.0f);

    // The press falls in the first two frames run and the release in the next two, so each state
    // can be seen in between.
    ui.feed->AtCanvas(2, PointerFeed::Kind::kDown, 0, r.center());
    ui.feed->AtCanvas(4, PointerFeed::Kind::kUp, 0, r.center());
    ui.engine.RunFrames(2);
    EXPECT_EQ(PillOf(small)->sprite, "UI/ButtonPressed");
    EXPECT_EQ(PillOf(off)->sprite, "UI/ButtonDisabled");
    ui.engine.RunFrames(2);
    EXPECT_EQ(PillOf(small)->sprite, "UI/Button");
    EXPECT_EQ(clicks, 1);

    // The disabled one is skipped by the focus; Return presses the other.
    ui.feed->Do(6, [](engine::InputState& in) { in.PressKey(engine::Key::kReturn); });
    ui.engine.RunFrames(3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScreenKitTest, TitlesAreOutlinedAndPicturesKeepTheirShape) {
    engine::Text* title =
        kit::Title(ui.engine, ui.canvas, "Title", "YOU WIN!", {0.5f, 1.0f}, {0.0f, -120.0f});
    EXPECT_GT(title->outlineColor.a, 0.0f);
    EXPECT_GE(title->outlineWidth, 4.0f);
    engine::Image* pic =
        kit::Picture(ui.engine, ui.canvas, "Pic", "UI/Star", {0.5f, 0.5f}, {}, {200.0f, 100.0f});
    EXPECT_TRUE(pic->preserveAspect);
    EXPECT_FALSE(pic->raycastTarget);
    // A backdrop lets the pointer through, while a shade catches it.
    EXPECT_FALSE(kit::Backdrop(ui.engine, ui.canvas)->raycastTarget);
    EXPECT_TRUE(kit::Shade(ui.engine, ui.canvas)->raycastTarget) << "a prompt's shade is modal";
}

}  // namespace
}  // namespace game
