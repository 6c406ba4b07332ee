/*
 * Renames a file to a stamped name in its own folder, trying numbered names until one is free. The
 * stamp comes from the local clock unless a test has pinned a function for it.
 */
#include "engine/storage/SetAside.h"

#include <ctime>

#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

std::function<std::string()>& PinnedStamp() {
    static std::function<std::string()> stamp;
    return stamp;
}

}  // namespace

std::string SetAside::Stamp() {
    if (PinnedStamp())
        return PinnedStamp()();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void SetAside::SetStampForTests(std::function<std::string()> stamp) {
    PinnedStamp() = std::move(stamp);
}

std::string SetAside::Move(const std::string& path, const std::string& label, std::string* error) {
    const std::string base = path + "." + label + "-" + Stamp();
    std::string target = base;
    // Numbers start at 2: with the plain name and "-2" taken, the file gets "-3". After "-1000"
    // the search gives up and the original stays where it is.
    for (int n = 2; AtomicFile::Exists(target); ++n) {
        if (n > 1000) {
            if (error)
                *error = "no free name beside " + path;
            return {};
        }
        target = base + "-" + std::to_string(n);
    }
    std::string failure = AtomicFile::Rename(path, target);
    if (!failure.empty()) {
        if (error)
            *error = failure;
        return {};
    }
    return target;
}

}  // namespace engine
