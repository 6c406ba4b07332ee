#include "game/match/ProgressLink.h"

#include "game/progress/LocalData.h"
#include "game/progress/SaveController.h"
#include "game/progress/SecretController.h"

namespace game::progress {

float DynamicDifficulty() {
    return LocalData::DynamicDifficulty;
}

Enums::ZorlinName ArcadeEnemy(int index, Enums::ZorlinName fallback) {
    // A ladder position beyond the drawn list (a stale setting) keeps the stored character
    // instead of reading past the list.
    if (index < 0 || index >= static_cast<int>(LocalData::arcadeEnemies.size()))
        return fallback;
    return LocalData::arcadeEnemies[static_cast<size_t>(index)];
}

int SurvivalHighScore() {
    return LocalData::SurvivalHighScore;
}

void AddBP(int points) {
    SecretController::AddBP += points;
}

void SaveGame() {
    SaveController::SaveGame();
}

}  // namespace game::progress
