/*
 * Loads the first real scene asynchronously behind a loading screen. Awake() settles which copy
 * stays, Start() picks the scene and hands the load to Show(), and Update() then copies the
 * progress into the label and lets the scene activate once the minimum time has passed. The
 * loader's object outlives scene changes, so it is still there to hide the screen when the load is
 * done.
 */
#include "game/frontend/SceneLoader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/StaticState.h"

namespace game {

engine::Ref<SceneLoader> SceneLoader::Instance;

namespace {

[[maybe_unused]] const bool kSceneLoaderRegistered =
    RegisterStaticReset([] { SceneLoader::Instance.reset(); });

constexpr int kFirstRealScene = 1;  // build index: the scene after the loader's own

}  // namespace

std::string SceneLoader::PercentText(float progress) {
    // A little slack, so a progress of 0.07 (7.0000005 after the product) reads 7, not 8.
    const double percent = std::ceil(static_cast<double>(progress) * 100.0 - 1e-4);
    // A progress of 0.071 gives 8%, and 0 gives 0% since the slack only takes it to -0.01 of a
    // hundredth; the clamp turns values outside 0 to 1 into 0% or 100%.
    return std::to_string(static_cast<int>(std::clamp(percent, 0.0, 100.0))) + "%";
}

void SceneLoader::Awake() {
    if (Instance && Instance.get() != this) {
        // Start() checks this flag, so a copy marked here begins no second load even if its
        // Start() still runs.
        duplicate_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine().DontDestroyOnLoad(&gameObject());
    if (barFillRectTransform)
        barFillLocalScale = barFillRectTransform->transform().localScale;
    if (progressBar)
        progressBar->SetActive(!hideProgressBar);
    if (percentLoadedText)
        percentLoadedText->gameObject().SetActive(!hidePercentageText);
}

void SceneLoader::Start() {
    if (duplicate_)
        return;
    // The save controller starts first; on a new game it has asked for the tutorial, which then
    // is the scene this screen loads instead of the usual first one.
    std::shared_ptr<engine::SceneLoadOperation> load;
    if (const auto& asked = engine().requestedScene()) {
        // The name is copied before the cancel, as `asked` may refer to the engine's own request.
        const std::string target = *asked;
        engine().CancelRequestedScene();
        load = engine().LoadSceneAsync(target);
    }
    // Reached without a request, and also when the requested scene gave no load operation.
    if (!load)
        load = engine().LoadSceneAsync(kFirstRealScene);
    if (load)
        Show(load);
}

void SceneLoader::Show(std::shared_ptr<engine::SceneLoadOperation> loadingOperation) {
    engine::Log::Info("Enable the loading screen:");
    if (loadingScreen)
        loadingScreen->SetActive(true);
    currentLoadingOperation = std::move(loadingOperation);
    // Held back until Update() has counted MIN_TIME_TO_SHOW, however fast the load is.
    currentLoadingOperation->allowSceneActivation = false;
    SetProgress(0.0f);
    timeElapsed = 0.0f;
    isLoading = true;
}

void SceneLoader::SetProgress(float progress) {
    if (percentLoadedText)
        percentLoadedText->text = PercentText(progress);
}

void SceneLoader::Hide() {
    if (loadingScreen)
        loadingScreen->SetActive(false);
    currentLoadingOperation.reset();
    isLoading = false;
}

void SceneLoader::Update() {
    if (!isLoading || !currentLoadingOperation)
        return;
    SetProgress(currentLoadingOperation->progress());
    if (currentLoadingOperation->isDone()) {
        Hide();
        return;
    }
    timeElapsed += static_cast<float>(engine::Time::deltaTime());
    if (timeElapsed >= MIN_TIME_TO_SHOW)
        currentLoadingOperation->allowSceneActivation = true;
}

}  // namespace game
