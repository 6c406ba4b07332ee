/*
 * Raises a building prop at a fixed offset from the camera, then leaves a routine running that
 * plays two delayed sounds.
 */
#include "game/fighters/skills/GrandelSkill.h"

#include "engine/core/Engine.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skills/SkillSteps.h"
#include "game/match/Sound.h"

namespace game {

void GrandelSkill::PowerGRANDEL(YourZorlin& self) {
    engine::GameObject* camera = SkillSteps::CameraObject(self);
    // Without a camera the offset counts from the world origin, so the foot starts at (-2.3, -7).
    const engine::Vec3 c = camera ? camera->transform().position() : engine::Vec3{};
    engine::GameObject* building = SkillSteps::Spawn(
        "Effects/Building", {c.x + kBuildingOffset.x, c.y + kBuildingOffset.y, 0.0f},
        SkillSteps::CameraRotation(self), self.gameObject().parent(), kBuildingLife);
    SkillSteps::IgnoreOwnObject(self, building);
    self.StartRoutine(GrandelSFX(&self));
}

engine::Routine GrandelSkill::GrandelSFX(engine::Ref<YourZorlin> self) {
    co_await engine::Wait(1.0);
    if (!self)
        co_return;
    sound::PlaySFX("SFX_EXPLOSION");
    // The waits add up: this sound comes at 3 s, one second before the building is removed.
    co_await engine::Wait(2.0);
    if (!self)
        co_return;
    sound::PlaySFX("SFX_SPECIAL_GRANDEL");
}

}  // namespace game
