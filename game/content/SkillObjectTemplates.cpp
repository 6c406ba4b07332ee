#include "game/content/SkillObjectTemplates.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/fighters/skillobjects/AFKScript.h"
#include "game/fighters/skillobjects/BuildingRise.h"
#include "game/fighters/skillobjects/DestroyAfter.h"
#include "game/fighters/skillobjects/GrandelBuilding.h"
#include "game/fighters/skillobjects/KatMove.h"
#include "game/fighters/skillobjects/LaserStickMove.h"
#include "game/fighters/skillobjects/MyPoop.h"
#include "game/fighters/skillobjects/PewHit.h"
#include "game/fighters/skillobjects/ShogyoEffect.h"
#include "game/fighters/skillobjects/SiponEffect.h"
#include "game/fighters/skillobjects/bombTimer.h"

namespace game {

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;
using Type = engine::Rigidbody2D::BodyType;

constexpr parts::BodySpec kFloating{Type::kDynamic, 0.0f, 1.0f, 0.0f, false, true};
constexpr parts::BodySpec kFalling{Type::kDynamic, 1.0f, 1.0f, 0.0f, false, false};
// Moved by its parent or by code, pushing what it touches.
constexpr parts::BodySpec kCarried{Type::kKinematic, 0.0f, 1.0f, 0.0f, true, false};

// Lives of the skill objects that no code removes. Each outlasts the skill's own use of it.
constexpr double kShotLife = 3.0;
constexpr double kPunchLife = 1.5;
constexpr double kCraneLife = 4.0;
constexpr double kKnifeLife = 6.0;  // hang up to 4 s, then cross the view at the opponent
constexpr double kStickLife = 8.0;
constexpr double kSneezeLife = 0.6;

GameObject* Bomb(Engine& e) {
    GameObject* o =
        parts::AnimatedSprite(e, "Bomb", "Effects/Bomb", {1.0f, 1.1f}, parts::kEffectOrder);
    parts::Body(o, kFalling);
    parts::Circle(o, 0.4f, false, {0.0f, -0.05f});
    o->AddComponent<bombTimer>()->timex = 4.0f;
    return o;
}

GameObject* PewPew(Engine& e) {
    GameObject* o =
        parts::AnimatedSprite(e, "PewPew", "Effects/PewPew", {1.4f, 1.4f}, parts::kEffectOrder);
    parts::Body(o, kFloating);
    parts::Circle(o, 0.45f);
    o->AddComponent<bombTimer>();
    return o;
}

// An explosion the fighter's contact handler recognises by its tag: a solid shape that shoves
// whoever it appears on.
GameObject* Explosion(Engine& e, const char* name, const char* picture, float size, float radius) {
    GameObject* o = parts::AnimatedSprite(e, name, picture, {size, size}, parts::kEffectOrder);
    o->tag = Tags::Boom;
    parts::Body(o, kCarried);
    parts::Circle(o, radius);
    return o;
}

GameObject* Boom(Engine& e) {
    return Explosion(e, "Boom", "Effects/Boom", 3.5f, 1.3f);
}
GameObject* Boom2(Engine& e) {
    return Explosion(e, "Boom2", "Effects/Boom2", 2.5f, 0.9f);
}
GameObject* SiponBoom(Engine& e) {
    GameObject* o = Explosion(e, "SiponBoom", "Effects/SiponBoom", 2.4f, 0.9f);
    o->AddComponent<DestroyAfter>(kSneezeLife);
    return o;
}
GameObject* ZubiSmash(Engine& e) {
    return Explosion(e, "ZubiSmash", "Effects/ZubiSmash", 2.2f, 0.8f);
}

GameObject* Pew(Engine& e) {
    GameObject* o = parts::Sprite(e, "Pew", "Effects/Pew", {0.4f, 0.4f}, parts::kEffectOrder);
    o->tag = Tags::Boom;
    parts::Body(o, kFloating);
    parts::Circle(o, 0.15f);
    o->AddComponent<PewHit>();
    o->AddComponent<DestroyAfter>(kShotLife);
    return o;
}

// A thrown object the contact handler recognises by its tag and by the word in its name.
GameObject* Projectile(Engine& e, const char* name, const char* picture, Vec2 size, double life) {
    GameObject* o = parts::Sprite(e, name, picture, size, parts::kEffectOrder);
    o->tag = Tags::Projectile;
    parts::Body(o, kFloating);
    o->AddComponent<DestroyAfter>(life);
    return o;
}

GameObject* Ora(Engine& e) {
    GameObject* o = Projectile(e, "ORA", "Effects/ORA", {1.0f, 0.8f}, kPunchLife);
    parts::Circle(o, 0.3f);
    return o;
}
GameObject* Crane(Engine& e) {
    GameObject* o = Projectile(e, "CRANE", "Effects/CRANE", {1.4f, 1.0f}, kCraneLife);
    parts::Animate(o, "Effects/CRANE");
    parts::Circle(o, 0.35f);
    return o;
}
GameObject* Knaifu(Engine& e) {
    GameObject* o = Projectile(e, "knaifu", "Effects/knaifu", {0.3f, 0.9f}, kKnifeLife);
    parts::Box(o, {0.16f, 0.8f});
    // Knives meet only the fighters: a missed throw flies on out of the view instead of
    // ricocheting off the walls, and the sixteen hanging knives never jostle each other.
    parts::OnLayer(e, o, Layers::Scenery);
    return o;
}

GameObject* Poop(Engine& e) {
    GameObject* o = parts::Sprite(e, "POOP", "Effects/POOP", {0.9f, 0.9f}, parts::kEffectOrder);
    o->tag = Tags::WuffoPoop;
    parts::Body(o, kFalling);
    parts::Circle(o, 0.3f, false, {0.0f, -0.1f});
    o->AddComponent<MyPoop>();
    return o;
}

GameObject* LaserStick(Engine& e) {
    GameObject* o =
        parts::Sprite(e, "laserStick", "Effects/laserStick", {0.4f, 1.4f}, parts::kEffectOrder);
    parts::Body(o, kFloating);
    parts::Box(o, {0.24f, 1.3f}, true);
    o->AddComponent<LaserStickMove>();
    o->AddComponent<DestroyAfter>(kStickLife);
    return o;
}

// The root is the building's foot (it tips over about it); the tower above it carries the
// collider and the behaviour that moves the root.
GameObject* Building(Engine& e) {
    constexpr Vec2 kSize{2.6f, 9.0f};
    GameObject* root = e.CreateObject("Building");
    parts::Body(root, kCarried);
    root->AddComponent<BuildingRise>()->height = 2.0f;
    GameObject* tower = parts::Sprite(e, "Tower", "Effects/Building", kSize, parts::kBackdropOrder);
    tower->SetParent(root, false);
    tower->transform().localPosition = {0.0f, kSize.y * 0.5f, 0.0f};
    parts::Box(tower, {kSize.x * 0.85f, kSize.y * 0.95f});
    tower->AddComponent<GrandelBuilding>();
    return root;
}

GameObject* Shogyo(Engine& e) {
    GameObject* o =
        parts::AnimatedSprite(e, "shogyo", "Effects/shogyo", {2.2f, 2.2f}, parts::kEffectOrder);
    o->AddComponent<ShogyoEffect>();
    return o;
}

GameObject* Sipon(Engine& e) {
    GameObject* o = parts::Sprite(e, "Sipon", "Effects/Sipon", {1.4f, 1.4f}, parts::kEffectOrder);
    o->AddComponent<SiponEffect>();
    return o;
}

GameObject* Afk(Engine& e) {
    GameObject* o = parts::Sprite(e, "AFK", "Effects/AFK", {1.2f, 1.0f}, parts::kEffectOrder);
    o->AddComponent<AFKScript>();
    return o;
}

// The cat rides its owner; its trigger is the whole cat. Fighters' bodies (0.47 each) keep their
// centres 0.94 apart, so the reach must pass beyond the owner's body for a bump to burn.
GameObject* Kat(Engine& e) {
    constexpr float kReach = 0.75f;
    GameObject* o =
        parts::AnimatedSprite(e, "KAT", ResourcePaths::Kat, {1.5f, 1.5f}, parts::kEffectOrder);
    parts::Body(o, kCarried);
    parts::Circle(o, kReach, true);
    o->AddComponent<KatMove>();
    return o;
}

}  // namespace

