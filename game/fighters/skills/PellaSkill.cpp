/*
 * Creates a bomb on the fighter's position, tosses it upwards and sets its fuse.
 */
#include "game/fighters/skills/PellaSkill.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skillobjects/bombTimer.h"
#include "game/fighters/skills/SkillSteps.h"

namespace game {

void PellaSkill::PowerPELLA(YourZorlin& self) {
    engine::Transform& t = self.transform();
    engine::GameObject* bomb = engine::Instantiate("Effects/Bomb", t.position(), t.rotation());
    if (!bomb)
        return;
    if (auto* rb = bomb->GetComponent<engine::Rigidbody2D>())
        rb->SetVelocity({0.0f, kTossSpeed});
    if (auto* fuse = bomb->GetComponent<bombTimer>())
        fuse->timex = kFuse;
    // The bomb starts inside the fighter's own body, so the pair must ignore each other or it
    // would touch its owner at once.
    SkillSteps::IgnoreOwnObject(self, bomb);
}

}  // namespace game
