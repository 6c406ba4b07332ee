/*
 * Draws the arcade opponents into LocalData::arcadeEnemies and answers the questions a run asks
 * between fights: who the human plays, which arena comes next, how strong stage eight is and
 * whether the run has ended. The drawing and the dynamic difficulty change LocalData; the other
 * rules compute from their arguments or the stored settings.
 */
#include "game/progress/ArcadeLadder.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "game/core/EnumTraits.h"
#include "game/core/Prefs.h"
#include "game/progress/LocalData.h"

namespace game {

namespace {

using Z = Enums::ZorlinName;

struct Tier {
    int low, high;
};
constexpr Tier kTiers[] = {{0, 7}, {16, 21}, {32, 39}};

}  // namespace

void ArcadeLadder::GetArcadeEnemies() {
    auto& ladder = LocalData::arcadeEnemies;
    ladder.clear();
    int stage = 1;
    for (const Tier& tier : kTiers)
        for (int i = 0; i < 2; ++i, ++stage) {
            Z pick;
            // Redraws until the character is new to the ladder. This ends because the tiers do not
            // overlap and even the smallest has six values, of which at most one is taken.
            do {
                pick = static_cast<Z>(engine::Random::Global().Int(tier.low, tier.high));
            } while (std::find(ladder.begin(), ladder.end(), pick) != ladder.end());
            ladder.push_back(pick);
            engine::Log::Info("Stage " + std::to_string(stage) + " - " +
                              std::string(EnumName(pick)));
        }
    ladder.insert(ladder.end(), {Z::GRANDEL, Z::DARK_G, Z::AZO});
}

Enums::ZorlinName ArcadeLadder::HumanCharacter() {
    using engine::Settings;
    // The inner read tells whether seat one is human, and that picks the key for the outer read.
    return static_cast<Z>(Settings::GetInt(
        Settings::GetInt(Prefs::PLAYER1isHOOMAN) == 1 ? Prefs::WINGLEONEint : Prefs::WINGLETWOint));
}

Enums::Stage ArcadeLadder::ArenaOf(int stageNumber) {
    // Zero and negative numbers count as position 1. Position 8 gives stage value 7, and 9 onwards
    // gives INNER_SPACE.
    const int n = std::max(1, stageNumber);
    return n <= 8 ? static_cast<Enums::Stage>(n - 1) : Enums::Stage::INNER_SPACE;
}

int ArcadeLadder::StageEightDifficulty(int storedDifficulty) {
    const int d = std::clamp(storedDifficulty, 0, 3);
    // 0 becomes 1 and 1 becomes 2, while 2 and 3 stay as they are.
    return d <= 1 ? d + 1 : d;
}

bool ArcadeLadder::RunIsOver(int stageNumber, int stageEightDifficulty, int continuesUsed) {
    if (stageNumber >= kStages + 1)
        return true;
    // stageNumber is the stage about to be shown. At 9, a stage-eight difficulty of 2 with no
    // continue lets the run go on; a difficulty of 1, or a single continue, ends it.
    return stageNumber == kStages && (stageEightDifficulty < 2 || continuesUsed > 0);
}

void ArcadeLadder::RaiseDynamicDifficulty() {
    // The cap cuts the last step short: 2.75 becomes 3.0, not 3.25.
    LocalData::DynamicDifficulty = std::min(kDynamicMax, LocalData::DynamicDifficulty + 0.5f);
}

void ArcadeLadder::LowerDynamicDifficulty() {
    LocalData::DynamicDifficulty = std::max(kDynamicMin, LocalData::DynamicDifficulty - 1.0f);
}

}  // namespace game
