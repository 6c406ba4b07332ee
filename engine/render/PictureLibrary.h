#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/NameKey.h"
#include "engine/core/Vec.h"

namespace engine {

// Where pictures come from. A picture path such as "Zorlins/ZEPH" names the shipped SVG file
// "art/Zorlins/ZEPH.svg" (found through AssetLocator); a few built-in pictures ("Builtin/Dot", a
// soft round particle; "Builtin/White", a plain square) live in memory. Works without a display:
// game logic reads natural sizes (a sprite's bounds) in headless runs too.
class PictureLibrary {
  public:
    static constexpr std::string_view kDot = "Builtin/Dot";
    static constexpr std::string_view kWhite = "Builtin/White";

    // The SVG text of a picture, or nothing when no such picture exists. Files are read once and
    // kept.
    static std::optional<std::string> Source(NameKey picture);
    // The picture's own size in SVG pixels (its width and height attributes, else its viewBox).
    // Sprites ask every frame: a key already seen is found by its id, without a name look-up.
    static std::optional<Vec2> NaturalSize(NameKey picture);
    static bool Exists(NameKey picture) { return NaturalSize(picture).has_value(); }

    // Adds or replaces a picture from SVG text (built-ins, tests, generated art).
    static void Register(std::string picture, std::string svg);
    // Forgets every file read so far (tests that write art files).
    static void ClearCache();
};

}  // namespace engine
