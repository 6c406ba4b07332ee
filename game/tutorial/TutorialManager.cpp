#include "game/tutorial/TutorialManager.h"

#include "game/core/StaticState.h"

namespace game {

bool TutorialManager::isTutorial = false;
int TutorialManager::tutorialSeq = 0;
bool TutorialManager::ChainsawBarrage = false;
int TutorialManager::smashCount = 0;

namespace {

[[maybe_unused]] const bool kTutorialStaticsRegistered = RegisterStaticReset([] {
    TutorialManager::isTutorial = false;
    TutorialManager::tutorialSeq = 0;
    TutorialManager::ChainsawBarrage = false;
    TutorialManager::smashCount = 0;
});

}  // namespace

}  // namespace game
