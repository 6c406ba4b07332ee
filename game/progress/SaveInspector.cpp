#include "game/progress/SaveInspector.h"

#include "engine/core/PrintableText.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveJson.h"

namespace game {

int InspectSave(const std::string& path, std::FILE* out, std::FILE* err) {
    // The game's own read: refused by its size first, never thrown out of, never set aside.
    std::string error;
    auto save = SaveFile::ReadFile(path, &error);
    if (!save) {
        std::fprintf(err, "smash-zorlins: %s\n", engine::PrintableText(error).c_str());
        return 1;
    }
    std::fputs(SaveJson::Write(*save).c_str(), out);
    return 0;
}

}  // namespace game
