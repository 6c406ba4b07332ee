/*
 * Keeps a confusion whose whole state lives on its victim: a flag, a remaining time and a list of
 * bubbles. PowerTOMLO writes that state on the opponent. Confusion then runs it down by the frame
 * time it is given and clears it.
 */
#include "game/fighters/skills/TomloSkill.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"

namespace game {

void TomloSkill::PowerTOMLO(YourZorlin& self) {
    YourZorlin* opponent = self.otherZorlin.get();
    if (!opponent)
        return;
    // Written before the flag test, so a repeated use refreshes the time without adding a second
    // wave or bubble.
    opponent->TomloSkillDuration = kConfusionTime;
    if (opponent->TomloSkill)
        return;
    opponent->TomloSkill = true;
    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Particles/CircleWaveRed", t.position(), t.rotation(), nullptr, 1.0);
    engine::Transform& o = opponent->transform();
    opponent->naniBubbles.emplace_back(
        engine::Instantiate("Effects/NANI", o.position(), o.rotation(), &opponent->gameObject()));
}

void TomloSkill::Confusion(YourZorlin& fighter, float dt) {
    if (fighter.TomloSkillDuration > 0.0f) {
        fighter.TomloSkill = true;
        fighter.TomloSkillDuration -= dt;
        // The draw is made per call and not scaled by `dt`: at 60 calls a second, four seconds
        // cost about 24 points.
        if (engine::Random::Global().Int(1, kBleedOneIn) == 1)
            fighter.HPCurrent -= 1;
        return;
    }
    // The first bubble still on the fighter, as a search of its children would find it.
    auto& bubbles = fighter.naniBubbles;
    std::erase_if(bubbles, [&fighter](const engine::Ref<engine::GameObject>& b) {
        return !b || b->isDestroyPending() || b->parent() != &fighter.gameObject() ||
               b->name != "NANI(Clone)";
    });
    // One bubble goes per call; any left over is taken by a later call, since this branch runs
    // whenever no time remains.
    if (!bubbles.empty()) {
        engine::Destroy(bubbles.front().get());
        bubbles.erase(bubbles.begin());
    }
    fighter.TomloSkillDuration = -1.0f;
    fighter.TomloSkill = false;
}

}  // namespace game
