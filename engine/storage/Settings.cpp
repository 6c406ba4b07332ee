/*
 * Keeps integer settings in a map that mirrors a text file. Open parses the file and decides how
 * later saves behave: normally, after setting a damaged original aside, or not at all when it
 * could not be read. Each real change updates the map, raises the shared change count and then
 * calls Persist, which rewrites the whole file. The Settings functions pass their calls to one
 * global store, opened on first use.
 */
#include "engine/storage/Settings.h"

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SetAside.h"

namespace engine {

// Rejects what would not survive a reload: '=' ends the key, a line break splits the entry, and a
// leading '#' turns it into a comment.
bool SettingsStore::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > 200 || key.front() == '#')
        return false;
    for (char c : key)
        if (c == '=' || c == '\n' || c == '\r' || c == '\0')
            return false;
    return true;
}

void SettingsStore::Open(std::string path) {
    path_ = std::move(path);
    // Every trace of an earlier file is dropped first, since a store can be opened again on
    // another path.
    values_.clear();
    ++changes_;
    writeFailureLogged_ = false;
    notice_.clear();
    readOnly_ = false;
    damaged_ = false;
    // An empty path makes a store that lives in memory only.
    if (path_.empty())
        return;
    std::string error;
    AtomicFile::ReadFailure failure = AtomicFile::ReadFailure::None;
    auto bytes = AtomicFile::Read(path_, &error, kMaxFileBytes, &failure);
    if (!bytes) {
        if (failure == AtomicFile::ReadFailure::Missing)
            return;
        // Any failure but a missing file, including one that is too large or not regular, blocks
        // saving, so defaults cannot replace contents that were never seen.
        readOnly_ = true;
        Log::Error("Settings file cannot be read, running on defaults and leaving it untouched: " +
                   error);
        notice_ = "Your settings file (" + path_ +
                  ") cannot be read, so the game runs on its default settings and leaves the "
                  "file as it is. Changes made now last until the game closes.";
        return;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);  // a byte-order mark left by a text editor
    int bad = 0;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // The last line may lack a newline; then everything left is consumed and the loop ends.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const auto eq = line.find('=');
        // A line without '=' gets an empty key, which IsValidKey rejects below.
        const std::string_view key = line.substr(0, eq == std::string_view::npos ? 0 : eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : line.substr(eq + 1);
        int number = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must fill the whole value: "A=7" stores 7, while "A=7x" stops at the x and
        // counts as bad, as does a number too large for an int.
        if (!IsValidKey(key) || value.empty() || ec != std::errc() ||
            end != value.data() + value.size()) {
            ++bad;
            continue;
        }
        // When a key occurs twice, the later line wins.
        values_[std::string(key)] = number;
    }
    if (bad > 0) {
        // Only marks the damage; the file is not touched until Persist has something to save.
        damaged_ = true;
        Log::Warning("Settings file " + path_ + " is damaged: skipped " + std::to_string(bad) +
                     " unreadable line(s), kept " + std::to_string(values_.size()) + " setting(s)");
        notice_ =
            "Your settings file was damaged. The settings that could be read were kept; "
            "the original will be kept beside it when a setting next changes.";
    }
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    if (!IsValidKey(key)) {
        Log::Error("Refused to store a setting with an unusable key");
        return false;
    }
    auto it = values_.find(key);
    // An unchanged value costs no disk write and does not raise the change count.
    if (it != values_.end() && it->second == value)
        return true;
    values_[std::string(key)] = value;
    ++changes_;
    return Persist();
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end())
        return;
    values_.erase(it);
    ++changes_;
    Persist();
}

void SettingsStore::DeleteAll() {
    values_.clear();
    ++changes_;
    Persist();
}

std::vector<std::pair<std::string, int>> SettingsStore::All() const {
    return {values_.begin(), values_.end()};
}

// Writes all values, sorted by key as the map holds them. Comment lines from the file that was
// read are not carried over.
bool SettingsStore::Persist() {
    if (path_.empty())
        return true;  // in-memory store
    if (readOnly_)
        return false;  // the unreadable file stays as it is; said once at opening
    if (damaged_) {
        // The original goes aside before it is replaced, so nothing in it is lost.
        std::string moveError;
        const std::string aside = SetAside::Move(path_, "damaged", &moveError);
        if (aside.empty()) {
            // Logged once, not on every change, until a write succeeds or a file is opened again.
            if (!writeFailureLogged_)
                Log::Error("Settings not saved: the damaged file cannot be set aside (" +
                           moveError + ")");
            writeFailureLogged_ = true;
            return false;
        }
        // Cleared as soon as the original is aside, so a later save does not try to move it again.
        damaged_ = false;
        Log::Warning("Set the damaged settings file aside as " + aside);
        notice_ =
            "Your settings file was damaged. The settings that could be read were kept, "
            "and the original was saved as " +
            aside.substr(aside.rfind('/') + 1) + ".";
    }
    std::ostringstream out;
    out << "# Smash Zorlins settings: KEY=VALUE, one a line\n";
    for (auto& [k, v] : values_)
        out << k << '=' << v << '\n';
    std::string error = AtomicFile::Write(path_, out.str());
    if (error.empty()) {
        writeFailureLogged_ = false;
        return true;
    }
    if (!writeFailureLogged_)
        Log::Error("Settings not saved: " + error);
    writeFailureLogged_ = true;
    return false;
}

namespace {
SettingsStore& GlobalStore() {
    static SettingsStore store;
    return store;
}
bool& GlobalOpened() {
    static bool opened = false;
    return opened;
}
}  // namespace

Settings::ReadObserver& Settings::Observer() {
    static ReadObserver observer;
    return observer;
}

SettingsStore& Settings::Store() {
    if (!GlobalOpened())
        Reopen();
    return GlobalStore();
}

// Also the path of first use: Store calls this when nothing is open. The file is looked up in the
// data folder chosen at that moment, so a folder set later needs another call.
void Settings::Reopen() {
    GlobalOpened() = true;
    GlobalStore().Open(DataFolder::File(kFileName));
}

}  // namespace engine
