#include "game/progress/SaveInspector.h"

#include "engine/storage/AtomicFile.h"
#include "game/progress/SaveCodec.h"
#include "game/progress/SaveJson.h"

namespace game {

int InspectSave(const std::string& path, std::FILE* out, std::FILE* err) {
    std::string error;
    auto bytes = engine::AtomicFile::Read(path, &error);
    if (!bytes) {
        std::fprintf(err, "smash-zorlins: %s\n", error.c_str());
        return 1;
    }
    auto save = SaveCodec::Decode(*bytes, &error);
    if (!save) {
        std::fprintf(err, "smash-zorlins: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::fputs(SaveJson::Write(*save).c_str(), out);
    return 0;
}

}  // namespace game
