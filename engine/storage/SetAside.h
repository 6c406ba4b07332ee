#pragma once

#include <functional>
#include <string>

namespace engine {

// Moves a file that must not be overwritten (a damaged save, say) out of the way, under a dated
// name beside it: "<path>.<label>-YYYYMMDD-HHMMSS", with "-2", "-3" ... when that is taken. The
// rename is durable (the folder is flushed) and never replaces another file.
class SetAside {
  public:
    // The new path, or an empty string with `error` set.
    static std::string Move(const std::string& path, const std::string& label,
                            std::string* error = nullptr);

    // The local date and time as the names carry it. Tests pin it; an empty function restores
    // the clock.
    static std::string Stamp();
    static void SetStampForTests(std::function<std::string()> stamp);
};

}  // namespace engine
