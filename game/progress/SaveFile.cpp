#include "game/progress/SaveFile.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SetAside.h"
#include "game/progress/SaveCodec.h"
#include "game/progress/SaveController.h"

namespace game {
namespace {

constexpr const char* kDamagedLabel = "damaged";

std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Replaces the backup with `previous`, unless the backup is an unreadable file that could not be
// moved aside: that one stays.
void KeepAsBackup(const std::vector<uint8_t>& previous) {
    const std::string backup = SaveFile::BackupPath();
    std::string error;
    bool unreadable = false;
    if (engine::AtomicFile::Exists(backup) &&
        !SaveFile::ReadFile(backup, &error, {.intactButUnreadable = &unreadable})) {
        if (unreadable) {
            engine::Log::Warning("Keeping the backup that cannot be opened in place (" + error +
                                 ")");
            return;
        }
        std::string moveError;
        std::string aside = engine::SetAside::Move(backup, kDamagedLabel, &moveError);
        if (aside.empty()) {
            engine::Log::Warning("Keeping the unreadable backup in place (" + moveError + ")");
            return;
        }
        engine::Log::Warning("Moved the unreadable backup aside as " + aside);
    }
    error = engine::AtomicFile::Write(backup, AsText(previous));
    if (!error.empty())
        engine::Log::Warning("Could not keep a backup of the save: " + error);
}

}  // namespace

std::string SaveFile::MainPath() {
    return engine::DataFolder::Path() + SaveController::SAVEFILE;
}

std::string SaveFile::BackupPath() {
    return MainPath() + ".bak";
}

std::optional<Save> SaveFile::ReadFile(const std::string& path, std::string* error,
                                       ReadOptions options) {
    using Failure = engine::AtomicFile::ReadFailure;
    if (options.intactButUnreadable)
        *options.intactButUnreadable = false;
    // Refused by its size before it is read: a huge file in memory could end the game.
    std::string readError;
    Failure failure = Failure::None;
    auto bytes = engine::AtomicFile::Read(path, &readError, SaveCodec::kMaxBytes, &failure);
    if (!bytes) {
        if (error)
            *error = readError;
        if (options.intactButUnreadable)
            *options.intactButUnreadable = failure == Failure::Unreadable;
        return std::nullopt;
    }
    std::string decodeError;
    auto save = SaveCodec::Decode(*bytes, &decodeError, options.dropped);
    if (!save && error)
        *error = path + ": " + decodeError;
    if (save && options.bytes)
        *options.bytes = std::move(*bytes);
    return save;
}

SaveFile::LoadResult SaveFile::Load() {
    LoadResult result;
    const std::string main = MainPath();
    const std::string backup = BackupPath();

    // Tries one file; a damaged one is moved aside so that nothing overwrites it. One that is
    // intact but cannot be opened is not damaged: it stays where it is.
    bool locked = false;
    auto attempt = [&result, &locked](const std::string& path, bool isMain) -> std::optional<Save> {
        std::string error;
        bool unreadable = false;
        auto save = ReadFile(path, &error,
                             {.intactButUnreadable = &unreadable, .dropped = &result.dropped});
        if (save)
            return save;
        result.dropped.clear();
        result.problems.push_back(error);
        if (unreadable) {
            locked |= isMain;
            return std::nullopt;
        }
        std::string moveError;
        std::string aside = engine::SetAside::Move(path, kDamagedLabel, &moveError);
        if (aside.empty()) {
            result.problems.push_back("could not move it aside: " + moveError);
            result.damagedLeftInPlace |= isMain;
        } else {
            result.setAside.push_back(aside);
        }
        return std::nullopt;
    };

    const bool hadMain = engine::AtomicFile::Exists(main);
    if (hadMain) {
        if ((result.save = attempt(main, true))) {
            result.kind = LoadResult::Kind::Loaded;
            return result;
        }
        if (locked) {
            // The backup is older than a save that is still there; playing on it would end in a
            // save over the newer one once the file can be opened again.
            result.kind = LoadResult::Kind::Locked;
            return result;
        }
    }
    if (engine::AtomicFile::Exists(backup)) {
        if ((result.save = attempt(backup, false))) {
            result.kind = LoadResult::Kind::Restored;
            return result;
        }
        result.kind = LoadResult::Kind::Unreadable;
        return result;
    }
    result.kind = hadMain ? LoadResult::Kind::Unreadable : LoadResult::Kind::NoSave;
    return result;
}

std::string SaveFile::Write(const Save& save) {
    const std::string main = MainPath();
    const std::vector<uint8_t> bytes = SaveCodec::Encode(save);
    if (engine::AtomicFile::Exists(main)) {
        // The save about to be replaced becomes the backup, but only if it is good: a damaged
        // one must neither be overwritten nor replace a good backup.
        std::string error;
        std::vector<uint8_t> previous;
        bool unreadable = false;
        if (ReadFile(main, &error, {.bytes = &previous, .intactButUnreadable = &unreadable})) {
            if (previous == bytes)
                return {};  // already on disk as it is
            KeepAsBackup(previous);
        } else if (unreadable) {
            return "the existing save cannot be opened (" + error +
                   "), so it is left untouched and not saved over";
        } else {
            engine::Log::Error("The save file cannot be read back: " + error);
            std::string moveError;
            std::string aside = engine::SetAside::Move(main, kDamagedLabel, &moveError);
            if (aside.empty())
                return "the existing save cannot be read and cannot be moved aside (" + moveError +
                       "), so it is left untouched";
            engine::Log::Warning("Moved the unreadable save aside as " + aside);
        }
    }
    return engine::AtomicFile::Write(main, AsText(bytes));
}

std::string SaveFile::Remove() {
    std::string failures;
    // The backup first: were the main file deleted and the backup not, the next launch would
    // bring the old progress back.
    for (const std::string& path : {BackupPath(), MainPath()}) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        if (ec)
            failures += (failures.empty() ? "" : "; ") + path + ": " + ec.message();
    }
    return failures;
}

}  // namespace game
