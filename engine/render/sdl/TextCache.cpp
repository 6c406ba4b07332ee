#include "engine/render/sdl/TextCache.h"
#include "engine/render/FrameEvents.h"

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
constexpr uint32_t kMixSlots = 4096;  // composed pixels remembered per thread (a power of two)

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

// A font at one pixel size, and a line's glyphs in it.
std::string FontKey(const TextStyle& style, int pixelSize) {
    return std::string(style.font) + (style.bold ? "#b" : "#r") + std::to_string(pixelSize);
}

std::string ShapeKey(const std::string& fontKey, std::string_view text) {
    std::string key = fontKey;
    key += '\x1f';
    key += text;
    return key;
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
    static constexpr const char* kRegular[] = {"fonts/Default.ttf", "fonts/Default.otf"};
    static constexpr const char* kBold[] = {"fonts/Default-Bold.ttf", "fonts/Default-Bold.otf"};
    for (const char* shipped : bold ? kBold : kRegular)
        if (auto found = AssetLocator::Find(shipped))
            return found;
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

namespace {

// Running maxima of a row over windows of every width up to the pen's: a sparse table, level k
// holding the maximum of 2^k bytes from each position (plain byte loops, which vectorise).
void Maxima(std::vector<std::vector<uint8_t>>& levels, int levelCount) {
    for (int k = 1; k < levelCount; ++k) {
        const std::vector<uint8_t>& below = levels[static_cast<size_t>(k - 1)];
        std::vector<uint8_t>& level = levels[static_cast<size_t>(k)];
        const size_t half = size_t{1} << (k - 1);
        level.resize(below.size());
        for (size_t i = 0; i + half < below.size(); ++i)
            level[i] = std::max(below[i], below[i + half]);
        std::fill(level.end() - static_cast<std::ptrdiff_t>(half), level.end(), uint8_t{0});
    }
}

}  // namespace

std::vector<uint8_t> TextCache::Grow(const std::vector<uint8_t>& coverage, int width, int height,
                                     int radius, const RowSplitter& split) {
    const int w = width + 2 * radius, h = height + 2 * radius;
    std::vector<uint8_t> out(static_cast<size_t>(w) * h, 0);
    if (radius <= 0) {
        std::copy(coverage.begin(), coverage.end(), out.begin());
        return out;
    }
    // The pen's half-width at each row offset.
    std::vector<int> half(static_cast<size_t>(radius) + 1);
    for (int d = 0; d <= radius; ++d)
        half[d] = static_cast<int>(std::floor(std::sqrt(float(radius * radius - d * d)) + 0.5f));
    int levelCount = 1;
    while ((1 << levelCount) <= 2 * radius + 1)
        ++levelCount;
    const size_t padded = static_cast<size_t>(width + 4 * radius + (1 << levelCount));
    // Each source row, padded with clear pixels, gives its maximum over every half-width the pen
    // has; the rows it reaches take the one of their offset. Linear in the radius per pixel
    // instead of stamping the whole pen at every covered pixel. A band of output rows reads the
    // source rows that reach it, so bands go on threads of their own (those near a band's edge
    // are spread by both bands beside it).
    auto band = [&](int first, int last) {
        std::vector<std::vector<uint8_t>> levels(static_cast<size_t>(levelCount));
        std::vector<std::vector<uint8_t>> spread(static_cast<size_t>(radius) + 1,
                                                 std::vector<uint8_t>(static_cast<size_t>(w)));
        for (int y = std::max(0, first - 2 * radius); y < std::min(height, last); ++y) {
            const uint8_t* row = coverage.data() + static_cast<size_t>(y) * width;
            if (std::all_of(row, row + width, [](uint8_t v) { return v == 0; }))
                continue;
            levels[0].assign(padded, 0);
            std::copy(row, row + width, levels[0].begin() + 2 * radius);
            Maxima(levels, levelCount);
            // Output row y + radius + dy takes the spread of half[|dy|]; only this band's rows.
            const int dyFirst = std::max(-radius, first - y - radius);
            const int dyLast = std::min(radius, last - 1 - y - radius);
            for (int reach = 0; reach <= radius; ++reach) {
                bool wanted = false;
                for (int dy = dyFirst; dy <= dyLast && !wanted; ++dy)
                    wanted = half[static_cast<size_t>(std::abs(dy))] == reach;
                if (!wanted)
                    continue;
                // Output column x covers padded columns [x + radius - reach, x + radius + reach].
                const int span = 2 * reach + 1;
                int k = 0;
                while ((2 << k) <= span)
                    ++k;
                const uint8_t* level = levels[static_cast<size_t>(k)].data();
                const int from = radius - reach, to = radius + reach - (1 << k) + 1;
                uint8_t* line = spread[static_cast<size_t>(reach)].data();
                for (int x = 0; x < w; ++x)
                    line[x] = std::max(level[x + from], level[x + to]);
            }
            for (int dy = dyFirst; dy <= dyLast; ++dy) {
                const uint8_t* line = spread[static_cast<size_t>(half[std::abs(dy)])].data();
                uint8_t* to = &out[static_cast<size_t>(y + radius + dy) * w];
                for (int x = 0; x < w; ++x)
                    to[x] = std::max(to[x], line[x]);
            }
        }
    };
    SplitRows(split, h, static_cast<int64_t>(w) * h * (radius + 1), band);
    return out;
}

TextCache::Shape* TextCache::ShapeOf(TTF_Font* font, const std::string& fontKey,
                                     const std::string& text) {
    // One render of the glyphs serves every colour of the line (entry fades).
    std::string shapeKey = ShapeKey(fontKey, text);
    auto shaped = shapes_.find(shapeKey);
    if (shaped != shapes_.end())
        return &shaped->second;
    SDL_Surface* white = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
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
    Shape shape;
    shape.coverage.resize(static_cast<size_t>(argb->w) * argb->h);
    shape.width = argb->w;
    shape.height = argb->h;
    shape.lastUsedFrame = frame_;
    SDL_LockSurface(argb);
    auto rows = [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            uint8_t* to = shape.coverage.data() + static_cast<size_t>(y) * argb->w;
            for (int x = 0; x < argb->w; ++x)
                to[x] = static_cast<uint8_t>(row[x] >> 24);
        }
    };
    SplitRows(splitRows_, argb->h, static_cast<int64_t>(argb->w) * argb->h, rows);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    ++shapesMade_;
    return &shapes_.emplace(std::move(shapeKey), std::move(shape)).first->second;
}

