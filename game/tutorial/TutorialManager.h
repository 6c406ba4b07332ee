#pragma once

namespace game {

class TutorialManager {
  public:
    static bool isTutorial;
    static int tutorialSeq;
    static bool ChainsawBarrage;
    static int smashCount;
};

}  // namespace game
