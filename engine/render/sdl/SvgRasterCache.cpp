#include "engine/render/sdl/SvgRasterCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/MemoryPolicy.h"
#include "engine/render/FrameEvents.h"
#include "engine/render/PictureLibrary.h"
#include "engine/storage/AssetLocator.h"

namespace engine {
namespace {

// 32-bit layouts whose alpha is the top byte, which is all the code below reads of a raster made
// for drawing (red and blue are only swapped when the texture or a copy is made).
bool HasTopAlpha(Uint32 format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
}

// The clear space (zero bytes) of large rasters and textures takes no memory: its pages go back
// to the system and read as zero, as clear pixels do. Most of a stage layer is clear space.
void GiveBackClearSpace(void* pixels, int pitch, int height) {
    const size_t bytes = static_cast<size_t>(pitch) * static_cast<size_t>(height);
    if (bytes >= static_cast<size_t>(SvgRasterCache::kTiledArea) * 4)
        MemoryPolicy::GiveBackZeroPages(pixels, bytes);
}

// Walks a large block front to back as it is filled or read, handing back the pages behind: the
// clear ones of a block being filled (see GiveBackClearSpace), or every one of a block read to
// its end and freed next. Converting a large raster into a texture a band of rows at a time, the
// two then never both take their full size.
class PagesBehind {
  public:
    enum Kind { kClearOnes, kAll };
    PagesBehind(void* data, int pitch, int height, Kind kind)
        : data_(static_cast<uint8_t*>(data)),
          pitch_(static_cast<size_t>(pitch)),
          kind_(kind),
          size_(pitch_ * static_cast<size_t>(height)),
          large_(size_ >= static_cast<size_t>(SvgRasterCache::kTiledArea) * 4) {}
    // For a block about to be overwritten in full: the pages it holds now go.
    void Forget() {
        if (large_)
            MemoryPolicy::DiscardPages(data_, size_);
    }
    // Rows [0, rows) are done.
    void Upto(int rows) {
        if (!large_)
            return;
        const size_t end = pitch_ * static_cast<size_t>(rows);
        // From the page the last call ended in: it may hold rows done only now.
        const size_t page = MemoryPolicy::PageSize();
        const size_t from = done_ > page ? done_ - page : 0;
        if (kind_ == kClearOnes)
            MemoryPolicy::GiveBackZeroPages(data_ + from, end - from);
        else
            MemoryPolicy::DiscardPages(data_ + from, end - from);
        done_ = end;
    }

  private:
    uint8_t* data_;
    size_t pitch_;
    Kind kind_;
    size_t size_;
    bool large_;
    size_t done_ = 0;
};
// Rows converted or written between two hand-backs.
constexpr int kBandRows = 64;

// Glows: the silhouette sits in the middle of a raster 1.5 times its size, blurred by about a
// twelfth of its size, at a modest resolution (a blur needs no detail).
constexpr float kGlowPadding = 0.25f;
constexpr int kGlowMaxSide = 256;

SDL_Surface* Rasterise(const std::string& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw)
        return nullptr;
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!raw)
        return nullptr;
    // Kept as made when alpha is the top byte (the pixels are read for it before they become a
    // texture, which is converted into straight from here): a stage layer is 15 MB a copy.
    if (HasTopAlpha(raw->format->format))
        return raw;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return argb;
}

// Copies of a raster's pixels as 0xAARRGGBB, whatever order of red and blue it was made in.
void CopyArgb(SDL_Surface* s, std::vector<uint32_t>& out) {
    out.resize(static_cast<size_t>(s->w) * s->h);
    const bool swap = s->format->format == SDL_PIXELFORMAT_ABGR8888;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        uint32_t* to = &out[static_cast<size_t>(y) * s->w];
        if (swap)
            std::transform(row, row + s->w, to, [](uint32_t p) {
                return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
            });
        else
            std::copy(row, row + s->w, to);
    }
    SDL_UnlockSurface(s);
}

// Separable box blur of one channel, run three times (close to a Gaussian).
void BlurAlpha(std::vector<float>& a, int w, int h, int radius) {
    if (radius < 1)
        return;
    std::vector<float> tmp(a.size());
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            float sum = 0.0f;
            for (int x = -radius; x <= radius; ++x)
                sum += a[static_cast<size_t>(y * w + std::clamp(x, 0, w - 1))];
            for (int x = 0; x < w; ++x) {
                tmp[static_cast<size_t>(y * w + x)] = sum * norm;
                sum += a[static_cast<size_t>(y * w + std::min(x + radius + 1, w - 1))] -
                       a[static_cast<size_t>(y * w + std::max(x - radius, 0))];
            }
        }
        for (int x = 0; x < w; ++x) {
            float sum = 0.0f;
            for (int y = -radius; y <= radius; ++y)
                sum += tmp[static_cast<size_t>(std::clamp(y, 0, h - 1) * w + x)];
            for (int y = 0; y < h; ++y) {
                a[static_cast<size_t>(y * w + x)] = sum * norm;
                sum += tmp[static_cast<size_t>(std::min(y + radius + 1, h - 1) * w + x)] -
                       tmp[static_cast<size_t>(std::max(y - radius, 0) * w + x)];
            }
        }
    }
}