void TextCache::Outline(Shape& shape, int radius) {
    // The outline (or, without one, the glyphs themselves) casts the shadow. Grown once per
    // shape: a fade makes a line per step of alpha, and growing a large title costs milliseconds.
    if (radius > 0 && shape.grownRadius != radius) {
        shape.grown = Grow(shape.coverage, shape.width, shape.height, radius, splitRows_);
        shape.grownRadius = radius;
        ++outlinesGrown_;
    }
}

const TextCache::Line* TextCache::LineTexture(TTF_Font* font, const std::string& fontKey,
                                              const std::string& text, Color color, Color shadow,
                                              int shadowX, int shadowY, Color outline,
                                              int outlineRadius) {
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
    SDL_Color oc = quantise(outline);
    if (oc.a == 0 || outlineRadius <= 0) {
        oc = {0, 0, 0, 0};
        outlineRadius = 0;
    }
    std::string key = fontKey;
    key += '\x1f';
    for (Uint8 v : {c.r, c.g, c.b, c.a, sc.r, sc.g, sc.b, sc.a, oc.r, oc.g, oc.b, oc.a})
        key += static_cast<char>(v);
    key += std::to_string(shadowX);
    key += ',';
    key += std::to_string(shadowY);
    key += ',';
    key += std::to_string(outlineRadius);
    key += '\x1f';
    key += text;
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsedFrame = frame_;
        return &it->second;
    }
    const FrameEvents::Timed timed(FrameEvents::kTextLine);
    Shape* made = ShapeOf(font, fontKey, text);
    if (!made)
        return nullptr;
    Shape& shape = *made;
    shape.lastUsedFrame = frame_;

    // Up to three layers composed as SDL would blend them one after the other, into one picture:
    // the shadow (of the outlined shape), the outline, the text. The glyphs sit at (tx, ty).
    const int r = outlineRadius;
    const int tx = std::max(0, -shadowX) + r, ty = std::max(0, -shadowY) + r;
    const int w = shape.width + 2 * r + std::abs(shadowX);
    const int h = shape.height + 2 * r + std::abs(shadowY);
    const size_t area = static_cast<size_t>(w) * h;
    Outline(shape, r);
    const std::vector<uint8_t>& grown = r > 0 ? shape.grown : shape.coverage;
    const int gw = shape.width + 2 * r, gh = shape.height + 2 * r;
    // Back to front: the shadow, the outline, the glyphs, each a coverage placed in the line and
    // scaled by its layer's alpha.
    struct Layer {
        const uint8_t* coverage;  // null: not drawn
        int width, height, x, y;
        unsigned alpha;
        float rgb[3];
    };
    const Layer layers[3] = {{sc.a ? grown.data() : nullptr,
                              gw,
                              gh,
                              tx - r + shadowX,
                              ty - r + shadowY,
                              sc.a,
                              {float(sc.r), float(sc.g), float(sc.b)}},
                             {oc.a ? grown.data() : nullptr,
                              gw,
                              gh,
                              tx - r,
                              ty - r,
                              oc.a,
                              {float(oc.r), float(oc.g), float(oc.b)}},
                             {shape.coverage.data(),
                              shape.width,
                              shape.height,
                              tx,
                              ty,
                              c.a,
                              {float(c.r), float(c.g), float(c.b)}}};
    pixels_.assign(area, 0u);
    rowFirst_.assign(static_cast<size_t>(h), w);
    rowLast_.assign(static_cast<size_t>(h), -1);
    // Rows apart (each on its own, so a large title is shared out among the drawing threads).
    auto compose = [&](int from, int to) {
        std::vector<uint8_t> alphaRows(3 * static_cast<size_t>(w));
        // Runs of equal coverage (the inside of glyphs and outlines) compose to the same pixel,
        // and a line's edges repeat the same few thousand mixes: each is worked out once.
        uint32_t lastAlphas = 0, lastPixel = 0;
        constexpr uint64_t kEmpty = ~uint64_t{0};  // no mix of 24 bits packs to this
        std::vector<uint64_t> mixes(kMixSlots, kEmpty);
        for (int y = from; y < to; ++y) {
            for (int l = 0; l < 3; ++l) {
                uint8_t* row = alphaRows.data() + static_cast<size_t>(l) * w;
                std::fill_n(row, w, uint8_t{0});
                const Layer& layer = layers[l];
                if (!layer.coverage || y < layer.y || y >= layer.y + layer.height)
                    continue;
                const uint8_t* source =
                    layer.coverage + static_cast<size_t>(y - layer.y) * layer.width;
                // In locals: stores through a byte pointer could alias the layer's fields, which
                // would keep the loop from being vectorised.
                uint8_t* to = row + layer.x;
                const unsigned alpha = layer.alpha;
                const int width = layer.width;
                for (int x = 0; x < width; ++x)
                    to[x] = static_cast<uint8_t>(source[x] * alpha / 255u);
            }
            Uint32* out = &pixels_[static_cast<size_t>(y) * w];
            int first = w, last = -1;
            for (int x = 0; x < w; ++x) {
                const unsigned alphas[3] = {alphaRows[x], alphaRows[w + x], alphaRows[2 * w + x]};
                const uint32_t packed = alphas[0] | alphas[1] << 8 | alphas[2] << 16;
                if (packed == 0)
                    continue;
                first = std::min(first, x);
                last = x;
                if (packed == lastAlphas) {
                    out[x] = lastPixel;
                    continue;
                }
                uint64_t& mix = mixes[(packed * 2654435761u) >> 20 & (kMixSlots - 1)];
                if (mix >> 32 == packed && mix != kEmpty) {
                    out[x] = lastPixel = static_cast<uint32_t>(mix);
                    lastAlphas = packed;
                    continue;
                }
                // "Over", back to front, premultiplied.
                float pr = 0, pg = 0, pb = 0, pa = 0;
                for (int l = 0; l < 3; ++l) {
                    const float a = static_cast<float>(alphas[l]) / 255.0f;
                    pr = layers[l].rgb[0] * a + pr * (1.0f - a);
                    pg = layers[l].rgb[1] * a + pg * (1.0f - a);
                    pb = layers[l].rgb[2] * a + pb * (1.0f - a);
                    pa = a + pa * (1.0f - a);
                }
                auto straight = [pa](float v) {
                    return static_cast<Uint32>(std::clamp(std::lround(v / pa), 0l, 255l));
                };
                const Uint32 alpha = static_cast<Uint32>(std::lround(pa * 255.0f));
                out[x] = (alpha << 24) | (straight(pr) << 16) | (straight(pg) << 8) | straight(pb);
                lastAlphas = packed;
                lastPixel = out[x];
                mix = uint64_t{packed} << 32 | lastPixel;
            }
            rowFirst_[static_cast<size_t>(y)] = first;
            rowLast_[static_cast<size_t>(y)] = last;
        }
    };
    SplitRows(splitRows_, h, static_cast<int64_t>(area), compose);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;  // what is visible
    for (int y = 0; y < h; ++y)
        if (rowLast_[static_cast<size_t>(y)] >= 0) {
            x0 = std::min(x0, rowFirst_[static_cast<size_t>(y)]);
            x1 = std::max(x1, rowLast_[static_cast<size_t>(y)]);
            y0 = std::min(y0, y);
            y1 = y;
        }
    ++linesMade_;
    Line line;
    line.advance = shape.width;
    line.lastUsedFrame = frame_;
    if (x1 >= x0 && renderer_) {
        // Only the visible pixels become the texture: less to copy every frame.
        line.x = x0 - tx;
        line.y = y0 - ty;
        line.width = x1 - x0 + 1;
        line.height = y1 - y0 + 1;
        // Streaming: the software painter reads it to blend it itself.
        line.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, line.width, line.height);
        if (!line.texture)
            return nullptr;
        SDL_UpdateTexture(line.texture, nullptr, &pixels_[static_cast<size_t>(y0 * w + x0)],
                          w * static_cast<int>(sizeof(uint32_t)));
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    return &lines_.emplace(std::move(key), line).first->second;
}

