#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/NameKey.h"

namespace engine {

// Every live game object, those of the loaded scene and those that survive scene loads.
class Scene {
  public:
    const std::string& name() const { return name_; }

    // Active objects only, in creation order. A tag given as text is made into a key on each call;
    // per-frame callers make theirs once and pass it.
    GameObject* Find(std::string_view objectName) const;
    GameObject* FindWithTag(NameKey tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(NameKey tag) const;
    // The same objects handed to `visit` one by one, for per-frame scans that build no list;
    // `visit` must not create, retag or destroy objects.
    template <class F>
    void ForEachWithTag(NameKey tag, F&& visit) const {
        if (const auto* tagged = Tagged(tag))
            for (GameObject* o : *tagged)
                if (Findable(*o))
                    visit(o);
    }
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
    friend class ObjectTag;
    // What the finds see: objects active in the hierarchy and not about to be destroyed.
    static bool Findable(const GameObject& o) {
        return o.activeInHierarchy() && !o.isDestroyPending();
    }
    // The tag index: every object in the scene under its tag, in creation order.
    void Add(std::unique_ptr<GameObject> object);
    void Unindex(GameObject& object);
    void Retag(GameObject& object, NameKey previous);
    const std::vector<GameObject*>* Tagged(NameKey tag) const;
    void Insert(GameObject& object);
    void Drop(GameObject& object, NameKey tag);
    static bool EarlierSerial(const GameObject* o, uint64_t serial);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<NameKey, std::vector<GameObject*>> byTag_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
