#include "game/fighters/skills/TeelSkill.h"

#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"

namespace game {

void TeelSkill::PowerTEEL(YourZorlin& self) {
    engine::GameObject& owner = self.gameObject();
    const engine::Vec3 at = self.transform().position();
    engine::GameObject* companion = SkillSteps::Spawn("Zorlins/KAT", at, 0.0f, &owner);
    // The sparkle ring marks the cat's time. Its template stays until removed (as the full-gauge
    // effect is), so it goes with the cat instead of staying on TEEL for good.
    SkillSteps::Spawn("Particles/ACTIVATE", at, 0.0f, &owner, kCompanionLife);
    SkillSteps::IgnoreOwnObject(self, companion);
}

}  // namespace game
