/*
 * Spawns one long-lived object at the fighter's position, throws it upwards and leaves a puff of
 * smoke.
 */
#include "game/fighters/skills/WuffoSkill.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skillobjects/MyPoop.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Sound.h"

namespace game {

void WuffoSkill::PowerWUFFO(YourZorlin& self) {
    sound::PlaySFX("SFX_HIDE");
    engine::Transform& t = self.transform();
    // It has no parent, so it moves on its own once thrown.
    if (engine::GameObject* poop =
            SkillSteps::Spawn("Effects/POOP", t.position(), t.rotation(), nullptr, kPoopLife)) {
        if (auto* rb = poop->GetComponent<engine::Rigidbody2D>())
            rb->SetVelocity({0.0f, kTossSpeed});
        // Links the object to its owner, which it cannot learn from a parent.
        if (auto* mine = poop->GetComponent<MyPoop>())
            mine->myWuffo = &self.gameObject();
    }
    engine::Instantiate("Particles/Smoke", t.position(), SkillSteps::CameraRotation(self),
                        SkillSteps::CameraObject(self));
}

}  // namespace game
