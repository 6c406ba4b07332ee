#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

// An outlined text draws its ring as copies all round the glyphs, then itself on top, in place.
TEST(TextOutline, CopiesSurroundTheTextWhichIsDrawnLastInPlace) {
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
    ASSERT_EQ(painter.calls.size(), 9u);
    const Rect home = painter.calls.back().box;
    EXPECT_EQ(painter.calls.back().color, text->color);
    EXPECT_EQ(home, (Rect{560.0f, 440.0f, 800.0f, 200.0f}));
    bool left = false, right = false, up = false, down = false;
    for (size_t i = 0; i + 1 < painter.calls.size(); ++i) {
        const auto& c = painter.calls[i];
        EXPECT_EQ(c.color, text->outlineColor);
        const Vec2 d = c.box.min() - home.min();
        EXPECT_NEAR(d.Length(), 5.0f, 0.01f);
        left = left || d.x < -4.9f;
        right = right || d.x > 4.9f;
        up = up || d.y < -4.9f;
        down = down || d.y > 4.9f;
    }
    EXPECT_TRUE(left && right && up && down);
}

}  // namespace
}  // namespace engine
