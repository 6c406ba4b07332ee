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
    if (engine::AtomicFile::Exists(backup) && !SaveFile::ReadFile(backup, &error)) {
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
                                       std::vector<uint8_t>* bytesOut) {
    // Refused by its size before it is read: a huge file in memory could end the game.
    std::error_code sizeError;
    const uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size > SaveCodec::kMaxBytes) {
        if (error)
            *error = path + ": the file is " + std::to_string(size) +
                     " bytes long, far more than any save";
        return std::nullopt;
    }
    std::string readError;
    auto bytes = engine::AtomicFile::Read(path, &readError);
    if (!bytes) {
        if (error)
            *error = readError;
        return std::nullopt;
    }
    std::string decodeError;
    auto save = SaveCodec::Decode(*bytes, &decodeError);
    if (!save && error)
        *error = path + ": " + decodeError;
    if (save && bytesOut)
        *bytesOut = std::move(*bytes);
    return save;
}

SaveFile::LoadResult SaveFile::Load() {
    LoadResult result;
    const std::string main = MainPath();
    const std::string backup = BackupPath();

    // Tries one file; an unreadable one is moved aside so that nothing overwrites it.
    auto attempt = [&result](const std::string& path, bool isMain) -> std::optional<Save> {
        std::string error;
        auto save = ReadFile(path, &error);
        if (save)
            return save;
        result.problems.push_back(error);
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
        if (ReadFile(main, &error, &previous)) {
            if (previous == bytes)
                return {};  // already on disk as it is
            KeepAsBackup(previous);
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

}  // namespace game
