#pragma once

#include <cstdio>
#include <string>

namespace game {

// Decodes a save file and prints its record as JSON on `out`; exit code 0. When the file cannot
// be read or decoded, prints one line on `err` saying what is wrong and at which byte; exit
// code 1. Needs no engine, window or data folder.
int InspectSave(const std::string& path, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace game
