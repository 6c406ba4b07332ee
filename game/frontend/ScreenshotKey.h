#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// F12, on every screen: the frame as the player sees it goes to a PNG in the data folder's
// "screenshots" folder, and a line at the top of the screen says where (or that it failed) for a
// few seconds of real time. One per run; it survives scene loads.
class ScreenshotKey final : public engine::Behaviour {
  public:
    static constexpr float kNoticeSeconds = 2.5f;

    // The file the next screenshot goes to: "screenshots/smash-zorlins-YYYYMMDD-HHMMSS.png",
    // with "-2", "-3" ... when that is taken. Creates the folder.
    static std::string NextFile();
    // Takes the screenshot now and shows the notice; returns the file, or empty on failure.
    std::string Take();

    const std::string& notice() const { return notice_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Show(std::string text);

    engine::Ref<engine::GameObject> canvas_;
    engine::Ref<engine::Text> label_;
    std::string notice_;
    float shownFor_ = 0.0f;
};

}  // namespace game
