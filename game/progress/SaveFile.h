#pragma once

// The save file on disk, kept so that no progress is ever lost:
// - a save goes to a temporary file that is flushed and renamed over the old one, and the old
//   one, if it still reads back, becomes the backup beside it first;
// - a save that cannot be read is moved aside under a dated name (never overwritten), and the
//   backup is tried in its place.

#include <optional>
#include <string>
#include <vector>

#include "game/progress/Save.h"

namespace game {

// What SaveFile::ReadFile reports beside the record (each optional).
struct SaveReadOptions {
    std::vector<uint8_t>* bytes = nullptr;
    bool* intactButUnreadable = nullptr;
    std::vector<std::string>* dropped = nullptr;
};

class SaveFile {
  public:
    // In the persistent data folder.
    static std::string MainPath();
    static std::string BackupPath();

    struct LoadResult {
        enum class Kind {
            Loaded,      // the save file read back
            Restored,    // the save file was unreadable or missing; the backup read back
            NoSave,      // neither file exists: a first launch
            Unreadable,  // a save existed but neither it nor a backup could be read
            Locked,      // the save is there but cannot be opened (permissions, I/O): left alone
        };
        Kind kind = Kind::NoSave;
        std::optional<Save> save;
        // Files moved aside, and what was wrong with each, for the log and the player.
        std::vector<std::string> setAside;
        std::vector<std::string> problems;
        // A damaged save that could not be moved aside either; it stays where it is.
        bool damagedLeftInPlace = false;
        // Entries of the loaded save that this version does not know and dropped.
        std::vector<std::string> dropped;
    };
    static LoadResult Load();

    // Empty on success, otherwise what went wrong; the previous save is intact then.
    static std::string Write(const Save& save);

    // Deletes the save and its backup (the player asked to start afresh); files set aside as
    // damaged stay. Empty on success (also when there was nothing to delete), else what failed.
    static std::string Remove();

    // Reads and decodes one file; nothing with `error` set when it cannot. `intactButUnreadable`
    // tells a file that could not be opened or read (permissions, I/O) from a damaged one.
    using ReadOptions = SaveReadOptions;
    static std::optional<Save> ReadFile(const std::string& path, std::string* error,
                                        ReadOptions options = {});
};

}  // namespace game
