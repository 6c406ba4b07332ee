/*
 * Switches on a lasting flag with a glow, and leaves behind a decoy that removes itself after a
 * set time.
 */
#include "game/fighters/skills/VorlaSkill.h"

#include "engine/render/SpriteGlow.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Sound.h"

namespace game {

void VorlaSkill::PowerVORLA(YourZorlin& self) {
    // While the flag is still set, a further use does nothing: no sound, no second decoy.
    if (self.VorlaSkill)
        return;
    sound::PlaySFX("SFX_HIDE");
    self.VorlaSkill = true;
    engine::GameObject& owner = self.gameObject();
    if (!owner.GetComponent<engine::SpriteGlow>())
        owner.AddComponent<engine::SpriteGlow>(engine::Color{0.0f, 1.0f, 0.0f, 1.0f});

    engine::Transform& t = self.transform();
    SkillSteps::Spawn("Particles/CircleWaveGreen", t.position(), t.rotation(), nullptr, 1.0);
    // Spawned without a parent, so the decoy stays put when the fighter moves on.
    if (engine::GameObject* decoy = SkillSteps::Spawn("Effects/VorlaClone", t.position(),
                                                      t.rotation(), nullptr, kDecoyLife))
        decoy->tag = Tags::Invincible;
}

}  // namespace game
