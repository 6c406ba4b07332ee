#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A scene load in the background: assets are warmed a few per frame (progress 0 to 0.9); the
// scene then activates at the end of a frame once allowSceneActivation is set (progress 1).
class SceneLoadOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }

  private:
    friend class Engine;
    std::string sceneName_;
    std::vector<std::string> pending_;
    size_t total_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
