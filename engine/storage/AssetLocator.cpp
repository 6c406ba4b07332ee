#include "engine/storage/AssetLocator.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

std::vector<std::string>& Added() {
    static std::vector<std::string> roots;
    return roots;
}

}  // namespace

void AssetLocator::AddRoot(std::string root) {
    Added().push_back(std::move(root));
}

void AssetLocator::RemoveRoot(const std::string& root) {
    std::erase(Added(), root);
}

std::vector<std::string> AssetLocator::Roots() {
    std::vector<std::string> roots = Added();
    if (const char* env = std::getenv("SZ_ASSET_DIR"); env && *env)
        roots.emplace_back(env);
    if (char* base = SDL_GetBasePath()) {
        roots.push_back(std::string(base) + "assets");
        SDL_free(base);
    }
#ifdef SZ_BUILD_ASSET_DIR
    roots.emplace_back(SZ_BUILD_ASSET_DIR);
#endif
#ifdef SZ_SOURCE_ASSET_DIR
    roots.emplace_back(SZ_SOURCE_ASSET_DIR);
#endif
    return roots;
}

std::optional<std::string> AssetLocator::Find(std::string_view relative) {
    if (relative.empty() || relative.find("..") != std::string_view::npos)
        return std::nullopt;
    static const std::vector<std::string> roots = Roots();
    for (const auto& r : Added()) {
        std::string p = r + "/" + std::string(relative);
        if (AtomicFile::Exists(p))
            return p;
    }
    for (const auto& r : roots) {
        std::string p = r + "/" + std::string(relative);
        if (AtomicFile::Exists(p))
            return p;
    }
    return std::nullopt;
}

}  // namespace engine
