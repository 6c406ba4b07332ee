/*
 * Saves the screen to a PNG and reports the result in a small notice of its own. Awake() builds
 * the notice's canvas under this object, which scene loads leave alone; Update() watches the key
 * and times the notice out. Take() picks a free file name, hides the notice, saves, and then shows
 * the outcome through Show().
 */
#include "game/frontend/ScreenshotKey.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SetAside.h"
#include "game/content/ScreenKit.h"

namespace game {

std::string ScreenshotKey::NextFile() {
    const std::string folder = engine::DataFolder::File("screenshots");
    std::error_code ignored;
    // The error_code overload keeps a folder that cannot be created from throwing here; Take()
    // then reports whatever the save returns.
    std::filesystem::create_directories(folder, ignored);
    const std::string stem = folder + "/smash-zorlins-" + engine::SetAside::Stamp();
    std::string file = stem + ".png";
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = stem + "-" + std::to_string(n) + ".png";
    return file;
}

void ScreenshotKey::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
    // Above every screen's canvas, so the notice is never hidden.
    engine::GameObject* canvas = kit::ScreenCanvas(engine(), "ScreenshotNotice", 1000);
    canvas->SetParent(&gameObject(), false);
    label_ = kit::Label(engine(), canvas, "Notice", "", {0.5f, 1.0f}, {0.0f, -60.0f},
                        {1800.0f, 70.0f}, 40.0f);
    canvas_ = canvas;
    canvas->SetActive(false);
}

std::string ScreenshotKey::Take() {
    auto* render = engine().GetService<engine::RenderSystem>();
    const std::string file = NextFile();
    // The notice is not in the picture: it is hidden while the frame is drawn.
    if (canvas_)
        canvas_->SetActive(false);
    // Also false when there is no render system, so that case ends in the failure notice too.
    if (render && render->SaveScreenshot(engine(), file)) {
        engine::Log::Info("Screenshot saved: " + file);
        Show("Screenshot saved: screenshots/" + std::filesystem::path(file).filename().string());
        return file;
    }
    engine::Log::Warning("Screenshot not saved: " + file);
    Show("The screenshot could not be saved");
    return {};
}

void ScreenshotKey::Show(std::string text) {
    notice_ = std::move(text);
    // Restarting the count gives a second shot taken while the notice is up its full
    // kNoticeSeconds.
    shownFor_ = 0.0f;
    if (label_)
        label_->text = notice_;
    if (canvas_)
        canvas_->SetActive(true);
}

void ScreenshotKey::Update() {
    if (engine::Input::GetKeyDown(engine::Key::kF12))
        Take();
    if (canvas_ && canvas_->activeSelf()) {
        // Unscaled time lets the notice run out even at a time scale of 0.
        shownFor_ += static_cast<float>(engine::Time::unscaledDeltaTime());
        if (shownFor_ >= kNoticeSeconds)
            canvas_->SetActive(false);
    }
}

}  // namespace game
