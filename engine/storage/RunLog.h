#pragma once

#include <string>

namespace engine {

// Keeps the log of each run in the data folder as well as on stderr: "last-run.log" is this
// run's, the one before it becomes "previous-run.log". Lines are flushed as they are written, so
// the file holds everything up to a crash.
class RunLog {
  public:
    static constexpr const char* kLastRun = "last-run.log";
    static constexpr const char* kPreviousRun = "previous-run.log";

    // Opens the log in `folder` (ending in "/"); false, with the log left on stderr alone, when
    // the file cannot be made.
    static bool Open(const std::string& folder);
    // Back to stderr alone, the file closed.
    static void Close();
};

}  // namespace engine