// A white, blurred silhouette of `picture` with a margin around it.
SDL_Surface* MakeGlow(SDL_Surface* picture) {
    const int pw = picture->w, ph = picture->h;
    const int padX = static_cast<int>(std::ceil(pw * kGlowPadding));
    const int padY = static_cast<int>(std::ceil(ph * kGlowPadding));
    const int w = pw + 2 * padX, h = ph + 2 * padY;
    std::vector<float> alpha(static_cast<size_t>(w * h), 0.0f);
    SDL_LockSurface(picture);
    for (int y = 0; y < ph; ++y) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < pw; ++x)
            alpha[static_cast<size_t>((y + padY) * w + x + padX)] = row[x * 4 + 3] / 255.0f;
    }
    SDL_UnlockSurface(picture);
    BlurAlpha(alpha, w, h, std::max(1, std::min(pw, ph) / 12));
    SDL_Surface* glow = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!glow)
        return nullptr;
    SDL_LockSurface(glow);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(glow->pixels) + y * glow->pitch;
        for (int x = 0; x < w; ++x) {
            // Lift the soft edge so the halo reads clearly around the outline.
            const float a = std::min(1.0f, alpha[static_cast<size_t>(y * w + x)] * 1.6f);
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<Uint8>(std::lround(a * 255.0f));
        }
    }
    SDL_UnlockSurface(glow);
    return glow;
}

bool Opaque(SDL_Surface* s) {
    SDL_LockSurface(s);
    bool opaque = true;
    for (int y = 0; y < s->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

// Sorts the tiles of a large raster into empty, opaque and mixed ones.
void ClassifyTiles(SDL_Surface* s, SvgRasterCache::Made& e) {
    if (s->w * s->h < SvgRasterCache::kTiledArea)
        return;
    const int t = SvgRasterCache::kTile;
    e.tileColumns = (s->w + t - 1) / t;
    e.tileRows = (s->h + t - 1) / t;
    std::vector<uint8_t> seenOpaque(static_cast<size_t>(e.tileColumns * e.tileRows), 1);
    std::vector<uint8_t> seenEmpty(seenOpaque.size(), 1);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        const size_t base = static_cast<size_t>((y / t) * e.tileColumns);
        for (int x = 0; x < s->w; ++x) {
            const Uint8 a = row[x * 4 + 3];
            const size_t i = base + static_cast<size_t>(x / t);
            seenOpaque[i] &= a == 255;
            seenEmpty[i] &= a == 0;
        }
    }
    SDL_UnlockSurface(s);
    e.tiles.resize(seenOpaque.size());
    for (size_t i = 0; i < e.tiles.size(); ++i)
        e.tiles[i] = seenEmpty[i]    ? SvgRasterCache::kTileEmpty
                     : seenOpaque[i] ? SvgRasterCache::kTileOpaque
                                     : SvgRasterCache::kTileMixed;
}

void MirrorPixels(SDL_Surface* s, int mirror) {
    SDL_LockSurface(s);
    auto* px = static_cast<Uint8*>(s->pixels);
    if (mirror & SvgRasterCache::kMirrorX)
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(px + y * s->pitch);
            std::reverse(row, row + s->w);
        }
    if (mirror & SvgRasterCache::kMirrorY)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(px + y * s->pitch, px + y * s->pitch + s->w * 4,
                             px + (s->h - 1 - y) * s->pitch);
    SDL_UnlockSurface(s);
}

}  // namespace

SvgRasterCache::~SvgRasterCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    made_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    for (Made& made : finished_)
        if (made.surface)
            SDL_FreeSurface(made.surface);
    Clear();
}

void SvgRasterCache::Clear() {
    Changing();
    for (auto& [key, e] : entries_)
        if (e.texture)
            SDL_DestroyTexture(e.texture);
    entries_.clear();
}

