#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/NameKey.h"

namespace engine {

class GameObject;

// A game object's tag. Reads like a string; assigning one tells the scene, which keeps its
// objects indexed by tag so that finding them by tag never scans the whole scene. The tag is held
// as an interned key, so the index hashes an integer and a key made once finds by tag without
// touching the characters.
class ObjectTag {
  public:
    explicit ObjectTag(GameObject& owner);
    ObjectTag(const ObjectTag&) = delete;
    ObjectTag& operator=(const ObjectTag& other) { return Set(other.key_); }
    // Assigning the tag it already has costs one comparison of the characters, and makes no key.
    ObjectTag& operator=(std::string_view tag);

    NameKey key() const { return key_; }
    const std::string& str() const { return key_.name(); }
    operator const std::string&() const { return key_.name(); }
    operator std::string_view() const { return key_.view(); }

    friend bool operator==(const ObjectTag& tag, std::string_view other) {
        return tag.key_.view() == other;
    }
    friend std::ostream& operator<<(std::ostream& out, const ObjectTag& tag);

  private:
    ObjectTag& Set(NameKey tag);

    GameObject& owner_;
    NameKey key_;
};

}  // namespace engine
