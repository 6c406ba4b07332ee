#pragma once

// The effect template of the boss skills that carries no skill behaviour of its own: AZO's
// time-stop burst. (DARK_G's violet aura is SOLWICK's too, registered with the later tiers.)

namespace engine {
class Engine;
}

namespace game {

void RegisterBossEffectTemplates(engine::Engine& engine);

}  // namespace game
