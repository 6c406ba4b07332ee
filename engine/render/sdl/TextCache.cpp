#include "engine/render/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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
        if (line.texture)
            SDL_DestroyTexture(line.texture);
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
                                              const std::string& text, Color color, Color shadow,
                                              int shadowX, int shadowY) {
    // Lines are rendered in their colours: tinting or fading a texture is slow in software.
    // Alpha goes in 32 steps, so a fade makes a few dozen lines, not one a frame.
    auto quantise = [](Color k) {
        const Uint8 alpha = static_cast<Uint8>(
            std::lround(std::round(std::clamp(k.a, 0.0f, 1.0f) * 31.0f) / 31.0f * 255.0f));
        return SDL_Color{Channel(k.r), Channel(k.g), Channel(k.b), alpha};
    };
    const SDL_Color c = quantise(color);
    SDL_Color sc = quantise(shadow);
    if (sc.a == 0) {
        sc = {0, 0, 0, 0};
        shadowX = shadowY = 0;
    }
    std::string key = fontKey;
    key += '\x1f';
    for (Uint8 v : {c.r, c.g, c.b, c.a, sc.r, sc.g, sc.b, sc.a})
        key += static_cast<char>(v);
    key += std::to_string(shadowX);
    key += ',';
    key += std::to_string(shadowY);
    key += '\x1f';
    key += text;
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsedFrame = frame_;
        return &it->second;
    }
    // One render of the glyphs serves every colour of the line (entry fades).
    std::string shapeKey = fontKey;
    shapeKey += '\x1f';
    shapeKey += text;
    auto shaped = shapes_.find(shapeKey);
    if (shaped == shapes_.end()) {
        SDL_Surface* white =
            TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!white)
            return nullptr;
        SDL_Surface* argb = white;
        if (white->format->format != SDL_PIXELFORMAT_ARGB8888) {
            argb = SDL_ConvertSurfaceFormat(white, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(white);
            if (!argb)
                return nullptr;
        }
        // Only the coverage is kept: a quarter of the glyphs' picture.
        Shape shape{std::vector<uint8_t>(static_cast<size_t>(argb->w) * argb->h), argb->w, argb->h,
                    frame_};
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            uint8_t* to = shape.coverage.data() + static_cast<size_t>(y) * argb->w;
            for (int x = 0; x < argb->w; ++x)
                to[x] = static_cast<uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        shaped = shapes_.emplace(std::move(shapeKey), std::move(shape)).first;
    }
    Shape& shape = shaped->second;
    shape.lastUsedFrame = frame_;

    // The shadow and then the text, composed as SDL would blend them one after the other, into
    // one picture: the text at (tx, ty), the shadow at (sx, sy).
    const int tx = std::max(0, -shadowX), ty = std::max(0, -shadowY);
    const int sx = std::max(0, shadowX), sy = std::max(0, shadowY);
    const int w = shape.width + std::abs(shadowX), h = shape.height + std::abs(shadowY);
    const size_t area = static_cast<size_t>(w) * h;
    // Coverage scaled by each colour's alpha, one plane each, placed in the picture.
    uint8_t textAlpha[256], shadowAlpha[256];
    for (unsigned v = 0; v < 256; ++v) {
        textAlpha[v] = static_cast<uint8_t>(v * c.a / 255u);
        shadowAlpha[v] = static_cast<uint8_t>(v * sc.a / 255u);
    }
    planes_.assign(2 * area, 0);
    uint8_t* textPlane = planes_.data();
    uint8_t* shadowPlane = planes_.data() + area;
    for (int y = 0; y < shape.height; ++y) {
        const uint8_t* from = shape.coverage.data() + y * shape.width;
        uint8_t* t = textPlane + (y + ty) * w + tx;
        for (int x = 0; x < shape.width; ++x)
            t[x] = textAlpha[from[x]];
        if (sc.a) {
            uint8_t* b = shadowPlane + (y + sy) * w + sx;
            for (int x = 0; x < shape.width; ++x)
                b[x] = shadowAlpha[from[x]];
        }
    }
    pixels_.assign(area, 0u);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;  // what is visible
    const Uint32 textRgb = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
    const Uint32 shadowRgb = (Uint32{sc.r} << 16) | (Uint32{sc.g} << 8) | sc.b;
    for (int y = 0; y < h; ++y) {
        const uint8_t* text = textPlane + y * w;
        const uint8_t* back = shadowPlane + y * w;
        Uint32* out = &pixels_[static_cast<size_t>(y * w)];
        int first = w, last = -1;
        for (int x = 0; x < w; ++x) {
            const unsigned ta = text[x], sa = back[x];
            if ((ta | sa) == 0)
                continue;
            if (sa == 0 || ta == 255) {
                out[x] = (ta << 24) | textRgb;
            } else if (ta == 0) {
                out[x] = (sa << 24) | shadowRgb;
            } else {
                const unsigned under = sa * (255u - ta);  // shadow seen through the text, x255
                const unsigned a255 = ta * 255u + under;  // the pair's alpha, x255
                auto mix = [&](unsigned front, unsigned rear) {
                    return (front * ta * 255u + rear * under + a255 / 2u) / a255;
                };
                out[x] = ((a255 + 127u) / 255u << 24) | (mix(c.r, sc.r) << 16) |
                         (mix(c.g, sc.g) << 8) | mix(c.b, sc.b);
            }
            first = std::min(first, x);
            last = x;
        }
        if (last >= 0) {
            x0 = std::min(x0, first);
            x1 = std::max(x1, last);
            y0 = std::min(y0, y);
            y1 = y;
        }
    }
    ++linesMade_;
    Line line;
    line.advance = shape.width;
    line.lastUsedFrame = frame_;
    if (x1 >= x0) {
        // Only the visible pixels become the texture: less to copy every frame.
        line.x = x0 - tx;
        line.y = y0 - ty;
        line.width = x1 - x0 + 1;
        line.height = y1 - y0 + 1;
        line.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, line.width, line.height);
        if (!line.texture)
            return nullptr;
        SDL_UpdateTexture(line.texture, nullptr, &pixels_[static_cast<size_t>(y0 * w + x0)],
                          w * static_cast<int>(sizeof(uint32_t)));
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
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
    const int shadowX = static_cast<int>(std::lround(style.shadowOffset.x));
    const int shadowY = static_cast<int>(std::lround(style.shadowOffset.y));
    for (const std::string& text_line : lines) {
        if (!text_line.empty()) {
            const Line* line = LineTexture(font, fontKey, text_line, style.color, style.shadowColor,
                                           shadowX, shadowY);
            if (line && line->texture) {
                const float w = static_cast<float>(line->advance);
                float x = box.x;
                if (style.horizontal == HorizontalAlign::kCenter)
                    x = box.x + (box.width - w) * 0.5f;
                else if (style.horizontal == HorizontalAlign::kRight)
                    x = box.x + box.width - w;
                if (s == 1.0f) {
                    // Whole pixels: an unscaled copy.
                    const SDL_Rect at{static_cast<int>(std::lround(x)) + line->x,
                                      static_cast<int>(std::lround(y)) + line->y, line->width,
                                      line->height};
                    SDL_RenderCopy(renderer_, line->texture, nullptr, &at);
                } else {
                    const float lx = x + static_cast<float>(line->x);
                    const float ly = y + static_cast<float>(line->y);
                    const SDL_FRect dst{c.x + (lx - c.x) * s, c.y + (ly - c.y) * s,
                                        static_cast<float>(line->width) * s,
                                        static_cast<float>(line->height) * s};
                    SDL_RenderCopyF(renderer_, line->texture, nullptr, &dst);
                }
            }
        }
        y += skip;
    }
}

