/*
 * Spawns a stick on the fighter's own position, gives it the opponent as its target and brakes the
 * fighter with heavy drag.
 */
#include "game/fighters/skills/GumbroSkill.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skillobjects/LaserStickMove.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Sound.h"

namespace game {

void GumbroSkill::PowerGUMBRO(YourZorlin& self) {
    sound::PlaySFX("SFX_SHOT");
    engine::Transform& t = self.transform();
    engine::GameObject* stick = SkillSteps::Spawn("Effects/laserStick", t.position(), t.rotation());
    if (stick)
        if (auto* move = stick->GetComponent<LaserStickMove>())
            move->Target = self.otherZorlin ? &self.otherZorlin->gameObject() : nullptr;

    if (auto* rb = self.body())
        rb->SetDrag(kDrag);
    // The stick starts on top of the fighter, so their colliders must ignore each other. A null
    // stick is accepted here.
    SkillSteps::IgnoreOwnObject(self, stick);
}

}  // namespace game
