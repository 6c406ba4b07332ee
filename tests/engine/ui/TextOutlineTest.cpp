#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

// An outlined text is drawn once, in place and in its own colour, with the ring (its colour and
// width in pixels) handed to the painter, which draws it round the glyphs under the text (the
// software painter's own tests look at those pixels).
TEST(TextOutline, TheRingTravelsWithTheTextWhichIsDrawnInPlace) {
    test::UiFixture ui;
    GameObject* o = ui.engine.CreateObject("Title", ui.canvas);
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {800.0f, 200.0f});
    auto* text = o->AddComponent<Text>("WINNER");
    text->entry = TextEntry::kNone;
    text->color = {1.0f, 0.8f, 0.2f, 1.0f};
    text->outlineColor = {0.1f, 0.0f, 0.2f, 1.0f};
    text->outlineWidth = 5.0f;
    ui.engine.RunFrames(1);

    test::RecordingPainter painter;
    painter.BeginFrame(Color::Black());
    UiSystem::DrawCanvases(ui.engine, painter);
    ASSERT_EQ(painter.calls.size(), 1u);
    ASSERT_EQ(painter.textStyles.size(), 1u);
    EXPECT_EQ(painter.calls.back().color, text->color);
    EXPECT_EQ(painter.calls.back().box, (Rect{560.0f, 440.0f, 800.0f, 200.0f}));
    const TextStyle& style = painter.textStyles.back();
    EXPECT_EQ(style.outlineColor, text->outlineColor);
    EXPECT_NEAR(style.outlineWidth, 5.0f, 0.01f) << "one pixel per canvas unit at 1920 x 1080";

    // Without a ring colour there is no ring, whatever the width says.
    text->outlineColor.a = 0.0f;
    painter.textStyles.clear();
    painter.BeginFrame(Color::Black());
    UiSystem::DrawCanvases(ui.engine, painter);
    ASSERT_EQ(painter.textStyles.size(), 1u);
    EXPECT_EQ(painter.textStyles.back().outlineWidth, 0.0f);
}

}  // namespace
}  // namespace engine