namespace {

// Frees entries not drawn for kForgetAfterFrames frames and, beyond `keep` entries, the longest
// unused ones not drawn in the last frame. Texts that change every frame (timers, percentages)
// leave a line behind each frame: bounding them keeps memory flat and keeps SDL's software
// renderer fast (each texture drawn to the target stays on a list it walks on every change).
template <class Map, class Free>
void Forget(Map& map, uint64_t frame, size_t keep, Free free) {
    std::vector<std::pair<uint64_t, typename Map::iterator>> idle;
    for (auto it = map.begin(); it != map.end();) {
        const uint64_t unused = frame - it->second.lastUsedFrame;
        if (unused > kForgetAfterFrames) {
            free(it->second);
            it = map.erase(it);
            continue;
        }
        if (unused > 1)
            idle.emplace_back(it->second.lastUsedFrame, it);
        ++it;
    }
    if (map.size() <= keep)
        return;
    const size_t drop = std::min(map.size() - keep, idle.size());
    std::nth_element(idle.begin(), idle.begin() + static_cast<std::ptrdiff_t>(drop), idle.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < drop; ++i) {
        free(idle[i].second->second);
        map.erase(idle[i].second);
    }
}

}  // namespace

void TextCache::NextFrame() {
    ++frame_;
    Forget(lines_, frame_, kKeepLines, [](Line& line) {
        if (line.texture)
            SDL_DestroyTexture(line.texture);
    });
    Forget(shapes_, frame_, kKeepLines, [](Shape&) {});
    Forget(layouts_, frame_, kKeepLines, [](Layout&) {});
}

}  // namespace engine
