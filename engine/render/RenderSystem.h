#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/render/FrameEvents.h"
#include "engine/render/Painter.h"

namespace engine {

class Camera;

// The presentation service: after every Update it advances animators, particles and trails; in
// the draw phase it draws the main camera's view of the world and then every UI canvas through
// its painter. Headless runs use it with a NullPainter, so the presentation logic (particles
// that remove their objects, animator states) behaves the same everywhere.
class RenderSystem final : public EngineService {
  public:
    explicit RenderSystem(std::unique_ptr<Painter> painter);
    ~RenderSystem() override;

    void LateUpdate(Engine& engine) override;
    void Draw(Engine& engine) override;
    // Rasterises a picture path at the size the current output would draw it.
    bool Preload(Engine& engine, const char* assetPath) override;

    // Draws one frame now (outside the frame loop: screenshots after the last frame).
    void DrawFrame(Engine& engine);
    // When false, the draw phase of frames draws nothing (headless runs that only want the last
    // frame); DrawFrame still works.
    void SetDrawEveryFrame(bool drawEveryFrame) { drawEveryFrame_ = drawEveryFrame; }
    bool SaveScreenshot(Engine& engine, const std::string& file);
    // Draws the current frame with every picture it asks for ready, and leaves the painter's
    // frame open so that what was drawn can be read back; end it with painter().EndFrame().
    void DrawSettled(Engine& engine);

    Painter& painter() { return *painter_; }
    // Frames drawn so far.
    uint64_t framesDrawn() const { return framesDrawn_; }
    // Keeps the wall-clock seconds of every frame's drawing, present included (measurements).
    void RecordDrawTimes(bool record) { recordDrawTimes_ = record; }
    const std::vector<float>& drawSeconds() const { return drawSeconds_; }
    // With the draw times: what each frame's drawing did and how much of it the main thread ran.
    struct FrameRecord {
        float seconds = 0.0f;        // wall clock, present included
        float threadSeconds = 0.0f;  // the main thread's processor time
        int involuntarySwitches = 0;
        FrameEvents::Tallies events;
    };
    const std::vector<FrameRecord>& frameRecords() const { return frameRecords_; }

    // Presentation update on its own (tests, tools).
    static void Animate(Engine& engine, float deltaTime, float unscaledDeltaTime);
    // Draws the world as `camera` sees it into the letter-box of the painter's output.
    static void DrawWorld(Engine& engine, Painter& painter, const Camera& camera);

  private:
    // Draws world and UI into the painter without ending the frame.
    void Render(Engine& engine);

    std::unique_ptr<Painter> painter_;
    bool drawEveryFrame_ = true;
    bool recordDrawTimes_ = false;
    std::vector<float> drawSeconds_;
    std::vector<FrameRecord> frameRecords_;
    uint64_t framesDrawn_ = 0;
};

}  // namespace engine
