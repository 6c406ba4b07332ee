#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/sdl/SvgRasterCache.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class TextCache;

// Painter on an SDL renderer: the window's accelerated (or software) renderer, or a software
// renderer drawing into an off-screen surface (screenshots without a display, benchmarks).
// Pictures are SVGs rasterised at the size they are drawn and cached (SvgRasterCache; large
// ones on worker threads, see there); text comes from a TTF font through SDL_ttf. On the
// software renderer it favours the fast paths: unscaled copies of exact-size rasters, mirrored
// rasters instead of mirrored draws, and no tinting of textures.
class SdlPainter final : public Painter {
  public:
    // Draws through `renderer`, which stays owned by the caller.
    explicit SdlPainter(SDL_Renderer* renderer);
    // An off-screen software target of `width` x `height` pixels; nullptr (with a log line) when
    // SDL cannot make one. Needs no display.
    static std::unique_ptr<SdlPainter> CreateOffscreen(int width, int height);
    ~SdlPainter() override;

    Vec2 outputSize() const override;
    void BeginFrame(Color color) override;
    void EndFrame() override;
    void SetClip(const Rect* rect) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawPicture(const PictureDraw& draw) override;
    void DrawTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                       std::string_view picture, BlendMode blend) override;
    void DrawText(std::string_view text, const TextStyle& style, const Rect& box) override;
    bool PreparePicture(std::string_view picture, Vec2 pixelSize) override;
    bool SaveScreenshot(const std::string& file) override;
    void Settle() override;

    SDL_Renderer* renderer() const { return renderer_; }
    // Keeps `owner` (what owns the renderer) alive until this painter's textures are gone.
    void KeepAlive(std::shared_ptr<void> owner) { keepAlive_ = std::move(owner); }
    SvgRasterCache& pictures() { return *pictures_; }

  private:
    // Copies a large unscaled raster tile run by tile run: empty ones skipped, opaque ones
    // without blending when the draw is `solid` (fully opaque tint).
    void CopyTiles(const SvgRasterCache::Entry& entry, int x, int y, bool solid);

    std::shared_ptr<void> keepAlive_;  // destroyed last, after the textures
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // off-screen only; owned
    bool ownsRenderer_ = false;
    bool software_ = false;  // mirrors and scales slowly: prefer exact, pre-mirrored rasters
    std::unique_ptr<SvgRasterCache> pictures_;
    struct PixelBox {
        int x, y, w, h;
    };
    std::optional<PixelBox> clip_;  // the renderer's clip rectangle, when one is set
    std::unique_ptr<TextCache> texts_;
};

}  // namespace engine
