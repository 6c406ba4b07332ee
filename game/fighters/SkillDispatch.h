#pragma once

// Firing a fighter's special: the character's sound, the skill timers and the skill itself,
// then the emptied gauge. The table says, per character, which skill runs and how long the
// animator shows "SPECIAL" and a kill counts as a special kill.

#include "game/core/Enums.h"

namespace game {

class YourZorlin;

class SkillDispatch {
  public:
    using Skill = void (*)(YourZorlin& self);

    // A timer a row sets, before or after its skill; a negative value leaves the timer alone.
    struct Timer {
        float seconds = -1.0f;
        bool before = false;
    };

    struct Row {
        Enums::ZorlinName character;
        Skill skill;  // null while the character's skill is not built
        Timer specialUse;
        Timer specialKill;
    };

    // The row of a character whose skill is built; null for every other member, placeholders
    // and markers included.
    static const Row* Find(Enums::ZorlinName character);

    // The whole special (the fighter's SpecialUse): refused while AZO's time stop holds the
    // fighter. It does not test the gauge; callers do.
    static void SpecialUse(YourZorlin& self);
};

}  // namespace game
