#pragma once

// What the match reads from and adds to the player's progress record.

#include "game/core/Enums.h"

namespace game::progress {

// The record's dynamic difficulty, 1 to 3.
float DynamicDifficulty();
// The arcade opponent at `index` of the ladder.
Enums::ZorlinName ArcadeEnemy(int index, Enums::ZorlinName fallback);
int SurvivalHighScore();
// Adds to the points of the current match.
void AddBP(int points);
// Writes the progress record to the save file.
void SaveGame();

}  // namespace game::progress
