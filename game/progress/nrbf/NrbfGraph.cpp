/*
 * Lookups over a decoded graph, where a missing member, element or object comes back as nullptr.
 */
#include "game/progress/nrbf/NrbfGraph.h"

#include <algorithm>

namespace game::nrbf {

const std::string& Object::className() const {
    static const std::string none;
    return cls ? cls->name : none;
}

const Value* Object::Member(std::string_view name) const {
    if (!cls)
        return nullptr;
    // Bounded by both sizes, because the reader fills in members only after the whole object is
    // read.
    for (size_t i = 0; i < cls->memberNames.size() && i < members.size(); ++i)
        if (cls->memberNames[i] == name)
            return &members[i];
    return nullptr;
}

const Value* Object::Element(int64_t index) const {
    // The binary search relies on ascending indexes; nulls are not stored, so they show up as
    // gaps.
    auto it = std::lower_bound(elements.begin(), elements.end(), index,
                               [](const auto& e, int64_t i) { return e.first < i; });
    if (it == elements.end() || it->first != index)
        return nullptr;
    return &it->second;
}

const Object* Graph::Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

const Object* Graph::Resolve(const Value& value) const {
    return value.IsReference() ? Find(value.ref) : nullptr;
}

}  // namespace game::nrbf
