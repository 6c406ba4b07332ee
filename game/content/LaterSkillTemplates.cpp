#include "game/content/LaterSkillTemplates.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/TemplateParts.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/fighters/YourZorlin.h"
#include "game/fighters/skillobjects/DestroyAfter.h"

namespace game {

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;
using Type = engine::Rigidbody2D::BodyType;

// ZUBI's frozen screen covers the whole view, over everything in the world.
constexpr int kScreenOrder = 40;
constexpr Vec2 kViewSize{17.78f, 10.0f};

// Lives of the effects that no skill removes, each past the skill's own use of it. The black
// hole's is a safety net: DAVO's skill closes it at 4 s unless DAVO is gone by then.
constexpr double kHoleLife = 4.5;
constexpr double kCrackLife = 1.2;
constexpr float kSmokeLife = 0.6f;

// The confusion mark floats over its fighter's head.
constexpr float kNaniHeight = 1.0f;

// SEVRIN's clone starts with a fighter's body; the skill sizes it like the fighter it copies.
constexpr float kCloneRadius = 0.47f;
constexpr float kCloneBounce = 0.6f;
constexpr int kFighterOrder = 10;

// SOLWICK's storm aura; the skill removes it.
GameObject* AuraViolet(Engine& e) {
    return parts::AnimatedSprite(e, "AuraViolet", "Effects/AuraViolet", {2.2f, 2.2f},
                                 parts::kEffectOrder);
}

// CORVEN's data ring on the hacked opponent; his skill removes it.
GameObject* Hacked(Engine& e) {
    return parts::AnimatedSprite(e, "hacked", "Effects/hacked", {1.7f, 1.7f}, parts::kEffectOrder);
}

// DAVO's black hole, carried by the camera.
GameObject* Glimwell(Engine& e) {
    GameObject* o =
        parts::AnimatedSprite(e, "GLIMWELL", "Effects/GLIMWELL", {3.0f, 3.0f}, parts::kEffectOrder);
    o->AddComponent<DestroyAfter>(kHoleLife);
    return o;
}

// A handful of grey puffs bursting outwards.
GameObject* Smoke(Engine& e) {
    GameObject* o = e.CreateObject("Smoke");
    auto* fx = o->AddComponent<engine::ParticleSystem>();
    fx->picture = "Particles/Smoke";
    fx->duration = kSmokeLife;
    fx->rateOverTime = 0.0f;
    fx->bursts = {engine::ParticleBurst{0.0f, 8}};
    fx->startLifetime = engine::FloatRange{kSmokeLife * 0.7f, kSmokeLife};
    fx->startSpeed = engine::FloatRange{0.8f, 2.0f};
    fx->startSize = engine::FloatRange{0.5f, 0.8f};
    fx->startRotation = engine::FloatRange{0.0f, 360.0f};
    fx->damping = 0.6f;
    fx->sizeOverLifetimeStart = 0.6f;
    fx->sizeOverLifetimeEnd = 1.6f;
    fx->simulationSpace = engine::ParticleSystem::Space::kWorld;
    fx->sortingOrder = parts::kEffectOrder;
    e.Destroy(o, kSmokeLife);
    return o;
}

// TOMLO's mark over the confused fighter; the confusion removes it.
GameObject* Nani(Engine& e) {
    GameObject* o = e.CreateObject("NANI");
    GameObject* bubble =
        parts::Sprite(e, "Bubble", "Effects/NANI", {1.5f, 1.1f}, parts::kEffectOrder);
    bubble->SetParent(o, false);
    bubble->transform().localPosition = {0.0f, kNaniHeight, 0.0f};
    return o;
}

// VORLA's decoy: a hologram of her that stays where she left it. It has no body: born on her,
// a solid one would shove her off and fill her gauge by the touch. The skill removes it.
GameObject* VorlaClone(Engine& e) {
    return parts::Sprite(e, "VorlaClone", "Effects/VorlaClone", {1.5f, 1.5f}, kFighterOrder);
}

// ZUBI's frozen screen; the skill removes it.
GameObject* Static(Engine& e) {
    return parts::AnimatedSprite(e, "static", "Effects/static", kViewSize, kScreenOrder);
}

// ZUBI's broken screen where the smash lands.
GameObject* Crack(Engine& e) {
    GameObject* o = parts::Sprite(e, "crack", "Effects/crack", {8.0f, 8.0f}, kScreenOrder);
    o->AddComponent<DestroyAfter>(kCrackLife);
    return o;
}

// ORREK's whirling blades; the skill removes them.
GameObject* Bahu(Engine& e) {
    return parts::AnimatedSprite(e, "BAHU", "Effects/BAHU", {2.4f, 2.4f}, parts::kEffectOrder);
}

// MOREL's ringing phone; the skill removes it.
GameObject* CallMe(Engine& e) {
    return parts::Sprite(e, "CALLME", "Effects/CALLME", {1.3f, 1.3f}, parts::kEffectOrder);
}

// SEVRIN's clone: a fighter of its own (body, collider, sprite, animator, fighter behaviour)
// that the skill dresses as the opponent. Clones are told apart by their tag.
GameObject* WingleClone(Engine& e) {
    GameObject* o = e.CreateObject("WingleClone");
    o->tag = Tags::PlayerClone;
    auto* sprite = o->AddComponent<engine::SpriteRenderer>(ResourcePaths::WingleClone);
    sprite->sortingOrder = kFighterOrder;
    o->AddComponent<engine::Animator>();
    parts::Body(
        o, {Type::kDynamic, static_cast<float>(YourZorlin::gravity), 1.0f, 0.0f, false, false});
    auto* collider = parts::Circle(o, kCloneRadius);
    collider->SetBounciness(kCloneBounce);
    collider->SetFriction(0.0f);
    o->AddComponent<YourZorlin>();
    return o;
}

}  // namespace

void RegisterLaterSkillTemplates(Engine& engine) {
    parts::RegisterFrames("Effects/AuraViolet", 3, 12.0f, true);
    parts::RegisterFrames("Effects/hacked", 2, 6.0f, true);
    parts::RegisterFrames("Effects/GLIMWELL", 4, 12.0f, true);
    parts::RegisterFrames("Effects/static", 3, 20.0f, true);
    parts::RegisterFrames("Effects/BAHU", 3, 12.0f, true);

    auto& content = engine.content();
    for (const char* ring : {"Particles/CircleWaveWhite", "Particles/CircleWaveGreen"})
        content.RegisterTemplate(ring, [ring](Engine& e) { return parts::CircleWave(e, ring); });
    content.RegisterTemplate("Effects/AuraViolet", &AuraViolet);
    content.RegisterTemplate("Effects/hacked", &Hacked);
    content.RegisterTemplate("Effects/GLIMWELL", &Glimwell);
    content.RegisterTemplate("Particles/Smoke", &Smoke);
    content.RegisterTemplate("Effects/NANI", &Nani);
    content.RegisterTemplate("Effects/VorlaClone", &VorlaClone);
    content.RegisterTemplate("Effects/static", &Static);
    content.RegisterTemplate("Effects/crack", &Crack);
    content.RegisterTemplate("Effects/BAHU", &Bahu);
    content.RegisterTemplate("Effects/CALLME", &CallMe);
    content.RegisterTemplate(ResourcePaths::WingleClone, &WingleClone);
}

}  // namespace game
