#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using Kind = test::PointerFeed::Kind;

// A 600 x 400 view over a 600 x 1600 list whose top starts at the view's top.
class ScrollRectTest : public ::testing::Test, public test::UiFixture {
  protected:
    ScrollRectTest() {
        GameObject* view = Box("View", {960.0f, 540.0f}, {600.0f, 400.0f});
        view->AddComponent<RectMask>();
        GameObject* list = engine.CreateObject("Content", view);
        content = list->AddComponent<RectTransform>();
        content->anchorMin = {0.0f, 1.0f};
        content->anchorMax = {1.0f, 1.0f};
        content->pivot = {0.5f, 1.0f};
        content->sizeDelta = {0.0f, 1600.0f};
        content->SetAnchoredPosition({});
        item = Box("Item", {300.0f, -100.0f}, {600.0f, 150.0f}, list);
        item->GetComponent<RectTransform>()->anchorMin = {0.0f, 1.0f};
        item->GetComponent<RectTransform>()->anchorMax = {0.0f, 1.0f};
        button = item->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vec2) { ++changes; });
    }
    RectTransform* content = nullptr;
    GameObject* item = nullptr;
    Button* button = nullptr;
    ScrollRect* scroll = nullptr;
    int clicks = 0;
    int changes = 0;
};

TEST_F(ScrollRectTest, DraggingScrollsWithoutClickingWhatItStartedOn) {
    const Vec2 start{960.0f, 640.0f};  // over the item
    feed->AtCanvas(1, Kind::kDown, 5, start);
    for (int f = 2; f <= 6; ++f)
        feed->AtCanvas(static_cast<uint64_t>(f), Kind::kMove, 5,
                       start + Vec2{0.0f, 60.0f * static_cast<float>(f - 1)});
    feed->AtCanvas(7, Kind::kUp, 5, start + Vec2{0.0f, 300.0f});
    engine.RunFrames(6);
    EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-3f);
    EXPECT_GT(changes, 0);
    engine.RunFrame(test::kFrame);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    // Inertia carries it on, slowing down.
    const float released = content->anchoredPosition().y;
    engine.RunFrames(10);
    const float glided = content->anchoredPosition().y;
    EXPECT_GT(glided, released);
    engine.RunFrames(300);
    EXPECT_NEAR(scroll->velocity().y, 0.0f, 1e-3f);
    // Scrolled out of the view, the item is masked: a tap where it now is hits nothing.
    auto tapItem = [&] {
        const uint64_t now = engine.clocks().frameCount;
        const Vec2 onItem = item->GetComponent<RectTransform>()->canvasRect().center();
        feed->AtCanvas(now + 1, Kind::kDown, 6, onItem);
        feed->AtCanvas(now + 2, Kind::kUp, 6, onItem);
        engine.RunFrames(2);
    };
    tapItem();
    EXPECT_EQ(clicks, 0);
    // Back in view, a tap that does not move clicks it.
    content->SetAnchoredPosition({});
    tapItem();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ElasticSpringsBackUnrestrictedDoesNot) {
    // Pulled down past the top: elastic brings it back to 0.
    feed->AtCanvas(1, Kind::kDown, 1, {960.0f, 600.0f});
    feed->AtCanvas(2, Kind::kMove, 1, {960.0f, 500.0f});
    feed->AtCanvas(3, Kind::kUp, 1, {960.0f, 500.0f});
    engine.RunFrames(3);
    EXPECT_LT(content->anchoredPosition().y, -10.0f);
    EXPECT_GT(content->anchoredPosition().y, -100.0f) << "rubber band gives less than the drag";
    engine.RunFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);

    scroll->movementType = ScrollRect::MovementType::kUnrestricted;
    scroll->inertia = false;
    feed->AtCanvas(124, Kind::kDown, 1, {960.0f, 600.0f});
    feed->AtCanvas(125, Kind::kMove, 1, {960.0f, 500.0f});
    feed->AtCanvas(126, Kind::kUp, 1, {960.0f, 500.0f});
    engine.RunFrames(63);
    EXPECT_NEAR(content->anchoredPosition().y, -100.0f, 1e-3f);
}

TEST_F(ScrollRectTest, WheelScrollsTheListUnderTheMouse) {
    // The mouse moved there earlier; the wheel turns on its own later.
    feed->AtCanvas(1, Kind::kMove, -1, {960.0f, 540.0f});
    feed->At(3, Kind::kWheel, -1, {0.0f, -2.0f});  // two notches down: later items come up
    engine.RunFrames(3);
    EXPECT_NEAR(content->anchoredPosition().y, 2.0f * scroll->scrollSensitivity, 1e-3f);
}

}  // namespace
}  // namespace engine
