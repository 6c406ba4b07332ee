/*
 * Turns changes in a component's enabled flag and its object's active state into hook calls;
 * awakened_ and live_ record which hooks have already run.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (owner_->activeInHierarchy())
        ApplyActive(true);
}

void Component::ApplyActive(bool active) {
    if (active && !awakened_) {
        if (owner_->engine().IsConstructing()) {
            owner_->engine().QueueAwake(this);
            return;
        }
        awakened_ = true;
        Awake();
        // Awake may have deactivated the object or destroyed this component; OnEnable must not
        // follow then.
        if (!owner_->activeInHierarchy() || destroyPending_)
            return;
    }
    const bool shouldLive = active && enabled_;
    if (shouldLive && !live_) {
        // Set before the hook, so a SetEnabled call from inside OnEnable sees the new state and
        // gets its matching OnDisable.
        live_ = true;
        owner_->engine().OnComponentLive(*this);
        OnEnable();
    } else if (!shouldLive && live_) {
        live_ = false;
        owner_->engine().OnComponentIdle(*this);
        OnDisable();
    }
}

}  // namespace engine
