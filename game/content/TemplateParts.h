#pragma once

// Small building blocks shared by the template builders: a root object with its picture, a
// body, colliders and layers by name.

#include <string>
#include <string_view>

#include "engine/core/Vec.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class Engine;
class GameObject;
class CircleCollider2D;
class BoxCollider2D;
class ParticleSystem;
}  // namespace engine

namespace game::parts {

// Drawing orders: fighters draw at 10, hazards at 5, warnings at 20. Skill objects and their
// effects show over the fighters, creatures over the hazards, and the building behind both.
inline constexpr int kEffectOrder = 15;
inline constexpr int kCreatureOrder = 6;
inline constexpr int kBackdropOrder = 2;

// A new object showing the picture at `picture`, `size` world units large.
engine::GameObject* Sprite(engine::Engine& engine, std::string name, std::string_view picture,
                           engine::Vec2 size, int order);
// A Sprite that plays the animation set registered under `picture` (see RegisterFrames).
engine::GameObject* AnimatedSprite(engine::Engine& engine, std::string name,
                                   std::string_view picture, engine::Vec2 size, int order);

// A ring (the picture at `path`) that grows from a fifth of its size to two and a half times
// while fading out. The skills that send it remove it a second later.
engine::GameObject* CircleWave(engine::Engine& engine, const char* path);

struct BodySpec {
    engine::Rigidbody2D::BodyType type = engine::Rigidbody2D::BodyType::kDynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    float drag = 0.0f;
    bool freezeRotation = false;
    bool bullet = false;
};
engine::Rigidbody2D* Body(engine::GameObject* object, const BodySpec& spec);

engine::CircleCollider2D* Circle(engine::GameObject* object, float radius, bool trigger = false,
                                 engine::Vec2 offset = {});
engine::BoxCollider2D* Box(engine::GameObject* object, engine::Vec2 size, bool trigger = false,
                           engine::Vec2 offset = {});

// The sparkles of a gauge ring: `picture` drifting straight up off a ring of radius 1, left
// behind in the world as the ring moves.
engine::ParticleSystem* Sparkles(engine::GameObject* object, std::string picture, int order);

// Registers the animation set `path`: the numbered frames "path/0", "path/1", ... played at
// `fps`, looping or holding the last frame.
void RegisterFrames(std::string_view path, int count, float fps, bool loop);
// Plays the set `path` (registered with RegisterFrames) on the object's sprite.
void Animate(engine::GameObject* object, std::string_view path);

// Puts the object on the named physics layer.
void OnLayer(engine::Engine& engine, engine::GameObject* object, std::string_view layer);

}  // namespace game::parts
