/*
 * Builds the pieces that object templates are assembled from: sprites, bodies, colliders, particle
 * effects and frame animations. Sprite and CircleWave create the object, while the body, collider
 * and layer helpers work on one the caller already has. Animation depends on a shared key:
 * RegisterFrames stores a set under a path and Animate gives an Animator that same path, so the
 * two strings must match.
 */
#include "game/content/TemplateParts.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AnimationSet.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game::parts {

engine::GameObject* Sprite(engine::Engine& engine, std::string name, std::string_view picture,
                           engine::Vec2 size, int order) {
    engine::GameObject* object = engine.CreateObject(std::move(name));
    auto* sprite = object->AddComponent<engine::SpriteRenderer>(std::string(picture));
    sprite->size = size;
    sprite->sortingOrder = order;
    return object;
}

engine::GameObject* AnimatedSprite(engine::Engine& engine, std::string name,
                                   std::string_view picture, engine::Vec2 size, int order) {
    engine::GameObject* object = Sprite(engine, std::move(name), picture, size, order);
    // The picture path doubles as the key of the animation set, so the set has to be registered
    // under exactly this string.
    Animate(object, picture);
    return object;
}

engine::GameObject* CircleWave(engine::Engine& engine, const char* path) {
    constexpr float kWaveLife = 0.6f;
    engine::GameObject* object = engine.CreateObject(path);
    auto* fx = object->AddComponent<engine::ParticleSystem>();
    fx->picture = path;
    fx->duration = kWaveLife;
    fx->rateOverTime = 0.0f;
    // With a rate of zero this burst at time 0 is the only emission, so a single particle forms
    // the whole ring. Its start size of 2 is scaled by 0.2 and finally by 2.5, so it grows from
    // 0.4 to 5 over 0.6 seconds.
    fx->bursts = {engine::ParticleBurst{0.0f, 1}};
    fx->startLifetime = kWaveLife;
    fx->startSpeed = 0.0f;
    fx->startSize = 2.0f;
    fx->sizeOverLifetimeStart = 0.2f;
    fx->sizeOverLifetimeEnd = 2.5f;
    fx->sortingOrder = kEffectOrder;
    return object;
}

engine::Rigidbody2D* Body(engine::GameObject* object, const BodySpec& spec) {
    auto* rb = object->AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(spec.type);
    rb->SetGravityScale(spec.gravityScale);
    rb->SetMass(spec.mass);
    rb->SetDrag(spec.drag);
    rb->SetFreezeRotation(spec.freezeRotation);
    rb->SetBullet(spec.bullet);
    return rb;
}

engine::CircleCollider2D* Circle(engine::GameObject* object, float radius, bool trigger,
                                 engine::Vec2 offset) {
    auto* c = object->AddComponent<engine::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetTrigger(trigger);
    c->SetOffset(offset);
    return c;
}

engine::BoxCollider2D* Box(engine::GameObject* object, engine::Vec2 size, bool trigger,
                           engine::Vec2 offset) {
    auto* c = object->AddComponent<engine::BoxCollider2D>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    c->SetOffset(offset);
    return c;
}

engine::ParticleSystem* Sparkles(engine::GameObject* object, std::string picture, int order) {
    auto* sparkles = object->AddComponent<engine::ParticleSystem>();
    sparkles->picture = std::move(picture);
    sparkles->looping = true;
    // Ten a second, each living 0.8 seconds, keeps about eight sparkles alive at once.
    sparkles->rateOverTime = 10.0f;
    sparkles->radius = 1.0f;
    sparkles->startLifetime = 0.8f;
    sparkles->startSpeed = 1.0f;
    sparkles->spread = 0.0f;
    sparkles->startSize = 0.6f;
    sparkles->sizeOverLifetimeEnd = 0.2f;
    sparkles->simulationSpace = engine::ParticleSystem::Space::kWorld;
    sparkles->sortingOrder = order;
    return sparkles;
}

void RegisterFrames(std::string_view path, int count, float fps, bool loop) {
    engine::AnimationClip clip;
    // Numbering starts at 0, so a count of 3 gives path/0, path/1 and path/2; a count of zero or
    // less registers a clip without frames.
    for (int i = 0; i < count; ++i)
        clip.frames.push_back(std::string(path) + "/" + std::to_string(i));
    clip.fps = fps;
    clip.loop = loop;
    engine::AnimationSet set;
    set.defaultState = "Play";
    set.states["Play"] = std::move(clip);
    engine::AnimationSets::Register(std::string(path), std::move(set));
}

void Animate(engine::GameObject* object, std::string_view path) {
    object->AddComponent<engine::Animator>(std::string(path));
}

void OnLayer(engine::Engine& engine, engine::GameObject* object, std::string_view layer) {
    const int index = engine.physics().layers().NameToLayer(layer);
    // A negative index leaves the object on the layer it already had, and the caller is not told.
    if (index >= 0)
        object->layer = index;
}

}  // namespace game::parts
