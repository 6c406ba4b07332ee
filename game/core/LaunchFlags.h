#pragma once

// Command-line switches that game code reads while running.

namespace game {

struct LaunchFlags {
    // The developer keys of the match and the shop act (--dev-keys).
    static bool devKeys;
};

}  // namespace game
