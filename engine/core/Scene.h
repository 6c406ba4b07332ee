#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Every live game object, those of the loaded scene and those that survive scene loads.
class Scene {
  public:
    const std::string& name() const { return name_; }

    // Active objects only, in creation order.
    GameObject* Find(std::string_view objectName) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (auto& o : objects_)
            if (Findable(*o))
                if (T* t = o->GetComponent<T>())
                    return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (Findable(*o))
                for (T* t : o->GetComponents<T>())
                    out.push_back(t);
        return out;
    }

    size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  private:
    friend class Engine;
    // What the finds see: objects active in the hierarchy and not about to be destroyed.
    static bool Findable(const GameObject& o) {
        return o.activeInHierarchy() && !o.isDestroyPending();
    }
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
