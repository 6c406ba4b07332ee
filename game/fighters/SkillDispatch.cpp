/*
 * Fires a fighter's special from a table that joins each character to a skill function and two
 * timers. SpecialUse looks the row up through Find, sets the timers marked as before, runs the
 * skill, sets the timers marked as after, and then empties the gauge. The skill works directly on
 * the fighter it is handed, so the side of the call on which a timer is set decides whose value
 * lasts.
 */
#include "game/fighters/SkillDispatch.h"

#include <string>

#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/AzoSkill.h"
#include "game/fighters/skills/CorvenSkill.h"
#include "game/fighters/skills/DarkGSkill.h"
#include "game/fighters/skills/DavoSkill.h"
#include "game/fighters/skills/DrossSkill.h"
#include "game/fighters/skills/GormoSkill.h"
#include "game/fighters/skills/GrandelSkill.h"
#include "game/fighters/skills/GumbroSkill.h"
#include "game/fighters/skills/KessaSkill.h"
#include "game/fighters/skills/MorelSkill.h"
#include "game/fighters/skills/NessaraSkill.h"
#include "game/fighters/skills/OrrekSkill.h"
#include "game/fighters/skills/OskoSkill.h"
#include "game/fighters/skills/PellaSkill.h"
#include "game/fighters/skills/SevrinSkill.h"
#include "game/fighters/skills/SolwickSkill.h"
#include "game/fighters/skills/TavroSkill.h"
#include "game/fighters/skills/TeelSkill.h"
#include "game/fighters/skills/TomloSkill.h"
#include "game/fighters/skills/UzSkill.h"
#include "game/fighters/skills/VelkoSkill.h"
#include "game/fighters/skills/VorlaSkill.h"
#include "game/fighters/skills/WuffoSkill.h"
#include "game/fighters/skills/ZephSkill.h"
#include "game/fighters/skills/ZubiSkill.h"
#include "game/match/Sound.h"

namespace game {

namespace {

using Z = Enums::ZorlinName;
using Row = SkillDispatch::Row;
using Timer = SkillDispatch::Timer;

constexpr Timer kNone{};
// Set ahead of the skill, so the skill can see the timer and replace it.
constexpr Timer Before(float seconds) {
    return {seconds, true};
}
// Set once the skill has returned, so it overwrites whatever the skill wrote to the kill timer.
constexpr Timer After(float seconds) {
    return {seconds, false};
}

// One row per character; placeholders and markers have none.
constexpr Row kRows[] = {
    {Z::ZEPH, &ZephSkill::PowerZEPH, Before(0.5f), kNone},
    {Z::TAVRO, &TavroSkill::PowerTAVRO, After(2.0f), kNone},
    {Z::KESSA, &KessaSkill::PowerKESSA, After(2.0f), After(3.0f)},
    {Z::DROSS, &DrossSkill::PowerDROSS, Before(1.0f), kNone},
    {Z::VELKO, &VelkoSkill::PowerVELKO, After(3.0f), After(3.0f)},
    {Z::GUMBRO, &GumbroSkill::PowerGUMBRO, After(0.5f), kNone},
    {Z::TEEL, &TeelSkill::PowerTEEL, After(1.5f), kNone},
    {Z::UZ, &UzSkill::PowerUZ, After(1.0f), kNone},
    {Z::SOLWICK, &SolwickSkill::PowerSOLWICK, After(2.0f), kNone},
    {Z::NESSARA, &NessaraSkill::PowerNESS, kNone, kNone},
    {Z::CORVEN, &CorvenSkill::PowerCORVEN, After(2.0f), After(2.25f)},
    {Z::DAVO, &DavoSkill::PowerDAVO, After(4.0f), After(4.0f)},
    {Z::WUFFO, &WuffoSkill::PowerWUFFO, After(0.5f), kNone},
    {Z::TOMLO, &TomloSkill::PowerTOMLO, After(3.0f), After(3.0f)},
    {Z::VORLA, &VorlaSkill::PowerVORLA, After(1.5f), After(2.0f)},
    {Z::GORMO, &GormoSkill::PowerGORMO, kNone, kNone},
    {Z::ZUBI, &ZubiSkill::PowerZUBI, kNone, Before(3.0f)},
    {Z::PELLA, &PellaSkill::PowerPELLA, After(0.5f), kNone},
    {Z::SEVRIN, &SevrinSkill::PowerSEVRIN, Before(5.5f), Before(5.0f)},
    {Z::ORREK, &OrrekSkill::PowerORREK, After(3.0f), kNone},
    {Z::MOREL, &MorelSkill::PowerMOREL, After(1.0f), After(2.5f)},
    {Z::OSKO, &OskoSkill::PowerOSKO, After(3.0f), kNone},
    {Z::GRANDEL, &GrandelSkill::PowerGRANDEL, After(0.5f), After(4.0f)},
    {Z::DARK_G, &DarkGSkill::PowerDARK_G, kNone, After(4.0f)},
    {Z::AZO, &AzoSkill::PowerAZO, kNone, After(5.0f)},
};

// Called for both passes, and acts only in the one the timer belongs to. The test for a negative
// time is needed as well: kNone has before set to false, so it would match the second pass and
// write -1.
void Apply(const Timer& timer, bool before, YourZorlin& self, bool specialUse) {
    if (timer.seconds < 0.0f || timer.before != before)
        return;
    if (specialUse)
        self.SetSpecialUseTimer(timer.seconds);
    else
        self.SpecialKillTimer = timer.seconds;
}

// For ZUBI the first pass sets the kill timer to 3 seconds and the second changes nothing; for
// KESSA the first does nothing and the second sets 2 and 3 seconds.
void SetTimers(const Row& row, bool before, YourZorlin& self) {
    Apply(row.specialUse, before, self, true);
    Apply(row.specialKill, before, self, false);
}

}  // namespace

const SkillDispatch::Row* SkillDispatch::Find(Enums::ZorlinName character) {
    for (const Row& row : kRows)
        if (row.character == character && row.skill)
            return &row;
    return nullptr;
}

void SkillDispatch::SpecialUse(YourZorlin& self) {
    // Leaves before the sound and the emptying, so a refused special costs no gauge.
    if (self.AZOSkill)
        return;
    sound::PlaySFX("SFX_SPECIAL_" + self.Name());

    // Without a row the sound has still played and the gauge is still emptied, but no skill runs
    // and no timer changes.
    const Row* row = Find(self.zorlinType);
    if (row) {
        SetTimers(*row, true, self);
        row->skill(self);
        SetTimers(*row, false, self);
    }

    // VORLA's skill spends the gauge by draining it. Without her skill she empties like anyone,
    // or she would fire again every frame while in danger.
    if (!(row && self.zorlinType == Z::VORLA))
        self.SpecialCurrent = 0.0f;
}

}  // namespace game
