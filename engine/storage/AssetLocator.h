#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Finds shipped files (art sources, generated clips, fonts) by their path below an asset root.
// Roots are searched in order: those added at run time, $SZ_ASSET_DIR, "assets" beside the
// executable, "../share/smash-zorlins" from it (an installed game), then the build tree's and
// the source tree's asset folders.
class AssetLocator {
  public:
    static void AddRoot(std::string root);
    // Forgets a root added at run time (tests that shadow the shipped files with their own).
    static void RemoveRoot(const std::string& root);
    // Full path of `relative` (e.g. "art/Zorlins/ZEPH.svg", "audio/SFX_SPLASH.wav"), if it exists.
    static std::optional<std::string> Find(std::string_view relative);
    static std::vector<std::string> Roots();
};

}  // namespace engine