SvgRasterCache::Made SvgRasterCache::Make(const Job& job) const {
    Made made;
    made.key = job.key;
    made.picture = job.picture;
    made.pictureWidth = job.width;
    SDL_Surface* surface = Rasterise(job.source, job.width, job.height);
    if (surface && job.variant == PictureVariant::kGlow) {
        SDL_Surface* glow = MakeGlow(surface);
        SDL_FreeSurface(surface);
        surface = glow;
    }
    if (surface && job.mirror != kNoMirror)
        MirrorPixels(surface, job.mirror);
    if (!surface)
        return made;
    ClassifyTiles(surface, made);
    if (!made.tiles.empty() && surface->pitch % 4 == 0) {
        SDL_LockSurface(surface);
        made.spans = RowSpans::Of(static_cast<const uint32_t*>(surface->pixels), surface->w,
                                  surface->h, surface->pitch / 4);
        SDL_UnlockSurface(surface);
    }
    const bool compact =
        software_ && job.keep == kKeepNothing && int64_t{surface->w} * surface->h >= kTiledArea;
    // Until it becomes a texture, a large raster's clear space need not take memory either.
    if (!compact)
        GiveBackClearSpace(surface->pixels, surface->pitch, surface->h);
    // A tiled raster is opaque when all its tiles are: no second pass over its pixels.
    made.opaque = made.tiles.empty() ? Opaque(surface)
                                     : std::all_of(made.tiles.begin(), made.tiles.end(),
                                                   [](uint8_t k) { return k == kTileOpaque; });
    if (job.keep == kKeepPixels) {
        CopyArgb(surface, made.pixels);
        // The box around the ink: turned copies sample nothing outside it.
        made.inkLeft = surface->w;
        made.inkTop = surface->h;
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (made.pixels[static_cast<size_t>(y) * surface->w + x] >> 24) {
                    made.inkLeft = std::min(made.inkLeft, x);
                    made.inkRight = std::max(made.inkRight, x + 1);
                    made.inkTop = std::min(made.inkTop, y);
                    made.inkBottom = y + 1;
                }
    } else if (job.keep == kKeepRuns || compact) {
        SDL_LockSurface(surface);
        made.runs = PixelRuns::FromRows(surface->pixels, surface->w, surface->h, surface->pitch,
                                        surface->format->format == SDL_PIXELFORMAT_ABGR8888);
        SDL_UnlockSurface(surface);
        // The texture is filled from the runs: the plain raster and the texture never coexist.
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    made.keep = job.keep;
    made.surface = surface;
    return made;
}

SvgRasterCache::SvgRasterCache(SDL_Renderer* renderer, bool async)
    : renderer_(renderer), async_(async) {
    SDL_RendererInfo info;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window && SDL_GetRendererInfo(renderer, &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE)) {
        const Uint32 format = SDL_GetWindowPixelFormat(window);
        if (!SDL_ISPIXELFORMAT_ALPHA(format) && SDL_BYTESPERPIXEL(format) == 4)
            opaqueFormat_ = format;
    }
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

namespace {

// A streaming texture of `surface` in `format`, converted straight into the texture's pixels
// (no intermediate copy of a large raster); nullptr when SDL cannot make one. The surface's
// pages are handed back as it is read: it is to be freed afterwards, whatever the outcome.
SDL_Texture* TextureInFormat(SDL_Renderer* renderer, SDL_Surface* surface, Uint32 format) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (!texture)
        return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool ok = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
    if (ok) {
        auto* from = static_cast<const Uint8*>(surface->pixels);
        auto* to = static_cast<Uint8*>(pixels);
        PagesBehind written(pixels, pitch, surface->h, PagesBehind::kClearOnes);
        PagesBehind read(surface->pixels, surface->pitch, surface->h, PagesBehind::kAll);
        // A texture is made cleared, which takes its full size; every pixel is written below.
        written.Forget();
        for (int y = 0; ok && y < surface->h; y += kBandRows) {
            const int rows = std::min(kBandRows, surface->h - y);
            ok =
                SDL_ConvertPixels(surface->w, rows, surface->format->format,
                                  from + static_cast<ptrdiff_t>(y) * surface->pitch, surface->pitch,
                                  format, to + static_cast<ptrdiff_t>(y) * pitch, pitch) == 0;
            if (!ok)
                break;  // an unsupported format fails on the first band: nothing handed back
            written.Upto(y + rows);
            read.Upto(y + rows);
        }
        SDL_UnlockTexture(texture);
    }
    if (!ok) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// A streaming texture in `format` (ARGB, or another 32-bit one it converts to) holding what
// `runs` hold, written row by row; nullptr when SDL cannot make one.
SDL_Texture* TextureFromRuns(SDL_Renderer* renderer, const PixelRuns& runs,
                             Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING,
                                             runs.width(), runs.height());
    if (!texture)
        return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        PagesBehind written(pixels, pitch, runs.height(), PagesBehind::kClearOnes);
        written.Forget();  // made cleared, taking its full size; every row is written below
        std::vector<uint32_t> argb;
        if (format != SDL_PIXELFORMAT_ARGB8888)
            argb.resize(static_cast<size_t>(runs.width()));
        bool ok = true;
        for (int y = 0; ok && y < runs.height(); ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(pixels) + y * pitch);
            if (argb.empty()) {
                runs.ReadRow(y, row);
            } else {
                runs.ReadRow(y, argb.data());
                ok = SDL_ConvertPixels(runs.width(), 1, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                                       runs.width() * 4, format, row, pitch) == 0;
            }
            if ((y + 1) % kBandRows == 0 || y + 1 == runs.height())
                written.Upto(y + 1);
        }
        SDL_UnlockTexture(texture);
        if (ok)
            return texture;
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    if (format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_DestroyTexture(texture);
        return nullptr;  // the caller makes an ARGB one
    }
    std::vector<uint32_t> row(static_cast<size_t>(runs.width()));
    for (int y = 0; y < runs.height(); ++y) {
        runs.ReadRow(y, row.data());
        const SDL_Rect line{0, y, runs.width(), 1};
        SDL_UpdateTexture(texture, &line, row.data(), runs.width() * 4);
    }
    return texture;
}

}  // namespace

