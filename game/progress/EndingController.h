#pragma once

// The ending of a finished arcade run: the human's fighter bursts apart in a chain of
// explosions, the screen flashes white and goes black, and a panel shows the stars and points
// the run earned (awarded as the scene starts) with the way on to the credits.

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/Enums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class EndingController : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> WingleEnd;
    std::string explosion1, explosion2, explosion3, explosion4, explosion5;
    engine::Ref<engine::GameObject> WhiteFade, BlackFade;
    engine::Ref<engine::GameObject> PausePanel;
    std::array<engine::Ref<engine::GameObject>, 3> Stars;
    engine::Ref<engine::Image> WinnerPic;
    engine::Ref<engine::Text> YouGained;

    // The base reward of finishing the ladder at difficulty `d`.
    static int BaseReward(int d);
    // Records that `character` finished the ladder at difficulty `d` in LocalData::ZorlinStars
    // and returns the points it earns: the base reward, less what an earlier lower finish
    // already paid; a finish at or below an earlier one changes nothing.
    static int AwardStars(Enums::ZorlinName character, int d);

    // Bound to the panel's button.
    void GoToCredits();

  protected:
    void Start() override;

  private:
    engine::Routine RandomExplosions();
    engine::Routine BigExplosion();
    void Effect(const std::string& path, engine::Vec3 at, bool asChild);
};

}  // namespace game
