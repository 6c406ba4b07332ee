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
    opponent->TomloSkillDuration = kConfusionTime;
    if (opponent->TomloSkill)
        return;
    opponent->TomloSkill = true;
    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Particles/CircleWaveRed", t.position(), t.rotation(), nullptr, 1.0);
    engine::Transform& o = opponent->transform();
    engine::Instantiate("Effects/NANI", o.position(), o.rotation(), &opponent->gameObject());
}

void TomloSkill::Confusion(YourZorlin& fighter, float dt) {
    if (fighter.TomloSkillDuration > 0.0f) {
        fighter.TomloSkill = true;
        fighter.TomloSkillDuration -= dt;
        if (engine::Random::Global().Int(1, kBleedOneIn) == 1)
            fighter.HPCurrent -= 1;
        return;
    }
    if (engine::GameObject* nani = fighter.gameObject().FindChild("NANI(Clone)"))
        engine::Destroy(nani);
    fighter.TomloSkillDuration = -1.0f;
    fighter.TomloSkill = false;
}

}  // namespace game
