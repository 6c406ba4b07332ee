#pragma once

// The result screen's controller: who won (or how many were killed), the high scores, the
// match's points itemised with the difficulty bonus and added to the balance, the save, and
// after a tap the way on to the next arcade stage or the tips screen.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class CountUpText;

class WinPanelStuff : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> WinnerMessageText;
    engine::Ref<engine::Text> WinnerNameText;
    engine::Ref<engine::Text> KillsText;
    engine::Ref<engine::GameObject> WingleWinner;
    engine::Ref<engine::Button> TapToContinue;
    engine::Ref<engine::Text> GainedBP;
    bool isWin = false;
    // Rolls GainedBP in (scene data; without it the text is shown whole at once).
    engine::Ref<CountUpText> countUp;

    static constexpr double kContinueDelay = 3.0;  // game seconds before TapToContinue shows

    // The kill goal as a number: stored "KillGoal" 0 -> 1, 1 -> 2, 2 -> 3, anything else -> 5.
    static int GetMaxKill();
    void Continue();
    // The whole itemised points text, as GainedBP ends up showing it.
    const std::string& pointsText() const { return points_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Routine ShowContinue();
    void ItemisedPoints(int maxKill, int loserKills, int score, bool newBest);

    std::string points_;
};

}  // namespace game
