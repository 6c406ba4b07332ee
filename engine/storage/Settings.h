#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Stored integer settings in a small text file ("KEY=VALUE", one a line), rewritten atomically on
// every change. A damaged file keeps every readable entry, logs one line naming the file, and is
// set aside under a dated name before the first rewrite. A file that exists but cannot be read
// (permissions, I/O) is not empty: the run goes on defaults and never writes over it.
class SettingsStore {
  public:
    SettingsStore() = default;
    explicit SettingsStore(std::string path) { Open(std::move(path)); }

    // Reads the file at `path` (a missing file is an empty store) and writes there from now on.
    void Open(std::string path);
    const std::string& path() const { return path_; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    // Returns false (and logs) when the key is unusable or the file could not be written; the
    // value is kept in memory either way, unless the key is unusable.
    bool SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::vector<std::pair<std::string, int>> All() const;

    // A key is stored as written on a line of its own, so it must not break the line format.
    static bool IsValidKey(std::string_view key);
    // A settings file is a few hundred bytes; anything far larger is not one.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // A sentence for the player about the file (damaged and set aside, unreadable), or empty.
    const std::string& notice() const { return notice_; }
    // True when the file could not be read: changes stay in memory for this run.
    bool readOnly() const { return readOnly_; }

    // Counts every change to any store's values (set, delete, open), so a reader asking every
    // frame can look again only after a change.
    static uint64_t changeCount() { return changes_; }

  private:
    bool Persist();

    std::string path_;
    std::string notice_;
    bool readOnly_ = false;
    bool damaged_ = false;  // set aside before the first rewrite
    std::map<std::string, int, std::less<>> values_;
    bool writeFailureLogged_ = false;
    static inline uint64_t changes_ = 0;
};

// The settings of the running game, in the data folder's "settings.txt", opened on first use.
class Settings {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0) {
        Observe(key);
        return Store().GetInt(key, defaultValue);
    }
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool HasKey(std::string_view key) {
        Observe(key);
        return Store().HasKey(key);
    }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static std::vector<std::pair<std::string, int>> All() { return Store().All(); }

    static SettingsStore& Store();
    // Opens the store in the current data folder again (after --data-dir, and in tests).
    static void Reopen();
    static constexpr const char* kFileName = "settings.txt";

    // Told of every key read (GetInt, HasKey) until set back to an empty function: how tests
    // learn which stored keys a scene reads.
    using ReadObserver = std::function<void(std::string_view key)>;
    static void SetReadObserver(ReadObserver observer) { Observer() = std::move(observer); }

  private:
    static ReadObserver& Observer();
    static void Observe(std::string_view key) {
        if (const ReadObserver& o = Observer())
            o(key);
    }
};

}  // namespace engine
