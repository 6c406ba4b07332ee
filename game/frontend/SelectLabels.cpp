/*
 * Turns match settings into the fixed texts shown for them. Each function is a plain lookup that
 * returns a string literal, so the pointers stay valid for the whole run and must not be freed.
 * The goal and stage lookups check the mode first, since some modes replace the text whatever was
 * chosen. A value without a text gives an empty string, never null.
 */
#include "game/frontend/SelectLabels.h"

namespace game::SelectLabels {

using M = Enums::GameMode;

const char* ModeTitle(M mode) {
    // Without a default case, a compiler that warns about unhandled enum values can point out a
    // mode added without a title; the return below still covers it at run time.
    switch (mode) {
        case M::ARCADE:
            return "ARCADE";
        case M::HEAD_TO_HEAD:
            return "HEAD to HEAD";
        case M::SURVIVAL:
            return "SURVIVAL";
        case M::HOLD_HANDS:
            return "HOLD HANDS";
        case M::TRAIN_YOUR_ZORLIN:
            return "Train Your Zorlin";
        case M::END:
            break;
    }
    return "";
}

const char* ModeSubtext(M mode) {
    switch (mode) {
        case M::ARCADE:
            return "Beat the game by fighting through several Stages and beat the final Boss!";
        case M::HEAD_TO_HEAD:
            return "Flex your Zorlin skills against your friend for lifetime of bragging rights!";
        case M::SURVIVAL:
            return "You VS everyone! No one can stop you unless you let them stop you!";
        case M::HOLD_HANDS:
            return "Join forces together to rid this world of the annoying flies!";
        // This mode has a title but no subtext, so it shares the empty result with END.
        case M::TRAIN_YOUR_ZORLIN:
        case M::END:
            break;
    }
    return "";
}

const char* KillGoalLabel(M mode, Enums::KillGoal goal) {
    // The mode wins over the goal: SURVIVAL with KILL3 still reads "You Die, You Lose".
    if (mode == M::SURVIVAL || mode == M::HOLD_HANDS)
        return "You Die, You Lose";
    switch (goal) {
        case Enums::KillGoal::KILL1:
            return "Kill One Zorlins";
        case Enums::KillGoal::KILL2:
            return "Kill Two Zorlins";
        case Enums::KillGoal::KILL3:
            return "Kill Three Zorlins";
        case Enums::KillGoal::KILL5:
            return "Kill Five Zorlins";
        case Enums::KillGoal::END:
            break;
    }
    return "";
}

const char* StageLabel(M mode, Enums::Stage stage) {
    // An arcade match shows dashes for every stage passed in, even RANDOM or END.
    if (mode == M::ARCADE)
        return "------";
    using S = Enums::Stage;
    // The texts need not match the enum names: RADIANT_CASTLE reads "Road to Damascus", so
    // identify a stage by its value and not by its label.
    switch (stage) {
        case S::TOWN_OUTSKIRTS:
            return "Town Outskirts";
        case S::RADIANT_CASTLE:
            return "Road to Damascus";
        case S::MAGICAL_ACADEMY:
            return "Cavite City";
        case S::LUSH_FOREST:
            return "Brennock Exam";
        case S::OCEAN_PARADISE:
            return "Hadalpelagic Zone";
        case S::STRATOSPHERE:
            return "Air Corridor";
        case S::INNER_SPACE:
            return "Quillon Colony";
        case S::THE_ARCHITECT:
            return "The Architect";
        case S::RANDOM:
            return "RANDOM";
        case S::END:
            break;
    }
    return "";
}

}  // namespace game::SelectLabels
