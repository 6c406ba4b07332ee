#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The direct child of `parent` named `name`, for callers asking every frame: the child found last
// time (kept in `kept`) while it is still there under that name, else a fresh look-up.
engine::GameObject* KeptChild(engine::Ref<engine::GameObject>& kept,
                              const engine::GameObject& parent, std::string_view name);

}  // namespace game
