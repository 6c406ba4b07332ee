#include "game/content/SkillEffectTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/TemplateParts.h"
#include "game/fighters/skillobjects/DestroyAfter.h"

namespace game {

namespace {

using engine::Engine;
using engine::GameObject;

// VELKO's partner outlasts his thirty volleys (about 5.4 s) by a little, then goes.
constexpr double kBearLife = 5.6;

// A ring that grows from a fifth of its size to two and a half times while fading out.
constexpr float kWaveLife = 0.6f;

GameObject* CircleWave(Engine& e, const char* path) {
    GameObject* o = e.CreateObject(path);
    auto* fx = o->AddComponent<engine::ParticleSystem>();
    fx->picture = path;
    fx->duration = kWaveLife;
    fx->rateOverTime = 0.0f;
    fx->bursts = {engine::ParticleBurst{0.0f, 1}};
    fx->startLifetime = kWaveLife;
    fx->startSpeed = 0.0f;
    fx->startSize = 2.0f;
    fx->sizeOverLifetimeStart = 0.2f;
    fx->sizeOverLifetimeEnd = 2.5f;
    fx->sortingOrder = parts::kEffectOrder;
    // The skills that send the ring remove it themselves, a second after sending it.
    return o;
}

// TAVRO's charge: a flickering flame ring on him. The skill removes it.
GameObject* Aura(Engine& e) {
    GameObject* o = parts::Sprite(e, "Aura", "Effects/Aura", {2.2f, 2.2f}, parts::kEffectOrder);
    parts::Animate(o, "Effects/Aura");
    return o;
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
        parts::Sprite(e, "VelBear", "Effects/VelBear", {1.0f, 1.0f}, parts::kEffectOrder);
    parts::Animate(o, "Effects/VelBear");
    o->AddComponent<DestroyAfter>(kBearLife);
    return o;
}

}  // namespace

void RegisterSkillEffectTemplates(Engine& engine) {
    auto& content = engine.content();
    content.RegisterTemplate("Particles/CircleWavePink",
                             [](Engine& e) { return CircleWave(e, "Particles/CircleWavePink"); });
    parts::RegisterFrames("Effects/Aura", 3, 12.0f, true);
    parts::RegisterFrames("Effects/VelBear", 2, 4.0f, true);
    content.RegisterTemplate("Effects/Aura", &Aura);
    content.RegisterTemplate("Particles/ACTIVATEBLUE", &ActivateBlue);
    content.RegisterTemplate("Effects/VelBear", &VelBear);
}

}  // namespace game