bool SvgRasterCache::TakeIn(Made& made) {
    if (!made.surface && made.runs.empty()) {
        failed_[made.key] = true;
        Log::Warning("Cannot rasterise picture " + made.picture);
        return false;
    }
    // Rasters kept with their pixels may be tinted into the texture later: streaming, with alpha.
    // The software renderer blits ARGB (or the window's own format) without converting.
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    const bool inWindowFormat = InWindowFormat(made.keep, made.opaque);
    // A large raster that left the worker as runs stays so: the painter draws it from them (in
    // its tint, for one asked for tinted).
    const bool runsOnly =
        !made.surface &&
        (made.keep == kKeepNothing || (made.keep == kKeepRuns && software_ && !made.tiles.empty()));
    // The software painter turns a picture kept with its pixels from them alone.
    const bool pixelsOnly = made.surface && made.keep == kKeepPixels && software_;
    if (pixelsOnly) {
        w = made.surface->w;
        h = made.surface->h;
        SDL_FreeSurface(made.surface);
        made.surface = nullptr;
    } else if (runsOnly) {
        w = made.runs.width();
        h = made.runs.height();
    } else if (!made.surface) {
        w = made.runs.width();
        h = made.runs.height();
        texture = TextureFromRuns(renderer_, made.runs);
    } else {
        if (inWindowFormat)
            texture = TextureInFormat(renderer_, made.surface, opaqueFormat_);
        else if (made.keep != kKeepNothing || software_)
            texture = TextureInFormat(renderer_, made.surface, SDL_PIXELFORMAT_ARGB8888);
        if (!texture)
            texture = SDL_CreateTextureFromSurface(renderer_, made.surface);
        w = made.surface->w;
        h = made.surface->h;
        SDL_FreeSurface(made.surface);
        made.surface = nullptr;
    }
    if (!texture && !runsOnly && !pixelsOnly) {
        Log::Warning("Cannot make a texture of " + made.picture + ": " + SDL_GetError());
        return false;
    }
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++rasterCount_;
    Changing();
    Entry& e = entries_[made.key];
    if (!Drawable(e))
        e.lastUsedFrame = frame_;  // made ahead of its first draw: not unused for long yet
    if (e.texture)
        SDL_DestroyTexture(e.texture);
    e.texture = texture;
    e.width = w;
    e.height = h;
    e.pictureWidth = made.pictureWidth;
    e.opaque = made.opaque;
    e.tiles = std::move(made.tiles);
    e.spans = std::move(made.spans);
    e.tileColumns = made.tileColumns;
    e.tileRows = made.tileRows;
    e.pixels = std::move(made.pixels);
    e.inkLeft = made.inkLeft;
    e.inkTop = made.inkTop;
    e.inkRight = made.inkRight;
    e.inkBottom = made.inkBottom;
    e.runs = made.keep == kKeepRuns || runsOnly ? std::move(made.runs) : PixelRuns{};
    e.keep = made.keep;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    e.smooth = texture
                   ? SDL_GetTextureScaleMode(texture, &mode) == 0 && mode != SDL_ScaleModeNearest
                   : SmoothByDefault();
    e.tint = 0xffffffffu;
    return true;
}

bool SvgRasterCache::SmoothByDefault() {
    // As SDL chooses a new texture's scale mode.
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    if (!hint || SDL_strcasecmp(hint, "nearest") == 0)
        return false;
    if (SDL_strcasecmp(hint, "linear") == 0 || SDL_strcasecmp(hint, "best") == 0)
        return true;
    return SDL_atoi(hint) != SDL_ScaleModeNearest;
}

