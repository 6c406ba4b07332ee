#pragma once

#include <string>

namespace engine {

// The persistent data folder: the per-user preference path, or the one given on the command
// line. Always ends without a slash; created on first use.
class DataFolder {
  public:
    // Sets the folder explicitly (from --data-dir); creates it. Returns false if it cannot be made.
    static bool Set(const std::string& path, std::string* error = nullptr);
    // The folder, choosing the per-user one if none was set.
    static const std::string& Path();
    // Path of a file in the folder.
    static std::string File(const std::string& name) { return Path() + "/" + name; }
    // Forgets the choice (tests).
    static void Reset();
};

}  // namespace engine
