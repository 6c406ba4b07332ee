#pragma once

// The selection screen's label texts: mode titles and descriptions, kill goals and arenas.
// Other screens that name a mode (the house adverts) read them from here.

#include <string>

#include "game/core/Enums.h"

namespace game::SelectLabels {

const char* ModeTitle(Enums::GameMode mode);
// Empty for a mode that keeps whatever description was shown before (training).
const char* ModeSubtext(Enums::GameMode mode);
const char* KillGoalLabel(Enums::GameMode mode, Enums::KillGoal goal);
const char* StageLabel(Enums::GameMode mode, Enums::Stage stage);

}  // namespace game::SelectLabels
