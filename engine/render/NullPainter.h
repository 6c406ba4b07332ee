#pragma once

#include "engine/render/Painter.h"

namespace engine {

// Draws nothing: headless runs keep the whole presentation logic (layout, animation, particles,
// pointer routing) without a display.
class NullPainter : public Painter {
  public:
    explicit NullPainter(Vec2 size = {1920.0f, 1080.0f}) : size_(size) {}

    Vec2 outputSize() const override { return size_; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    void SetClip(const Rect*) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawPicture(const PictureDraw&) override {}
    void DrawTriangles(std::span<const PaintVertex>, std::span<const int>, std::string_view,
                       BlendMode) override {}
    void DrawText(std::string_view, const TextStyle&, const Rect&) override {}
    bool PreparePicture(std::string_view, Vec2) override { return false; }
    bool SaveScreenshot(const std::string&) override { return false; }

  private:
    Vec2 size_;
};

}  // namespace engine
