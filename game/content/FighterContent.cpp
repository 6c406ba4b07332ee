#include "game/content/FighterContent.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/SoulScript.h"

namespace game {

namespace {

// How long each one-shot effect lives before it removes itself.
struct EffectSpec {
    const char* path;
    double lifetime;
};

constexpr EffectSpec kEffects[] = {
    {"Particles/hit", 0.6},   {"Particles/hitheavy", 0.8},      {"Particles/hitheavy3", 1.0},
    {"Particles/FLASH", 0.4}, {"Particles/CircleWaveRed", 0.8}, {"Particles/HITPOW", 0.8},
    {"Effects/SLASHU", 1.0},  {"Effects/Sipon", 2.3},
};

engine::GameObject* BuildEffect(engine::Engine& e, const EffectSpec& spec) {
    engine::GameObject* o = e.CreateObject(spec.path);
    e.Destroy(o, spec.lifetime);
    return o;
}

// The glow around a fighter whose gauge overflows; its owner removes it.
engine::GameObject* BuildActivate(engine::Engine& e) {
    return e.CreateObject("ACTIVATE");
}

engine::GameObject* BuildSoul(engine::Engine& e) {
    engine::GameObject* o = e.CreateObject("Souls");
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(1.0f);
    body->SetDrag(1.0f);
    o->AddComponent<SoulScript>();
    // A soul that never reaches the bottom of the view still goes.
    e.Destroy(o, 6.0);
    return o;
}

}  // namespace

void RegisterFighterContent(engine::Engine& engine) {
    auto& content = engine.content();
    for (const EffectSpec& spec : kEffects)
        content.RegisterTemplate(spec.path,
                                 [spec](engine::Engine& e) { return BuildEffect(e, spec); });
    content.RegisterTemplate("Particles/ACTIVATE", BuildActivate);
    content.RegisterTemplate("Particles/Souls", BuildSoul);
}

}  // namespace game
