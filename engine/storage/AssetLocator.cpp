#include "engine/storage/AssetLocator.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

std::vector<std::string>& Added() {
    static std::vector<std::string> roots;
    return roots;
}

// The roots that do not change while the game runs, in search order.
const std::vector<std::string>& ShippedRoots() {
    static const std::vector<std::string> roots = [] {
        std::vector<std::string> out;
        if (const char* env = std::getenv("SZ_ASSET_DIR"); env && *env)
            out.emplace_back(env);
        std::string base;
        if (char* path = SDL_GetBasePath()) {
            base = path;
            SDL_free(path);
            out.push_back(base + "assets");
            // Installed: PREFIX/bin/smash-zorlins finds PREFIX/share/smash-zorlins.
            out.push_back(base + "../share/smash-zorlins");
        }
#ifdef SZ_BUILD_TREE_DIR
        // The build and source trees serve only programs run from the build tree: an installed
        // copy must not quietly read the files of the machine it was built on.
        // SDL's base path has its links resolved, so the tree's is too.
        std::error_code ignored;
        const std::string tree =
            std::filesystem::weakly_canonical(SZ_BUILD_TREE_DIR, ignored).string() + "/";
        const bool inBuildTree = base.empty() || base.starts_with(tree);
#else
        const bool inBuildTree = true;
#endif
        if (inBuildTree) {
#ifdef SZ_BUILD_ASSET_DIR
            out.emplace_back(SZ_BUILD_ASSET_DIR);
#endif
#ifdef SZ_SOURCE_ASSET_DIR
            out.emplace_back(SZ_SOURCE_ASSET_DIR);
#endif
        }
        return out;
    }();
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
    roots.insert(roots.end(), ShippedRoots().begin(), ShippedRoots().end());
    return roots;
}

std::optional<std::string> AssetLocator::Find(std::string_view relative) {
    if (relative.empty() || relative.find("..") != std::string_view::npos)
        return std::nullopt;
    // Roots added at run time are read as they stand now, so a removed one is no longer searched.
    for (const std::vector<std::string>* list : {&std::as_const(Added()), &ShippedRoots()})
        for (const auto& r : *list) {
            std::string p = r + "/" + std::string(relative);
            if (AtomicFile::Exists(p))
                return p;
        }
    return std::nullopt;
}

}  // namespace engine
