#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and crash-safe writes: the bytes go to a temporary file in the same folder,
// which is flushed to disk and renamed over the target; the folder is flushed too. A reader
// therefore sees either the old file or the new one, never a mix.
class AtomicFile {
  public:
    // Empty string on success, otherwise a sentence saying what failed.
    static std::string Write(const std::string& path, std::string_view bytes);
    // Why a read gave nothing. `Missing` and `Unreadable` leave an intact file that must not be
    // treated as damaged; `TooLarge` is refused by its size before a byte is read.
    enum class ReadFailure { None, Missing, Unreadable, NotAFile, TooLarge };
    static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

    // The whole file, or nothing with `error` (a sentence) and `failure` set. Never throws.
    static std::optional<std::vector<unsigned char>> Read(const std::string& path,
                                                          std::string* error = nullptr,
                                                          size_t maxBytes = kNoLimit,
                                                          ReadFailure* failure = nullptr);
    static bool Exists(const std::string& path);
    // Renames `from` to `to` (same folder) durably; empty string on success.
    static std::string Rename(const std::string& from, const std::string& to);
    static std::string Copy(const std::string& from, const std::string& to);
};

}  // namespace engine
