#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

// The strings a text is going to show are handed to the painter every frame while the text is
// hidden, in the style and box it is then drawn in (settled: a fade or pop changes no glyphs).
TEST(TextPrepared, HiddenTextsHandTheirStringsOverInTheStyleTheyAreDrawnIn) {
    test::UiFixture ui;
    GameObject* panel = ui.engine.CreateObject("Panel", ui.canvas);
    panel->AddComponent<RectTransform>()->Stretch();
    panel->transform().localScale = {0.5f, 0.5f};  // the style follows the parents' scale
    GameObject* o = ui.engine.CreateObject("Caption", panel);
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {}, {900.0f, 160.0f});
    auto* text = o->AddComponent<Text>();
    text->fontSize = 50.0f;
    text->minFontSize = 30.0f;
    text->bold = true;
    text->alignment = TextAnchor::kMiddleCenter;
    text->outlineColor = {0.1f, 0.0f, 0.2f, 1.0f};
    text->outlineWidth = 4.0f;
    text->shadowColor = {0.0f, 0.0f, 0.0f, 0.75f};
    text->entry = TextEntry::kPop;
    text->prepared = {"ZEPH HIT!", "DEADLY HIT!"};
    panel->SetActive(false);
    ui.engine.RunFrames(1);

    test::RecordingPainter painter;
    UiSystem::DrawCanvases(ui.engine, painter);
    EXPECT_TRUE(painter.prepared.empty()) << "a painter that prepares nothing is asked nothing";

    painter.preparesText = true;
    UiSystem::DrawCanvases(ui.engine, painter);
    ASSERT_EQ(painter.prepared.size(), 2u);
    EXPECT_EQ(painter.prepared[0].what, "ZEPH HIT!");
    EXPECT_EQ(painter.prepared[1].what, "DEADLY HIT!");
    EXPECT_TRUE(painter.calls.empty()) << "hidden, so not drawn";
    const TextStyle ahead = painter.preparedStyles[0];
    const Rect aheadBox = painter.prepared[0].box;
    EXPECT_EQ(ahead.scale, 1.0f);
    EXPECT_EQ(ahead.color.a, 1.0f);

    // Shown with one of them: drawn as it was prepared, mid-entry and settled.
    text->text = "DEADLY HIT!";
    panel->SetActive(true);
    for (int frames : {2, 30}) {
        ui.engine.RunFrames(frames);
        painter.BeginFrame(Color::Black());
        painter.textStyles.clear();
        UiSystem::DrawCanvases(ui.engine, painter);
        ASSERT_EQ(painter.textStyles.size(), 1u);
        const TextStyle& drawn = painter.textStyles.back();
        SCOPED_TRACE(::testing::Message() << "after " << frames << " frames, scale " << drawn.scale
                                          << ", alpha " << drawn.color.a);
        EXPECT_EQ(painter.calls.back().box, aheadBox);
        EXPECT_EQ(drawn.pixelSize, ahead.pixelSize);
        EXPECT_EQ(drawn.minPixelSize, ahead.minPixelSize);
        EXPECT_EQ(drawn.outlineWidth, ahead.outlineWidth);
        EXPECT_EQ(drawn.bold, ahead.bold);
        EXPECT_EQ(drawn.wrap, ahead.wrap);
        EXPECT_EQ(drawn.horizontal, ahead.horizontal);
        EXPECT_EQ(drawn.vertical, ahead.vertical);
        EXPECT_EQ(drawn.shadowOffset, ahead.shadowOffset);
    }
    EXPECT_NEAR(ahead.pixelSize, 25.0f, 0.01f) << "half scale, one pixel per unit";
}

}  // namespace
}  // namespace engine
