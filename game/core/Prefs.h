#pragma once

// Keys of the stored integer settings through which one scene tells the next about the coming
// match and the last result. Code that reads or writes a setting names it through these.

namespace game {

class Prefs {
  public:
    static constexpr const char* GAMEMODEint = "GameMode";
    static constexpr const char* KILLGOALint = "KillGoal";
    static constexpr const char* WINGLEONEint = "WingleOne";
    static constexpr const char* WINGLETWOint = "WingleTwo";
    static constexpr const char* STAGEtype = "Stage";
    static constexpr const char* PLAYER1isHOOMAN = "IsHooman1";
    static constexpr const char* PLAYER2isHOOMAN = "IsHooman2";
    static constexpr const char* STAGENUMBER = "Stage_Number";
    static constexpr const char* YOUareGAMEOVER = "GameOverNa";
    static constexpr const char* WINNERzorlinType = "Winner";
    static constexpr const char* WINNERisHOOMAN = "WinnerPlayer";
    static constexpr const char* WINGLEONE_KILLSint = "WingleOneKills";
    static constexpr const char* WINGLETWO_KILLSint = "WingleTwoKills";
    static constexpr const char* BP = "BP";
    static constexpr const char* DIFFICULTY = "Difficulty";
    static constexpr const char* KILLERFREQ = "KillerFreq";
    static constexpr const char* POWERFREQ = "PowerFreq";
    static constexpr const char* CONTROLS = "Controls";
    static constexpr const char* CONTINUE_COUNT = "Continue";
    static constexpr const char* SHOW_ADS = "ADS";
    // The settings screen's own additions: volumes 0 to 10 (default 10), full screen 0/1
    // (default 0, a window), and 1 to dim full-screen flashes and damp camera shake (default 0).
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* EFFECTS_VOLUME = "EffectsVolume";
    static constexpr const char* VOICE_VOLUME = "VoiceVolume";
    static constexpr const char* FULL_SCREEN = "FullScreen";
    static constexpr const char* REDUCE_FLASHES = "ReduceFlashes";
    // The match keys of each seat (left, right, special), as engine key numbers; absent or
    // unusable values read as the defaults A, D, Space and J, L, K.
    static constexpr const char* KEY_ONE_LEFT = "KeyOneLeft";
    static constexpr const char* KEY_ONE_RIGHT = "KeyOneRight";
    static constexpr const char* KEY_ONE_SPECIAL = "KeyOneSpecial";
    static constexpr const char* KEY_TWO_LEFT = "KeyTwoLeft";
    static constexpr const char* KEY_TWO_RIGHT = "KeyTwoRight";
    static constexpr const char* KEY_TWO_SPECIAL = "KeyTwoSpecial";
};

}  // namespace game