const std::vector<std::string>& TextCache::Lines(std::string_view text, TTF_Font* font,
                                                 const std::string& fontKey, float wrapWidth) {
    auto measure = [font](std::string_view s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    // Breaking lines measures every word: keep the result while the text stays the same.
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
    return layout->second.lines;
}

std::optional<TextCache::Fitted> TextCache::Fit(std::string_view text, const TextStyle& style,
                                                const Rect& box) {
    const int asked = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
    const int smallest =
        style.minPixelSize > 0.0f
            ? std::clamp(static_cast<int>(std::lround(style.minPixelSize)), 1, asked)
            : asked;
    struct Try {
        int px;
        TTF_Font* font;
        std::string key;
        const std::vector<std::string>* lines;
        float width, height;
    };
    auto attempt = [&](int px, bool wrap) -> std::optional<Try> {
        TTF_Font* font = Font(style.font, px, style.bold);
        if (!font)
            return std::nullopt;
        std::string key = FontKey(style, px);
        const auto& lines = Lines(text, font, key, wrap ? box.width : 0.0f);
        float widest = 0.0f;
        for (const std::string& l : lines) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, l.c_str(), &w, &h);
            widest = std::max(widest, static_cast<float>(w));
        }
        const float skip = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
        const float height =
            skip * static_cast<float>(lines.size() - 1) + static_cast<float>(TTF_FontHeight(font));
        return Try{px, font, std::move(key), &lines, widest, height};
    };
    auto fits = [&](const Try& t) { return t.width <= box.width && t.height <= box.height; };
    auto next = [](int px) { return px - std::max(1, px / 20); };

    std::optional<Try> chosen;
    if (smallest == asked) {
        chosen = attempt(asked, style.wrap);
    } else {
        // Shrink on the text's own lines first; wrap only when even the smallest size is too wide.
        for (int px = asked; px >= smallest && !chosen; px = next(px))
            if (auto t = attempt(px, false); t && fits(*t))
                chosen = std::move(t);
        for (int px = asked; px >= smallest && !chosen && style.wrap; px = next(px))
            if (auto t = attempt(px, true); t && fits(*t))
                chosen = std::move(t);
        if (!chosen)
            chosen = attempt(smallest, style.wrap);
    }
    if (!chosen)
        return std::nullopt;
    Fitted out;
    out.pixelSize = chosen->px;
    out.lines = *chosen->lines;
    float x = box.x, y = box.y;
    if (style.horizontal == HorizontalAlign::kCenter)
        x = box.x + (box.width - chosen->width) * 0.5f;
    else if (style.horizontal == HorizontalAlign::kRight)
        x = box.x + box.width - chosen->width;
    if (style.vertical == VerticalAlign::kMiddle)
        y = box.y + (box.height - chosen->height) * 0.5f;
    else if (style.vertical == VerticalAlign::kBottom)
        y = box.y + box.height - chosen->height;
    out.area = Rect{x, y, chosen->width, chosen->height};
    return out;
}

