/*
 * Gives the player's progress its storage and starting values, and registers a reset that puts
 * every field back to them. Screens change these fields directly, so the reset is what keeps one
 * run's state from carrying over into the next within the same process.
 */
#include "game/progress/LocalData.h"

#include "game/core/StaticState.h"

namespace game {

std::vector<Enums::ZorlinName> LocalData::lockedZorlins;
std::vector<Enums::ZorlinName> LocalData::emptySlotZorlins;
std::vector<Enums::Stage> LocalData::lockedStage;
int LocalData::BP = 0;
int LocalData::SurvivalHighScore = 0;
int LocalData::CoopHighScore = 0;
bool LocalData::toSave = false;
bool LocalData::isContinue = false;
int LocalData::continueCount = 0;
std::vector<Enums::ZorlinName> LocalData::forSale;
bool LocalData::isUpdated0001 = false;
std::vector<Enums::ZorlinName> LocalData::arcadeEnemies;
Enums::ZorlinName LocalData::arcadeLastPick = Enums::ZorlinName::ZEPH;
int LocalData::SpecialKillCount = 0;
int LocalData::TechnicalKillCount = 0;
int LocalData::TotalMatches = 0;
std::map<Enums::ZorlinName, int> LocalData::ZorlinStars;
// Starts at the lower bound that ArcadeLadder keeps it within.
float LocalData::DynamicDifficulty = 1.0f;

namespace {

// Registered during static initialisation; the body runs only when a reset is carried out. It
// repeats the starting values above, so a new field or a changed default has to be entered in both
// places.
[[maybe_unused]] const bool kLocalDataRegistered = RegisterStaticReset([] {
    LocalData::lockedZorlins.clear();
    LocalData::emptySlotZorlins.clear();
    LocalData::lockedStage.clear();
    LocalData::BP = 0;
    LocalData::SurvivalHighScore = 0;
    LocalData::CoopHighScore = 0;
    LocalData::toSave = false;
    LocalData::isContinue = false;
    LocalData::continueCount = 0;
    LocalData::forSale.clear();
    LocalData::isUpdated0001 = false;
    LocalData::arcadeEnemies.clear();
    LocalData::arcadeLastPick = Enums::ZorlinName::ZEPH;
    LocalData::SpecialKillCount = 0;
    LocalData::TechnicalKillCount = 0;
    LocalData::TotalMatches = 0;
    LocalData::ZorlinStars.clear();
    LocalData::DynamicDifficulty = 1.0f;
});

}  // namespace

}  // namespace game
