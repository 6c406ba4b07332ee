#include "engine/core/Scene.h"

namespace engine {

GameObject* Scene::Find(std::string_view objectName) const {
    for (auto& o : objects_)
        if (Findable(*o) && o->name == objectName)
            return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (Findable(*o) && o->tag == tag)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (Findable(*o) && o->tag == tag)
            out.push_back(o.get());
    return out;
}

}  // namespace engine