bool TextCache::Prepare(std::string_view text, const TextStyle& style, const Rect& box) {
    if (text.empty())
        return true;
    // Prepared again every frame: once ready, it only keeps its glyphs from being forgotten.
    std::string key = std::string(style.font);
    for (float v : {style.pixelSize, style.minPixelSize, style.lineSpacing, style.outlineWidth,
                    style.outlineColor.a > 0.0f ? 1.0f : 0.0f, box.width, box.height})
        key.append(reinterpret_cast<const char*>(&v), sizeof v);
    key += static_cast<char>(style.bold) + 2 * static_cast<char>(style.wrap);
    key += '\x1f';
    key += text;
    Prepared& prepared = prepared_[key];
    prepared.lastUsedFrame = frame_;
    if (prepared.ready) {
        bool kept = true;
        for (const std::string& shapeKey : prepared.shapes) {
            auto shape = shapes_.find(shapeKey);
            kept = kept && shape != shapes_.end();
            if (shape != shapes_.end())
                shape->second.lastUsedFrame = frame_;
        }
        if (kept)
            return true;
    }
    const std::optional<Fitted> fitted = Fit(text, style, box);
    if (!fitted)
        return prepared.ready = true;
    TTF_Font* font = Font(style.font, fitted->pixelSize, style.bold);
    const std::string fontKey = FontKey(style, fitted->pixelSize);
    // The ring is drawn whenever the outline shows at all (a fade's faintest steps included).
    const int outline =
        style.outlineColor.a > 0.0f ? static_cast<int>(std::lround(style.outlineWidth)) : 0;
    prepared.ready = true;
    prepared.shapes.clear();
    for (const std::string& line : fitted->lines) {
        if (line.empty())
            continue;
        std::string shapeKey = ShapeKey(fontKey, line);
        auto known = shapes_.find(shapeKey);
        const bool grown =
            known != shapes_.end() && (outline <= 0 || known->second.grownRadius == outline);
        if (!grown && preparedThisFrame_ >= kPreparedPerFrame) {
            prepared.ready = false;  // the next frame goes on
            continue;
        }
        Shape* shape = known != shapes_.end() ? &known->second : nullptr;
        if (!grown) {
            const FrameEvents::Timed timed(FrameEvents::kTextLine);
            ++preparedThisFrame_;
            shape = shape ? shape : ShapeOf(font, fontKey, line);
            if (shape)
                Outline(*shape, outline);
        }
        if (shape) {
            shape->lastUsedFrame = frame_;
            prepared.shapes.push_back(std::move(shapeKey));
        }
    }
    return prepared.ready;
}

