#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/sdl/PixelBlend.h"
#include "engine/render/sdl/SvgRasterCache.h"
#include "engine/render/sdl/TurnedCopy.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RowBands;
class TextCache;
class TurnedCopy;

// Painter on an SDL renderer: the window's accelerated (or software) renderer, or a software
// renderer drawing into an off-screen surface (screenshots without a display, benchmarks).
// Pictures are SVGs rasterised at the size they are drawn and cached (SvgRasterCache; large
// ones on worker threads, see there); text comes from a TTF font through SDL_ttf. On the
// software renderer it favours the fast paths: unscaled copies of exact-size rasters, mirrored
// rasters instead of mirrored draws, large tinted pictures coloured once per tint, turned
// pictures sampled by TurnedCopy. Large unscaled rasters (stage layers) are held back until
// something else is drawn, then copied tile run by tile run, leaving out what a nearer opaque
// run hides; the frame's clear is left out when they cover it. What it blends itself is
// recorded and replayed in row bands on all drawing threads when something else (SDL, a change
// of a picture's pixels, the end of the frame) needs the pixels: each thread owns its rows and
// draws every recorded draw that touches them, in order, so small draws are shared out too.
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
    bool PrepareText(std::string_view text, const TextStyle& style, const Rect& box) override;
    bool PreparesText() const override { return true; }
    bool SaveScreenshot(const std::string& file) override;
    void Settle() override;

    // Draws what is recorded first: whoever reads or draws through the renderer sees every draw
    // made so far.
    SDL_Renderer* renderer() {
        Replay();
        return renderer_;
    }
    // Keeps `owner` (what owns the renderer) alive until this painter's textures are gone.
    void KeepAlive(std::shared_ptr<void> owner) { keepAlive_ = std::move(owner); }
    SvgRasterCache& pictures() { return *pictures_; }
    TextCache& texts() { return *texts_; }

    // Pixels the last frame's held-back layers left out as hidden (tests, benchmarks).
    int64_t hiddenPixels() const { return hiddenPixels_; }
    // Whether the last frame's clear was left out as covered.
    bool skippedClear() const { return skippedClear_; }
    // Off: each draw the painter blends itself is drawn at once, alone (tests compare the two).
    void SetDeferred(bool on) {
        Replay();
        deferred_ = on;
    }

  private:
    // A large unscaled raster copied at (x, y); `solid`: its opaque tiles are opaque.
    struct LayerDraw {
        std::string picture;
        SDL_Texture* texture = nullptr;  // null: drawn from the entry's runs
        const SvgRasterCache::Entry* entry = nullptr;
        int x = 0, y = 0;
        Color tint;
        uint32_t runsTint = 0xffffffffu;
        bool solid = false;
    };
    // A piece of a layer to copy; `plain`: without blending.
    struct Piece {
        int sourceX, sourceY;
        int x, y, w, h;
        bool plain;
    };
    // Spans of output pixels hidden by opaque layer runs, per band of rows.
    struct Band {
        int top = 0, height = 0;
        std::vector<std::pair<int, int>> spans;  // sorted, disjoint [from, to)
    };

    // `tint` multiplies the texture when copied, `runsTint` (0xAARRGGBB) the runs of an entry
    // kept as runs only; `solid`: its opaque tiles stay opaque.
    void HoldLayer(const SvgRasterCache::Entry& entry, std::string_view picture, int x, int y,
                   Color tint, uint32_t runsTint, bool solid);
    // Draws what is held back: the clear (unless covered) and the layers. `keepClear`: leave a
    // clear pending when no layer is held (a clip change does not need it yet).
    void Flush(bool keepClear = false);
    void Clear(Color color);
    Band& BandAt(int top, int height);
    // The software renderer's own pixels and the clip, for blending into them here; false when
    // the renderer draws elsewhere (a GPU, a texture, an unusual format). Flushes SDL's queue.
    bool DirectTarget(PixelTarget& out);
    // Copies and blends a held layer's pieces [begin, end) straight into the target; false when
    // SDL has to draw them.
    bool BlendLayerDirectly(const LayerDraw& layer, size_t begin, size_t end);
    // The whole of `texture` put at (x, y) of the target as SDL would copy it (multiplied by
    // `modulate`, blended by `blendMode`, an SDL_BlendMode), but by the painter itself; false
    // when SDL has to.
    bool CopyDirectly(SDL_Texture* texture, int x, int y, Color modulate, int blendMode);
    // A turned (or scaled) copy blended straight into `target`, large ones in parallel bands.
    bool DrawTurnedInBands(const TurnedCopy::Source& source, const TurnedCopy::Placement& at,
                           uint32_t tint, int blendMode, bool smooth, const PixelTarget& target);
    using BandDraw = std::function<void(const PixelTarget& band)>;
    // Draws `draw` within `target`'s clip (its rows narrowed to what the draw touches), now or
    // at the next Replay; `area`: about how many pixels it covers.
    void Queue(const PixelTarget& target, int64_t area, BandDraw draw);
    // Draws everything queued, in order, in row bands on all drawing threads.
    void Replay();
    // Locks a streaming texture of the software renderer to read its pixels (unlock after);
    // false when they are out of reach.
    bool LockPixels(SDL_Texture* texture, PixelSource& out, int& width, int& height);

    struct Recorded {
        PixelTarget target;
        BandDraw draw;
    };
    std::vector<Recorded> recorded_;
    int64_t recordedArea_ = 0;
    bool deferred_ = true;

    std::vector<LayerDraw> layers_;
    size_t layerCount_ = 0;
    std::vector<Piece> pieces_;
    std::vector<size_t> pieceStarts_;
    std::vector<Band> bands_;
    size_t bandCount_ = 0;
    std::optional<Color> pendingClear_;
    int64_t hiddenPixels_ = 0;
    bool skippedClear_ = false;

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
    std::unique_ptr<TurnedCopy> turned_;
    std::unique_ptr<RowBands> rowBands_;  // software only: large draws in parallel bands
};

}  // namespace engine
