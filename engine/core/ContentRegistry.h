#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// Scenes and templates by name. A scene builder creates the scene's objects; a template builder
// creates one root object (with any children) and returns it. The engine runs both inside a
// construction scope, so Awake hooks run once the whole tree exists.
class ContentRegistry {
  public:
    using SceneBuilder = std::function<void(Engine&)>;
    using TemplateBuilder = std::function<GameObject*(Engine&)>;

    // Scenes get build indices in registration order. `preload` lists asset paths a background
    // load warms before the scene may activate.
    void RegisterScene(std::string name, SceneBuilder builder,
                       std::vector<std::string> preload = {});
    void RegisterTemplate(std::string path, TemplateBuilder builder);

    const SceneBuilder* FindScene(std::string_view name) const;
    const std::vector<std::string>* ScenePreload(std::string_view name) const;
    const TemplateBuilder* FindTemplate(std::string_view path) const;
    // Build index of a scene, or -1.
    int SceneIndex(std::string_view name) const;
    const std::string* SceneName(int buildIndex) const;

    std::vector<std::string> SceneNames() const { return sceneOrder_; }
    std::vector<std::string> TemplatePaths() const;

  private:
    struct SceneEntry {
        SceneBuilder builder;
        std::vector<std::string> preload;
    };
    std::map<std::string, SceneEntry, std::less<>> scenes_;
    std::vector<std::string> sceneOrder_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace engine