SDL_Texture* SvgRasterCache::Texture(const Entry& entry) {
    if (entry.texture || (entry.runs.empty() && entry.pixels.empty()))
        return entry.texture;
    auto& e = const_cast<Entry&>(entry);  // ours: entries_ holds it
    const FrameEvents::Timed timed(FrameEvents::kTakeIn);
    if (e.runs.empty()) {
        // Kept with its pixels only: they stay beside the texture, which shows them as they are.
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, e.width, e.height);
        if (!texture || SDL_UpdateTexture(texture, nullptr, e.pixels.data(), e.width * 4) != 0) {
            Log::Warning(std::string("Cannot make a texture of a picture: ") + SDL_GetError());
            if (texture)
                SDL_DestroyTexture(texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        e.texture = texture;
        return texture;
    }
    SDL_Texture* texture = nullptr;
    if (InWindowFormat(e.keep, e.opaque))
        texture = TextureFromRuns(renderer_, e.runs, opaqueFormat_);
    if (!texture)
        texture = TextureFromRuns(renderer_, e.runs);
    if (!texture) {
        Log::Warning(std::string("Cannot make a texture of a picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Changing();  // a recorded draw may still read the runs
    e.texture = texture;
    if (e.keep == kKeepRuns) {
        // Kept to colour it again; the texture shows the tint the runs were drawn in.
        const uint32_t key = std::exchange(e.tint, 0xffffffffu);
        if (key != 0xffffffffu)
            Colour(e, key);
    } else {
        e.runs = PixelRuns{};
    }
    return texture;
}

void SvgRasterCache::Enqueue(Job job) {
    pendingWidth_[job.key] = job.width;
    {
        std::lock_guard lock(mutex_);
        if (workers_.empty()) {
            // A few threads: a scene's stage layers rasterise side by side.
            const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
            for (unsigned i = 0; i < std::min(3u, cores - 1); ++i)
                workers_.emplace_back([this] { Work(); });
        }
        // A newer request for the same picture replaces one not yet started.
        std::erase_if(jobs_, [&](const Job& j) { return j.key == job.key; });
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

int64_t SvgRasterCache::LargeBytes(const Job& job) {
    const int64_t area = int64_t{job.width} * job.height;
    return area >= kTiledArea ? area * 4 : 0;
}

std::deque<SvgRasterCache::Job>::iterator SvgRasterCache::NextJob() {
    bool largeWaits = false;
    for (auto it = jobs_.begin(); it != jobs_.end(); ++it) {
        const int64_t large = LargeBytes(*it);
        if (large == 0)
            return it;
        if (!largeWaits && (largeInFlight_ == 0 || largeInFlight_ + large <= kLargeBytesInFlight))
            return it;
        largeWaits = true;  // later large ones keep their turn behind it
    }
    return jobs_.end();
}

void SvgRasterCache::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || NextJob() != jobs_.end(); });
        if (stopping_)
            return;
        const auto next = NextJob();
        Job job = std::move(*next);
        jobs_.erase(next);
        const int64_t large = LargeBytes(job);
        largeInFlight_ += large;
        ++busy_;
        making_.push_back(job.key);
        lock.unlock();
        Made made = Make(job);
        made.largeBytes = large;
        lock.lock();
        --busy_;
        making_.erase(std::find(making_.begin(), making_.end(), job.key));
        finished_.push_back(std::move(made));
        made_.notify_all();
        if (jobs_.empty() || large > 0) {
            // The rasteriser's many small blocks are freed now, but their pages would stay.
            lock.unlock();
            MemoryPolicy::GiveBackFreePages();
            lock.lock();
        }
        if (busy_ == 0)
            idle_.notify_all();
    }
}

void SvgRasterCache::Release(int64_t largeBytes) {
    if (largeBytes == 0)
        return;
    {
        std::lock_guard lock(mutex_);
        largeInFlight_ -= largeBytes;
    }
    wake_.notify_all();  // large rasters waiting for their turn may start now
}

void SvgRasterCache::TakeFinished() {
    std::vector<Made> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(finished_);
    }
    for (Made& made : done) {
        auto pending = pendingWidth_.find(made.key);
        if (pending == pendingWidth_.end()) {
            // No longer asked for (a raster made since replaced the request): taking it in
            // would put back an older size, sooner or later depending on the workers' pace.
            if (auto have = entries_.find(made.key);
                have != entries_.end() && Drawable(have->second)) {
                if (made.surface)
                    SDL_FreeSurface(made.surface);
                Release(made.largeBytes);
                continue;
            }
        } else if (pending->second == made.pictureWidth) {
            pendingWidth_.erase(pending);
        }
        const FrameEvents::Timed timed(FrameEvents::kTakeIn);
        TakeIn(made);
        Release(made.largeBytes);
    }
}

void SvgRasterCache::WaitForPending() {
    for (;;) {
        bool queued = false;
        {
            std::unique_lock lock(mutex_);
            // Large rasters may be queued behind finished ones: taking those in lets them start.
            idle_.wait(lock,
                       [this] { return busy_ == 0 && (jobs_.empty() || !finished_.empty()); });
            queued = !jobs_.empty();
        }
        TakeFinished();
        if (!queued)
            return;
    }
}

size_t SvgRasterCache::pendingCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + static_cast<size_t>(busy_) + finished_.size();
}

