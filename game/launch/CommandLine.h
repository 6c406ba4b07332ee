#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/launch/SimulateOptions.h"

namespace game {

// Everything the command line can ask of a run.
struct LaunchOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    bool windowed = false;
    bool fullscreen = false;
    bool dumpPrefs = false;
    bool devKeys = false;
    bool listContent = false;
    bool frameStats = false;              // at exit, print the drawing time per frame
    std::optional<std::string> frameLog;  // with the stats: one line per drawn frame to this file
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    std::optional<std::string> scene;
    std::optional<long long> frames;
    std::optional<std::string> inspectSave;
    std::optional<std::string> inputScript;
    std::optional<std::string> trace;
    std::optional<std::string> screenshot;
    std::optional<std::string> contactSheet;
    std::optional<std::string> screensGallery;
    std::optional<std::string> matchGallery;
    std::optional<std::pair<int, int>> size;         // window or off-screen picture, pixels
    std::vector<std::pair<std::string, int>> prefs;  // in the order given
    std::optional<SimulateOptions> simulate;         // --simulate and the options after it
};

struct ParsedCommandLine {
    LaunchOptions options;
    std::string error;  // one line; empty when the command line is good
};

// Reads the arguments after the program name. A bad flag or value yields an error line.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp();

}  // namespace game
