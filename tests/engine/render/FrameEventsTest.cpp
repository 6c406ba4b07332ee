#include "engine/render/FrameEvents.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/render/NullPainter.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

// Draws nothing; its present is a frame event, as a window's is.
class PresentingPainter final : public NullPainter {
  public:
    PresentingPainter() : NullPainter({320.0f, 180.0f}) {}
    void EndFrame() override { FrameEvents::Add(FrameEvents::kPresent, 0.002); }
    bool PreparePicture(std::string_view, Vec2) override { return true; }
};

// Work done while the game updates, outside drawing.
class RastersInUpdate final : public Behaviour {
  public:
    void Update() override { FrameEvents::Add(FrameEvents::kRaster, 0.004); }
};

// Each frame's record holds what its drawing did, not what happened between draws, and nothing
// is recorded unless asked.
TEST(FrameEvents, AFramesRecordHoldsWhatItsDrawingDid) {
    Engine engine;
    auto* render =
        engine.AddService(std::make_unique<RenderSystem>(std::make_unique<PresentingPainter>()));
    engine.CreateObject("busy")->AddComponent<RastersInUpdate>();
    engine.RunFrame(test::kFrame);
    EXPECT_TRUE(render->frameRecords().empty());

    render->RecordDrawTimes(true);
    FrameEvents::Add(FrameEvents::kTextLine, 0.001);  // before the first recorded draw
    engine.RunFrame(test::kFrame);
    engine.RunFrame(test::kFrame);
    ASSERT_EQ(render->frameRecords().size(), 2u);
    for (const RenderSystem::FrameRecord& f : render->frameRecords()) {
        EXPECT_EQ(f.events[FrameEvents::kPresent].count, 1);
        EXPECT_DOUBLE_EQ(f.events[FrameEvents::kPresent].seconds, 0.002);
        EXPECT_EQ(f.events[FrameEvents::kRaster].count, 0) << "the update's, not the drawing's";
        EXPECT_EQ(f.events[FrameEvents::kTextLine].count, 0);
        EXPECT_GE(f.seconds, 0.0f);
        EXPECT_GE(f.threadSeconds, 0.0f);
    }
    EXPECT_EQ(render->drawSeconds().size(), 2u);
}

}  // namespace
}  // namespace engine
