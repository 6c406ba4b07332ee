#pragma once

// The guided tutorial: a step machine over repeated loads of the tutorial scene. The step
// counter is a static that outlives the scene; every step loads "Tutorial" afresh, and the new
// scene's manager reads the counter and sets the step up (a page over a frozen game, or a live
// exercise), as the step table says. The statics are read by the match, the fighters, the
// spawner and the chainsaws, so they exist even before any tutorial runs.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GameController;
class PauseController;
struct TutorialPage;
struct TutorialStep;

class TutorialManager : public engine::Behaviour {
  public:
    engine::Ref<GameController> gameController;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::Text> tutorialText;
    engine::Ref<engine::Text> buttonText;
    std::vector<engine::Ref<engine::Image>> tutorialImages;  // indices 0 to 8
    // The keys and pad buttons for the on-screen controls a page teaches; hidden elsewhere.
    engine::Ref<engine::Text> controlsText;
    // Lays the panel out for a page with a picture or for text alone; scene data.
    std::function<void(bool pictured)> layoutPage;
    // The match's pause menu, held off while a page shows: the page already holds the game
    // still, and resuming from a pause would set it running behind the page.
    engine::Ref<PauseController> pauseController;

    // Spawner cycles of 2 s (chainsaws) and 3 s (missiles) while set.
    static bool ChainsawBarrage;
    // A tutorial is running: set when a tutorial scene starts, cleared by the selection screen.
    static bool isTutorial;
    // The step counter: 0 to 20, and 101, 102 and 109 for pages inside steps 1 and 9.
    static int tutorialSeq;
    // Smashes counted in the smashing step.
    static int smashCount;

    // The panel's button: with true, on to the next step.
    void NextTutorial(bool isNextTutorial);
    // Hides every picture, then shows the one at `toShow` (none for an index without one).
    void ShowTutImage(int toShow);
    // Counts one smash of the smashing step; after the third, and 3 s of real time, the page
    // that follows it. Started by the fighter that lands the smash, on its own object.
    static engine::Routine AfterHit();

  protected:
    void Start() override;

  private:
    void SetUpStep(const TutorialStep& step);
    void ShowPage(const TutorialPage& page, bool hideSecondFighter);
    void ShowSecondFighter(bool shown);
    static engine::Routine PageAfter(engine::Ref<TutorialManager> self, const TutorialStep* step);
    static engine::Routine TutorialCheat(engine::Ref<TutorialManager> self, double after);

    bool leaving_ = false;  // the button was pressed; the next step loads at the frame's end
};

}  // namespace game
