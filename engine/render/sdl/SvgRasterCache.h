#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Painter.h"
#include "engine/render/sdl/PixelBlend.h"
#include "engine/render/sdl/PixelRuns.h"
#include "engine/render/sdl/RowSplitter.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// SVG pictures rasterised by SDL2_image (IMG_LoadSizedSVG_RW) at the pixel size they are drawn
// and kept as textures. A cached raster is reused while the wanted size stays within a small
// factor of it; a wanted size clearly larger (or much smaller) rasterises it again, so art stays
// crisp from a small window to 4K without re-rasterising every frame of a small change.
//
// Large pictures take long to rasterise (a stage layer at 4K: half a second). With `async` on, a
// picture first seen large is rasterised at once at a small size and drawn from that while a
// worker thread rasterises it at full size; re-rasterising any picture at a new size happens there
// too, the old raster standing in meanwhile (a few worker threads share the queue). A picture's
// first raster queues its small neighbours (the other frames of its animation, the rest of a
// small folder), so that they are ready by the time they are drawn. Finished rasters become
// textures on the next NextFrame (or WaitForPending). Without `async` every raster is made before
// Get returns.
class SvgRasterCache {
  public:
    // Re-rasterise when the wanted size exceeds the cached one by this factor, or falls below
    // it by its square (shrinking is cheap to draw, so it is re-done less eagerly).
    static constexpr float kRegrowFactor = 1.25f;
    static constexpr int kMaxSide = 4096;

    // What a raster keeps in memory besides its texture.
    enum Keep : uint8_t { kKeepNothing, kKeepPixels, kKeepRuns };

    struct Entry {
        // Null for a large picture on the software renderer kept only as `runs` (see Texture).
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
        RowSpans spans;  // tiled rasters: each row's clear, opaque and mixed runs
        // Pictures asked for with their pixels (GetWithPixels): the raster as made, row by row.
        // On the software renderer these alone, until something asks for the texture.
        std::vector<uint32_t> pixels;
        // With the pixels: the box around those not clear, [left, right) x [top, bottom).
        int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
        // Pictures asked for tinted (GetTinted): the raster as made, compactly, and the colour
        // the texture shows it in now (0xAARRGGBB; white when untinted). Large pictures on the
        // software renderer: the raster itself, drawn straight from here (a stage layer takes a
        // tenth of its plain size this way), until something needs it as a texture.
        PixelRuns runs;
        uint32_t tint = 0xffffffffu;  // kept as runs only: the tint to draw them in
        Keep keep = kKeepNothing;     // what was asked for with the raster
        bool smooth = false;  // scaled or turned smoothly: the mode its texture has or would get
    };
    enum TileKind : uint8_t { kTileEmpty = 0, kTileOpaque = 1, kTileMixed = 2 };
    static constexpr int kTile = 32;
    static constexpr int kTiledArea = 512 * 512;

    // Mirrored copies, for renderers that mirror slowly (SDL's software renderer mirrors through
    // a temporary picture on every draw).
    enum Mirror : int { kNoMirror = 0, kMirrorX = 1, kMirrorY = 2 };

    // Above this many pixels a raster is made by the worker (when async).
    static constexpr int kQuickArea = 256 * 256;
    // Rasters of kTiledArea pixels or more (stage layers, full-screen overlays) are fully
    // resident while they are made, and again while they become textures. The workers start one
    // only while the bytes of those being made or not yet taken in, its own included, stay within
    // this (or none is in flight), in the order they were asked for; smaller rasters go past
    // them. A scene's stage layers are then made one after the other instead of side by side.
    static constexpr int64_t kLargeBytesInFlight = 20 << 20;
    // Folders of at most this many pictures are a set drawn together (see PrefetchNeighbours).
    static constexpr size_t kMaxNeighbours = 8;

    explicit SvgRasterCache(SDL_Renderer* renderer, bool async = false);
    ~SvgRasterCache();
    SvgRasterCache(const SvgRasterCache&) = delete;
    SvgRasterCache& operator=(const SvgRasterCache&) = delete;

    // A texture of `picture` suited to drawing at `pixelSize`; nullptr when the picture does not
    // exist or cannot be rasterised (logged once per picture).
    const Entry* Get(std::string_view picture, Vec2 pixelSize,
                     PictureVariant variant = PictureVariant::kNormal, int mirror = kNoMirror);

    // `picture` as Get gives it, with its pixels kept in the entry (software turning).
    const Entry* GetWithPixels(std::string_view picture, Vec2 pixelSize,
                               PictureVariant variant = PictureVariant::kNormal);
    // `picture` as Get gives it, with the texture's pixels multiplied by `tint` (alpha in
    // kTintSteps steps) and the entry's `tint` set to it, for renderers that tint every draw
    // slowly (software). The raster is kept in memory as runs (PixelRuns) to colour it again
    // when the tint changes; a texture drawn tinted in turn by two colours is coloured twice a
    // frame. A large one on the software renderer has no texture: its runs are drawn multiplied
    // by `tint` (until Texture makes one, coloured).
    const Entry* GetTinted(std::string_view picture, Vec2 pixelSize, Color tint,
                           int mirror = kNoMirror);
    static constexpr int kTintSteps = 64;
    // Lets the colouring of tinted rasters share its rows out.
    void SplitRowsWith(RowSplitter split) { splitRows_ = std::move(split); }
    // The 0xAARRGGBB a tint is applied as.
    static uint32_t TintKey(Color tint);

    // The texture of an entry Get gave, made from its runs or pixels the first time one is
    // needed (untinted runs then go); nullptr when SDL cannot make one.
    SDL_Texture* Texture(const Entry& entry);

