/*
 * Defines the game's shared enumerations and, for each, a table of member texts built at compile
 * time. The resource path helpers append such a text to a prefix, so LUSH_FOREST leads to
 * "Stages/LUSH_FOREST" and DARK_G to "Zorlins/DARK_G". The asserts at the end tie each table's
 * size and last entry to its enumeration, so a member and its text must be edited together. They
 * do not compare the texts in between with the members, so that order is kept by hand.
 */
#pragma once

// The enumerations every subsystem shares. Their numbers are stored in settings and in the save
// file and used as indices, so values never change; member names double as texts and as parts
// of resource paths, so they are spelled exactly as the content expects.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

struct Enums {
    // The fixed int32_t type lets StoredEnum cast any stored integer to the enumeration first and
    // test it afterwards.
    enum class GameMode : int32_t {
        ARCADE = 0,
        HEAD_TO_HEAD = 1,
        SURVIVAL = 2,
        HOLD_HANDS = 3,
        TRAIN_YOUR_ZORLIN = 4,
        // END has a text of its own, so EnumCount is 6 for 5 modes; a loop over the modes stops
        // before END.
        END = 5,
    };

    enum class KillGoal : int32_t {
        KILL1 = 0,
        KILL2 = 1,
        KILL3 = 2,
        // The value is an index, not a number of kills: KILL5 is 3, so casting a goal does not
        // give its count.
        KILL5 = 3,
        END = 4,
    };

    enum class Stage : int32_t {
        TOWN_OUTSKIRTS = 0,
        RADIANT_CASTLE = 1,
        MAGICAL_ACADEMY = 2,
        LUSH_FOREST = 3,
        OCEAN_PARADISE = 4,
        STRATOSPHERE = 5,
        INNER_SPACE = 6,
        THE_ARCHITECT = 7,
        // Real stages are 0 to 7, so a random draw has to stay below RANDOM, not below END.
        RANDOM = 8,  // a choice only; the match draws a real stage in its place
        END = 9,
    };

    // Lower-case members are the texts the profile screen shows.
    enum class Rank : int32_t {
        // Values count up from here without gaps: Ant is 9 and Goddess is 50. A rank put in
        // between would shift those after it and change what stored numbers mean.
        Atom = 0,
        Molecule,
        Cell,
        Bacteria,
        Algae,
        Tardigrade,
        DustMite,
        Flea,
        Lice,
        Ant,
        FireAnt,
        Termite,
        LadyBug,
        Earthworm,
        Caterpillar,
        Cockroach,
        Frog,
        Turtle,
        Chicken,
        Rat,
        Snake,
        Cow,
        Deer,
        Kangaroo,
        Raven,
        Dog,
        Wolf,
        Bear,
        Hipoppotamus,
        Gorilla,
        Tiger,
        Lion,
        Octopus,
        BabyShark,
        Whale,
        Shark,
        Dolphin,
        Crocodile,
        Anaconda,
        Neanderthal,
        HomoSapien,
        Caveman,
        PreIndustrialAgeMan,
        IndustrialAgeMan,
        AtomicAgeMan,
        SpaceAgeMan,
        SpaceFaring,
        Interstellar,
        WorldBuilder,
        Transsentient,
        Goddess,
        // A real rank and the last one, as there is no END here. The written 51 would not move
        // with an insertion above, which would make Goddess 51 as well.
        God = 51,
    };

    // Three tiers and a fourth group; T-numbered members reserve empty slots, ENDTIERn close a
    // tier, and PADDINGn (beyond END) mark empty shop slots.
    enum class ZorlinName : int32_t {
        ZEPH = 0,
        TAVRO = 1,
        KESSA = 2,
        DROSS = 3,
        VELKO = 4,
        GUMBRO = 5,
        TEEL = 6,
        UZ = 7,
        // The name holds the tier and the place in it, counted from 1: T109 is 0 + 9 - 1 = 8, and
        // T207 is 16 + 7 - 1 = 22. A character taking the slot changes the name here and in the
        // table but keeps the number.
        T109 = 8,
        T110 = 9,
        T111 = 10,
        T112 = 11,
        T113 = 12,
        T114 = 13,
        T115 = 14,
        // Tier one is 0 to 14. The separators 15, 31 and 42 lie below END, so a loop up to END has
        // to skip them.
        ENDTIER1 = 15,
        SOLWICK = 16,
        NESSARA = 17,
        CORVEN = 18,
        DAVO = 19,
        WUFFO = 20,
        TOMLO = 21,
        T207 = 22,
        T208 = 23,
        T209 = 24,
        T210 = 25,
        T211 = 26,
        T212 = 27,
        T213 = 28,
        T214 = 29,
        T215 = 30,
        ENDTIER2 = 31,
        VORLA = 32,
        GORMO = 33,
        ZUBI = 34,
        PELLA = 35,
        SEVRIN = 36,
        ORREK = 37,
        MOREL = 38,
        OSKO = 39,
        T309 = 40,
        T310 = 41,
        // Tier three has ten slots, 32 to 41, against fifteen in the first two, so dividing a
        // value by 16 does not give its tier.
        ENDTIER3 = 42,
        GRANDEL = 43,
        DARK_G = 44,
        AZO = 45,
        T404 = 46,
        T405 = 47,
        // The padding members above END have texts too, so having a name does not make a value a
        // character.
        END = 48,
        PADDING1 = 49,
        PADDING2 = 50,
        PADDING3 = 51,
    };

    enum class Style : int32_t {
        MELEE = 0,
        RANGED = 1,
    };
};

