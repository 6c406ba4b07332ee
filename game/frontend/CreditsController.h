#pragma once

// The credits after the ending: a timed sequence on game time (thanks, the first panel, a
// 2000-point reward at 135 s, back to the menu at 145 s) and five panels a tap moves through.
// Leaving by the last panel before the reward forgoes it.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class CreditsController final : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> TTC1;
    engine::Ref<engine::GameObject> TTC2;
    engine::Ref<engine::GameObject> TTC3;
    engine::Ref<engine::GameObject> TTC4;
    engine::Ref<engine::GameObject> TTC5;
    // A picture slideshow the screen never starts.
    std::vector<const char*> stuff;
    engine::Ref<engine::Image> image;
    int asd = 0;

    static constexpr int kReward = 2000;
    // Set by the main menu before it opens the credits: a visit from the menu earns nothing,
    // so the reward cannot be collected over and over. Cleared when the credits start.
    static bool fromMenu;

    // A tap: on to the next panel.
    void impatient();

  protected:
    void Start() override;

  private:
    bool rewarding_ = true;
    friend engine::Routine CreditsSequence(engine::Ref<CreditsController> credits);
};

}  // namespace game