const SvgRasterCache::Entry* SvgRasterCache::Get(std::string_view picture, Vec2 pixelSize,
                                                 PictureVariant variant, int mirror) {
    return Find(picture, pixelSize, variant, mirror, kKeepNothing);
}

uint32_t SvgRasterCache::TintKey(Color tint) {
    auto channel = [](float v, int steps) {
        const float q = std::round(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(steps));
        return static_cast<uint32_t>(std::lround(q / static_cast<float>(steps) * 255.0f));
    };
    return channel(tint.a, kTintSteps) << 24 | channel(tint.r, 255) << 16 |
           channel(tint.g, 255) << 8 | channel(tint.b, 255);
}

const SvgRasterCache::Entry* SvgRasterCache::GetWithPixels(std::string_view picture, Vec2 pixelSize,
                                                           PictureVariant variant) {
    return Find(picture, pixelSize, variant, kNoMirror, kKeepPixels);
}

const SvgRasterCache::Entry* SvgRasterCache::GetTinted(std::string_view picture, Vec2 pixelSize,
                                                       Color tint, int mirror) {
    const Entry* found = Find(picture, pixelSize, PictureVariant::kNormal, mirror, kKeepRuns);
    if (!found || found->runs.empty())
        return found;
    auto& e = const_cast<Entry&>(*found);  // ours: entries_ holds it
    const uint32_t key = TintKey(tint);
    if (e.tint == key)
        return &e;
    if (!e.texture) {
        e.tint = key;  // drawn from its runs, multiplied by the tint on the way
        return &e;
    }
    Colour(e, key);
    return &e;
}

void SvgRasterCache::Colour(Entry& e, uint32_t key) {
    Uint32 format = 0;
    if (SDL_QueryTexture(e.texture, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return;  // left untinted: the caller tints the draw
    Changing();
    // Per channel: the raster's value times the tint's, as SDL modulates a texture.
    uint32_t lut[4][256];
    for (int c = 0; c < 4; ++c) {
        const uint32_t m = (key >> (8 * c)) & 0xffu;
        for (uint32_t v = 0; v < 256; ++v)
            lut[c][v] = (v * m / 255u) << (8 * c);
    }
    auto colour = [&lut](uint32_t p) {
        return lut[3][p >> 24] | lut[2][(p >> 16) & 0xffu] | lut[1][(p >> 8) & 0xffu] |
               lut[0][p & 0xffu];
    };
    // Clear pixels are clear under every tint. Where a locked texture shows its own pixels (the
    // software renderer's) they are left alone: their pages, given back when the texture was
    // made, stay unused. Elsewhere a lock may hand out a buffer of anything.
    const bool keepsPixels = software_;
    auto colourRow = [&](uint32_t* out, int row) {
        e.runs.ForEachSpan(
            row,
            [&](int x, int count, uint32_t pixel) {
                if (pixel != 0 || !keepsPixels)
                    std::fill_n(out + x, count, colour(pixel));
            },
            [&](int x, int count, const uint32_t* pixels) {
                std::transform(pixels, pixels + count, out + x, colour);
            });
    };
    const FrameEvents::Timed timed(FrameEvents::kTint);
    // Coloured straight into a streaming texture's pixels: no full-size copy besides it.
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(e.texture, nullptr, &locked, &pitch) == 0) {
        // Rows apart: a full-screen overlay fading in is coloured again every frame.
        auto colourRows = [&](int from, int to) {
            for (int y = from; y < to; ++y)
                colourRow(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked) + y * pitch),
                          y);
        };
        SplitRows(splitRows_, e.height, int64_t{e.width} * e.height, colourRows);
        SDL_UnlockTexture(e.texture);
    } else {
        std::vector<uint32_t> row(static_cast<size_t>(e.width));
        for (int y = 0; y < e.height; ++y) {
            std::fill(row.begin(), row.end(), 0u);
            colourRow(row.data(), y);
            const SDL_Rect line{0, y, e.width, 1};
            SDL_UpdateTexture(e.texture, &line, row.data(), e.width * 4);
        }
    }
    e.tint = key;
    ++tintCount_;
}

void SvgRasterCache::KeyOf(std::string& key, std::string_view picture, PictureVariant variant,
                           int mirror, Keep keep) {
    key.assign(picture);
    if (variant == PictureVariant::kGlow)
        key += "#glow";
    if (mirror & kMirrorX)
        key += "#mx";
    if (mirror & kMirrorY)
        key += "#my";
    if (keep == kKeepPixels)
        key += "#pixels";
    else if (keep == kKeepRuns)
        key += "#tint";
}

float SvgRasterCache::ScaleFor(Vec2 natural, Vec2 pixelSize, PictureVariant variant) {
    // One scale for both axes: the picture keeps its proportions, drawing stretches it if asked.
    const float scale = std::max(pixelSize.x / natural.x, pixelSize.y / natural.y);
    const float maxSide =
        static_cast<float>(variant == PictureVariant::kGlow ? kGlowMaxSide : kMaxSide);
    return std::min(scale, maxSide / std::max(natural.x, natural.y));
}

