/*
 * Draws a 2D scene through an SDL renderer and, when that is SDL's software renderer, blends
 * pixels straight into its surface where it can. Work waits in two places: large upright pictures
 * are held as layers until Flush finds which of their tiles show, and direct draws are recorded by
 * Queue until Replay runs them in order, split into bands of rows across threads. Before SDL draws
 * anything itself, held layers must be flushed and recorded draws replayed, or the stacking order
 * breaks. A frame runs from BeginFrame, whose clear waits for the first draw, to EndFrame, which
 * empties both.
 */
#include "engine/render/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FrameEvents.h"
#include "engine/render/sdl/PixelBlend.h"
#include "engine/render/sdl/PixelRuns.h"
#include "engine/render/sdl/RowBands.h"
#include "engine/render/sdl/SvgRasterCache.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TurnedCopy.h"

namespace engine {
namespace {

// The clamp comes before the scaling, so a value outside 0 to 1 saturates instead of wrapping in
// eight bits. Rounding is to nearest: 0.5 gives 127.5 and so 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The 0xAARRGGBB SDL multiplies a texture by for `c`.
uint32_t Argb(Color c) {
    // Each channel is widened before its shift, since a plain Uint8 would be promoted to a signed
    // int and 255 << 24 does not fit one. Opaque white packs to 0xffffffff, the value the direct
    // draws test for to skip tinting.
    return Uint32{Channel(c.a)} << 24 | Uint32{Channel(c.r)} << 16 | Uint32{Channel(c.g)} << 8 |
           Channel(c.b);
}

SDL_BlendMode Blend(BlendMode mode) {
    return mode == BlendMode::kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A mode without a row-by-row counterpart gives nullopt, which makes CopyDirectly leave the draw
// to SDL.
std::optional<RowBlend> RowBlendOf(int mode) {
    switch (mode) {
        case SDL_BLENDMODE_NONE:
            return RowBlend::kCopy;
        case SDL_BLENDMODE_BLEND:
            return RowBlend::kOver;
        case SDL_BLENDMODE_ADD:
            return RowBlend::kAdd;
        default:
            return std::nullopt;
    }
}

// Textures whose pictures were unused this long are freed (about 10 s at 60 frames a second).
constexpr uint64_t kTrimAfterFrames = 600;

// Cuts a large scaled copy that sticks out of `bounds` down to the source pixels that show, its
// destination to `bounds`: SDL's software renderer would first scale the whole of it into a
// temporary picture (15 MB for a stage layer's stand-in). False when nothing shows.
bool ClipScaledCopy(SDL_Rect& src, SDL_FRect& dst, const SDL_Rect& bounds) {
    const float x0 = std::max(dst.x, static_cast<float>(bounds.x));
    const float y0 = std::max(dst.y, static_cast<float>(bounds.y));
    const float x1 = std::min(dst.x + dst.w, static_cast<float>(bounds.x + bounds.w));
    const float y1 = std::min(dst.y + dst.h, static_cast<float>(bounds.y + bounds.h));
    // Edges that merely touch count as nothing showing. This also catches a destination of no
    // width or height, so the divisions by dst.w and dst.h below have a positive divisor.
    if (x1 <= x0 || y1 <= y0)
        return false;
    if (x0 == dst.x && y0 == dst.y && x1 == dst.x + dst.w && y1 == dst.y + dst.h)
        return true;
    // Source pixels per destination pixel. For a source 400 wide drawn 800 wide at x = -100 into
    // bounds 0 to 600, kx is 0.5, so c0 = floor(100 * 0.5) = 50 and c1 = ceil(700 * 0.5) = 350:
    // source columns 50 to 350 land on 0 to 600. Rounding outwards keeps a source pixel that shows
    // only in part.
    const float kx = static_cast<float>(src.w) / dst.w, ky = static_cast<float>(src.h) / dst.h;
    const int c0 = static_cast<int>(std::floor((x0 - dst.x) * kx));
    const int c1 = std::min(src.w, static_cast<int>(std::ceil((x1 - dst.x) * kx)));
    const int r0 = static_cast<int>(std::floor((y0 - dst.y) * ky));
    const int r1 = std::min(src.h, static_cast<int>(std::ceil((y1 - dst.y) * ky)));
    src = {src.x + c0, src.y + r0, std::max(1, c1 - c0), std::max(1, r1 - r0)};
    // Where those whole source pixels land, kept inside the bounds (a fraction of a source
    // pixel at the edge is squeezed rather than left out).
    const float fx0 = std::max(x0, dst.x + static_cast<float>(c0) / kx);
    const float fy0 = std::max(y0, dst.y + static_cast<float>(r0) / ky);
    dst = {std::floor(fx0), std::floor(fy0), std::floor(x1) - std::floor(fx0),
           std::floor(y1) - std::floor(fy0)};
    // Flooring both edges can leave a sliver with no whole pixel in it; the caller then draws
    // nothing.
    return dst.w >= 1.0f && dst.h >= 1.0f;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      pictures_(std::make_unique<SvgRasterCache>(renderer, /*async=*/true)),
      texts_(std::make_unique<TextCache>(renderer)),
      turned_(std::make_unique<TurnedCopy>(renderer)) {
    SDL_RendererInfo info;
    // A failed query counts as not software. Row bands are then not made, which is sound because
    // Queue is reached only after DirectTarget has succeeded, and that requires software_.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (software_) {
        rowBands_ = std::make_unique<RowBands>(RowBands::DefaultHelpers());
        // Colouring a large tinted picture and making a large text line share out their rows.
        auto split = [this](int count, int64_t area, const std::function<void(int, int)>& rows) {
            // RowBands divides a target by its row bounds alone, so a target without pixels can
            // stand for a plain range of rows; each band's bounds go on as (first, last).
            PixelTarget all;
            all.y1 = count;
            rowBands_->Draw(all, area, [&](const PixelTarget& band) { rows(band.y0, band.y1); });
        };
        pictures_->SplitRowsWith(split);
        texts_->SplitRowsWith(split);
    }
    // SZ_DRAW_RECORD=0: every draw at once, alone (to compare).
    if (const char* record = std::getenv("SZ_DRAW_RECORD"))
        deferred_ = std::atoi(record) != 0;
    // Pixels a recorded draw reads stay as they are until it is drawn.
    pictures_->BeforeChange([this] { Replay(); });
    // Text goes through the same record as pictures, so a line and its backing keep their place
    // among the draws around them. Each callback returns false once the record has been replayed,
    // so SDL can draw that part next.
    if (software_)
        texts_->DrawThrough(
            [this](SDL_Texture* texture, int x, int y) {
                return CopyDirectly(texture, x, y, Color::White(), SDL_BLENDMODE_BLEND);
            },
            [this](float x0, float y0, float x1, float y1, float feather, Color color) {
                PixelTarget target;
                if (!DirectTarget(target)) {
                    Replay();  // SDL draws it next
                    return false;
                }
                const uint32_t argb = Argb(color);
                const auto area =
                    static_cast<int64_t>((x1 - x0 + 2 * feather) * (y1 - y0 + 2 * feather));
                // Narrows the draw to the rows the soft edge can reach, with one spare below. A
                // box from y 10 to 30 with a feather of 2 gives rows 8 to 33, the last one
                // excluded. The clip's own rows still bound the result.
                target.y0 = std::max(target.y0, static_cast<int>(std::floor(y0 - feather)));
                target.y1 = std::min(target.y1, static_cast<int>(std::ceil(y1 + feather)) + 1);
                // Everything is captured by value, because the fill may run at a later Replay,
                // long after these arguments are gone.
                Queue(target, area, [=](const PixelTarget& band) {
                    FillSoftRect(band, x0, y0, x1, y1, feather, argb);
                });
                return true;
            });
}

// Makes a painter that owns its surface and software renderer, or returns null for an empty size
// or when SDL fails; the surface is freed here if no renderer could be made for it.
std::unique_ptr<SdlPainter> SdlPainter::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) {
        Log::Error(std::string("Cannot make an off-screen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        Log::Error(std::string("Cannot make a software renderer: ") + SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    auto painter = std::make_unique<SdlPainter>(renderer);
    // Set after construction. From here on DirectTarget writes into this surface rather than
    // looking for a window's, and EndFrame flushes instead of presenting.
    painter->target_ = target;
    painter->ownsRenderer_ = true;
    return painter;
}

// Recorded draws run first, since they read pixels owned by the caches released below. The hook is
// then removed so that taking the picture cache apart cannot call back into this painter. The
// surface goes last, because the software renderer draws into it.
SdlPainter::~SdlPainter() {
    Replay();
    pictures_->BeforeChange(nullptr);
    // Textures go before their renderer.
    turned_.reset();
    texts_.reset();
    pictures_.reset();
    if (ownsRenderer_ && renderer_)
        SDL_DestroyRenderer(renderer_);
    if (target_)
        SDL_FreeSurface(target_);
}

Vec2 SdlPainter::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlPainter::BeginFrame(Color color) {
    // Layers held from a frame that was never finished are dropped: this one starts afresh.
    layerCount_ = 0;
    // Must come before the picture cache moves on and trims: a recorded draw may still read pixels
    // of a picture that Trim would free.
    Replay();
    clip_.reset();
    pictures_->NextFrame();
    pictures_->Trim(kTrimAfterFrames);
    texts_->NextFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Cleared when the first thing is drawn, unless stage layers cover the whole target.
    pendingClear_ = color;
    hiddenPixels_ = 0;
    skippedClear_ = false;
}

// Flush goes first because it turns held layers into recorded draws, which Replay then carries
// out. Flush also performs a clear still waiting, so a frame in which nothing was drawn shows its
// background colour.
void SdlPainter::EndFrame() {
    Flush();
    Replay();
    if (target_)
        SDL_RenderFlush(renderer_);
    else {
        const FrameEvents::Timed timed(FrameEvents::kPresent);
        SDL_RenderPresent(renderer_);
    }
}

void SdlPainter::SetClip(const Rect* rect) {
    // Held layers are cut by clip_ when they are flushed, so they have to go before it changes.
    // Recorded draws need no replay here: each carries the clip it was made with in its own
    // target. If no layer was held, the clear goes on waiting, so that layers under the new clip
    // can still make it needless.
    Flush(/*keepClear=*/true);
    if (!rect) {
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded outwards, so a pixel the rectangle covers in part stays drawable: x 10.4 with width
    // 5 gives columns 10 to 16, the last one excluded.
    const int x0 = static_cast<int>(std::floor(rect->x));
    const int y0 = static_cast<int>(std::floor(rect->y));
    const int x1 = static_cast<int>(std::ceil(rect->x + rect->width));
    const int y1 = static_cast<int>(std::ceil(rect->y + rect->height));
    // SDL takes an empty rectangle as "no clip"; a zero-size mask must hide everything.
    SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    if (x1 <= x0 || y1 <= y0)
        r = {-10, -10, 1, 1};
    // The painter's copy of SDL's clip; the two must change together, as direct draws follow this
    // one and SDL's draws the other. The off-screen box of an empty mask becomes an empty range in
    // DirectTarget (-10 and -9 both clamp to 0), and Queue drops such a draw.
    clip_ = PixelBox{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::FillRect(const Rect& rect, Color color) {
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return;
    Flush();
    PixelTarget target;
    if (DirectTarget(target)) {
        // Here rather than by SDL, which blends a fill pixel by pixel. Whole pixels, as SDL
        // places fills; an opaque colour replaces what is there, as SDL's unblended fill.
        const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
        // A fill thinner than a pixel still gets one: a width of 0.4 truncates to 0 and is raised
        // to 1.
        const int w = std::max(1, static_cast<int>(rect.width));
        const int h = std::max(1, static_cast<int>(rect.height));
        const uint32_t argb = Argb(color);
        // The second clamp starts from the first result, so the range is never reversed. With rows
        // 0 to 480, a fill at y = -5 and 20 high covers rows 0 to 15; one wholly outside becomes
        // empty and is dropped by Queue.
        target.y0 = std::clamp(y, target.y0, target.y1);
        target.y1 = std::clamp(y + h, target.y0, target.y1);
        Queue(target, int64_t{w} * h, [=](const PixelTarget& band) {
            FillSoftRect(band, static_cast<float>(x), static_cast<float>(y),
                         static_cast<float>(x + w), static_cast<float>(y + h), 0.0f, argb);
        });
        return;
    }
    Replay();
    // An opaque fill needs no blending (a blended full-screen fill is slow in software).
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

// Picks the cheapest way that gives the right pixels, tried in this order: turned pictures sampled
// here, tiled pictures held as layers for Flush, a one-to-one copy, a scaled copy sampled here,
// and last SDL itself. A path that turns the draw down falls through to the next, so each one must
// leave the picture undrawn when it fails.
void SdlPainter::DrawPicture(const PictureDraw& d) {
    if (d.tint.a <= 0.0f || d.size.x < 0.5f || d.size.y < 0.5f)
        return;
    // The size the whole picture would have on screen when only a part of it is drawn, so the
    // raster is made sharp enough: a quarter of the width shown 100 pixels wide asks for 400. The
    // lower bound keeps an empty source from dividing by zero.
    const Vec2 visible{d.size.x / std::max(d.source.width, 1e-3f),
                       d.size.y / std::max(d.source.height, 1e-3f)};
    const bool upright = std::fmod(d.rotation, 360.0f) == 0.0f;
    const bool whole = d.source == Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const std::string_view picture = d.picture.view();
    // An upright flip is asked of the cache as a mirrored raster, so that the draw can remain a
    // plain copy. Turned pictures and hardware renderers are flipped as they are drawn instead.
    int mirror = SvgRasterCache::kNoMirror;
    if (software_ && upright) {
        if (d.flipX)
            mirror |= SvgRasterCache::kMirrorX;
        if (d.flipY)
            mirror |= SvgRasterCache::kMirrorY;
    }
    // Asking for a picture may rasterise it again, replacing a texture a held layer copies from.
    for (size_t i = 0; i < layerCount_; ++i)
        if (layers_[i].picture == picture) {
            // One flush draws every held layer and empties the list, so the search can stop at the
            // first match.
            Flush();
            break;
        }
    if (software_ && !upright && whole) {
        // Turned in software (mirrors included): sampled here rather than by SDL's slow turning.
        Flush();
        if (const SvgRasterCache::Entry* e = pictures_->GetWithPixels(picture, visible, d.variant);
            e && !e->pixels.empty()) {
            const uint32_t tint = Argb(d.tint);
            const TurnedCopy::Placement at{std::round(d.center.x - d.size.x * 0.5f),
                                           std::round(d.center.y - d.size.y * 0.5f),
                                           d.size.x,
                                           d.size.y,
                                           d.rotation,
                                           d.flipX,
                                           d.flipY};
            PixelTarget target;
            TurnedCopy::Source source{e->pixels.data(), e->width, e->height};
            source.ink = {e->inkLeft, e->inkTop, e->inkRight, e->inkBottom};
            const bool smooth = e->smooth;
            if (DirectTarget(target)) {
                if (DrawTurnedInBands(source, at, tint, Blend(d.blend), smooth, target))
                    return;
            } else {
                Replay();
                if (turned_->Draw(source, at, tint, Blend(d.blend), smooth))
                    return;
            }
        }
    }
    // Software renderers tint and fade every pixel of a draw through a slow general blitter
    // (a full-screen overlay: over 15 ms): large pictures drawn tinted are coloured once instead.
    const bool tinted = !(d.tint == Color::White());
    const bool bake = software_ && tinted && upright && d.blend == BlendMode::kAlpha &&
                      d.variant == PictureVariant::kNormal &&
                      d.size.x * d.size.y >= static_cast<float>(SvgRasterCache::kTiledArea);
    const SvgRasterCache::Entry* e = bake ? pictures_->GetTinted(picture, visible, d.tint, mirror)
                                          : pictures_->Get(picture, visible, d.variant, mirror);
    if (!e)
        return;
    // What the draw still has to multiply the texture by.
    const bool baked = bake && e->tint == SvgRasterCache::TintKey(d.tint);
    // The cache may answer with an entry that does not carry the tint asked for; comparing keys
    // tells. Only a matching entry is drawn in white, otherwise the tint would be applied twice or
    // not at all.
    const Color modulate = baked ? Color::White() : d.tint;
    const bool solid = baked ? (e->tint >> 24) == 255u : d.tint.a >= 1.0f;
    // The whole picture drawn within a pixel or so of the raster's own size.
    const bool rasterSize = whole && std::fabs(d.size.x - static_cast<float>(e->width)) <= 1.5f &&
                            std::fabs(d.size.y - static_cast<float>(e->height)) <= 1.5f;
    const bool exact = upright && rasterSize;
    // True when no flip is left to do, either because the raster came mirrored or because none was
    // wanted. A plain copy or a held layer cannot flip, so both depend on this.
    const bool mirrored = mirror != SvgRasterCache::kNoMirror || (!d.flipX && !d.flipY);
    if (exact && mirrored && software_ && !e->tiles.empty() && d.blend == BlendMode::kAlpha) {
        // Kept as runs, a picture asked for tinted takes its tint as it is drawn.
        const uint32_t runsTint = baked && !e->texture ? e->tint : Argb(modulate);
        HoldLayer(*e, picture, static_cast<int>(std::lround(d.center.x - e->width * 0.5f)),
                  static_cast<int>(std::lround(d.center.y - e->height * 0.5f)), modulate, runsTint,
                  solid);
        return;
    }
    // This draw belongs above the layers held so far, so they have to land first, along with a
    // clear still waiting.
    Flush();
    SDL_Texture* texture = pictures_->Texture(*e);
    if (!texture)
        return;
    SDL_SetTextureColorMod(texture, Channel(modulate.r), Channel(modulate.g), Channel(modulate.b));
    SDL_SetTextureAlphaMod(texture, Channel(modulate.a));
    // An opaque picture at full strength simply replaces what is beneath, so reading and blending
    // the destination can be skipped.
    const bool copy = e->opaque && solid && d.blend == BlendMode::kAlpha;
    SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : Blend(d.blend));

    if (exact && mirrored) {
        // The raster is the drawn size: a plain copy, no scaling (much faster in software).
        const SDL_Rect dst{static_cast<int>(std::lround(d.center.x - e->width * 0.5f)),
                           static_cast<int>(std::lround(d.center.y - e->height * 0.5f)), e->width,
                           e->height};
        if (!CopyDirectly(texture, dst.x, dst.y, modulate,
                          copy ? SDL_BLENDMODE_NONE : Blend(d.blend)))
            SDL_RenderCopy(renderer_, texture, nullptr, &dst);  // CopyDirectly replayed
        return;
    }
    if (software_ && upright && whole && !copy) {
        // Scaled: sampled and blended here in one pass, as turned pictures are.
        PixelSource source;
        int w = 0, h = 0;
        if (LockPixels(texture, source, w, h)) {
            PixelTarget target;
            bool drawn = false;
            if (source.alpha && DirectTarget(target)) {
                // Whole pixels, as SDL's software renderer places a scaled copy.
                const TurnedCopy::Placement at{std::round(d.center.x - d.size.x * 0.5f),
                                               std::round(d.center.y - d.size.y * 0.5f),
                                               std::max(1.0f, std::floor(d.size.x)),
                                               std::max(1.0f, std::floor(d.size.y)),
                                               0.0f,
                                               d.flipX && !(mirror & SvgRasterCache::kMirrorX),
                                               d.flipY && !(mirror & SvgRasterCache::kMirrorY),
                                               /*clampEdges=*/true};
                drawn = DrawTurnedInBands({source.pixels, w, h, source.stride}, at, Argb(modulate),
                                          Blend(d.blend), e->smooth, target);
            }
            // The lock is given back even though the recorded draw reads these pixels later: they
            // stay in place, and the BeforeChange hook replays the record before the cache alters
            // them.
            SDL_UnlockTexture(texture);
            if (drawn)
                return;
        }
    }
    Replay();  // SDL draws what follows
    // Turns the source fractions into raster pixels: 0.25 of a raster 400 wide starts at column
    // 100. At least one pixel is kept each way, so a very thin part still draws something.
    SDL_Rect src{static_cast<int>(std::floor(d.source.x * static_cast<float>(e->width))),
                 static_cast<int>(std::floor(d.source.y * static_cast<float>(e->height))),
                 std::max(1, static_cast<int>(std::lround(d.source.width * e->width))),
                 std::max(1, static_cast<int>(std::lround(d.source.height * e->height)))};
    Vec2 size = d.size;
    if (software_ && rasterSize) {
        // Turned at the raster's own size: the software renderer then skips a scaling pass.
        size = {static_cast<float>(e->width), static_cast<float>(e->height)};
    }
    const SDL_FRect dst{std::round(d.center.x - size.x * 0.5f),
                        std::round(d.center.y - size.y * 0.5f), size.x, size.y};
    int flip = SDL_FLIP_NONE;
    // A flip the raster already carries is left out, since doing it again would undo it.
    if (d.flipX && !(mirror & SvgRasterCache::kMirrorX))
        flip |= SDL_FLIP_HORIZONTAL;
    if (d.flipY && !(mirror & SvgRasterCache::kMirrorY))
        flip |= SDL_FLIP_VERTICAL;
    if (software_ && upright && flip == SDL_FLIP_NONE &&
        dst.w * dst.h >= static_cast<float>(SvgRasterCache::kTiledArea)) {
        SDL_Rect bounds{0, 0, static_cast<int>(outputSize().x), static_cast<int>(outputSize().y)};
        if (clip_) {
            const SDL_Rect c{clip_->x, clip_->y, clip_->w, clip_->h};
            SDL_IntersectRect(&bounds, &c, &bounds);
        }
        SDL_FRect cut = dst;
        if (!ClipScaledCopy(src, cut, bounds))
            return;
        SDL_RenderCopyF(renderer_, texture, &src, &cut);
        return;
    }
    // SDL turns clockwise on screen; ours is counter-clockwise.
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, -d.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// Keeps a draw for Flush. Slots in layers_ are reused from frame to frame and layerCount_ says how
// many are live, so old strings keep their storage. The entry is borrowed, not copied: whatever
// may make the cache replace it has to flush first, as DrawPicture, PreparePicture and Settle do.
void SdlPainter::HoldLayer(const SvgRasterCache::Entry& entry, std::string_view picture, int x,
                           int y, Color tint, uint32_t runsTint, bool solid) {
    if (layerCount_ == layers_.size())
        layers_.emplace_back();
    LayerDraw& l = layers_[layerCount_++];
    l.picture.assign(picture);
    l.texture = entry.texture;
    l.entry = &entry;
    l.x = x;
    l.y = y;
    l.tint = tint;
    l.runsTint = runsTint;
    l.solid = solid;
}

// Finds or makes the record of hidden spans for one strip of rows. Strips match only when top and
// height are both equal, so layers whose tile rows are offset from each other do not hide one
// another: more is drawn than strictly needed, but nothing visible is lost. The reference holds
// until the next call, which may grow the vector.
SdlPainter::Band& SdlPainter::BandAt(int top, int height) {
    for (size_t i = 0; i < bandCount_; ++i)
        if (bands_[i].top == top && bands_[i].height == height)
            return bands_[i];
    if (bandCount_ == bands_.size())
        bands_.emplace_back();
    Band& b = bands_[bandCount_++];
    b.top = top;
    b.height = height;
    b.spans.clear();
    return b;
}

namespace {

// Adds [from, to) to sorted, disjoint spans.
void Cover(std::vector<std::pair<int, int>>& spans, int from, int to) {
    if (from >= to)
        return;
    // Finds the first span starting at or after `from`, then steps back if the one before reaches
    // it. Adding [64, 128) to {0, 64} and {128, 192} takes in both neighbours and leaves the
    // single span {0, 192}. Merging spans that only touch matters: Flush takes a strip as covered
    // when one span crosses it whole.
    auto it = std::lower_bound(spans.begin(), spans.end(), std::make_pair(from, from));
    if (it != spans.begin() && std::prev(it)->second >= from)
        --it;
    auto last = it;
    while (last != spans.end() && last->first <= to) {
        from = std::min(from, last->first);
        to = std::max(to, last->second);
        ++last;
    }
    it = spans.erase(it, last);
    spans.insert(it, {from, to});
}

}  // namespace

void SdlPainter::Clear(Color c) {
    // Draws recorded earlier run now, beneath the clear; left waiting, they would reappear on top
    // of it.
    Replay();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    SDL_RenderClear(renderer_);
}

// Draws the held layers, leaving out what nearer opaque tiles hide, and settles the frame's
// waiting clear. `keepClear` matters only when no layer is held: the clear then goes on waiting,
// where a normal flush would perform it for the draw that follows.
void SdlPainter::Flush(bool keepClear) {
    if (layerCount_ == 0) {
        if (pendingClear_ && !keepClear)
            Clear(*std::exchange(pendingClear_, std::nullopt));
        return;
    }
    const Vec2 out = outputSize();
    const SDL_Rect full{0, 0, static_cast<int>(out.x), static_cast<int>(out.y)};
    SDL_Rect visible = full;
    if (clip_) {
        const SDL_Rect c{clip_->x, clip_->y, clip_->w, clip_->h};
        SDL_IntersectRect(&visible, &c, &visible);
    }
    const int left = visible.x, right = visible.x + visible.w;
    const int t = SvgRasterCache::kTile;

    // Nearest first: each layer keeps only what the opaque runs of nearer ones leave visible,
    // then adds its own opaque runs to what is hidden.
    bandCount_ = 0;
    pieces_.clear();
    std::vector<size_t>& starts = pieceStarts_;  // reused: no allocation per frame
    starts.assign(layerCount_ + 1, 0);
    for (size_t i = layerCount_; i-- > 0;) {
        const LayerDraw& l = layers_[i];
        const SvgRasterCache::Entry& e = *l.entry;
        starts[i + 1] = pieces_.size();  // filled back to front below
        // The tile columns that touch the visible range, rounded outwards. Were tiles 64 wide, a
        // layer at x = -50 seen through columns 100 to 800 would give 150 / 64 = 2 as the first
        // and (850 + 63) / 64 = 14 as the end.
        const int c0 = std::max(0, (left - l.x) / t);
        const int c1 = std::min(e.tileColumns, (right - l.x + t - 1) / t);
        const int r0 = std::max(0, (visible.y - l.y) / t);
        const int r1 = std::min(e.tileRows, (visible.y + visible.h - l.y + t - 1) / t);
        for (int row = r0; row < r1; ++row) {
            const int top = l.y + row * t, height = std::min(t, e.height - row * t);
            Band& band = BandAt(top, height);
            const uint8_t* kinds = &e.tiles[static_cast<size_t>(row * e.tileColumns)];
            for (int col = c0; col < c1;) {
                const uint8_t kind = kinds[col];
                int end = col + 1;
                // Neighbouring tiles of one kind are joined, so that a wide flat area becomes one
                // piece rather than many.
                while (end < c1 && kinds[end] == kind)
                    ++end;
                if (kind != SvgRasterCache::kTileEmpty) {
                    // The run less the hidden spans.
                    int from = std::max(left, l.x + col * t);
                    // The last tile column may reach past the picture, so the run ends at the
                    // picture's own width; the height above is cut likewise for the last row.
                    const int to = std::min(right, l.x + std::min(end * t, e.width));
                    const bool plain = kind == SvgRasterCache::kTileOpaque && l.solid;
                    // The spans are sorted and disjoint, so one pass is enough. A run from 0 to
                    // 300 with 50 to 100 hidden first gives the piece 0 to 50, then goes on from
                    // 100 and leaves 100 to 300 for the test after the loop. A span reaching past
                    // the run's end puts `from` beyond `to`, and nothing is left.
                    for (const auto& [a, b] : band.spans) {
                        if (b <= from)
                            continue;
                        if (a >= to)
                            break;
                        if (a > from)
                            pieces_.push_back(
                                {from - l.x, row * t, from, top, a - from, height, plain});
                        hiddenPixels_ +=
                            static_cast<int64_t>(std::min(b, to) - std::max(a, from)) * height;
                        from = b;
                    }
                    if (from < to)
                        pieces_.push_back(
                            {from - l.x, row * t, from, top, to - from, height, plain});
                }
                col = end;
            }
            // A see-through layer hides nothing beneath it, even where its picture is opaque.
            if (!l.solid)
                continue;
            // Added only after this row's pieces have been cut, since otherwise the layer would
            // count as hidden by itself.
            for (int col = c0; col < c1; ++col)
                if (kinds[col] == SvgRasterCache::kTileOpaque) {
                    int end = col + 1;
                    while (end < c1 && kinds[end] == SvgRasterCache::kTileOpaque)
                        ++end;
                    Cover(band.spans, std::max(left, l.x + col * t),
                          std::min(right, l.x + std::min(end * t, e.width)));
                    // The loop's own increment then lands on `end`, the first tile after the run.
                    col = end - 1;
                }
        }
    }
    // Pieces of layer i lie in [starts[i + 1], next layer's start) in the order made above.
    if (pendingClear_) {
        // Left out when opaque runs hide every pixel of the target.
        bool covered = visible.x == full.x && visible.y == full.y && visible.w == full.w &&
                       visible.h == full.h;
        // Walks down the target from strip to strip: any strip that holds `row` and is hidden
        // across its full width moves `row` to its bottom edge. If none does, a gap is left and
        // the clear is needed.
        int row = 0;
        while (covered && row < full.h) {
            bool advanced = false;
            for (size_t b = 0; b < bandCount_; ++b) {
                const Band& band = bands_[b];
                if (band.top <= row && band.top + band.height > row && band.spans.size() == 1 &&
                    band.spans[0].first <= 0 && band.spans[0].second >= full.w) {
                    row = band.top + band.height;
                    advanced = true;
                    break;
                }
            }
            covered = advanced;
        }
        skippedClear_ = covered;
        const Color c = *std::exchange(pendingClear_, std::nullopt);
        if (!covered)
            Clear(c);
    }
    // Back to front; within a layer the opaque pieces first, so its texture changes blend mode
    // at most twice (each change makes SDL rebuild the texture's blit mapping).
    for (size_t i = 0; i < layerCount_; ++i) {
        const LayerDraw& l = layers_[i];
        // With three layers making 5, 2 and 4 pieces from back to front, the list was filled
        // nearest first, so starts[3] = 0, starts[2] = 4 and starts[1] = 6. The middle layer then
        // owns [4, 6), and the back one [6, 11), up to the end of the list.
        const size_t begin = starts[i + 1];
        const size_t end = i == 0 ? pieces_.size() : starts[i];
        if (BlendLayerDirectly(l, begin, end))
            continue;
        // SDL draws this layer, so the layers behind it that were only recorded must reach the
        // surface first.
        Replay();
        SDL_Texture* texture = l.texture ? l.texture : pictures_->Texture(*l.entry);
        if (!texture)
            continue;
        SDL_SetTextureColorMod(texture, Channel(l.tint.r), Channel(l.tint.g), Channel(l.tint.b));
        SDL_SetTextureAlphaMod(texture, Channel(l.tint.a));
        for (int pass = 0; pass < 2; ++pass) {
            const bool plain = pass == 0;
            SDL_SetTextureBlendMode(texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            for (size_t p = begin; p < end; ++p) {
                const Piece& piece = pieces_[p];
                if (piece.plain != plain)
                    continue;
                const SDL_Rect src{piece.sourceX, piece.sourceY, piece.w, piece.h};
                const SDL_Rect dst{piece.x, piece.y, piece.w, piece.h};
                SDL_RenderCopy(renderer_, texture, &src, &dst);
            }
        }
    }
    layerCount_ = 0;
}

// Gives the surface behind the software renderer as a target narrowed to the current clip, or
// false when writing there would differ from drawing through SDL: another render target, a surface
// that needs locking, an unsupported format, or a viewport or output size that does not match the
// surface.
bool SdlPainter::DirectTarget(PixelTarget& out) {
    if (!software_ || SDL_GetRenderTarget(renderer_))
        return false;
    SDL_Surface* s = target_;
    if (!s) {
        // The software renderer of a window draws into the window's surface.
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        s = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    if (!s || !s->pixels || SDL_MUSTLOCK(s) || s->pitch % 4 != 0 ||
        (s->format->format != SDL_PIXELFORMAT_ARGB8888 &&
         s->format->format != SDL_PIXELFORMAT_RGB888))
        return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != s->w || h != s->h || viewport.x != 0 || viewport.y != 0 || viewport.w != w ||
        viewport.h != h)
        return false;
    // What SDL still has queued lands before what is blended here.
    SDL_RenderFlush(renderer_);
    out.pixels = static_cast<uint32_t*>(s->pixels);
    out.stride = s->pitch / 4;
    out.width = w;
    out.height = h;
    out.alpha = s->format->format == SDL_PIXELFORMAT_ARGB8888;
    out.x0 = 0;
    out.y0 = 0;
    out.x1 = w;
    out.y1 = h;
    if (clip_) {
        // The far edges are clamped from the near ones, so a clip outside the surface gives an
        // empty box, not a reversed one.
        out.x0 = std::clamp(clip_->x, 0, w);
        out.y0 = std::clamp(clip_->y, 0, h);
        out.x1 = std::clamp(clip_->x + clip_->w, out.x0, w);
        out.y1 = std::clamp(clip_->y + clip_->h, out.y0, h);
    }
    return true;
}

// On success the texture is left locked and the caller must unlock it. Only streaming textures can
// be locked, and only the two 32-bit formats are taken, with or without a used alpha channel.
bool SdlPainter::LockPixels(SDL_Texture* texture, PixelSource& out, int& width, int& height) {
    Uint32 format = 0;
    int access = 0;
    if (!software_ || SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888))
        return false;
    // A streaming texture of the software renderer locks its own pixels, as they are.
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0 || pitch % 4 != 0)
        return false;
    out = {static_cast<const uint32_t*>(locked), pitch / 4, format == SDL_PIXELFORMAT_ARGB8888};
    return true;
}

// Records a one-to-one copy of the whole texture. When it returns false the record has already
// been replayed, so the caller can hand the same draw to SDL at once.
bool SdlPainter::CopyDirectly(SDL_Texture* texture, int x, int y, Color modulate, int blendMode) {
    const std::optional<RowBlend> blend = RowBlendOf(blendMode);
    PixelTarget target;
    PixelSource source;
    int w = 0, h = 0;
    if (!blend || !LockPixels(texture, source, w, h)) {
        Replay();  // the caller has SDL draw it
        return false;
    }
    // The software renderer's streaming textures keep their pixels where the lock found them.
    SDL_UnlockTexture(texture);
    if (!DirectTarget(target)) {
        Replay();
        return false;
    }
    const uint32_t argb = Argb(modulate);
    // Shared because the draw outlives this call and several threads may read the tint at once.
    // White needs no tint, and the null pointer says so.
    std::shared_ptr<const PixelTint> tint;
    if (argb != 0xffffffffu)
        tint = std::make_shared<const PixelTint>(argb);
    target.y0 = std::clamp(y, target.y0, target.y1);
    target.y1 = std::clamp(y + h, target.y0, target.y1);
    Queue(target, int64_t{w} * h, [=, b = *blend](const PixelTarget& band) {
        // Bands of one draw run on several threads at the same time, so each thread keeps its own
        // working row; it is reused between draws.
        thread_local std::vector<uint32_t> scratch;
        BlitRect(band, source, x, y, w, h, b, tint.get(), scratch);
    });
    return true;
}

bool SdlPainter::DrawTurnedInBands(const TurnedCopy::Source& source,
                                   const TurnedCopy::Placement& at, uint32_t tint, int blendMode,
                                   bool smooth, const PixelTarget& target) {
    // The turned rectangle's rows are what the bands share out.
    const float radians = at.degrees * 3.14159265358979f / 180.0f;
    const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    // The size of the upright box around the turned rectangle. A picture 100 by 40 turned by 90
    // degrees has c near 0 and s near 1, so h is 100, and the rows run 50 either way from the
    // centre, with one more on each side as a margin.
    const float w = at.width * c + at.height * s, h = at.width * s + at.height * c;
    const float cy = at.y + at.height * 0.5f;
    PixelTarget box = target;
    box.y0 = std::clamp(static_cast<int>(std::floor(cy - h * 0.5f)) - 1, target.y0, target.y1);
    box.y1 = std::clamp(static_cast<int>(std::ceil(cy + h * 0.5f)) + 1, box.y0, target.y1);
    // What TurnedCopy turns down, checked now: the draw itself may come later.
    if (!TurnedCopy::Drawable(source, at) || !TurnedCopy::BlendsDirectly(blendMode))
        return false;
    TurnedCopy* turned = turned_.get();
    // The source and placement are copied into the draw, but the pixels they point to are not.
    // They must last until Replay, which the BeforeChange hook and the destructor's order see to.
    Queue(box, static_cast<int64_t>(w * h), [=](const PixelTarget& band) {
        turned->Draw(source, at, tint, blendMode, smooth, &band);
    });
    return true;
}

// Records the visible pieces of one layer, [begin, end) of pieces_, as a single draw. False means
// nothing was recorded and Flush must have SDL draw the layer.
bool SdlPainter::BlendLayerDirectly(const LayerDraw& l, size_t begin, size_t end) {
    PixelTarget target;
    PixelSource source;
    int w = 0, h = 0;
    // A layer kept as runs only is drawn from them.
    const PixelRuns* runs = l.texture ? nullptr : &l.entry->runs;
    if (!runs) {
        if (!LockPixels(l.texture, source, w, h))
            return false;
        SDL_UnlockTexture(l.texture);  // its pixels stay where they are (see CopyDirectly)
    }
    if (!DirectTarget(target))
        return false;
    // A layer hidden completely counts as done, so Flush does not go on to SDL for it.
    if (begin == end)
        return true;
    const uint32_t argb = runs ? l.runsTint : Argb(l.tint);
    std::shared_ptr<const PixelTint> tint;
    if (argb != 0xffffffffu)
        tint = std::make_shared<const PixelTint>(argb);
    // Untinted pictures with alpha blend run by run.
    const RowSpans* spans =
        !runs && !tint && source.alpha && !l.entry->spans.empty() && l.entry->height == h
            ? &l.entry->spans
            : nullptr;
    // The pieces go with the draw: the next flush reuses the list.
    auto pieces = std::make_shared<const std::vector<Piece>>(
        pieces_.begin() + static_cast<std::ptrdiff_t>(begin),
        pieces_.begin() + static_cast<std::ptrdiff_t>(end));
    // The sum of the pieces, not the layer's size, is what decides whether sharing the work among
    // threads pays; the rows are narrowed to those the pieces touch.
    int64_t area = 0;
    int top = target.y1, bottom = target.y0;
    for (const Piece& piece : *pieces) {
        area += int64_t{piece.w} * piece.h;
        top = std::min(top, piece.y);
        bottom = std::max(bottom, piece.y + piece.h);
    }
    target.y0 = std::clamp(top, target.y0, target.y1);
    target.y1 = std::clamp(bottom, target.y0, target.y1);
    const bool solid = l.solid;
    Queue(target, area, [=](const PixelTarget& band) {
        thread_local std::vector<uint32_t> scratch;
        for (const Piece& piece : *pieces) {
            // Every band goes through the whole list, so pieces outside its rows are passed over
            // cheaply.
            if (piece.y >= band.y1 || piece.y + piece.h <= band.y0)
                continue;
            if (runs) {
                BlitRuns(band, *runs, piece.sourceX, piece.sourceY, piece.x, piece.y, piece.w,
                         piece.h, piece.plain ? RowBlend::kCopy : RowBlend::kOver, tint.get(),
                         scratch);
                continue;
            }
            if (!piece.plain && spans) {
                BlitSpans(band, source, *spans, piece.sourceX, piece.sourceY, piece.x, piece.y,
                          piece.w, piece.h, solid);
                continue;
            }
            // Moves the source to the piece's first pixel, since BlitRect is given no source
            // offset of its own; the stride stays that of the full picture.
            const PixelSource from{
                source.pixels + static_cast<long>(piece.sourceY) * source.stride + piece.sourceX,
                source.stride, source.alpha};
            BlitRect(band, from, piece.x, piece.y, piece.w, piece.h,
                     piece.plain ? RowBlend::kCopy : RowBlend::kOver, tint.get(), scratch);
        }
    });
    return true;
}

// Takes a draw whose target already holds its clip and rows. Empty ones are dropped here, so
// callers may pass whatever their clamping left. With recording off it is drawn before this
// returns; otherwise it waits for Replay, and anything it points to must live until then.
void SdlPainter::Queue(const PixelTarget& target, int64_t area, BandDraw draw) {
    if (target.y1 <= target.y0 || target.x1 <= target.x0)
        return;
    if (!deferred_) {
        rowBands_->Draw(target, area, draw);
        return;
    }
    recorded_.push_back({target, std::move(draw)});
    recordedArea_ += area;
}

// Runs the whole record band by band rather than draw by draw. Within a band the draws keep their
// order, and bands share no rows, so each pixel gets its draws in the order they were recorded,
// whichever thread does it.
void SdlPainter::Replay() {
    if (recorded_.empty())
        return;
    PixelTarget rows = recorded_.front().target;
    for (const Recorded& r : recorded_) {
        rows.y0 = std::min(rows.y0, r.target.y0);
        rows.y1 = std::max(rows.y1, r.target.y1);
    }
    // The columns are opened to the full width because the bands divide rows only; each recorded
    // draw still applies the columns of its own target.
    rows.x0 = 0;
    rows.x1 = rows.width;
    // The summed area is passed, so that many small draws, each too small to share out alone, can
    // together be worth the helper threads.
    rowBands_->Draw(rows, recordedArea_, [this](const PixelTarget& band) {
        for (const Recorded& r : recorded_) {
            if (r.target.y0 >= band.y1 || r.target.y1 <= band.y0)
                continue;
            // Cuts the draw to the band: for rows 60 to 90, a draw over rows 0 to 100 covers 60 to
            // 90, and a later one over 50 to 80 covers 60 to 80 on top of it.
            PixelTarget part = r.target;
            part.y0 = std::max(part.y0, band.y0);
            part.y1 = std::min(part.y1, band.y1);
            r.draw(part);
        }
    });
    recorded_.clear();
    recordedArea_ = 0;
}

void SdlPainter::DrawTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                               std::string_view picture, BlendMode blend) {
    if (vertices.empty() || indices.empty())
        return;
    Flush();
    PixelTarget target;
    if (picture.empty() && DirectTarget(target)) {
        // Ribbons (trails) filled here, as SDL fills them; SDL draws nothing of a list it finds
        // wrong.
        if (indices.size() % 3 != 0)
            return;
        auto corners = std::make_shared<std::vector<ShadedCorner>>();
        corners->reserve(indices.size());
        int top = target.y1, bottom = target.y0;
        for (const int i : indices) {
            // One bad index drops the whole list, because the corners are queued only after every
            // index has been checked.
            if (i < 0 || static_cast<size_t>(i) >= vertices.size())
                return;
            const PaintVertex& p = vertices[static_cast<size_t>(i)];
            const ShadedCorner c{static_cast<int>(p.position.x), static_cast<int>(p.position.y),
                                 Argb(p.color)};
            top = std::min(top, c.y);
            bottom = std::max(bottom, c.y);
            corners->push_back(c);
        }
        target.y0 = std::clamp(top, target.y0, target.y1);
        target.y1 = std::clamp(bottom, target.y0, target.y1);
        const bool additive = blend == BlendMode::kAdditive;
        // A rough estimate, a quarter of the clip's width times the height spanned; it only weighs
        // whether to share out the work and does not affect the pixels.
        const auto area = static_cast<int64_t>(target.x1 - target.x0) * (bottom - top) / 4;
        Queue(target, std::max<int64_t>(area, 0), [corners, additive](const PixelTarget& band) {
            for (size_t i = 0; i + 2 < corners->size(); i += 3) {
                const ShadedCorner triangle[3] = {(*corners)[i], (*corners)[i + 1],
                                                  (*corners)[i + 2]};
                FillShadedTriangle(band, triangle, additive);
            }
        });
        return;
    }
    SDL_Texture* texture = nullptr;
    if (!picture.empty()) {
        // The raster is asked for at the size of the box around the vertices, at least one pixel
        // each way, since the triangles give no picture size of their own.
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (const auto& v : vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        if (const auto* e =
                pictures_->Get(picture, {std::max(x1 - x0, 1.0f), std::max(y1 - y0, 1.0f)}))
            texture = pictures_->Texture(*e);
        if (!texture)
            return;
        // Textures keep the colour and alpha of their last draw, so both are put back to full; the
        // colours of this draw come from the vertices.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, Blend(blend));
    }
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const auto& p : vertices)
        v.push_back(
            {{p.position.x, p.position.y},
             {Channel(p.color.r), Channel(p.color.g), Channel(p.color.b), Channel(p.color.a)},
             {p.uv.x, p.uv.y}});
    Replay();
    // SDL blends triangles without a texture by the renderer's draw mode and textured ones by the
    // texture's, so both are set.
    SDL_SetRenderDrawBlendMode(renderer_, Blend(blend));
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlPainter::DrawText(std::string_view text, const TextStyle& style, const Rect& box) {
    Flush();
    if (style.scale == 1.0f) {
        texts_->Draw(text, style, box);
        return;
    }
    // SDL draws scaled lines, between the painter's own backing and shadow draws: nothing waits.
    const bool deferred = std::exchange(deferred_, false);
    Replay();
    texts_->Draw(text, style, box);
    deferred_ = deferred;
}

bool SdlPainter::PrepareText(std::string_view text, const TextStyle& style, const Rect& box) {
    return texts_->Prepare(text, style, box);
}

bool SdlPainter::PreparePicture(std::string_view picture, Vec2 pixelSize) {
    // Asking the cache may rasterise the picture again and replace what a held layer points to, so
    // the layers are drawn first.
    Flush(/*keepClear=*/true);
    return pictures_->Get(picture, pixelSize) != nullptr;
}

void SdlPainter::Settle() {
    Flush(/*keepClear=*/true);  // finished rasters replace textures held layers copy from
    pictures_->WaitForPending();
}

bool SdlPainter::SaveScreenshot(const std::string& file) {
    Flush();
    Replay();
    const Vec2 size = outputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // On a little-endian machine this format lies in memory as red, green, blue, alpha, which is
    // why the loop below finds the alpha in the fourth byte of each pixel.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!shot) {
        Log::Error(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels,
                                   shot->pitch) == 0;
    if (ok) {
        // The picture is opaque whatever the drawing left in the alpha channel.
        auto* px = static_cast<Uint8*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[y * shot->pitch + x * 4 + 3] = 255;
        ok = IMG_SavePNG(shot, file.c_str()) == 0;
    }
    // Reached by a failed read as well as a failed write; the surface is freed either way.
    if (!ok)
        Log::Error("Screenshot " + file + " not written: " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
