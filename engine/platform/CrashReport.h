#pragma once

#include <cstdint>
#include <string>

namespace engine {

// On a fatal signal (segmentation fault, abort, bus error, bad arithmetic, illegal instruction)
// writes a short report — version, seed, scene, frame, a backtrace — to
// "crash-<time>.txt" in the given folder, says on stderr where it is, then lets the signal end
// the process as it would have. The handler only writes its own new file: the save and the
// settings are never touched. Everything it needs is prepared beforehand, because a signal
// handler may only make async-signal-safe calls.
class CrashReport {
  public:
    static void Install(const std::string& folder, const std::string& version, uint64_t seed);
    // What the report names as "where": kept up to date by the run loop (cheap when unchanged).
    static void NoteScene(const std::string& scene);
    static void NoteFrame(uint64_t frame);
    static bool installed();
};

}  // namespace engine