void RegisterSkillObjectTemplates(engine::Engine& engine) {
    // Frame counts and rates of the multi-frame pictures.
    parts::RegisterFrames("Effects/Bomb", 2, 10.0f, true);
    parts::RegisterFrames("Effects/PewPew", 2, 15.0f, true);
    parts::RegisterFrames("Effects/Boom", 6, 10.0f, false);
    parts::RegisterFrames("Effects/Boom2", 6, 12.0f, false);
    parts::RegisterFrames("Effects/SiponBoom", 4, 11.5f, false);
    parts::RegisterFrames("Effects/ZubiSmash", 3, 10.0f, false);
    parts::RegisterFrames("Effects/CRANE", 2, 8.0f, true);
    parts::RegisterFrames("Effects/shogyo", 3, 15.0f, true);
    parts::RegisterFrames(ResourcePaths::Kat, 3, 12.0f, true);

    auto& content = engine.content();
    content.RegisterTemplate("Effects/Bomb", &Bomb);
    content.RegisterTemplate("Effects/PewPew", &PewPew);
    content.RegisterTemplate("Effects/Boom", &Boom);
    content.RegisterTemplate("Effects/Boom2", &Boom2);
    content.RegisterTemplate("Effects/SiponBoom", &SiponBoom);
    content.RegisterTemplate("Effects/ZubiSmash", &ZubiSmash);
    content.RegisterTemplate("Effects/Pew", &Pew);
    content.RegisterTemplate("Effects/ORA", &Ora);
    content.RegisterTemplate("Effects/CRANE", &Crane);
    content.RegisterTemplate("Effects/knaifu", &Knaifu);
    content.RegisterTemplate("Effects/POOP", &Poop);
    content.RegisterTemplate("Effects/laserStick", &LaserStick);
    content.RegisterTemplate("Effects/Building", &Building);
    content.RegisterTemplate("Effects/shogyo", &Shogyo);
    content.RegisterTemplate("Effects/Sipon", &Sipon);
    content.RegisterTemplate("Effects/AFK", &Afk);
    content.RegisterTemplate(ResourcePaths::Kat, &Kat);
}

}  // namespace game
