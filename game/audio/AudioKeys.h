/*
 * Gives names to the strings that identify sounds, grouped into music, effects and voice lines, so
 * that a misspelt key fails to compile instead of travelling on as a wrong string. The constants
 * are views of string literals, which live as long as the program, so they can be kept and passed
 * around without copying. Each group also gathers its complete keys in an array for code that has
 * to walk them. Per-character skill effects are the exception: their keys are joined on request
 * from a prefix and an enum member's name, come back as owned strings and appear in no array.
 */
#pragma once

// The sound keys of the game. Every sound is asked for by one of these keys; the catalogue of
// AudioManager holds a clip for each. Each constant is its key without the prefix, except the
// four count voices (V1X..V4X) and SPECIAL, the prefix of the per-character skill effects.

#include <array>
#include <string>
#include <string_view>

#include "game/core/Enums.h"

namespace game {

// Music.
struct BGMS {
    // The prefix is part of the value, so comparisons and lookups need the whole text:
    // "BGM_TITLE", not "TITLE".
    static constexpr std::string_view TITLE = "BGM_TITLE";
    static constexpr std::string_view SILENT = "BGM_SILENT";
    static constexpr std::string_view DISTORTED = "BGM_DISTORTED";
    static constexpr std::string_view REALTIME = "BGM_REALTIME";
    static constexpr std::string_view LOST = "BGM_LOST";
    static constexpr std::string_view ECCLESIASTES = "BGM_ECCLESIASTES";
    static constexpr std::string_view PILGRIM = "BGM_PILGRIM";
    static constexpr std::string_view EXTRACTUM = "BGM_EXTRACTUM";
    static constexpr std::string_view TERMINUS = "BGM_TERMINUS";
    static constexpr std::string_view PRELUDE = "BGM_PRELUDE";
    static constexpr std::string_view SUBMERGED = "BGM_SUBMERGED";
    static constexpr std::string_view PSALM6 = "BGM_PSALM6";
    // Still listed in All, so a walk over the array meets this key like the others.
    static constexpr std::string_view RAINING = "BGM_RAINING";  // not played

    // Has to stay below the constants, since a static member's initialiser sees only names
    // declared before it. The size is written by hand: with a new key and the size left at 13 the
    // build fails, while a size of 14 without a fourteenth entry compiles and leaves an empty view
    // at the end.
    static constexpr std::array<std::string_view, 13> All = {
        TITLE,     SILENT,   DISTORTED, REALTIME,  LOST,   ECCLESIASTES, PILGRIM,
        EXTRACTUM, TERMINUS, PRELUDE,   SUBMERGED, PSALM6, RAINING};
};

// Sound effects.
struct SFXS {
    static constexpr std::string_view JUMP = "SFX_JUMP";
    static constexpr std::string_view TOGGLE = "SFX_TOGGLE";
    static constexpr std::string_view READY = "SFX_READY";
    static constexpr std::string_view MUNCH = "SFX_MUNCH";
    // HIT0 to HIT5 are six independent keys, numbered from 0. In All they take the consecutive
    // indices 4 to 9, so an insertion before them there would shift those positions.
    static constexpr std::string_view HIT0 = "SFX_HIT0";
    static constexpr std::string_view HIT1 = "SFX_HIT1";
    static constexpr std::string_view HIT2 = "SFX_HIT2";
    static constexpr std::string_view HIT3 = "SFX_HIT3";
    static constexpr std::string_view HIT4 = "SFX_HIT4";
    static constexpr std::string_view HIT5 = "SFX_HIT5";
    static constexpr std::string_view POP = "SFX_POP";
    static constexpr std::string_view SLASH = "SFX_SLASH";
    static constexpr std::string_view MECHA = "SFX_MECHA";
    static constexpr std::string_view HEALS = "SFX_HEALS";
    static constexpr std::string_view TING = "SFX_TING";
    // Followed by a ZorlinName member name: that character's skill effect.
    static constexpr std::string_view SPECIAL = "SFX_SPECIAL_";
    // Follows TING directly in All, at index 15 after 14, because the prefix declared between them
    // is left out.
    static constexpr std::string_view EXPLOSION = "SFX_EXPLOSION";
    static constexpr std::string_view POWERUP = "SFX_POWERUP";
    static constexpr std::string_view SHOT = "SFX_SHOT";
    static constexpr std::string_view ICE = "SFX_ICE";
    static constexpr std::string_view HEAVYHIT = "SFX_HEAVYHIT";
    static constexpr std::string_view MEDIUMHIT = "SFX_MEDIUMHIT";
    static constexpr std::string_view SMALLHIT = "SFX_SMALLHIT";
    static constexpr std::string_view HIDE = "SFX_HIDE";
    static constexpr std::string_view INSTANT = "SFX_INSTANT";
    static constexpr std::string_view WINDEXPLODE = "SFX_WINDEXPLODE";
    static constexpr std::string_view SPLASH = "SFX_SPLASH";
    static constexpr std::string_view ZUBI = "SFX_ZUBI";
    static constexpr std::string_view STATIC = "SFX_STATIC";
    static constexpr std::string_view GUNFIRE = "SFX_GUNFIRE";
    static constexpr std::string_view GUNHIT = "SFX_GUNHIT";
    // Not played.
    static constexpr std::string_view OHNO = "SFX_OHNO";
    // VOXS has a constant of the same name. The two stay distinct through the struct and the
    // prefix: "SFX_WHOWILLSURVIVE" here, "VOX_WHOWILLSURVIVE" there.
    static constexpr std::string_view WHOWILLSURVIVE = "SFX_WHOWILLSURVIVE";
    static constexpr std::string_view FIGHT = "SFX_FIGHT";
    // Also the name of a voice line, "VOX_VICTORY"; the qualifier at the call decides which sound
    // is meant.
    static constexpr std::string_view VICTORY = "SFX_VICTORY";
    static constexpr std::string_view CHUG = "SFX_CHUG";
    static constexpr std::string_view MAGIC = "SFX_MAGIC";
    static constexpr std::string_view OLA = "SFX_OLA";
    static constexpr std::string_view DASH = "SFX_DASH";

