#pragma once

// The player's progress in memory: points, locked characters, stars, high scores, the arcade run
// and the flags that carry state between screens. Plain static state that every screen reads and
// changes directly; the save controller copies the saved part to and from the save file.

#include <map>
#include <vector>

#include "game/core/Enums.h"

namespace game {

class LocalData {
  public:
    static std::vector<Enums::ZorlinName> lockedZorlins;     // saved; order matters to the shop
    static std::vector<Enums::ZorlinName> emptySlotZorlins;  // the placeholders, once per launch
    static std::vector<Enums::Stage> lockedStage;            // saved
    static int BP;                                           // points balance; saved
    static int SurvivalHighScore;                            // best survival kill count; saved
    static int CoopHighScore;                                // best co-op fly count; saved
    static bool toSave;                                      // loaded in this run
    static bool isContinue;                                  // an arcade continue is pending
    static int continueCount;                                // saved and loaded only
    static std::vector<Enums::ZorlinName> forSale;           // the shop's offer for this run
    static bool isUpdated0001;                               // the save file's flag
    static std::vector<Enums::ZorlinName> arcadeEnemies;     // the current ladder; saved
    static Enums::ZorlinName arcadeLastPick;                 // saved
    static int SpecialKillCount;    // special finishes by a human in this match
    static int TechnicalKillCount;  // technical and counter finishes by a human in this match
    static int TotalMatches;        // saved
    static std::map<Enums::ZorlinName, int> ZorlinStars;  // stars per character; saved as Stars
    static float DynamicDifficulty;                       // 1.0 to 3.0, arcade ladder
};

}  // namespace game
