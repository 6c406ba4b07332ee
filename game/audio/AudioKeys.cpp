/*
 * Builds the sound keys that are composed at run time instead of spelled out as constants.
 */
#include "game/audio/AudioKeys.h"

#include "game/core/EnumTraits.h"

namespace game {

std::string SFXS::Special(Enums::ZorlinName zorlin) {
    return std::string(SPECIAL) + std::string(EnumName(zorlin));
}

}  // namespace game