const std::vector<std::string>& SvgRasterCache::FolderPictures(std::string_view picture) {
    const std::string_view folder = picture.substr(0, picture.rfind('/'));
    auto [it, added] = folders_.try_emplace(std::string(folder));
    if (!added)
        return it->second;
    // The folder the picture's own file is in (the locator finds files, not folders).
    const auto own = AssetLocator::Find("art/" + std::string(picture) + ".svg");
    if (!own)
        return it->second;
    std::error_code error;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(*own).parent_path(), error))
        if (file.path().extension() == ".svg")
            it->second.push_back(std::string(folder) + "/" + file.path().stem().string());
    if (it->second.size() > kMaxNeighbours)
        it->second.clear();  // a folder of assorted pictures, not one set
    std::sort(it->second.begin(), it->second.end());
    return it->second;
}

void SvgRasterCache::PrefetchNeighbours(std::string_view picture, float scale,
                                        PictureVariant variant, int mirror, Keep keep) {
    std::vector<std::string> neighbours;
    // "Effects/Boom" and "Effects/Boom/2" both belong to the frames "Effects/Boom/0", "/1", ...
    std::string_view base = picture;
    const size_t slash = picture.rfind('/');
    if (slash != std::string_view::npos && slash + 1 < picture.size() &&
        std::all_of(picture.begin() + static_cast<std::ptrdiff_t>(slash + 1), picture.end(),
                    [](char c) { return c >= '0' && c <= '9'; }))
        base = picture.substr(0, slash);
    for (size_t k = 0; k < kMaxNeighbours; ++k) {
        std::string frame = std::string(base) + "/" + std::to_string(k);
        if (!PictureLibrary::Exists(frame))
            break;
        neighbours.push_back(std::move(frame));
    }
    // A small folder is one set: a fighter's poses, one hazard's parts.
    if (slash != std::string_view::npos)
        for (const std::string& mate : FolderPictures(picture))
            if (std::find(neighbours.begin(), neighbours.end(), mate) == neighbours.end())
                neighbours.push_back(mate);
    std::string key;
    for (const std::string& other : neighbours) {
        if (other == picture)
            continue;
        const auto natural = PictureLibrary::NaturalSize(other);
        if (!natural)
            continue;
        KeyOf(key, other, variant, mirror, keep);
        if (entries_.count(key) || pendingWidth_.count(key) || failed_.count(key))
            continue;
        const float s = std::min(scale, ScaleFor(*natural, *natural * scale, variant));
        const int w = std::max(1, static_cast<int>(std::ceil(natural->x * s)));
        const int h = std::max(1, static_cast<int>(std::ceil(natural->y * s)));
        // Taking in a layer-sized raster costs the main thread milliseconds: those come when
        // asked for, not on a guess.
        if (static_cast<int64_t>(w) * h >= kTiledArea)
            continue;
        auto source = PictureLibrary::Source(other);
        if (!source)
            continue;
        Enqueue({key, other, *source, w, h, variant, mirror, keep});
    }
}

void SvgRasterCache::DropPending(const std::string& key) {
    if (pendingWidth_.erase(key) == 0)
        return;
    std::lock_guard lock(mutex_);
    std::erase_if(jobs_, [&](const Job& j) { return j.key == key; });
}

bool SvgRasterCache::TakePending(const std::string& key) {
    std::unique_lock lock(mutex_);
    auto queued =
        std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.key == key; });
    if (queued != jobs_.end()) {
        // Not started: made here now, at the size the workers were asked for. Made at the size
        // wanted now instead, the raster would depend on whether a worker got to it first.
        const Job job = std::move(*queued);
        jobs_.erase(queued);
        lock.unlock();
        pendingWidth_.erase(key);
        Made made;
        {
            const FrameEvents::Timed timed(FrameEvents::kRaster);
            made = Make(job);
        }
        return TakeIn(made);
    }
    auto isKey = [&](const auto& k) { return k == key; };
    auto finished = [&] {
        return std::find_if(finished_.begin(), finished_.end(),
                            [&](const Made& m) { return m.key == key; });
    };
    // Being made: it is ready sooner than it could be made again.
    made_.wait(lock, [&] {
        return stopping_ || finished() != finished_.end() ||
               std::none_of(making_.begin(), making_.end(), isKey);
    });
    auto done = finished();
    if (done == finished_.end())
        return false;
    Made made = std::move(*done);
    finished_.erase(done);
    lock.unlock();
    if (auto pending = pendingWidth_.find(key);
        pending != pendingWidth_.end() && pending->second == made.pictureWidth)
        pendingWidth_.erase(pending);
    const FrameEvents::Timed timed(FrameEvents::kTakeIn);
    const bool taken = TakeIn(made);
    Release(made.largeBytes);
    return taken;
}

