#include "game/frontend/StayUpright.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void StayUpright::Settle() {
    engine::Transform& t = transform();
    const engine::GameObject* parent = gameObject().parent();
    if (!parent) {
        t.SetPosition(offset);
        t.SetRotation(0.0f);
        return;
    }
    // The object's own world height is the parent's plus its local one: summing it here spares
    // composing the object's whole world pose only to read that height back.
    const engine::Vec3 origin = parent->transform().position();
    t.SetPosition(engine::Vec3{origin.xy() + offset, origin.z + t.localPosition.z});
    t.SetRotation(0.0f);
}

}  // namespace game
