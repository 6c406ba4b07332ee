#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

// A health bar built the way the match builds one: a 400 x 10 slider with "Fill Area" > "Fill"
// and a sibling "Red" the game sizes itself.
class SliderTest : public ::testing::Test, public test::UiFixture {
  protected:
    SliderTest() {
        GameObject* bar = Box("HPBar", {960.0f, 1000.0f}, {400.0f, 10.0f});
        red = Box("Red", {0.0f, 0.0f}, {400.0f, 10.0f}, bar)->GetComponent<RectTransform>();
        red->anchorMin = red->anchorMax = red->pivot = {0.5f, 0.5f};
        red->SetAnchoredPosition({});
        GameObject* area = engine.CreateObject("Fill Area", bar);
        area->AddComponent<RectTransform>()->Stretch();
        GameObject* fillObject = engine.CreateObject("Fill", area);
        fill = fillObject->AddComponent<RectTransform>();
        fill->Stretch();
        fillObject->AddComponent<Image>();
        slider = bar->AddComponent<Slider>();
        slider->interactable = false;
        slider->SetRange(0.0f, 200.0f);
        slider->SetValue(200.0f);
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* red = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, FillCoversTheValueShareOfTheBar) {
    EXPECT_EQ(slider->fillRect(), fill);
    struct Case {
        float value, expectedValue, fillWidth;
    } cases[] = {{200, 200, 400}, {150, 150, 300}, {50, 50, 100},
                 {0, 0, 0},       {-8, 0, 0},      {250, 200, 400}};
    for (const Case& c : cases) {
        slider->SetValue(c.value);
        EXPECT_FLOAT_EQ(slider->value(), c.expectedValue) << c.value;
        const Rect r = fill->canvasRect();
        EXPECT_NEAR(r.width, c.fillWidth, 1e-3f) << c.value;
        EXPECT_NEAR(r.x, 760.0f, 1e-3f) << "the fill grows from the left edge";
        EXPECT_NEAR(r.height, 10.0f, 1e-3f);
    }
    // Raised only for real changes: 150, 50, 0, 200 (-8 clamps to 0 again, 250 to 200).
    EXPECT_EQ(changes, (std::vector<float>{150, 50, 0, 200}));
    slider->SetValueWithoutNotify(20.0f);
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_NEAR(fill->canvasRect().width, 40.0f, 1e-3f);
}

TEST_F(SliderTest, RedTrailIsTheGamesToSize) {
    slider->SetValue(100.0f);
    // The match sizes "Red" to HPRed / HPMax x 400 and shifts it so it grows from the left.
    const float hpRed = 192.0f;
    red->sizeDelta = {hpRed / 200.0f * 400.0f, 10.0f};
    red->SetAnchoredPosition({hpRed / 200.0f * 400.0f * 0.5f - 200.0f, red->anchoredPosition().y});
    engine.RunFrame(test::kFrame);
    const Rect r = red->canvasRect();
    EXPECT_NEAR(r.x, 760.0f, 1e-3f);
    EXPECT_NEAR(r.width, 384.0f, 1e-3f);
    EXPECT_NEAR(fill->canvasRect().width, 200.0f, 1e-3f);  // the slider left its sibling alone
}

TEST_F(SliderTest, WholeNumbersAndInteraction) {
    slider->wholeNumbers = true;
    slider->SetValue(99.6f);
    EXPECT_FLOAT_EQ(slider->value(), 100.0f);
    // A display-only bar ignores touches; an interactable one follows them.
    feed->AtCanvas(1, test::PointerFeed::Kind::kDown, 1, {810.0f, 1000.0f});
    feed->AtCanvas(2, test::PointerFeed::Kind::kUp, 1, {810.0f, 1000.0f});
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(slider->value(), 100.0f);
    slider->interactable = true;
    feed->AtCanvas(3, test::PointerFeed::Kind::kDown, 1, {810.0f, 1000.0f});
    feed->AtCanvas(4, test::PointerFeed::Kind::kUp, 1, {810.0f, 1000.0f});
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(slider->value(), 25.0f);
}

}  // namespace
}  // namespace engine
