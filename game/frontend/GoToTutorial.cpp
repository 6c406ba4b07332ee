/*
 * Sets the static tutorialSeq back to 0 before loading the scene, because a static outlives scene
 * changes.
 */
#include "game/frontend/GoToTutorial.h"

#include "engine/core/Engine.h"
#include "game/core/SceneNames.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void GoToTutorial::Go() {
    TutorialManager::tutorialSeq = 0;
    engine().LoadScene(SceneNames::Tutorial);
}

}  // namespace game
