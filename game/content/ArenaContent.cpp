#include "game/content/ArenaContent.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/TemplateParts.h"
#include "game/core/Enums.h"
#include "game/core/Layers.h"
#include "game/core/ResourcePaths.h"
#include "game/core/Tags.h"
#include "game/frontend/MoveCamera.h"
#include "game/frontend/StayWithCamera.h"
#include "game/frontend/parallaxx.h"
#include "game/hazards/ChainsawMove.h"
#include "game/hazards/KillerSpawner.h"
#include "game/hazards/WarningMove.h"

namespace game {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using KillerMove = ChainsawEnums::KillerMove;
using KillerRotate = ChainsawEnums::KillerRotate;

namespace {

// --- tuning of the arena and its hazards

// The view is 2 × 5 units tall at 16:9.
constexpr float kViewHalfWidth = 5.0f * 16.0f / 9.0f;
constexpr float kViewHalfHeight = 5.0f;

// Spawn points, relative to the camera: just outside the view on either side, top (index 0) to
// bottom (index 4).
constexpr float kSpawnX = kViewHalfWidth + 1.6f;
constexpr float kSpawnRows[] = {3.6f, 1.8f, 0.0f, -1.8f, -3.6f};
// Chainsaw markers appear 3 units right of this, at the right edge of the view; missile markers
// at it.
constexpr Vec2 kWarningPosition{kViewHalfWidth - 3.6f, 0.0f};

constexpr float kWallThickness = 1.0f;

// World speeds; on screen a chainsaw drifts left at its speed plus the scroll, a missile flies
// right at its speed less the scroll.
constexpr float kChainsawSpeed = 3.0f;
constexpr float kMissileSpeed = 9.0f;
constexpr float kPickUpMass = 0.2f;

// The castle's crow: scenery with a body, flapping left across the view (on screen, since it
// rides with the camera) and gone once well past the left edge.
constexpr float kCrowSpeed = 3.0f;
constexpr float kCrowMass = 0.3f;
constexpr float kCrowRadius = 0.35f;
constexpr double kCrowLifetime = 6.0;

// Stage layers: two screens wide, as the art is drawn (90 px per unit).
constexpr Vec2 kLayerSize{3200.0f / 90.0f, 10.0f};
// The stage root sits at y -1.55 (the match controller places it); the layers centre on the view.
constexpr float kLayerLift = 1.55f;

struct LayerSpec {
    const char* name;
    float parallexEffect;
    float depth;
    int sortingOrder;
};
constexpr LayerSpec kLayers[] = {
    {"far", 0.85f, 3.0f, -30},
    {"mid", 0.55f, 2.0f, -20},
    {"near", 0.2f, 1.0f, -10},
};

constexpr int kHazardOrder = 5;
constexpr int kPickUpOrder = 4;
constexpr int kWarningOrder = 20;
constexpr int kSplatOrder = -5;

GameObject* BuildKiller(engine::Engine& e, const char* path, const char* name, Vec2 box,
                        KillerMove direction, float speed) {
    GameObject* o = e.CreateObject(name);
    o->tag = Tags::Killers;
    parts::OnLayer(e, o, Layers::Killer);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>(path);
    sprite->sortingOrder = kHazardOrder;
    o->AddComponent<engine::Animator>(path);
    // Moved by its behaviour, not pushed by what it hits.
    o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::Rigidbody2D::BodyType::kKinematic);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(box);
    auto* move = o->AddComponent<ChainsawMove>();
    move->direction = direction;
    move->Speed = speed;
    move->rotation = KillerRotate::NOT_ROTATING;
    return o;
}

GameObject* BuildPickUp(engine::Engine& e, const char* kind, float radius) {
    GameObject* o = e.CreateObject(kind);
    o->tag = Tags::PowerUp;
    parts::OnLayer(e, o, Layers::PowerUp);
    o->AddComponent<engine::SpriteRenderer>(ResourcePaths::Join(ResourcePaths::PowerUpPrefix, kind))
        ->sortingOrder = kPickUpOrder;
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetMass(kPickUpMass);
    body->SetFreezeRotation(true);
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    auto* move = o->AddComponent<ChainsawMove>();
    move->PowerUp = true;
    move->direction = KillerMove::LEFT;
    return o;
}

GameObject* BuildWarning(engine::Engine& e) {
    GameObject* o = e.CreateObject("Warning");
    o->AddComponent<engine::SpriteRenderer>(ResourcePaths::Warning)->sortingOrder = kWarningOrder;
    o->AddComponent<WarningMove>();
    return o;
}

GameObject* BuildSplat(engine::Engine& e, const char* path, const char* name) {
    GameObject* o = e.CreateObject(name);
    o->AddComponent<engine::SpriteRenderer>(path)->sortingOrder = kSplatOrder;
    return o;
}

GameObject* BuildCrow(engine::Engine& e) {
    GameObject* o = e.CreateObject("Crow");
    parts::OnLayer(e, o, Layers::Scenery);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>(ResourcePaths::Crow);
    sprite->size = Vec2{1.2f, 0.9f};
    sprite->sortingOrder = kHazardOrder;
    o->AddComponent<engine::Animator>(ResourcePaths::Crow);
    auto* body = o->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetMass(kCrowMass);
    body->SetFreezeRotation(true);
    body->SetVelocity(Vec2{-kCrowSpeed, 0.0f});
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(kCrowRadius);
    e.Destroy(o, kCrowLifetime);
    return o;
}

// One layer tile with a copy either side: the layer's origin may be up to a tile away from the
// camera before it moves on, so three tiles always cover the view.
void AddTile(engine::Engine& e, GameObject* parent, const std::string& picture, int order, float x,
             const char* name) {
    GameObject* tile = e.CreateObject(name, parent);
    tile->transform().localPosition = Vec3{x, 0.0f, 0.0f};
    auto* sprite = tile->AddComponent<engine::SpriteRenderer>(picture);
    sprite->size = kLayerSize;
    sprite->sortingOrder = order;
}

GameObject* BuildStage(engine::Engine& e, Enums::Stage stage) {
    const std::string name(ToString(stage));
    GameObject* root = e.CreateObject(name);
    for (const LayerSpec& spec : kLayers) {
        const std::string picture = ResourcePaths::StagePath(stage) + "/" + spec.name;
        GameObject* layer = e.CreateObject(spec.name, root);
        layer->transform().localPosition = Vec3{0.0f, kLayerLift, spec.depth};
        auto* sprite = layer->AddComponent<engine::SpriteRenderer>(picture);
        sprite->size = kLayerSize;
        sprite->sortingOrder = spec.sortingOrder;
        AddTile(e, layer, picture, spec.sortingOrder, -kLayerSize.x, "tileLeft");
        AddTile(e, layer, picture, spec.sortingOrder, kLayerSize.x, "tileRight");
        layer->AddComponent<parallaxx>()->parallexEffect = spec.parallexEffect;
    }
    return root;
}

GameObject* AddWall(engine::Engine& e, GameObject* camera, const char* name, Vec2 at, Vec2 size,
                    bool solid) {
    GameObject* wall = e.CreateObject(name, camera);
    wall->tag = Tags::Wall;
    parts::OnLayer(e, wall, Layers::Wall);
    wall->transform().localPosition = Vec3{at, 0.0f};
    auto* box = wall->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(!solid);
    return wall;
}

GameObject* AddPoint(engine::Engine& e, GameObject* camera, const std::string& name, Vec2 at) {
    GameObject* point = e.CreateObject(name, camera);
    point->transform().localPosition = Vec3{at, 0.0f};
    point->AddComponent<StayWithCamera>();
    return point;
}

}  // namespace

