#pragma once

// Scene queries the scenario fixtures share: objects by name, active or not, leaving out those
// already on their way out (the engine's own Find skips inactive ones).

#include <cstddef>
#include <string_view>

#include "engine/core/Engine.h"

namespace game::test {

inline size_t CountLive(const engine::Engine& engine, std::string_view name) {
    size_t n = 0;
    for (const auto& o : engine.scene().objects())
        if (o->name == name && !o->isDestroyPending())
            ++n;
    return n;
}

// The first such object, or nullptr.
inline engine::GameObject* FindLive(const engine::Engine& engine, std::string_view name) {
    for (const auto& o : engine.scene().objects())
        if (o->name == name && !o->isDestroyPending())
            return o.get();
    return nullptr;
}

}  // namespace game::test
