/*
 * Finds active objects by name or tag and maintains the tag index. Add takes ownership of an
 * object and files it under its tag; Retag and Unindex move it or take it out. Each tag's list
 * stays sorted by serial, which the binary searches in Insert and Drop depend on, while Find scans
 * all objects.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject* Scene::Find(std::string_view objectName) const {
    for (auto& o : objects_)
        if (Findable(*o) && o->name == objectName)
            return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(NameKey tag) const {
    if (const auto* tagged = Tagged(tag))
        for (GameObject* o : *tagged)
            if (Findable(*o))
                return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(NameKey tag) const {
    std::vector<GameObject*> out;
    if (const auto* tagged = Tagged(tag))
        for (GameObject* o : *tagged)
            if (Findable(*o))
                out.push_back(o);
    return out;
}

void Scene::Add(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->inScene_ = true;
    // Set before Insert, which places the object by its serial.
    raw->serial_ = nextSerial_++;
    objects_.push_back(std::move(object));
    Insert(*raw);
}

void Scene::Unindex(GameObject& object) {
    Drop(object, object.tag.key());
}

// Insert reads the tag from the object, so the new one must already be set; `previous` finds the
// list to leave.
void Scene::Retag(GameObject& object, NameKey previous) {
    Drop(object, previous);
    Insert(object);
}

void Scene::Insert(GameObject& object) {
    auto& list = byTag_[object.tag.key()];
    // New objects go last; a retagged one goes back to its place in creation order.
    list.insert(std::lower_bound(list.begin(), list.end(), object.serial_, EarlierSerial), &object);
}

void Scene::Drop(GameObject& object, NameKey tag) {
    auto it = byTag_.find(tag);
    if (it == byTag_.end())
        return;
    auto& list = it->second;
    auto at = std::lower_bound(list.begin(), list.end(), object.serial_, EarlierSerial);
    // The search may stop at a later object, so identity is checked before erasing.
    if (at != list.end() && *at == &object)
        list.erase(at);
}

bool Scene::EarlierSerial(const GameObject* o, uint64_t serial) {
    return o->serial_ < serial;
}

const std::vector<GameObject*>* Scene::Tagged(NameKey tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? nullptr : &it->second;
}

}  // namespace engine
