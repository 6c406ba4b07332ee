#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/sdl/RowSplitter.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text for the SDL painter: TTF fonts opened per pixel size; each line rendered once per colour
// (and shadow) to one texture cropped to its visible pixels, so a shadowed line costs a single
// copy and unchanged text is never rasterised again. Lines not drawn for a few seconds are freed,
// and beyond a small number the longest unused go first (texts that change every frame would
// otherwise pile up). The default font is the game's own ("fonts/Default.ttf" or ".otf", bold
// "fonts/Default-Bold.ttf" or ".otf") when it ships one, else DejaVu Sans from the system.
class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    void Draw(std::string_view text, const TextStyle& style, const Rect& box);
    // Lays out and renders the glyphs (and their outline) of a text to be drawn later with
    // `style` in `box`, so that its first draw only colours them; in any colour or fade, since
    // those do not change the glyphs. Kept while prepared or drawn every few seconds. At most
    // kPreparedPerFrame lines are made a frame: false when some wait for the next.
    bool Prepare(std::string_view text, const TextStyle& style, const Rect& box);
    static constexpr int kPreparedPerFrame = 2;
    void NextFrame();
    // Drawing in place of SDL (the software painter blends into the window's pixels itself);
    // each returns false to leave the drawing to SDL. `copy` puts a line's texture (blended,
    // unscaled) at (x, y); `softRect` a backing: [x0, x1) x [y0, y1) in `color`, fading out over
    // `feather` pixels around.
    using Copier = std::function<bool(SDL_Texture* texture, int x, int y)>;
    using SoftRect =
        std::function<bool(float x0, float y0, float x1, float y1, float feather, Color color)>;
    void DrawThrough(Copier copy, SoftRect softRect) {
        copier_ = std::move(copy);
        softRect_ = std::move(softRect);
    }
    // Lets the making of a line share its rows out.
    void SplitRowsWith(RowSplitter split) { splitRows_ = std::move(split); }

    // How a text is laid out in its box: the pixel size it is drawn at (smaller than asked when
    // the style lets it shrink to fit), its lines, and where they sit (the lines' advance widths
    // and font height, aligned in the box as drawn; without the entry scale). Works without a
    // renderer (a cache made with none only measures).
    struct Fitted {
        int pixelSize = 0;
        std::vector<std::string> lines;
        Rect area;
    };
    std::optional<Fitted> Fit(std::string_view text, const TextStyle& style, const Rect& box);

    // Splits at "\r\n", "\n" and "\r", then (with a width above 0) wraps at spaces so that no line
    // is wider than `width` as measured by `measure`; a single word wider than that stays whole.
    template <class Measure>
    static std::vector<std::string> BreakLines(std::string_view text, float width, Measure measure);

    static std::optional<std::string> DefaultFontPath(bool bold);
    // Coverage (0..255 per pixel, `width` x `height`) grown by `radius` pixels with a round pen,
    // into a picture `radius` larger on every side: the ring of an outline. With `split`, its
    // rows are shared out as a line's are.
    static std::vector<uint8_t> Grow(const std::vector<uint8_t>& coverage, int width, int height,
                                     int radius, const RowSplitter& split = {});
    // Line textures held now, and line textures made so far (a cache hit makes none).
    size_t lineCount() const { return lines_.size(); }
    uint64_t linesMade() const { return linesMade_; }
    // Glyph renders made so far (one per text line and font size, whatever its colours).
    uint64_t shapesMade() const { return shapesMade_; }
    // Outline rings grown so far (one per shape and width).
    uint64_t outlinesGrown() const { return outlinesGrown_; }
    // Lines held while not drawn, beyond those drawn in the last frame.
    static constexpr size_t kKeepLines = 128;

  private:
    struct Line {
        SDL_Texture* texture = nullptr;  // null: nothing visible (a line of spaces)
        int x = 0;                       // the texture's top-left corner from the line's, in pixels
        int y = 0;
        int width = 0;
        int height = 0;
        int advance = 0;  // width of the line as laid out (alignment)
        uint64_t lastUsedFrame = 0;
    };

    TTF_Font* Font(std::string_view font, int pixelSize, bool bold);
    const Line* LineTexture(TTF_Font* font, const std::string& fontKey, const std::string& text,
                            Color color, Color shadow, int shadowX, int shadowY, Color outline,
                            int outlineRadius);
    void DrawBacking(const Rect& area, Color color, float padding);
    // The unwrapped or wrapped lines of `text` at one size, cached while the text stays the same.
    struct Shape;
    // The glyphs of one line in one font, rendered once; null when SDL_ttf cannot.
    Shape* ShapeOf(TTF_Font* font, const std::string& fontKey, const std::string& text);
    // Grows the shape's ring of `radius` pixels unless it has that one (0: none needed).
    void Outline(Shape& shape, int radius);
    const std::vector<std::string>& Lines(std::string_view text, TTF_Font* font,
                                          const std::string& fontKey, float wrapWidth);

    struct Shape {
        std::vector<uint8_t> coverage;  // the line's glyphs: 0..255 per pixel, row by row
        int width = 0;
        int height = 0;
        uint64_t lastUsedFrame = 0;
        std::vector<uint8_t> grown;  // the coverage grown by grownRadius (outlines)
        int grownRadius = -1;
    };
    struct Layout {
        std::vector<std::string> lines;
        uint64_t lastUsedFrame = 0;
    };
    // A text prepared in one style and box: the shapes of its lines, once all are made.
    struct Prepared {
        std::vector<std::string> shapes;
        bool ready = false;
        uint64_t lastUsedFrame = 0;
    };

    SDL_Renderer* renderer_;
    Copier copier_;
    SoftRect softRect_;
    std::unordered_map<std::string, Shape> shapes_;
    std::unordered_map<std::string, Layout> layouts_;
    std::unordered_map<std::string, Prepared> prepared_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Line> lines_;
    std::map<std::string, std::optional<std::string>> fontPaths_;
    std::vector<uint32_t> pixels_;  // scratch for composing a line
    std::vector<int> rowFirst_;     // and each of its rows' first and last visible pixel
    std::vector<int> rowLast_;
    RowSplitter splitRows_;
    uint64_t frame_ = 0;
    uint64_t linesMade_ = 0;
    uint64_t shapesMade_ = 0;
    uint64_t outlinesGrown_ = 0;
    int preparedThisFrame_ = 0;
};

template <class Measure>
std::vector<std::string> TextCache::BreakLines(std::string_view text, float width,
                                               Measure measure) {
    std::vector<std::string> out;
    std::vector<std::string_view> paragraphs;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            paragraphs.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    paragraphs.push_back(text.substr(start));
    for (std::string_view para : paragraphs) {
        if (width <= 0.0f || measure(para) <= width) {
            out.emplace_back(para);
            continue;
        }
        std::string line;
        size_t pos = 0;
        while (pos <= para.size()) {
            size_t space = para.find(' ', pos);
            if (space == std::string_view::npos)
                space = para.size();
            std::string_view word = para.substr(pos, space - pos);
            std::string candidate =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            if (!line.empty() && measure(candidate) > width) {
                out.push_back(line);
                line = std::string(word);
            } else {
                line = std::move(candidate);
            }
            pos = space + 1;
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace engine