template <>
struct EnumTraits<Enums::GameMode> {
    // One text too many does not compile; one too few leaves the last entry empty where END is
    // expected.
    static constexpr std::array<std::string_view, 6> names{
        "ARCADE", "HEAD_TO_HEAD", "SURVIVAL", "HOLD_HANDS", "TRAIN_YOUR_ZORLIN", "END",
    };
};

template <>
struct EnumTraits<Enums::KillGoal> {
    static constexpr std::array<std::string_view, 5> names{
        "KILL1", "KILL2", "KILL3", "KILL5", "END",
    };
};

template <>
struct EnumTraits<Enums::Stage> {
    static constexpr std::array<std::string_view, 10> names{
        "TOWN_OUTSKIRTS", "RADIANT_CASTLE", "MAGICAL_ACADEMY", "LUSH_FOREST", "OCEAN_PARADISE",
        "STRATOSPHERE",   "INNER_SPACE",    "THE_ARCHITECT",   "RANDOM",      "END",
    };
};

template <>
struct EnumTraits<Enums::Rank> {
    static constexpr std::array<std::string_view, 52> names{
        "Atom",
        "Molecule",
        "Cell",
        "Bacteria",
        "Algae",
        "Tardigrade",
        "DustMite",
        "Flea",
        "Lice",
        "Ant",
        "FireAnt",
        "Termite",
        "LadyBug",
        "Earthworm",
        "Caterpillar",
        "Cockroach",
        "Frog",
        "Turtle",
        "Chicken",
        "Rat",
        "Snake",
        "Cow",
        "Deer",
        "Kangaroo",
        "Raven",
        "Dog",
        "Wolf",
        "Bear",
        "Hipoppotamus",
        "Gorilla",
        "Tiger",
        "Lion",
        "Octopus",
        "BabyShark",
        "Whale",
        "Shark",
        "Dolphin",
        "Crocodile",
        "Anaconda",
        "Neanderthal",
        "HomoSapien",
        "Caveman",
        "PreIndustrialAgeMan",
        "IndustrialAgeMan",
        "AtomicAgeMan",
        "SpaceAgeMan",
        "SpaceFaring",
        "Interstellar",
        "WorldBuilder",
        "Transsentient",
        "Goddess",
        "God",
    };
};

template <>
struct EnumTraits<Enums::ZorlinName> {
    // Eight texts to a row, so a place gives its value: DARK_G, row 5 and column 4 counted from 0,
    // is 5 * 8 + 4 = 44.
    static constexpr std::array<std::string_view, 52> names{
        "ZEPH",    "TAVRO",    "KESSA",    "DROSS",    "VELKO",  "GUMBRO", "TEEL",  "UZ",
        "T109",    "T110",     "T111",     "T112",     "T113",   "T114",   "T115",  "ENDTIER1",
        "SOLWICK", "NESSARA",  "CORVEN",   "DAVO",     "WUFFO",  "TOMLO",  "T207",  "T208",
        "T209",    "T210",     "T211",     "T212",     "T213",   "T214",   "T215",  "ENDTIER2",
        "VORLA",   "GORMO",    "ZUBI",     "PELLA",    "SEVRIN", "ORREK",  "MOREL", "OSKO",
        "T309",    "T310",     "ENDTIER3", "GRANDEL",  "DARK_G", "AZO",    "T404",  "T405",
        "END",     "PADDING1", "PADDING2", "PADDING3",
    };
};

template <>
struct EnumTraits<Enums::Style> {
    static constexpr std::array<std::string_view, 2> names{"MELEE", "RANGED"};
};

// Each table names every member once, in value order, and its last entry is the last member.
static_assert(NamesAreComplete(EnumTraits<Enums::GameMode>::names));
static_assert(EnumCount<Enums::GameMode> == static_cast<int32_t>(Enums::GameMode::END) + 1);
// The size check alone would pass with a text left out, because the array length is written by
// hand.
static_assert(EnumName(Enums::GameMode::END) == "END");
static_assert(NamesAreComplete(EnumTraits<Enums::KillGoal>::names));
static_assert(EnumCount<Enums::KillGoal> == static_cast<int32_t>(Enums::KillGoal::END) + 1);
static_assert(EnumName(Enums::KillGoal::END) == "END");
static_assert(NamesAreComplete(EnumTraits<Enums::Stage>::names));
static_assert(EnumCount<Enums::Stage> == static_cast<int32_t>(Enums::Stage::END) + 1);
static_assert(EnumName(Enums::Stage::END) == "END");
static_assert(NamesAreComplete(EnumTraits<Enums::Rank>::names));
static_assert(EnumCount<Enums::Rank> == static_cast<int32_t>(Enums::Rank::God) + 1);
static_assert(EnumName(Enums::Rank::God) == "God");
static_assert(NamesAreComplete(EnumTraits<Enums::ZorlinName>::names));
// PADDING3 is the last member, not END, so the count is 51 + 1 = 52.
static_assert(EnumCount<Enums::ZorlinName> ==
              static_cast<int32_t>(Enums::ZorlinName::PADDING3) + 1);
static_assert(EnumName(Enums::ZorlinName::PADDING3) == "PADDING3");
static_assert(NamesAreComplete(EnumTraits<Enums::Style>::names));
static_assert(EnumCount<Enums::Style> == static_cast<int32_t>(Enums::Style::RANGED) + 1);
static_assert(EnumName(Enums::Style::RANGED) == "RANGED");

}  // namespace game
