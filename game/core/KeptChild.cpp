/*
 * Reuses a child found earlier while it still fits, to spare a search by name.
 */
#include "game/core/KeptChild.h"

namespace game {

engine::GameObject* KeptChild(engine::Ref<engine::GameObject>& kept,
                              const engine::GameObject& parent, std::string_view name) {
    engine::GameObject* child = kept.get();
    // A moved, renamed or dying object no longer counts.
    if (!child || child->parent() != &parent || child->isDestroyPending() || child->name != name) {
        child = parent.FindChild(name);
        kept = child;
    }
    return child;
}

}  // namespace game
