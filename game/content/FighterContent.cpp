#include "game/content/FighterContent.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/AnimationSet.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/TemplateParts.h"
#include "game/core/Enums.h"
#include "game/core/ResourcePaths.h"
#include "game/core/ZorlinRules.h"
#include "game/fighters/SoulScript.h"

namespace game {

namespace {

// Effects are drawn over the fighters.
constexpr int kEffectOrder = 20;

// A one-shot effect: its picture pops from `growFrom` to `growTo` times its size while fading
// out over `lifetime`, then the object removes itself.
struct PopSpec {
    const char* path;
    float size;  // world units across
    float lifetime;
    float growFrom, growTo;
    float spin;  // degrees per second
};

constexpr PopSpec kPops[] = {
    {"Particles/hit", 0.8f, 0.25f, 0.6f, 1.2f, 0.0f},
    {"Particles/hitheavy", 1.5f, 0.35f, 0.6f, 1.2f, 0.0f},
    {"Particles/hitheavy3", 2.4f, 0.5f, 0.6f, 1.3f, 60.0f},
    {"Particles/FLASH", 2.0f, 0.15f, 0.8f, 1.2f, 0.0f},
    {"Particles/CircleWaveRed", 2.0f, 0.6f, 0.2f, 2.5f, 0.0f},
    {"Particles/HITPOW", 2.2f, 0.6f, 0.5f, 1.1f, 0.0f},
    {"Effects/SLASHU", 2.2f, 0.2f, 0.9f, 1.1f, 0.0f},
    {"Particles/SMOKE", 2.0f, 0.8f, 1.0f, 1.6f, 0.0f},
};

engine::GameObject* BuildPop(engine::Engine& e, const PopSpec& spec) {
    engine::GameObject* o = e.CreateObject(spec.path);
    auto* fx = o->AddComponent<engine::ParticleSystem>();
    fx->picture = spec.path;
    fx->duration = spec.lifetime;
    fx->rateOverTime = 0.0f;
    fx->bursts = {engine::ParticleBurst{0.0f, 1}};
    fx->startLifetime = spec.lifetime;
    fx->startSpeed = 0.0f;
    fx->startSize = spec.size;
    fx->angularVelocity = spec.spin;
    fx->sizeOverLifetimeStart = spec.growFrom;
    fx->sizeOverLifetimeEnd = spec.growTo;
    fx->sortingOrder = kEffectOrder;
    // Gone on game time whether or not anything draws it.
    e.Destroy(o, spec.lifetime);
    return o;
}

// The full-gauge effect: a sparkling golden ring that its fighter removes.
engine::GameObject* BuildActivate(engine::Engine& e) {
    engine::GameObject* o = e.CreateObject("ACTIVATE");
    auto* ring = o->AddComponent<engine::SpriteRenderer>("Particles/ACTIVATE");
    ring->sortingOrder = kEffectOrder;
    parts::Sparkles(o, "Particles/ACTIVATE/0", kEffectOrder);
    return o;
}

engine::GameObject* BuildSoul(engine::Engine& e) {
    engine::GameObject* o = e.CreateObject("Souls");
    auto* sprite = o->AddComponent<engine::SpriteRenderer>("Particles/Souls");
    sprite->size = {0.6f, 0.8f};
    sprite->sortingOrder = kEffectOrder;
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(1.0f);
    body->SetDrag(1.0f);
    o->AddComponent<SoulScript>();
    // A soul that never reaches the bottom of the view still goes.
    e.Destroy(o, 6.0);
    return o;
}

// "Zorlins/NAME": the character's picture, for the fighter's sprite and the portraits.
engine::GameObject* BuildPicture(engine::Engine& e, std::string path) {
    engine::GameObject* o = e.CreateObject(path);
    o->AddComponent<engine::SpriteRenderer>(path);
    return o;
}

// "Zorlins/NAMEX": the character's four fighting poses, selected by the fighter's triggers.
engine::AnimationSet PoseSet(const std::string& setPath) {
    engine::AnimationSet set;
    set.defaultState = "FALL";
    for (const char* pose : {"JUMP", "FALL", "OUCH", "SPECIAL"}) {
        engine::AnimationClip clip;
        clip.frames = {setPath + "/" + pose};
        set.states[pose] = clip;
        set.triggers[pose] = pose;
    }
    return set;
}

engine::GameObject* BuildPoseHolder(engine::Engine& e, std::string setPath) {
    engine::GameObject* o = e.CreateObject(setPath);
    o->AddComponent<engine::SpriteRenderer>(setPath);
    o->AddComponent<engine::Animator>(setPath);
    return o;
}

}  // namespace

void RegisterFighterContent(engine::Engine& engine) {
    auto& content = engine.content();
    for (const PopSpec& spec : kPops)
        content.RegisterTemplate(spec.path,
                                 [spec](engine::Engine& e) { return BuildPop(e, spec); });
    // "Effects/Sipon" (DROSS's glue, with its own behaviour) is a skill object: registered there.
    content.RegisterTemplate("Particles/ACTIVATE", BuildActivate);
    content.RegisterTemplate("Particles/Souls", BuildSoul);

    for (Enums::ZorlinName zorlin : RealCharacters()) {
        const std::string picture = ResourcePaths::ZorlinPicturePath(zorlin);
        const std::string poses = ResourcePaths::ZorlinAnimationSetPath(zorlin);
        engine::AnimationSets::Register(poses, PoseSet(poses));
        content.RegisterTemplate(picture,
                                 [picture](engine::Engine& e) { return BuildPicture(e, picture); });
        content.RegisterTemplate(poses,
                                 [poses](engine::Engine& e) { return BuildPoseHolder(e, poses); });
    }
}

}  // namespace game
