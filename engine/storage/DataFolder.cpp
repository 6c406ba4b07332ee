/*
 * Holds one process-wide folder path, set explicitly or filled in by the first call to Path. An
 * explicit choice is stored only once its folders exist, so a failed Set leaves the earlier one in
 * force. An empty string means nothing is chosen yet, which is how Reset makes Path ask SDL again.
 */
#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string& Chosen() {
    static std::string path;
    return path;
}

// Stops at one character so that the root "/" survives.
void DropTrailingSlashes(std::string& path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
}

// Makes each parent in turn: "/a/b" tries "/a", then "/a/b". Starting at 1 skips the empty part
// before a leading slash.
bool MakeFolders(const std::string& path, std::string* error) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/')
            continue;
        std::string part = path.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            if (error)
                *error = "cannot create " + part + ": " + std::strerror(errno);
            return false;
        }
    }
    // EEXIST is also what mkdir reports when a plain file has the name, so the end result is
    // checked here.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (error)
            *error = path + " is not a folder";
        return false;
    }
    return true;
}

}  // namespace

bool DataFolder::Set(const std::string& path, std::string* error) {
    std::string p = path;
    DropTrailingSlashes(p);
    if (p.empty()) {
        if (error)
            *error = "the data folder path is empty";
        return false;
    }
    if (!MakeFolders(p, error))
        return false;
    Chosen() = p;
    return true;
}

const std::string& DataFolder::Path() {
    std::string& p = Chosen();
    if (p.empty()) {
        char* pref = SDL_GetPrefPath("Wingaru", "SmashZorlins");
        if (pref) {
            p = pref;
            SDL_free(pref);
            DropTrailingSlashes(p);
        } else {
            p = std::string(1, '.');
            Log::Warning(std::string("No per-user data folder (") + SDL_GetError() +
                         "); using the current folder");
        }
    }
    return p;
}

void DataFolder::Reset() {
    Chosen().clear();
}

}  // namespace engine
