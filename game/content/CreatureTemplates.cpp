#include "game/content/CreatureTemplates.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/hazards/JellyFIshAI.h"
#include "game/hazards/LangawAI.h"
#include "game/hazards/TardigoodStuff.h"

namespace game {

namespace {

using engine::Engine;
using engine::GameObject;
using Type = engine::Rigidbody2D::BodyType;

// Creatures keep the tilt of their last hop; collisions never spin them.
constexpr parts::BodySpec kCreature{Type::kDynamic, 1.0f, 1.0f, 0.3f, true, false};

// Floor probe of a new creature, until its first size change.
constexpr float kFlyBotSize = 2.0f;
constexpr float kJellyBotSize = 2.5f;

// A fly is light: a fighter that rams it keeps nearly all its speed, so a dash at the fighters'
// top speed of 18 still reads above 15 after the impact and kills it. As heavy as a fighter, a
// fly would halve the fighter's speed and could never be killed.
constexpr float kFlyMass = 0.05f;

constexpr const char* kSpark = "Particles/Spark";

GameObject* Langaw(Engine& e) {
    GameObject* o = parts::AnimatedSprite(e, "LANGAW", ResourcePaths::Langaw, {0.7f, 0.7f},
                                          parts::kCreatureOrder);
    parts::Body(o, kCreature)->SetMass(kFlyMass);
    parts::Circle(o, 0.25f);
    o->AddComponent<LangawAI>()->botSize = kFlyBotSize;
    return o;
}

// A jellyfish is a hazard: fighters' rays and scans see it, other creatures dodge it.
GameObject* Jellyfish(Engine& e) {
    GameObject* o = parts::AnimatedSprite(e, "JELLYFISH", ResourcePaths::Jellyfish, {1.1f, 1.2f},
                                          parts::kCreatureOrder);
    o->tag = Tags::Killers;
    parts::OnLayer(e, o, Layers::Killer);
    auto* rb = parts::Body(o, kCreature);
    rb->SetMass(1.5f);
    // Narrower than the half-unit steps of its own probes, so it never sees itself.
    parts::Circle(o, 0.45f);
    o->AddComponent<JellyFIshAI>()->botSize = kJellyBotSize;
    return o;
}

// A tardigood is a heavy bumper: fighters meet it with a heavy hit effect.
GameObject* Tardigood(Engine& e) {
    GameObject* o = parts::AnimatedSprite(e, "TARDIGOOD", ResourcePaths::Tardigood, {1.3f, 1.0f},
                                          parts::kCreatureOrder);
    o->tag = Tags::Rage;
    auto* rb = parts::Body(o, kCreature);
    rb->SetGravityScale(0.5f);
    rb->SetMass(2.0f);
    parts::Circle(o, 0.42f);
    o->AddComponent<TardigoodStuff>();
    return o;
}

// The zap on a fighter: forks of electricity flickering over it.
GameObject* Spark(Engine& e) {
    return parts::AnimatedSprite(e, "Spark", kSpark, {1.2f, 1.2f}, parts::kEffectOrder + 1);
}

// Fire on a fighter: flame tongues that rise, shrink and fade, and a few embers.
GameObject* Fire(Engine& e) {
    GameObject* o = e.CreateObject("Fire");
    auto* flames = o->AddComponent<engine::ParticleSystem>();
    flames->picture = "Particles/Fire/0";
    flames->looping = true;
    flames->rateOverTime = 24.0f;
    flames->radius = 0.3f;
    flames->spread = 30.0f;
    flames->startLifetime = 0.5f;
    flames->startSpeed = 1.5f;
    flames->startSize = engine::FloatRange(0.4f, 0.6f);
    flames->sizeOverLifetimeEnd = 0.3f;
    flames->simulationSpace = engine::ParticleSystem::Space::kWorld;
    flames->sortingOrder = parts::kEffectOrder + 1;
    flames->additive = true;
    auto* embers = o->AddComponent<engine::ParticleSystem>();
    embers->picture = "Particles/Fire/1";
    embers->looping = true;
    embers->rateOverTime = 6.0f;
    embers->radius = 0.4f;
    embers->spread = 60.0f;
    embers->startLifetime = engine::FloatRange(0.6f, 0.9f);
    embers->startSpeed = engine::FloatRange(1.0f, 2.0f);
    embers->startSize = 0.15f;
    embers->simulationSpace = engine::ParticleSystem::Space::kWorld;
    embers->sortingOrder = parts::kEffectOrder + 1;
    return o;
}

}  // namespace

void RegisterCreatureTemplates(engine::Engine& engine) {
    parts::RegisterFrames(ResourcePaths::Langaw, 2, 20.0f, true);
    parts::RegisterFrames(ResourcePaths::Jellyfish, 2, 5.0f, true);
    parts::RegisterFrames(ResourcePaths::Tardigood, 2, 4.0f, true);
    parts::RegisterFrames(kSpark, 3, 20.0f, true);

    auto& content = engine.content();
    content.RegisterTemplate(ResourcePaths::Langaw, &Langaw);
    content.RegisterTemplate(ResourcePaths::Jellyfish, &Jellyfish);
    content.RegisterTemplate(ResourcePaths::Tardigood, &Tardigood);
    content.RegisterTemplate(kSpark, &Spark);
    content.RegisterTemplate("Particles/Fire", &Fire);
}

}  // namespace game
