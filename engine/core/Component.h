#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// Something attached to a game object. Hooks, each with its timing:
//   Awake      once, when the object is first active (inside instantiation, after the whole
//              template or scene is built);
//   OnEnable   each time the component becomes active and enabled (right after Awake too);
//   OnDisable  each time it stops being active and enabled, and before OnDestroy;
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed.
class Component : public Object {
  public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

  protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Engine;

    // Runs Awake/OnEnable or OnDisable when the effective state changes.
    void ApplyActive(bool active);

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool live_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
};

}  // namespace engine
