#include "game/frontend/StayUpright.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void StayUpright::Settle() {
    engine::Transform& t = transform();
    const engine::GameObject* parent = gameObject().parent();
    const engine::Vec2 origin = parent ? parent->transform().position().xy() : engine::Vec2{};
    t.SetPosition(origin + offset);
    t.SetRotation(0.0f);
}

}  // namespace game
