#pragma once

#include "game/launch/CommandLine.h"

namespace game {

// Runs the game as the options say and returns the process exit code: 0 done, 1 failed,
// 2 bad command line.
int Launch(const LaunchOptions& options);
// Parses, then launches; errors go to stderr as one line.
int LaunchFromArgs(int argc, char** argv);

}  // namespace game
