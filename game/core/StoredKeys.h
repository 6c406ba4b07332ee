#pragma once

// Every stored setting the game reads, in one list: the checks that feed each key values a
// damaged or hand-edited settings file could hold go through it, and a key read by the game but
// missing here fails them.

#include <array>

#include "game/core/Prefs.h"

namespace game {

inline constexpr std::array kStoredKeys{
    Prefs::GAMEMODEint,        Prefs::KILLGOALint,
    Prefs::WINGLEONEint,       Prefs::WINGLETWOint,
    Prefs::STAGEtype,          Prefs::PLAYER1isHOOMAN,
    Prefs::PLAYER2isHOOMAN,    Prefs::STAGENUMBER,
    Prefs::YOUareGAMEOVER,     Prefs::WINNERzorlinType,
    Prefs::WINNERisHOOMAN,     Prefs::WINGLEONE_KILLSint,
    Prefs::WINGLETWO_KILLSint, Prefs::BP,
    Prefs::DIFFICULTY,         Prefs::KILLERFREQ,
    Prefs::POWERFREQ,          Prefs::CONTROLS,
    Prefs::CONTINUE_COUNT,     Prefs::SHOW_ADS,
    Prefs::MUSIC_VOLUME,       Prefs::EFFECTS_VOLUME,
    Prefs::VOICE_VOLUME,       Prefs::FULL_SCREEN,
    Prefs::REDUCE_FLASHES,     Prefs::KEY_ONE_LEFT,
    Prefs::KEY_ONE_RIGHT,      Prefs::KEY_ONE_SPECIAL,
    Prefs::KEY_TWO_LEFT,       Prefs::KEY_TWO_RIGHT,
    Prefs::KEY_TWO_SPECIAL,
};

}  // namespace game
