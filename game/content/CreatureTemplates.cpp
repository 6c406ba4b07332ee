#include "game/content/CreatureTemplates.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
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

GameObject* Langaw(Engine& e) {
    GameObject* o =
        parts::Sprite(e, "LANGAW", ResourcePaths::Langaw, {0.7f, 0.7f}, parts::kCreatureOrder);
    parts::Body(o, kCreature);
    parts::Circle(o, 0.25f);
    o->AddComponent<LangawAI>()->botSize = kFlyBotSize;
    return o;
}

// A jellyfish is a hazard: fighters' rays and scans see it, other creatures dodge it.
GameObject* Jellyfish(Engine& e) {
    GameObject* o = parts::Sprite(e, "JELLYFISH", ResourcePaths::Jellyfish, {1.1f, 1.2f},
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
    GameObject* o = parts::Sprite(e, "TARDIGOOD", ResourcePaths::Tardigood, {1.3f, 1.0f},
                                  parts::kCreatureOrder);
    o->tag = Tags::Rage;
    auto* rb = parts::Body(o, kCreature);
    rb->SetGravityScale(0.5f);
    rb->SetMass(2.0f);
    parts::Circle(o, 0.42f);
    o->AddComponent<TardigoodStuff>();
    return o;
}

GameObject* BloodSplatSmol(Engine& e) {
    return parts::Sprite(e, "BloodSplatSmol", ResourcePaths::BloodSplatSmol, {1.2f, 1.2f},
                         parts::kEffectOrder);
}

GameObject* Spark(Engine& e) {
    return parts::Sprite(e, "Spark", "Particles/Spark", {1.2f, 1.2f}, parts::kEffectOrder + 1);
}

GameObject* Fire(Engine& e) {
    return parts::Sprite(e, "Fire", "Particles/Fire", {0.8f, 1.2f}, parts::kEffectOrder + 1);
}

}  // namespace

void RegisterCreatureTemplates(engine::Engine& engine) {
    auto& content = engine.content();
    content.RegisterTemplate(ResourcePaths::Langaw, &Langaw);
    content.RegisterTemplate(ResourcePaths::Jellyfish, &Jellyfish);
    content.RegisterTemplate(ResourcePaths::Tardigood, &Tardigood);
    content.RegisterTemplate(ResourcePaths::BloodSplatSmol, &BloodSplatSmol);
    content.RegisterTemplate("Particles/Spark", &Spark);
    content.RegisterTemplate("Particles/Fire", &Fire);
}

}  // namespace game