void RegisterArenaContent(engine::Engine& engine) {
    auto& layers = engine.physics().layers();
    const int wall = layers.NameToLayer(Layers::Wall);
    const int powerUp = layers.NameToLayer(Layers::PowerUp);
    const int killer = layers.NameToLayer(Layers::Killer);
    // Pick-ups enter from beyond the side walls and drift through them; hazards never shove
    // them about. Rays still see every layer.
    layers.SetLayerCollision(wall, powerUp, false);
    layers.SetLayerCollision(killer, powerUp, false);
    // Scenery crosses the view from beyond the walls and meets only the fighters.
    const int scenery = layers.NameToLayer(Layers::Scenery);
    for (int other : {wall, powerUp, killer, scenery})
        layers.SetLayerCollision(scenery, other, false);

    parts::RegisterFrames(ResourcePaths::ChainsawUp, 2, 20.0f, true);
    parts::RegisterFrames(ResourcePaths::ChainsawDown, 2, 20.0f, true);
    parts::RegisterFrames(ResourcePaths::MissileFromLeft, 3, 15.0f, true);
    parts::RegisterFrames(ResourcePaths::Crow, 2, 8.0f, true);

    auto& content = engine.content();
    content.RegisterTemplate(ResourcePaths::ChainsawUp, [](engine::Engine& e) {
        return BuildKiller(e, ResourcePaths::ChainsawUp, "ChainsawUp", Vec2{0.8f, 2.4f},
                           KillerMove::LEFT, kChainsawSpeed);
    });
    content.RegisterTemplate(ResourcePaths::ChainsawDown, [](engine::Engine& e) {
        return BuildKiller(e, ResourcePaths::ChainsawDown, "ChainsawDown", Vec2{0.8f, 2.4f},
                           KillerMove::LEFT, kChainsawSpeed);
    });
    content.RegisterTemplate(ResourcePaths::MissileFromLeft, [](engine::Engine& e) {
        return BuildKiller(e, ResourcePaths::MissileFromLeft, "MissileFromLeft", Vec2{1.6f, 0.6f},
                           KillerMove::RIGHT, kMissileSpeed);
    });
    content.RegisterTemplate(ResourcePaths::Warning, BuildWarning);
    content.RegisterTemplate(ResourcePaths::HealthCard,
                             [](engine::Engine& e) { return BuildPickUp(e, "HealthCard", 0.5f); });
    content.RegisterTemplate("PowerUp/HotFudge",
                             [](engine::Engine& e) { return BuildPickUp(e, "HotFudge", 0.5f); });
    content.RegisterTemplate("PowerUp/Chomplet",
                             [](engine::Engine& e) { return BuildPickUp(e, "Chomplet", 0.45f); });
    content.RegisterTemplate(ResourcePaths::Crow, BuildCrow);
    content.RegisterTemplate(ResourcePaths::BloodSplat, [](engine::Engine& e) {
        return BuildSplat(e, ResourcePaths::BloodSplat, "BloodSplat");
    });
    content.RegisterTemplate(ResourcePaths::BloodSplatSmol, [](engine::Engine& e) {
        return BuildSplat(e, ResourcePaths::BloodSplatSmol, "BloodSplatSmol");
    });

    for (int s = 0; s < static_cast<int>(Enums::Stage::RANDOM); ++s) {
        const auto stage = static_cast<Enums::Stage>(s);
        content.RegisterTemplate(ResourcePaths::StagePath(stage),
                                 [stage](engine::Engine& e) { return BuildStage(e, stage); });
    }
}

