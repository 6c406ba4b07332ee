#pragma once

// The player's progress in memory, read and changed directly by every screen. The saved fields
// travel to and from the save file through Save; the others live for one run.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/Enums.h"

namespace game {

class LocalData {
  public:
    // Characters not yet owned, mixed with empty-slot members; the shop scans it in order.
    static std::vector<Enums::ZorlinName> lockedZorlins;
    // The twenty empty-slot members, filled once per launch. Not saved.
    static std::vector<Enums::ZorlinName> emptySlotZorlins;
    static std::vector<Enums::Stage> lockedStage;
    static int32_t BP;
    static int32_t SurvivalHighScore;
    static int32_t CoopHighScore;
    // True once the progress has been loaded in this run; screens set it again to ask for a save.
    static bool toSave;
    // An arcade continue is pending.
    static bool isContinue;
    static int32_t continueCount;
    // The shop's three offers for this run.
    static std::vector<Enums::ZorlinName> forSale;
    static bool isUpdated0001;
    static std::vector<Enums::ZorlinName> arcadeEnemies;
    static Enums::ZorlinName arcadeLastPick;
    // Finishes scored by a human in the current match.
    static int32_t SpecialKillCount;
    static int32_t TechnicalKillCount;
    static int32_t TotalMatches;
    // Stars per character; a character without an entry has none.
    static std::map<Enums::ZorlinName, int32_t> ZorlinStars;
    static float DynamicDifficulty;

    // What the player must be told about their saved progress (a damaged or unwritable save),
    // kept until a screen shows it and clears it. Empty when there is nothing to tell.
    static std::string pendingNotice;
};

}  // namespace game
