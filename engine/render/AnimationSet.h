#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NameKey.h"

namespace engine {

// One state of an animation set: a pose (one frame) or a short clip.
struct AnimationClip {
    std::vector<NameKey> frames;  // picture paths; empty keeps whatever the sprite shows
    float fps = 12.0f;
    bool loop = false;
    // Where a non-looping clip goes when it ends; empty holds its last frame.
    std::string next;
};

// Named states and the triggers that select them, as one character's animation controller.
struct AnimationSet {
    std::string defaultState;
    std::map<std::string, AnimationClip, std::less<>> states;
    // Trigger name -> state name. A trigger absent here does nothing.
    std::map<std::string, std::string, std::less<>> triggers;

    const AnimationClip* Find(std::string_view state) const {
        auto it = states.find(state);
        return it == states.end() ? nullptr : &it->second;
    }
};

// The animation sets of the game by path ("Zorlins/ZEPHX"), filled by game content at start-up.
class AnimationSets {
  public:
    static void Register(std::string path, AnimationSet set);
    static const AnimationSet* Find(std::string_view path);
    // Every registered path, sorted.
    static std::vector<std::string> Paths();
    static void Clear();
    // Changes whenever a set is registered or the sets are cleared, so a holder of a pointer
    // from Find knows when to look again.
    static uint64_t generation();
};

}  // namespace engine
