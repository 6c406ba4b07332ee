#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// SVG pictures rasterised by SDL2_image (IMG_LoadSizedSVG_RW) at the pixel size they are drawn
// and kept as textures. A cached raster is reused while the wanted size stays within a small
// factor of it; a wanted size clearly larger (or much smaller) rasterises it again, so art stays
// crisp from a small window to 4K without re-rasterising every frame of a small change.
class SvgRasterCache {
  public:
    // Re-rasterise when the wanted size exceeds the cached one by this factor, or falls below
    // it by its square (shrinking is cheap to draw, so it is re-done less eagerly).
    static constexpr float kRegrowFactor = 1.25f;
    static constexpr int kMaxSide = 4096;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;  // raster size in pixels (glows include their margin)
        int height = 0;
        int pictureWidth = 0;  // width the picture itself was rasterised at
        uint64_t lastUsedFrame = 0;
        // Largest width asked for this frame and the previous one: one copy drawn small never
        // shrinks a raster another copy needs large.
        int wantedThisFrame = 0;
        int wantedLastFrame = 0;
        bool opaque = false;  // every pixel fully covered: may be copied without blending
        // Large rasters (stage layers) are classified in tiles of kTile x kTile pixels, row by
        // row: software drawing skips empty tiles and copies opaque ones without blending.
        std::vector<uint8_t> tiles;  // TileKind per tile; empty for small rasters
        int tileColumns = 0;
        int tileRows = 0;
    };
    enum TileKind : uint8_t { kTileEmpty = 0, kTileOpaque = 1, kTileMixed = 2 };
    static constexpr int kTile = 32;
    static constexpr int kTiledArea = 512 * 512;

    // Mirrored copies, for renderers that mirror slowly (SDL's software renderer mirrors through
    // a temporary picture on every draw).
    enum Mirror : int { kNoMirror = 0, kMirrorX = 1, kMirrorY = 2 };

    explicit SvgRasterCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SvgRasterCache();
    SvgRasterCache(const SvgRasterCache&) = delete;
    SvgRasterCache& operator=(const SvgRasterCache&) = delete;

    // A texture of `picture` suited to drawing at `pixelSize`; nullptr when the picture does not
    // exist or cannot be rasterised (logged once per picture).
    const Entry* Get(std::string_view picture, Vec2 pixelSize,
                     PictureVariant variant = PictureVariant::kNormal, int mirror = kNoMirror);

    // Rasterisations done so far (a cache hit does none).
    uint64_t rasterCount() const { return rasterCount_; }
    size_t size() const { return entries_.size(); }
    // Frees textures not used for `frames` calls of NextFrame.
    void NextFrame();
    void Trim(uint64_t frames);
    void Clear();

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, bool> failed_;
    uint64_t rasterCount_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace engine
