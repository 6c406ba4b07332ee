#pragma once

// The stage screen shown before every fight of every mode: the mode's texts with both
// fighters' names, the arcade's dynamic difficulty, the game-over prompt with its two buttons,
// the way to the ending once the ladder is done, and 2.8 s later the fight itself.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class NextStage : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> StageText, subText, P1Name, P2Name;
    engine::Ref<engine::Button> yes, no;
    // Scene data beyond the named fields: the versus layout's fighter portraits, shown and
    // hidden with the names, and the pictures inside them.
    engine::Ref<engine::GameObject> P1Picture, P2Picture;
    engine::Ref<engine::Image> P1Image, P2Image;
    // The object named "VSText" (found by name when not set).
    engine::Ref<engine::GameObject> VSText;

    static constexpr double kFightDelay = 2.8;  // game seconds

    // Bound to `yes`: a continue, back through the tips screen for a rematch.
    void Continue();
    // Bound to `no`: through the tips screen back to the menu.
    void BackToMenu();

  protected:
    void Start() override;

  private:
    engine::Routine Fight();
    void Versus(const std::string& one, const std::string& two, std::string_view onePicture,
                std::string_view twoPicture);
    void HideVersus();
    void ShowVersusObject(bool shown);
};

}  // namespace game
