#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec.h"

namespace game {

// What the game can show and play, read from its own registries rather than from a list kept
// by hand: every registered template, instantiated in a scratch engine, with the pictures its
// objects show (sprites, UI images, particles, and every frame of the animation sets they play);
// every registered animation set; every sound key of the audio manager's catalogue with its
// clip. The contact sheet, --list-content and the content tests all read this.
class ContentCatalogue {
  public:
    struct Template {
        std::string path;
        bool built = false;                 // the builder returned an object
        std::vector<std::string> pictures;  // as its objects show them, root first, no repeats
    };
    struct Sound {
        std::string key;
        std::string category;  // "BGM", "SFX" or "VOX"
        bool hasClip = false;
        double seconds = 0.0;
        std::string clipPath;  // asset path of the clip ("audio/KEY.wav")
    };

    // Registers the game's content in a scratch engine of its own and walks it. Leaves the
    // current engine (if any) current afterwards.
    static ContentCatalogue Collect();

    std::vector<Template> templates;  // by path
    // Every picture path a template or an animation set names, with who names it.
    std::map<std::string, std::set<std::string>> pictures;
    // Every animation set path with the frames of all its states, in state order.
    std::map<std::string, std::vector<std::string>> animationSets;
    std::vector<Sound> sounds;  // by key

    const Template* FindTemplate(std::string_view path) const;
    // The picture a template stands for: the one at its own path when it shows that, else the
    // first one its objects show; nothing for templates without pictures (the sound manager).
    static std::optional<std::string> MainPicture(const Template& t);

    // One line per template ("template<TAB>PATH<TAB>WxH px", the intrinsic size of its main
    // picture) and per sound key ("sound<TAB>KEY<TAB>SECONDS s"), sorted.
    std::vector<std::string> ListingLines() const;

    // The first segment of a resource path ("Zorlins" for "Zorlins/ZEPHX/JUMP").
    static std::string Family(std::string_view path);

    // The shipped art list ("art/MANIFEST.txt"): each line's path and, for the names listed in
    // brackets at its end, the sub-pictures "path/name". Nothing when the file cannot be read.
    static std::optional<std::vector<std::string>> ManifestPictures(std::string* error = nullptr);
};

}  // namespace game