    // Rasterisations done so far (a cache hit does none), and tinted colourings.
    uint64_t rasterCount() const { return rasterCount_; }
    uint64_t tintCount() const { return tintCount_; }
    size_t size() const { return entries_.size(); }
    // Starts a frame: rasters the worker finished become textures. Frees nothing by itself.
    void NextFrame();
    // Blocks until the worker has finished every raster asked for, and takes them in.
    void WaitForPending();
    size_t pendingCount() const;
    // Frees textures not used for `frames` calls of NextFrame.
    void Trim(uint64_t frames);
    void Clear();
    // Called before a texture or the pixels of an entry are replaced, recoloured or freed: a
    // painter that reads them later (drawing deferred to the end of a frame) draws first.
    void BeforeChange(std::function<void()> call) { beforeChange_ = std::move(call); }

    // One raster to make: what the worker needs, nothing it shares.
    struct Job {
        std::string key;
        std::string picture;
        std::string source;  // SVG text
        int width = 0;
        int height = 0;
        PictureVariant variant = PictureVariant::kNormal;
        int mirror = kNoMirror;
        Keep keep = kKeepNothing;
    };
    struct Made {
        std::string key;
        std::string picture;
        SDL_Surface* surface = nullptr;  // null: failed, or the raster is in `runs` only
        int pictureWidth = 0;
        bool opaque = false;
        std::vector<uint8_t> tiles;
        int tileColumns = 0;
        int tileRows = 0;
        RowSpans spans;
        Keep keep = kKeepNothing;
        std::vector<uint32_t> pixels;  // kKeepPixels
        int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
        PixelRuns runs;          // kKeepRuns, and large rasters on the software renderer
        int64_t largeBytes = 0;  // counted against kLargeBytesInFlight until taken in
    };

  private:
    const Entry* Find(std::string_view picture, Vec2 pixelSize, PictureVariant variant, int mirror,
                      Keep keep);
    static void KeyOf(std::string& key, std::string_view picture, PictureVariant variant,
                      int mirror, Keep keep);
    // Raster pixels per picture pixel for drawing at `pixelSize`.
    static float ScaleFor(Vec2 natural, Vec2 pixelSize, PictureVariant variant);
    // Queues the pictures below layer size likely drawn soon after `picture`, at the same scale
    // and variant: the other frames of its animation ("Boom/0", "Boom/1", ...) and the pictures
    // of its folder when that is a small set (a fighter's poses). Each is ready when its turn
    // comes instead of rasterised on the main thread then.
    void PrefetchNeighbours(std::string_view picture, float scale, PictureVariant variant,
                            int mirror, Keep keep);
    // The pictures of the shipped art folder `picture` is in ("Zorlins/ZEPHX/JUMP" ->
    // "Zorlins/ZEPHX/BODY", ...); none when it has more than kMaxNeighbours. Listed once.
    const std::vector<std::string>& FolderPictures(std::string_view picture);
    // A raster of `key` the workers were asked for, taken in once they have made it (made here
    // at that size when they had not started it); false when it failed.
    bool TakePending(const std::string& key);
    // Forgets a request for `key` the workers have not answered (a raster made since replaces
    // it); one they are making is not taken in when it is done.
    void DropPending(const std::string& key);
    // On the software renderer a large raster kept for nothing but drawing leaves the worker as
    // runs (PixelRuns), not as a full-size surface, and is kept as them: no full-size copy of it
    // is ever made unless something asks for its texture.
    Made Make(const Job& job) const;
    // Turns a made raster into the entry's texture; false when it failed.
    bool TakeIn(Made& made);
    void Enqueue(Job job);
    // The bytes a job counts against kLargeBytesInFlight (0 for a small one).
    static int64_t LargeBytes(const Job& job);
    // The first queued job a worker may start now; jobs_.end() when none may. Under mutex_.
    std::deque<Job>::iterator NextJob();
    // A raster counted against kLargeBytesInFlight has become a texture (or failed).
    void Release(int64_t largeBytes);
    void TakeFinished();
    void Work();

    // Colours a tinted entry's texture from its runs by `key` (see GetTinted).
    void Colour(Entry& e, uint32_t key);
    // Holds a raster, as a texture or as runs or pixels only.
    static bool Drawable(const Entry& e) {
        return e.texture || !e.runs.empty() || !e.pixels.empty();
    }
    // Whether a raster's texture is made in the window's own format: an opaque one kept for
    // nothing but drawing then copies without per-pixel work.
    bool InWindowFormat(Keep keep, bool opaque) const {
        return keep == kKeepNothing && opaque && opaqueFormat_ != 0;
    }
    // Whether SDL makes new textures smooth to scale (its render scale quality hint).
    static bool SmoothByDefault();

    void Changing() const {
        if (beforeChange_)
            beforeChange_();
    }

    SDL_Renderer* renderer_;
    std::function<void()> beforeChange_;
    bool async_;
    // The window's format when the software renderer draws into one without an alpha channel:
    // opaque rasters are made in it, so that they copy as plain rows instead of masked pixels.
    uint32_t opaqueFormat_ = 0;
    bool software_ = false;
    std::unordered_map<std::string, Entry> entries_;
    std::string findKey_;  // Find's lookup key, reused
    std::unordered_map<std::string, bool> failed_;
    std::unordered_map<std::string, int> pendingWidth_;  // key -> width asked of the worker
    std::unordered_map<std::string, std::vector<std::string>> folders_;
    RowSplitter splitRows_;
    uint64_t rasterCount_ = 0;
    uint64_t tintCount_ = 0;
    uint64_t frame_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::condition_variable made_;     // a raster was finished
    std::vector<std::string> making_;  // keys the workers are rasterising now
    std::deque<Job> jobs_;
    std::vector<Made> finished_;
    int64_t largeInFlight_ = 0;  // LargeBytes of the jobs being made or not yet taken in
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
