#include "game/content/StageEventTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/AnimationSet.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/fighters/skillobjects/DestroyAfter.h"
#include "game/hazards/ChainsawMove.h"
#include "game/hazards/EyeOfDoom.h"
#include "game/hazards/LazurSweep.h"
#include "game/hazards/airplaneScript.h"
#include "game/hazards/kidlatScript.h"
#include "game/hazards/meteorScript.h"

namespace game {

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;
using Type = engine::Rigidbody2D::BodyType;

constexpr int kHazardOrder = 5;
constexpr int kBoltOrder = 16;  // over the fighters: it strikes in front of them
constexpr int kBeamOrder = 16;

// --- lightning: the whole height of the view; it flashes out in its 0.2 s of danger
constexpr Vec2 kBoltSize{1.6f, 10.0f};
constexpr Vec2 kBoltReach{0.5f, 10.0f};
constexpr double kBoltLife = 0.4;

// --- scenery with bodies: heavy enough to knock fighters about and fly on
constexpr parts::BodySpec kFlyer{Type::kDynamic, 0.0f, 6.0f, 0.0f, true, false};
constexpr float kMeteorRadius = 0.62f;
constexpr double kMeteorLife = 3.0;  // well past the left edge at 10 u/s from 3 right of centre
constexpr float kAirplaneMass = 4.0f;
constexpr Vec2 kAirplaneBox{2.6f, 0.8f};
constexpr double kAirplaneLife = 9.5;  // from 15 left of centre to beyond the right edge

// --- the eye: beams from the eye to both edges of the view, a killer while they burn
constexpr float kEyeSize = 3.0f;
constexpr float kBeamLength = 10.0f;
constexpr float kBeamReach = 0.45f;  // thickness that hurts

const char* const kEye = ResourcePaths::EyeOfDoom;
const std::string kLazurs = std::string(ResourcePaths::EyeOfDoom) + "/lazurs";

GameObject* Kidlat(Engine& e) {
    GameObject* o =
        parts::AnimatedSprite(e, "kidlat", ResourcePaths::Kidlat, kBoltSize, kBoltOrder);
    parts::Box(o, kBoltReach, true);
    o->AddComponent<kidlatScript>();
    o->AddComponent<DestroyAfter>(kBoltLife);
    return o;
}

// A trail of flames behind the rock, left in the world as it flies.
void MeteorFlames(GameObject* o) {
    auto* flames = o->AddComponent<engine::ParticleSystem>();
    flames->picture = "Particles/Fire/0";
    flames->looping = true;
    flames->rateOverTime = 30.0f;
    flames->radius = 0.35f;
    flames->spread = 40.0f;
    flames->startLifetime = 0.35f;
    flames->startSpeed = 1.0f;
    flames->startSize = engine::FloatRange(0.5f, 0.8f);
    flames->sizeOverLifetimeEnd = 0.2f;
    flames->simulationSpace = engine::ParticleSystem::Space::kWorld;
    flames->sortingOrder = kHazardOrder - 1;
    flames->additive = true;
}

GameObject* Meteor(Engine& e) {
    GameObject* o = parts::Sprite(e, "Meteor", ResourcePaths::Meteor, {1.6f, 1.6f}, kHazardOrder);
    parts::OnLayer(e, o, Layers::Scenery);
    parts::Body(o, kFlyer);
    parts::Circle(o, kMeteorRadius);
    MeteorFlames(o);
    o->AddComponent<meteorScript>();
    o->AddComponent<DestroyAfter>(kMeteorLife);
    return o;
}

GameObject* Airplane(Engine& e) {
    GameObject* o =
        parts::AnimatedSprite(e, "Airplane", ResourcePaths::Airplane, {3.0f, 1.3f}, kHazardOrder);
    parts::OnLayer(e, o, Layers::Scenery);
    parts::Body(o, kFlyer)->SetMass(kAirplaneMass);
    parts::Box(o, kAirplaneBox, false, {0.0f, -0.1f});
    o->AddComponent<airplaneScript>();
    o->AddComponent<DestroyAfter>(kAirplaneLife);
    return o;
}

// One beam on its pivot at the eye, reaching `side` (+1 right, -1 left) to the edge of the view.
GameObject* Beam(Engine& e, GameObject* lasers, const char* name, float side) {
    GameObject* pivot = e.CreateObject(std::string(name) + "Pivot", lasers);
    GameObject* beam = parts::Sprite(e, name, kLazurs, {kBeamLength, 1.0f}, kBeamOrder);
    beam->SetParent(pivot, false);
    beam->transform().localPosition = {side * kBeamLength * 0.5f, 0.0f, 0.0f};
    parts::Animate(beam, kLazurs);
    beam->tag = Tags::Killers;
    parts::OnLayer(e, beam, Layers::Killer);
    parts::Box(beam, {kBeamLength, kBeamReach}, true);
    beam->AddComponent<ChainsawMove>()->Speed = 0.0f;
    return pivot;
}

GameObject* Eye(Engine& e) {
    GameObject* o = parts::Sprite(e, "EyeOfDoom", kEye, {kEyeSize, kEyeSize}, kHazardOrder);
    o->AddComponent<engine::Animator>(kEye);
    GameObject* lasers = e.CreateObject(EyeOfDoom::kLasers, o);
    auto* sweep = lasers->AddComponent<LazurSweep>();
    sweep->pivotLeft = Beam(e, lasers, "beamLeft", -1.0f);
    sweep->pivotRight = Beam(e, lasers, "beamRight", 1.0f);
    lasers->SetActive(false);
    o->AddComponent<EyeOfDoom>();
    return o;
}

// The eye opens staring ahead; each look is a pose its trigger selects.
engine::AnimationSet EyeLooks() {
    engine::AnimationSet set;
    set.defaultState = "open";
    set.states["open"].frames = {kEye};
    for (const char* look : EyeOfDoom::kLooks) {
        set.states[look].frames = {std::string(kEye) + "/" + look};
        set.triggers[look] = look;
    }
    return set;
}

}  // namespace

void RegisterStageEventTemplates(engine::Engine& engine) {
    parts::RegisterFrames(ResourcePaths::Kidlat, 3, 15.0f, false);
    parts::RegisterFrames(ResourcePaths::Airplane, 2, 20.0f, true);
    parts::RegisterFrames(kLazurs, 2, 15.0f, true);
    engine::AnimationSets::Register(kEye, EyeLooks());

    auto& content = engine.content();
    content.RegisterTemplate(ResourcePaths::Kidlat, &Kidlat);
    content.RegisterTemplate(ResourcePaths::Meteor, &Meteor);
    content.RegisterTemplate(ResourcePaths::Airplane, &Airplane);
    content.RegisterTemplate(kEye, &Eye);
}

}  // namespace game
