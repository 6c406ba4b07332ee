/*
 * Keeps an object's parent links, component list and cached active state in step. SetActive
 * changes the object's own flag, then RefreshActive combines it with the parent's cached state and
 * carries a change to the components first and the children after. Reparenting ends in the same
 * step, since the new parent may differ in activity.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(engine), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the engine or a hook can see the component.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    engine_.OnComponentAdded(*raw);
    if (activeInHierarchy_)
        raw->ApplyActive(true);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // A root counts as having an active parent. Under an inactive parent only activeSelf_ changes,
    // and it takes effect once the parent becomes active.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    if (!now)
        engine_.StopRoutinesOf(*this);
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        // A component awaiting destruction is still switched off, but not switched on again.
        if (!components_[i]->destroyPending_ || !now)
            components_[i]->ApplyActive(now);
        // The nested call has already carried the opposite state through the subtree, so going on
        // would spread a stale value.
        if (activeInHierarchy_ != now)
            return;  // a hook flipped us back
    }
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshActive(now);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this)
        return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this)
            return;  // would make a cycle
    // Read before relinking, because the world values depend on the parent chain.
    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    if (parent_)
        std::erase(parent_->children_, this);
    LinkParent(newParent);
    if (parent_)
        parent_->children_.push_back(this);
    // A collider's body is found through its parents.
    if (engine_.physics_)
        engine_.physics_->MarkStructureDirty();
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
    }
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (GameObject* c : children_)
        if (c->name == childName && !c->destroyPending_)
            return c;
    return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view descendantName) const {
    for (GameObject* c : children_) {
        if (c->destroyPending_)
            continue;
        if (c->name == descendantName)
            return c;
        if (GameObject* d = c->FindDescendant(descendantName))
            return d;
    }
    return nullptr;
}

}  // namespace engine
