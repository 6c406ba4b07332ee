#include "engine/render/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/AssetLocator.h"

namespace engine {
namespace {

constexpr uint64_t kForgetAfterFrames = 240;

bool Readable(const char* path) {
    SDL_RWops* rw = SDL_RWFromFile(path, "rb");
    if (!rw)
        return false;
    SDL_RWclose(rw);
    return true;
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [key, line] : lines_)
        SDL_DestroyTexture(line.texture);
    for (auto& [key, shape] : shapes_)
        SDL_FreeSurface(shape.surface);
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
}

std::optional<std::string> TextCache::DefaultFontPath(bool bold) {
    if (auto shipped = AssetLocator::Find(bold ? "fonts/Default-Bold.ttf" : "fonts/Default.ttf"))
        return shipped;
    const char* system = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                              : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (Readable(system))
        return std::string(system);
    if (bold)
        return DefaultFontPath(false);
    return std::nullopt;
}

TTF_Font* TextCache::Font(std::string_view font, int pixelSize, bool bold) {
    const std::string name = font.empty() ? (bold ? "\x01"
                                                    "bold"
                                                  : "\x01"
                                                    "regular")
                                          : std::string(font);
    auto pathIt = fontPaths_.find(name);
    if (pathIt == fontPaths_.end()) {
        std::optional<std::string> path =
            font.empty() ? DefaultFontPath(bold) : AssetLocator::Find("fonts/" + std::string(font));
        if (!path)
            Log::Warning("No font for " + (font.empty() ? std::string("text") : name) +
                         "; texts are not drawn");
        pathIt = fontPaths_.emplace(name, path).first;
    }
    if (!pathIt->second)
        return nullptr;
    auto key = std::make_pair(*pathIt->second, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    TTF_Font* opened = TTF_OpenFont(pathIt->second->c_str(), pixelSize);
    if (!opened)
        Log::Warning("Cannot open font " + *pathIt->second + ": " + TTF_GetError());
    fonts_[key] = opened;
    return opened;
}

const TextCache::Line* TextCache::LineTexture(TTF_Font* font, const std::string& fontKey,
                                              const std::string& text, Color color) {
    // Lines are rendered in their colour: tinting a texture is slow in software.
    // Alpha too, in 32 steps: fading a texture by its alpha is as slow as tinting it.
    const Uint8 alpha = static_cast<Uint8>(
        std::lround(std::round(std::clamp(color.a, 0.0f, 1.0f) * 31.0f) / 31.0f * 255.0f));
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), alpha};
    std::string key = fontKey;
    key += '\x1f';
    key += static_cast<char>(c.r);
    key += static_cast<char>(c.g);
    key += static_cast<char>(c.b);
    key += static_cast<char>(c.a);
    key += text;
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsedFrame = frame_;
        return &it->second;
    }
    // One render of the glyphs serves every colour of the line (a text and its shadow).
    std::string shapeKey = fontKey;
    shapeKey += '\x1f';
    shapeKey += text;
    auto shaped = shapes_.find(shapeKey);
    if (shaped == shapes_.end()) {
        SDL_Surface* white =
            TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!white)
            return nullptr;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(white);
        if (!argb)
            return nullptr;
        shaped = shapes_.emplace(std::move(shapeKey), Shape{argb, frame_}).first;
    }
    shaped->second.lastUsedFrame = frame_;
    SDL_Surface* surface = SDL_DuplicateSurface(shaped->second.surface);
    if (!surface)
        return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            row[x] = (((row[x] >> 24) * c.a / 255u) << 24) | (Uint32{c.r} << 16) |
                     (Uint32{c.g} << 8) | c.b;
    }
    SDL_UnlockSurface(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Line line{texture, surface->w, surface->h, frame_};
    SDL_FreeSurface(surface);
    if (!texture)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &lines_.emplace(std::move(key), line).first->second;
}

void TextCache::Draw(std::string_view text, const TextStyle& style, const Rect& box) {
    if (text.empty() || style.color.a <= 0.0f)
        return;
    const int px = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
    TTF_Font* font = Font(style.font, px, style.bold);
    if (!font)
        return;
    const std::string fontKey =
        std::string(style.font) + (style.bold ? "#b" : "#r") + std::to_string(px);
    auto measure = [font](std::string_view s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    // Breaking lines measures every word: keep the result while the text stays the same.
    const float wrapWidth = style.wrap ? box.width : 0.0f;
    std::string layoutKey = fontKey;
    layoutKey += '\x1f';
    layoutKey += std::to_string(static_cast<int>(std::lround(wrapWidth)));
    layoutKey += '\x1f';
    layoutKey += text;
    auto layout = layouts_.find(layoutKey);
    if (layout == layouts_.end())
        layout =
            layouts_
                .emplace(std::move(layoutKey), Layout{BreakLines(text, wrapWidth, measure), frame_})
                .first;
    layout->second.lastUsedFrame = frame_;
    const std::vector<std::string>& lines = layout->second.lines;
    const float skip = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
    const float height = static_cast<float>(TTF_FontHeight(font));
    const float total = skip * static_cast<float>(lines.size() - 1) + height;
    float y = box.y;
    if (style.vertical == VerticalAlign::kMiddle)
        y = box.y + (box.height - total) * 0.5f;
    else if (style.vertical == VerticalAlign::kBottom)
        y = box.y + box.height - total;
    const Vec2 c = box.center();
    const float s = style.scale;
    for (const std::string& text_line : lines) {
        if (!text_line.empty()) {
            if (const Line* line = LineTexture(font, fontKey, text_line, style.color)) {
                const float w = static_cast<float>(line->width);
                float x = box.x;
                if (style.horizontal == HorizontalAlign::kCenter)
                    x = box.x + (box.width - w) * 0.5f;
                else if (style.horizontal == HorizontalAlign::kRight)
                    x = box.x + box.width - w;
                SDL_FRect dst{c.x + (x - c.x) * s, c.y + (y - c.y) * s, w * s,
                              static_cast<float>(line->height) * s};
                if (s == 1.0f) {
                    // Whole pixels: an unscaled copy.
                    const SDL_Rect at{static_cast<int>(std::lround(dst.x)),
                                      static_cast<int>(std::lround(dst.y)), line->width,
                                      line->height};
                    SDL_RenderCopy(renderer_, line->texture, nullptr, &at);
                } else {
                    SDL_RenderCopyF(renderer_, line->texture, nullptr, &dst);
                }
            }
        }
        y += skip;
    }
}

void TextCache::NextFrame() {
    ++frame_;
    if (frame_ % 60 != 0)
        return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsedFrame > kForgetAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        if (frame_ - it->second.lastUsedFrame > kForgetAfterFrames) {
            SDL_FreeSurface(it->second.surface);
            it = shapes_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(layouts_, [this](const auto& entry) {
        return frame_ - entry.second.lastUsedFrame > kForgetAfterFrames;
    });
}

}  // namespace engine
