/*
 * Stores scene and template builders by name and hands out pointers to them, null when the name is
 * unknown. Scenes also sit in a list whose positions are their build indices.
 */
#include "engine/core/ContentRegistry.h"

#include <algorithm>

namespace engine {

void ContentRegistry::RegisterScene(std::string name, SceneBuilder builder,
                                    std::vector<std::string> preload) {
    // Registering a known name again swaps its builder and preload list but keeps its index. This
    // runs before the name is moved from below.
    if (!scenes_.contains(name))
        sceneOrder_.push_back(name);
    scenes_[std::move(name)] = SceneEntry{std::move(builder), std::move(preload)};
}

void ContentRegistry::RegisterTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
}

const ContentRegistry::SceneBuilder* ContentRegistry::FindScene(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second.builder;
}

const std::vector<std::string>* ContentRegistry::ScenePreload(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second.preload;
}

const ContentRegistry::TemplateBuilder* ContentRegistry::FindTemplate(std::string_view path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
}

int ContentRegistry::SceneIndex(std::string_view name) const {
    auto it = std::find(sceneOrder_.begin(), sceneOrder_.end(), name);
    return it == sceneOrder_.end() ? -1 : static_cast<int>(it - sceneOrder_.begin());
}

const std::string* ContentRegistry::SceneName(int buildIndex) const {
    // With three scenes, 0 to 2 are valid; -1, which SceneIndex gives for an unknown name, yields
    // null.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneOrder_.size()))
        return nullptr;
    return &sceneOrder_[buildIndex];
}

// Paths come out sorted, since the map is ordered, not in registration order.
std::vector<std::string> ContentRegistry::TemplatePaths() const {
    std::vector<std::string> out;
    for (auto& [path, builder] : templates_)
        out.push_back(path);
    return out;
}

}  // namespace engine