GameObject* BuildArena(engine::Engine& engine) {
    GameObject* camera = engine.CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->orthographicSize = kViewHalfHeight;
    camera->AddComponent<MoveCamera>();

    const float sideX = kViewHalfWidth + kWallThickness * 0.5f;
    const float capY = kViewHalfHeight + kWallThickness * 0.5f;
    const Vec2 side{kWallThickness, 2.0f * capY + kWallThickness};
    const Vec2 cap{2.0f * sideX + kWallThickness, kWallThickness};
    AddWall(engine, camera, "WallLeft", Vec2{-sideX, 0.0f}, side, true);
    AddWall(engine, camera, "WallRight", Vec2{sideX, 0.0f}, side, true);
    // Fighters leave the band through these and are brought back by their own check.
    AddWall(engine, camera, "Floor", Vec2{0.0f, -capY}, cap, false);
    AddWall(engine, camera, "Ceiling", Vec2{0.0f, capY}, cap, false);

    GameObject* spawnerObject = engine.CreateObject("KillerSpawner");
    spawnerObject->tag = Tags::Respawn;
    auto* spawner = spawnerObject->AddComponent<KillerSpawner>();
    for (int i = 0; i < 5; ++i) {
        spawner->SpawnPoinstLeft.emplace_back(AddPoint(
            engine, camera, "SpawnLeft" + std::to_string(i), Vec2{-kSpawnX, kSpawnRows[i]}));
        spawner->SpawnPoinstRight.emplace_back(AddPoint(
            engine, camera, "SpawnRight" + std::to_string(i), Vec2{kSpawnX, kSpawnRows[i]}));
    }
    AddPoint(engine, camera, "WarningPosition", kWarningPosition)->tag = Tags::WarningPosition;
    return camera;
}

}  // namespace game
