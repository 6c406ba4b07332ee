#pragma once

// The saved copy of the progress: exactly the fields that go into the save file, in the order
// they are written there.

#include <cstdint>
#include <map>
#include <vector>

#include "game/core/Enums.h"

namespace game {

struct Save {
    std::vector<Enums::ZorlinName> locked;
    std::vector<Enums::Stage> lockedStage;
    int32_t BP = 0;
    int32_t SurvivalHighScore = 0;
    int32_t CoopHighScore = 0;
    int32_t TotalMatches = 0;
    bool isUpdated0001 = false;
    std::map<Enums::ZorlinName, int32_t> Stars;
    std::vector<Enums::ZorlinName> arcadeEnemies;
    Enums::ZorlinName arcadeLastPick = Enums::ZorlinName::ZEPH;
    int32_t continueCount = 0;

    bool operator==(const Save&) const = default;
};

}  // namespace game
