#include "game/content/SkillEffectTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/TemplateParts.h"
#include "game/fighters/skillobjects/DestroyAfter.h"

namespace game {

namespace {

using engine::Engine;
using engine::GameObject;

// VELKO's partner outlasts his thirty volleys (about 5.4 s) by a little, then goes.
constexpr double kBearLife = 5.6;

// TAVRO's charge: a flickering flame ring on him. The skill removes it.
GameObject* Aura(Engine& e) {
    return parts::AnimatedSprite(e, "Aura", "Effects/Aura", {2.2f, 2.2f}, parts::kEffectOrder);
}

// UZ's burst: the ice-blue ring with sparkles rising off it. The skill removes it.
GameObject* ActivateBlue(Engine& e) {
    GameObject* o = parts::Sprite(e, "ACTIVATEBLUE", "Particles/ACTIVATEBLUE", {2.2f, 2.2f},
                                  parts::kEffectOrder);
    parts::Sparkles(o, "Particles/ACTIVATEBLUE/0", parts::kEffectOrder);
    return o;
}

// VELKO's partner: a bobbing teddy bear that rides beside him while the volleys last.
GameObject* VelBear(Engine& e) {
    GameObject* o =
        parts::AnimatedSprite(e, "VelBear", "Effects/VelBear", {1.0f, 1.0f}, parts::kEffectOrder);
    o->AddComponent<DestroyAfter>(kBearLife);
    return o;
}

}  // namespace

void RegisterSkillEffectTemplates(Engine& engine) {
    auto& content = engine.content();
    content.RegisterTemplate("Particles/CircleWavePink", [](Engine& e) {
        return parts::CircleWave(e, "Particles/CircleWavePink");
    });
    parts::RegisterFrames("Effects/Aura", 3, 12.0f, true);
    parts::RegisterFrames("Effects/VelBear", 2, 4.0f, true);
    content.RegisterTemplate("Effects/Aura", &Aura);
    content.RegisterTemplate("Particles/ACTIVATEBLUE", &ActivateBlue);
    content.RegisterTemplate("Effects/VelBear", &VelBear);
}

}  // namespace game
