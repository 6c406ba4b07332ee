#pragma once

// The boot loading screen: the first scene of a launch. It loads the first real scene in the
// background, shows its progress, keeps itself up for at least MIN_TIME_TO_SHOW seconds and lives
// on (hidden) for the rest of the run. One exists; a later copy removes itself.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/Vec.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SceneLoader final : public engine::Behaviour {
  public:
    static engine::Ref<SceneLoader> Instance;
    static constexpr float MIN_TIME_TO_SHOW = 0.5f;

    std::shared_ptr<engine::SceneLoadOperation> currentLoadingOperation;
    bool isLoading = false;
    engine::Ref<engine::RectTransform> barFillRectTransform;
    engine::Vec2 barFillLocalScale{1.0f, 1.0f};
    engine::Ref<engine::Text> percentLoadedText;  // may be absent
    float timeElapsed = 0.0f;
    bool hideProgressBar = false;
    bool hidePercentageText = false;
    // Scene data: the loading screen (shown while loading) and the bar's parent object.
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::GameObject> progressBar;

    void Show(std::shared_ptr<engine::SceneLoadOperation> loadingOperation);
    void SetProgress(float progress);
    void Hide();

    // The label of a progress of 0 to 1: the whole percentage rounded up, then "%".
    static std::string PercentText(float progress);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool duplicate_ = false;
};

}  // namespace game
