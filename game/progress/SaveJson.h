#pragma once

// A Save as readable JSON: the record's field names, enum values by member name, the stars
// as an object keyed by character.

#include <string>

#include "game/progress/Save.h"

namespace game {

class SaveJson {
  public:
    static std::string Write(const Save& save);
};

}  // namespace game
