#pragma once

// The arcade ladder: nine opponents, two from each of the first three tiers and the three
// bosses, and the rules by which a run moves from stage to stage and ends.

#include "game/core/Enums.h"

namespace game {

class ArcadeLadder {
  public:
    static constexpr int kStages = 9;
    static constexpr float kDynamicMin = 1.0f;
    static constexpr float kDynamicMax = 3.0f;

    // Rebuilds LocalData::arcadeEnemies: stages 1-2 tier 1 (values 0-7), 3-4 tier 2 (16-21),
    // 5-6 tier 3 (32-39), never the same character twice, then GRANDEL, DARK_G and AZO. Each
    // drawn stage is logged as "Stage N - NAME".
    static void GetArcadeEnemies();

    // The human's character: the stored "WingleOne" when seat one is human, else "WingleTwo".
    static Enums::ZorlinName HumanCharacter();

    // The arena of ladder position `stageNumber`: position n up to 8 plays the stage of value
    // n - 1, later positions INNER_SPACE.
    static Enums::Stage ArenaOf(int stageNumber);

    // The computer's strength in the stage-8 match: the stored difficulty, raised by one on
    // THE_ARCHITECT (stage 8's arena) from EASY or NORMAL.
    static int StageEightDifficulty(int storedDifficulty);
    // Whether the stage screen for `stageNumber` ends the run instead of showing a fight: after
    // stage 9, or after stage 8 when that match was played below HARD or a continue was used.
    static bool RunIsOver(int stageNumber, int stageEightDifficulty, int continuesUsed);

    // The arcade's dynamic difficulty before a fight (+0.5) and at a game over (-1.0), kept
    // within kDynamicMin..kDynamicMax.
    static void RaiseDynamicDifficulty();
    static void LowerDynamicDifficulty();
};

}  // namespace game
