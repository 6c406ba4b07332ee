/*
 * Drops a bomb diagonally below the caster on the opponent's side and kicks him along his own up
 * direction, with drag to brake the flight.
 */
#include "game/fighters/skills/DrossSkill.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"

namespace game {

void DrossSkill::PowerDROSS(YourZorlin& self) {
    engine::Transform& t = self.transform();
    const engine::Vec3 at = t.position();
    const YourZorlin* opponent = self.otherZorlin.get();
    const bool leftOfOpponent = opponent && at.x < opponent->transform().position().x;
    // With no opponent, or one at the same x, the bomb goes left: from (2, 5) it appears at (1,
    // 4).
    const engine::Vec3 bombPoint{at.x + (leftOfOpponent ? kReach : -kReach), at.y - kReach, at.z};

    engine::GameObject* bomb = SkillSteps::Spawn("Effects/SiponBoom", bombPoint, t.rotation());

    if (auto* rb = self.body()) {
        // The kick follows his tilt, so a fighter lying on his side is blown sideways.
        rb->SetVelocity(t.up() * kKick);
        rb->SetDrag(kDrag);
    }
    SkillSteps::IgnoreOwnObject(self, bomb);
}

}  // namespace game