void TextCache::DrawBacking(const Rect& area, Color color, float padding) {
    if (!renderer_)
        return;
    // A solid core and a feathered rim that fades to nothing: soft edges without a picture.
    const float feather = std::max(4.0f, padding);
    const float x0 = area.x - padding * 0.5f, y0 = area.y - padding * 0.25f;
    const float x1 = area.x + area.width + padding * 0.5f;
    const float y1 = area.y + area.height + padding * 0.25f;
    const SDL_Color solid{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    const SDL_Color clear{solid.r, solid.g, solid.b, 0};
    if (softRect_ && softRect_(x0, y0, x1, y1, feather, color))
        return;
    const float xs[4] = {x0 - feather, x0, x1, x1 + feather};
    const float ys[4] = {y0 - feather, y0, y1, y1 + feather};
    SDL_Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const bool inner = (i == 1 || i == 2) && (j == 1 || j == 2);
            v[j * 4 + i] = SDL_Vertex{{xs[i], ys[j]}, inner ? solid : clear, {0.0f, 0.0f}};
        }
    int indices[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int a = j * 4 + i, b = a + 1, c = a + 4, d = a + 5;
            for (int k : {a, b, d, a, d, c})
                indices[n++] = k;
        }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v, 16, indices, n);
}

void TextCache::Draw(std::string_view text, const TextStyle& style, const Rect& box) {
    if (text.empty() || style.color.a <= 0.0f)
        return;
    const std::optional<Fitted> fitted = Fit(text, style, box);
    if (!fitted)
        return;
    TTF_Font* font = Font(style.font, fitted->pixelSize, style.bold);
    const std::string fontKey = FontKey(style, fitted->pixelSize);
    const float skip = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
    const Vec2 c = box.center();
    const float s = style.scale;
    if (style.backingColor.a > 0.0f) {
        const Rect& a = fitted->area;
        DrawBacking(Rect{c.x + (a.x - c.x) * s, c.y + (a.y - c.y) * s, a.width * s, a.height * s},
                    style.backingColor, style.backingPadding * s);
    }
    const int shadowX = static_cast<int>(std::lround(style.shadowOffset.x));
    const int shadowY = static_cast<int>(std::lround(style.shadowOffset.y));
    const int outline = static_cast<int>(std::lround(style.outlineWidth));
    float y = fitted->area.y;
    for (const std::string& text_line : fitted->lines) {
        if (!text_line.empty()) {
            const Line* line = LineTexture(font, fontKey, text_line, style.color, style.shadowColor,
                                           shadowX, shadowY, style.outlineColor, outline);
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
                    if (!copier_ || !copier_(line->texture, at.x, at.y))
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
    preparedThisFrame_ = 0;
    Forget(lines_, frame_, kKeepLines, [](Line& line) {
        if (line.texture)
            SDL_DestroyTexture(line.texture);
    });
    Forget(shapes_, frame_, kKeepLines, [](Shape&) {});
    Forget(layouts_, frame_, kKeepLines, [](Layout&) {});
    Forget(prepared_, frame_, kKeepLines, [](Prepared&) {});
}

}  // namespace engine
