#include "game/fighters/skills/TeelSkill.h"

#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"

namespace game {

void TeelSkill::PowerTEEL(YourZorlin& self) {
    engine::GameObject& owner = self.gameObject();
    const engine::Vec3 at = self.transform().position();
    engine::GameObject* companion = SkillSteps::Spawn("Zorlins/KAT", at, 0.0f, &owner);
    // The sparkle ring marks the cat's time. Its template stays until removed (as the full-gauge
    // effect does), so it rides on the cat and goes with it rather than staying on TEEL.
    SkillSteps::Spawn("Particles/ACTIVATE", at, 0.0f, companion ? companion : &owner,
                      kCompanionLife);
    SkillSteps::IgnoreOwnObject(self, companion);
}

}  // namespace game
