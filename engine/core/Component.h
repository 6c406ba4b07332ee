#pragma once

#include <cstddef>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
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
    bool isActiveAndEnabled() const { return enabled_ && live_; }
    // Destroyed this frame; gone at its end.
    bool isDestroyPending() const { return destroyPending_; }

  protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    template <class T>
    friend T* ComponentCast(Component* component);

    // Runs Awake/OnEnable or OnDisable when the effective state changes.
    void ApplyActive(bool active);

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool live_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    const void* typeKey_ = nullptr;  // identifies the concrete class it was added as
    // This component as a behaviour, when it is one: set by Behaviour's constructor, so the
    // frame loops and contact delivery cast without a look-up.
    Behaviour* behaviour_ = nullptr;
};

namespace detail {
template <class T>
const void* ComponentTypeKey() {
    static const char key = 0;
    return &key;
}
}  // namespace detail

// dynamic_cast for components, fast: a behaviour is known to itself, an exact class matches by
// key, and the answer for every other concrete class is worked out once and remembered (GCC's
// dynamic_cast compares type names with strcmp, which dominated frames that look components up
// often).
template <class T>
T* ComponentCast(Component* component) {
    if (!component)
        return nullptr;
    if constexpr (std::is_same_v<T, Behaviour>) {
        return component->behaviour_;
    } else {
        if (component->typeKey_ == detail::ComponentTypeKey<T>())
            return static_cast<T*>(component);
        if constexpr (std::is_final_v<T>) {
            if (component->typeKey_)
                return nullptr;
            return dynamic_cast<T*>(component);
        } else {
            if (!component->typeKey_)
                return dynamic_cast<T*>(component);
            constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
            static std::unordered_map<const void*, std::ptrdiff_t> offsets;
            auto it = offsets.find(component->typeKey_);
            if (it == offsets.end()) {
                T* cast = dynamic_cast<T*>(component);
                const std::ptrdiff_t offset =
                    cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component)
                         : kNotA;
                it = offsets.emplace(component->typeKey_, offset).first;
            }
            if (it->second == kNotA)
                return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + it->second);
        }
    }
}

}  // namespace engine