    // Every full key (SPECIAL, a prefix, is not one; see Special).
    static constexpr std::array<std::string_view, 38> All = {
        JUMP,        TOGGLE,  READY, MUNCH,    HIT0,      HIT1,     HIT2, HIT3,
        HIT4,        HIT5,    POP,   SLASH,    MECHA,     HEALS,    TING, EXPLOSION,
        POWERUP,     SHOT,    ICE,   HEAVYHIT, MEDIUMHIT, SMALLHIT, HIDE, INSTANT,
        WINDEXPLODE, SPLASH,  ZUBI,  STATIC,   GUNFIRE,   GUNHIT,   OHNO, WHOWILLSURVIVE,
        FIGHT,       VICTORY, CHUG,  MAGIC,    OLA,       DASH};

    // The skill effect of a character: SPECIAL followed by its member name.
    static std::string Special(Enums::ZorlinName zorlin);
};

// Voice lines.
struct VOXS {
    static constexpr std::string_view VICTORY = "VOX_VICTORY";
    static constexpr std::string_view DEFEAT = "VOX_DEFEAT";
    static constexpr std::string_view HIGHSCORE = "VOX_HIGHSCORE";
    static constexpr std::string_view BETTERLUCK = "VOX_BETTERLUCK";
    static constexpr std::string_view TECHNICALKILL = "VOX_TECHNICALKILL";
    static constexpr std::string_view SPECIALKILL = "VOX_SPECIALKILL";
    static constexpr std::string_view COUNTER = "VOX_COUNTER";
    static constexpr std::string_view FOCUS = "VOX_FOCUS";
    static constexpr std::string_view IMPOSSIBLE = "VOX_IMPOSSIBLE";
    static constexpr std::string_view FIRSTBLOOD = "VOX_FIRSTBLOOD";
    static constexpr std::string_view SHUTDOWN = "VOX_SHUTDOWN";
    // A C++ name cannot begin with a digit, so the V stands in front of the constant only: V1X
    // holds "VOX_1X", not "VOX_V1X".
    static constexpr std::string_view V1X = "VOX_1X";
    static constexpr std::string_view V2X = "VOX_2X";
    static constexpr std::string_view V3X = "VOX_3X";
    static constexpr std::string_view V4X = "VOX_4X";
    static constexpr std::string_view CHAVAGE = "VOX_CHAVAGE";
    static constexpr std::string_view ENGAGE = "VOX_ENGAGE";
    static constexpr std::string_view WHOWILLSURVIVE = "VOX_WHOWILLSURVIVE";
    static constexpr std::string_view SURVIVAL = "VOX_SURVIVAL";
    static constexpr std::string_view DONTDIE = "VOX_DONTDIE";
    // The underscore inside the name belongs to the key, so only the leading "VOX_" may be taken
    // off to get back to the constant's name.
    static constexpr std::string_view THE_EYE = "VOX_THE_EYE";
    static constexpr std::string_view HAROWARUDO = "VOX_HAROWARUDO";
    static constexpr std::string_view DANGER = "VOX_DANGER";
    static constexpr std::string_view REMATCH = "VOX_REMATCH";
    static constexpr std::string_view KONOBANGUMI = "VOX_KONOBANGUMI";
    static constexpr std::string_view THANKYOU = "VOX_THANKYOU";
    // Not played.
    static constexpr std::string_view BRANCHO = "VOX_BRANCHO";
    static constexpr std::string_view NOOBDED = "VOX_NOOBDED";
    // Separate from SFXS::OLA, whose key is "SFX_OLA".
    static constexpr std::string_view OLA = "VOX_OLA";
    static constexpr std::string_view DESTROYED = "VOX_DESTROYED";

    // Adding a voice line takes three edits: the constant above, its entry here and the size. The
    // entries follow the order of declaration, from VICTORY at index 0 to DESTROYED at 29.
    static constexpr std::array<std::string_view, 30> All = {
        VICTORY,     DEFEAT,   HIGHSCORE,  BETTERLUCK, TECHNICALKILL, SPECIALKILL,
        COUNTER,     FOCUS,    IMPOSSIBLE, FIRSTBLOOD, SHUTDOWN,      V1X,
        V2X,         V3X,      V4X,        CHAVAGE,    ENGAGE,        WHOWILLSURVIVE,
        SURVIVAL,    DONTDIE,  THE_EYE,    HAROWARUDO, DANGER,        REMATCH,
        KONOBANGUMI, THANKYOU, BRANCHO,    NOOBDED,    OLA,           DESTROYED};
};

}  // namespace game
