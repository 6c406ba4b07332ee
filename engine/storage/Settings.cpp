#include "engine/storage/Settings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {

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
    values_.clear();
    writeFailureLogged_ = false;
    std::ifstream in(path_, std::ios::binary);
    if (!in)
        return;
    std::string line;
    int bad = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        auto eq = line.find('=');
        std::string_view key = std::string_view(line).substr(0, eq == std::string::npos ? 0 : eq);
        std::string_view text =
            eq == std::string::npos ? std::string_view{} : std::string_view(line).substr(eq + 1);
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (!IsValidKey(key) || text.empty() || ec != std::errc() ||
            end != text.data() + text.size()) {
            ++bad;
            continue;
        }
        values_[std::string(key)] = value;
    }
    if (bad > 0)
        Log::Warning("Settings file " + path_ + " is damaged: skipped " + std::to_string(bad) +
                     " unreadable line(s), kept " + std::to_string(values_.size()) + " setting(s)");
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
    if (it != values_.end() && it->second == value)
        return true;
    values_[std::string(key)] = value;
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
    Persist();
}

void SettingsStore::DeleteAll() {
    values_.clear();
    Persist();
}

std::vector<std::pair<std::string, int>> SettingsStore::All() const {
    return {values_.begin(), values_.end()};
}

bool SettingsStore::Persist() {
    if (path_.empty())
        return true;  // in-memory store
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

SettingsStore& Settings::Store() {
    if (!GlobalOpened())
        Reopen();
    return GlobalStore();
}

void Settings::Reopen() {
    GlobalOpened() = true;
    GlobalStore().Open(DataFolder::File(kFileName));
}

}  // namespace engine
