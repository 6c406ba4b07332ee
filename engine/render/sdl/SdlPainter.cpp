#include "engine/render/sdl/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/sdl/SvgRasterCache.h"
#include "engine/render/sdl/TextCache.h"

namespace engine {
namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_BlendMode Blend(BlendMode mode) {
    return mode == BlendMode::kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Textures whose pictures were unused this long are freed (about 10 s at 60 frames a second).
constexpr uint64_t kTrimAfterFrames = 600;

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      pictures_(std::make_unique<SvgRasterCache>(renderer, /*async=*/true)),
      texts_(std::make_unique<TextCache>(renderer)) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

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
    painter->target_ = target;
    painter->ownsRenderer_ = true;
    return painter;
}

SdlPainter::~SdlPainter() {
    // Textures go before their renderer.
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
    clip_.reset();
    pictures_->NextFrame();
    pictures_->Trim(kTrimAfterFrames);
    texts_->NextFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(renderer_);
}

void SdlPainter::EndFrame() {
    if (target_)
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

void SdlPainter::SetClip(const Rect* rect) {
    if (!rect) {
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(rect->x));
    const int y0 = static_cast<int>(std::floor(rect->y));
    const int x1 = static_cast<int>(std::ceil(rect->x + rect->width));
    const int y1 = static_cast<int>(std::ceil(rect->y + rect->height));
    // SDL takes an empty rectangle as "no clip"; a zero-size mask must hide everything.
    SDL_Rect r{x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    if (x1 <= x0 || y1 <= y0)
        r = {-10, -10, 1, 1};
    clip_ = PixelBox{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::FillRect(const Rect& rect, Color color) {
    if (color.a <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return;
    // An opaque fill needs no blending (a blended full-screen fill is slow in software).
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlPainter::DrawPicture(const PictureDraw& d) {
    if (d.tint.a <= 0.0f || d.size.x < 0.5f || d.size.y < 0.5f)
        return;
    const Vec2 visible{d.size.x / std::max(d.source.width, 1e-3f),
                       d.size.y / std::max(d.source.height, 1e-3f)};
    const bool upright = std::fmod(d.rotation, 360.0f) == 0.0f;
    int mirror = SvgRasterCache::kNoMirror;
    if (software_ && upright) {
        if (d.flipX)
            mirror |= SvgRasterCache::kMirrorX;
        if (d.flipY)
            mirror |= SvgRasterCache::kMirrorY;
    }
    const SvgRasterCache::Entry* e = pictures_->Get(d.picture, visible, d.variant, mirror);
    if (!e)
        return;
    SDL_SetTextureColorMod(e->texture, Channel(d.tint.r), Channel(d.tint.g), Channel(d.tint.b));
    SDL_SetTextureAlphaMod(e->texture, Channel(d.tint.a));
    const bool copy = e->opaque && d.tint.a >= 1.0f && d.blend == BlendMode::kAlpha;
    SDL_SetTextureBlendMode(e->texture, copy ? SDL_BLENDMODE_NONE : Blend(d.blend));

    const bool whole = d.source == Rect{0.0f, 0.0f, 1.0f, 1.0f};
    if (upright && whole && std::fabs(d.size.x - static_cast<float>(e->width)) <= 1.5f &&
        std::fabs(d.size.y - static_cast<float>(e->height)) <= 1.5f) {
        // The raster is the drawn size: a plain copy, no scaling (much faster in software).
        const SDL_Rect dst{static_cast<int>(std::lround(d.center.x - e->width * 0.5f)),
                           static_cast<int>(std::lround(d.center.y - e->height * 0.5f)), e->width,
                           e->height};
        if (mirror != SvgRasterCache::kNoMirror || (!d.flipX && !d.flipY)) {
            if (software_ && !e->tiles.empty() && d.blend == BlendMode::kAlpha)
                CopyTiles(*e, dst.x, dst.y, d.tint.a >= 1.0f);
            else
                SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
            return;
        }
    }
    SDL_Rect src{static_cast<int>(std::floor(d.source.x * static_cast<float>(e->width))),
                 static_cast<int>(std::floor(d.source.y * static_cast<float>(e->height))),
                 std::max(1, static_cast<int>(std::lround(d.source.width * e->width))),
                 std::max(1, static_cast<int>(std::lround(d.source.height * e->height)))};
    Vec2 size = d.size;
    if (software_ && whole && std::fabs(size.x - static_cast<float>(e->width)) <= 1.5f &&
        std::fabs(size.y - static_cast<float>(e->height)) <= 1.5f) {
        // Turned at the raster's own size: the software renderer then skips a scaling pass.
        size = {static_cast<float>(e->width), static_cast<float>(e->height)};
    }
    const SDL_FRect dst{std::round(d.center.x - size.x * 0.5f),
                        std::round(d.center.y - size.y * 0.5f), size.x, size.y};
    int flip = SDL_FLIP_NONE;
    if (d.flipX && !(mirror & SvgRasterCache::kMirrorX))
        flip |= SDL_FLIP_HORIZONTAL;
    if (d.flipY && !(mirror & SvgRasterCache::kMirrorY))
        flip |= SDL_FLIP_VERTICAL;
    // SDL turns clockwise on screen; ours is counter-clockwise.
    SDL_RenderCopyExF(renderer_, e->texture, &src, &dst, -d.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::CopyTiles(const SvgRasterCache::Entry& e, int x0, int y0, bool solid) {
    const Vec2 out = outputSize();
    SDL_Rect visible{0, 0, static_cast<int>(out.x), static_cast<int>(out.y)};
    if (clip_) {
        const SDL_Rect c{clip_->x, clip_->y, clip_->w, clip_->h};
        SDL_IntersectRect(&visible, &c, &visible);
    }
    const SDL_Rect dst{x0, y0, e.width, e.height};
    const int t = SvgRasterCache::kTile;
    // Tiles of the picture that land inside the visible area.
    const int c0 = std::max(0, (visible.x - dst.x) / t);
    const int c1 = std::min(e.tileColumns, (visible.x + visible.w - dst.x + t - 1) / t);
    const int r0 = std::max(0, (visible.y - dst.y) / t);
    const int r1 = std::min(e.tileRows, (visible.y + visible.h - dst.y + t - 1) / t);
    auto copy = [&](int row, int from, int to, uint8_t kind) {
        const int x = from * t, y = row * t;
        const int w = std::min(to * t, e.width) - x, h = std::min(t, e.height - y);
        const SDL_Rect src{x, y, w, h};
        const SDL_Rect to_{dst.x + x, dst.y + y, w, h};
        const bool plain = kind == SvgRasterCache::kTileOpaque && solid;
        SDL_SetTextureBlendMode(e.texture, plain ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(renderer_, e.texture, &src, &to_);
    };
    for (int row = r0; row < r1; ++row) {
        // Runs of tiles of one kind go in one copy.
        int start = c0;
        uint8_t kind = c0 < c1 ? e.tiles[static_cast<size_t>(row * e.tileColumns + c0)] : 0;
        for (int col = c0 + 1; col <= c1; ++col) {
            const uint8_t k =
                col < c1 ? e.tiles[static_cast<size_t>(row * e.tileColumns + col)] : 255;
            if (k == kind)
                continue;
            if (kind != SvgRasterCache::kTileEmpty)
                copy(row, start, col, kind);
            start = col;
            kind = k;
        }
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
}

void SdlPainter::DrawTriangles(std::span<const PaintVertex> vertices, std::span<const int> indices,
                               std::string_view picture, BlendMode blend) {
    if (vertices.empty() || indices.empty())
        return;
    SDL_Texture* texture = nullptr;
    if (!picture.empty()) {
        float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (const auto& v : vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
        if (const auto* e =
                pictures_->Get(picture, {std::max(x1 - x0, 1.0f), std::max(y1 - y0, 1.0f)}))
            texture = e->texture;
        if (!texture)
            return;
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
    SDL_SetRenderDrawBlendMode(renderer_, Blend(blend));
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlPainter::DrawText(std::string_view text, const TextStyle& style, const Rect& box) {
    texts_->Draw(text, style, box);
}

bool SdlPainter::PreparePicture(std::string_view picture, Vec2 pixelSize) {
    return pictures_->Get(picture, pixelSize) != nullptr;
}

void SdlPainter::Settle() {
    pictures_->WaitForPending();
}

bool SdlPainter::SaveScreenshot(const std::string& file) {
    const Vec2 size = outputSize();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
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
    if (!ok)
        Log::Error("Screenshot " + file + " not written: " + SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
