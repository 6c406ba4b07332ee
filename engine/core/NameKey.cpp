#include "engine/core/NameKey.h"

#include <deque>
#include <mutex>
#include <ostream>
#include <unordered_map>

namespace engine {

// The table lives in a function so keys made by other files' static initialisers find it built.
// Entries sit in a deque, whose elements never move, and the index's views point into their
// own names.
struct NameTable {
    std::mutex mutex;
    std::deque<NameKey::Entry> entries;
    std::unordered_map<std::string_view, const NameKey::Entry*> index;

    static NameTable& Get() {
        static NameTable table;
        return table;
    }
};

NameKey::NameKey(std::string_view name) {
    if (name.empty())
        return;
    NameTable& table = NameTable::Get();
    std::lock_guard lock(table.mutex);
    if (auto it = table.index.find(name); it != table.index.end()) {
        entry_ = it->second;
        return;
    }
    Entry& made = table.entries.emplace_back(
        Entry{std::string(name), static_cast<uint32_t>(table.entries.size() + 1)});
    table.index.emplace(made.name, &made);
    entry_ = &made;
}

const std::string& NameKey::Empty() {
    static const std::string empty;
    return empty;
}

std::ostream& operator<<(std::ostream& out, NameKey key) {
    return out << key.name();
}

uint32_t NameKey::Count() {
    NameTable& table = NameTable::Get();
    std::lock_guard lock(table.mutex);
    return static_cast<uint32_t>(table.entries.size());
}

}  // namespace engine
