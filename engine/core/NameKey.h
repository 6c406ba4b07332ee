#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

// A name (a picture path, a sound key, an animation trigger) turned once into an entry of one
// process-wide table, so that code asking by it every frame compares and hashes an integer
// instead of the characters. The same name always gives the same key; the name comes back
// unchanged. Making a key from a string costs one table look-up: per-frame callers make theirs
// once and keep it. Entries are never freed, so keys are for the game's own finite names, not for
// text that changes. Safe to make and read from any thread.
class NameKey {
  public:
    NameKey() = default;  // the empty name
    NameKey(std::string_view name);
    NameKey(const std::string& name) : NameKey(std::string_view(name)) {}
    NameKey(const char* name) : NameKey(std::string_view(name)) {}

    const std::string& name() const { return entry_ ? entry_->name : Empty(); }
    std::string_view view() const { return name(); }
    bool empty() const { return entry_ == nullptr; }
    // 0 for the empty name; the others count up from 1 in the order they were first made.
    uint32_t id() const { return entry_ ? entry_->id : 0; }

    friend bool operator==(NameKey a, NameKey b) { return a.entry_ == b.entry_; }
    friend std::ostream& operator<<(std::ostream& out, NameKey key);

    // How many names have been made so far (the largest id).
    static uint32_t Count();

  private:
    friend struct NameTable;
    struct Entry {
        std::string name;
        uint32_t id = 0;
    };
    static const std::string& Empty();

    const Entry* entry_ = nullptr;
};

}  // namespace engine

template <>
struct std::hash<engine::NameKey> {
    size_t operator()(engine::NameKey key) const noexcept { return key.id(); }
};
