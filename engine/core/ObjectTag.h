#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A game object's tag. Reads like a string; assigning one tells the scene, which keeps its
// objects indexed by tag so that finding them by tag never scans the whole scene.
class ObjectTag {
  public:
    explicit ObjectTag(GameObject& owner) : owner_(owner) {}
    ObjectTag(const ObjectTag&) = delete;
    ObjectTag& operator=(const ObjectTag& other) { return *this = other.str(); }
    ObjectTag& operator=(std::string_view tag);

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    operator std::string_view() const { return value_; }

    friend bool operator==(const ObjectTag& tag, std::string_view other) {
        return tag.value_ == other;
    }
    friend std::ostream& operator<<(std::ostream& out, const ObjectTag& tag);

  private:
    GameObject& owner_;
    std::string value_ = "Untagged";
};

}  // namespace engine