const SvgRasterCache::Entry* SvgRasterCache::Find(std::string_view picture, Vec2 pixelSize,
                                                  PictureVariant variant, int mirror, Keep keep) {
    if (picture.empty() || !(pixelSize.x > 0.0f) || !(pixelSize.y > 0.0f))
        return nullptr;
    // Built in a buffer kept between calls: every draw looks its picture up here.
    std::string& key = findKey_;
    KeyOf(key, picture, variant, mirror, keep);
    if (failed_.count(key))
        return nullptr;
    auto natural = PictureLibrary::NaturalSize(picture);
    if (!natural) {
        failed_[key] = true;
        Log::Warning("Missing picture: " + std::string(picture));
        return nullptr;
    }
    const float scale = ScaleFor(*natural, pixelSize, variant);
    int wantW = std::max(1, static_cast<int>(std::ceil(natural->x * scale)));

    auto it = entries_.find(key);
    Entry* have = it != entries_.end() && Drawable(it->second) ? &it->second : nullptr;
    if (have) {
        Entry& e = *have;
        if (e.lastUsedFrame != frame_) {
            e.wantedLastFrame = e.lastUsedFrame + 1 == frame_ ? e.wantedThisFrame : 0;
            e.wantedThisFrame = 0;
        }
        e.lastUsedFrame = frame_;
        e.wantedThisFrame = std::max(e.wantedThisFrame, wantW);
        const float size = static_cast<float>(e.pictureWidth);
        const float want = static_cast<float>(wantW);
        const float needed =
            static_cast<float>(std::max({wantW, e.wantedThisFrame, e.wantedLastFrame}));
        if (want <= size * kRegrowFactor && needed * kRegrowFactor * kRegrowFactor >= size)
            return &e;
        wantW = std::max(wantW, e.wantedThisFrame);
    }
    auto heightFor = [&](int width) {
        return std::max(
            1, static_cast<int>(std::ceil(natural->y * static_cast<float>(width) / natural->x)));
    };

    // A raster at a new size is made by the workers whatever its size while the old one stands in:
    // effects that grow as they play would otherwise rasterise on the main thread at every step.
    const bool large = static_cast<int64_t>(wantW) * heightFor(wantW) > kQuickArea;
    bool standIn = false;
    if (async_ && (large || have)) {
        auto pending = pendingWidth_.find(key);
        const bool asked = pending != pendingWidth_.end() &&
                           static_cast<float>(wantW) <= pending->second * kRegrowFactor &&
                           static_cast<float>(wantW) * kRegrowFactor >= pending->second;
        if (!asked) {
            auto source = PictureLibrary::Source(picture);
            if (!source)
                return have;
            Enqueue({key, std::string(picture), *source, wantW, heightFor(wantW), variant, mirror,
                     keep});
        }
        if (have)
            return have;  // the old raster stands in until the new one is ready
        // Nothing to show yet: a quick small raster now.
        standIn = true;
        const float shrink = std::sqrt(static_cast<float>(kQuickArea) /
                                       (static_cast<float>(wantW) * heightFor(wantW)));
        wantW = std::max(1, static_cast<int>(static_cast<float>(wantW) * shrink));
    }

    auto source = PictureLibrary::Source(picture);
    if (!source) {
        failed_[key] = true;
        return nullptr;
    }
    if (async_ && !have) {
        // Made ahead with its animation or its set: taken from the worker if it is at it.
        auto pending = pendingWidth_.find(key);
        if (pending != pendingWidth_.end() &&
            static_cast<float>(wantW) <= pending->second * kRegrowFactor &&
            static_cast<float>(wantW) * kRegrowFactor >= pending->second && TakePending(key)) {
            Entry& e = entries_[key];
            e.lastUsedFrame = frame_;
            e.wantedThisFrame = e.pictureWidth;
            return &e;
        }
        PrefetchNeighbours(picture, scale, variant, mirror, keep);
    }
    Made made;
    {
        const FrameEvents::Timed timed(FrameEvents::kRaster);
        made = Make(
            {key, std::string(picture), *source, wantW, heightFor(wantW), variant, mirror, keep});
        if (!TakeIn(made))
            return nullptr;
    }
    if (!standIn)
        DropPending(key);  // a raster asked for ahead at another size would replace this one
    Entry& e = entries_[key];
    if (e.lastUsedFrame != frame_)
        e.wantedThisFrame = 0;
    e.lastUsedFrame = frame_;
    e.wantedThisFrame = std::max(e.wantedThisFrame, made.pictureWidth);
    return &e;
}

void SvgRasterCache::NextFrame() {
    ++frame_;
    if (async_)
        TakeFinished();
}

void SvgRasterCache::Trim(uint64_t frames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsedFrame > frames) {
            Changing();
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
