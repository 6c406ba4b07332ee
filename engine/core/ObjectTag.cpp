/*
 * Changes an object's tag and, while the object is in the scene, has the scene update its records.
 */
#include "engine/core/ObjectTag.h"

#include <ostream>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

namespace {
NameKey Untagged() {
    static const NameKey key("Untagged");
    return key;
}
}  // namespace

ObjectTag::ObjectTag(GameObject& owner) : owner_(owner), key_(Untagged()) {}

ObjectTag& ObjectTag::operator=(std::string_view tag) {
    if (key_.view() == tag)
        return *this;
    return Set(NameKey(tag));
}

ObjectTag& ObjectTag::Set(NameKey tag) {
    if (key_ == tag)
        return *this;
    const NameKey previous = std::exchange(key_, tag);
    // The new key is already stored here, so the old one is passed along for the scene to find the
    // previous entry.
    if (owner_.inScene_)
        owner_.engine().scene().Retag(owner_, previous);
    return *this;
}

std::ostream& operator<<(std::ostream& out, const ObjectTag& tag) {
    return out << tag.str();
}

}  // namespace engine
