#include "game/match/ProgressLink.h"

// Not yet connected to the progress record: launch values, nothing added or saved.

namespace game::progress {

float DynamicDifficulty() {
    return 1.0f;
}
Enums::ZorlinName ArcadeEnemy(int, Enums::ZorlinName fallback) {
    return fallback;
}
int SurvivalHighScore() {
    return 0;
}
void AddBP(int) {}
void SaveGame() {}

}  // namespace game::progress
