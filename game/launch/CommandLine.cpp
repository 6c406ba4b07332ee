/*
 * Turns the program's arguments into a LaunchOptions value, or into one error line. An option is a
 * row in a table that pairs its name with whether it takes a value and with the code that checks
 * and stores it. ParseCommandLine walks the arguments, hands each option to ApplyFlag with that
 * table and stops at the first error. --simulate stands outside the table: it ends the walk and
 * gives the remaining arguments to the simulation's own parser.
 */
#include "game/launch/CommandLine.h"

#include "engine/storage/Settings.h"
#include "game/launch/FlagTable.h"

namespace game {
namespace {

// Built on the first call and shared by reference afterwards. Keys are matched exactly, dashes
// included, so abbreviations are not accepted.
const FlagTable<LaunchOptions>& Flags() {
    static const FlagTable<LaunchOptions> flags = {
        {"--help", SwitchFlag(&LaunchOptions::showHelp)},
        {"--version", SwitchFlag(&LaunchOptions::showVersion)},
        {"--headless", SwitchFlag(&LaunchOptions::headless)},
        {"--windowed",
         {false,
          [](LaunchOptions& o, const std::string&) {
              // Stored before the test, and --fullscreen mirrors it, so whichever of the two comes
              // second reports the clash.
              o.windowed = true;
              return o.fullscreen ? std::string("--windowed and --fullscreen exclude each other")
                                  : std::string();
          }}},
        {"--fullscreen",
         {false,
          [](LaunchOptions& o, const std::string&) {
              o.fullscreen = true;
              return o.windowed ? std::string("--windowed and --fullscreen exclude each other")
                                : std::string();
          }}},
        {"--dump-prefs", SwitchFlag(&LaunchOptions::dumpPrefs)},
        {"--dev-keys", SwitchFlag(&LaunchOptions::devKeys)},
        {"--list-content", SwitchFlag(&LaunchOptions::listContent)},
        {"--frame-stats", SwitchFlag(&LaunchOptions::frameStats)},
        {"--frame-log",
         {true,
          [](LaunchOptions& o, const std::string& v) {
              // "--frame-log=" gets here with an empty value. The explicit std::string is needed
              // because all returns of such a lambda must have the same type.
              if (v.empty())
                  return std::string("--frame-log needs a file");
              o.frameLog = v;
              // Implies --frame-stats, because Launch passes only frameStats to the render
              // system's recording switch.
              o.frameStats = true;
              return std::string();
          }}},
        {"--contact-sheet", TextFlag(&LaunchOptions::contactSheet, "--contact-sheet needs a file")},
        {"--match-gallery", TextFlag(&LaunchOptions::matchGallery, "--match-gallery needs a file")},
        {"--data-dir", TextFlag(&LaunchOptions::dataDir, "--data-dir needs a folder")},
        {"--screens", TextFlag(&LaunchOptions::screensGallery, "--screens needs a file")},
        {"--seed", SeedFlag<LaunchOptions>()},
        {"--scene", TextFlag(&LaunchOptions::scene, "--scene needs a scene name")},
        {"--frames",
         {true,
          [](LaunchOptions& o, const std::string& v) {
              long long n = 0;
              // The whole text must be a number that fits, so "10x" and "+10" fail, as do 0 and
              // negative numbers. Launch uses -1 for "no limit".
              if (!ParseExactNumber(v, n) || n < 1)
                  return "--frames needs a whole number of 1 or more, not '" + v + "'";
              o.frames = n;
              return std::string();
          }}},
        {"--trace", TextFlag(&LaunchOptions::trace, "--trace needs a file")},
        {"--inspect-save", TextFlag(&LaunchOptions::inspectSave, "--inspect-save needs a file")},
        {"--input-script", TextFlag(&LaunchOptions::inputScript, "--input-script needs a file")},
        {"--screenshot", TextFlag(&LaunchOptions::screenshot, "--screenshot needs a file")},
        {"--size",
         {true,
          [](LaunchOptions& o, const std::string& v) {
              // Splits at the first lower-case x: "1280x720" gives 1280 and 720, while
              // "1280x720x2" leaves "720x2" for the height and is refused.
              auto x = v.find('x');
              int w = 0, h = 0;
              // The npos test must come first: npos + 1 wraps to 0, so the height would otherwise
              // be read from the whole text.
              if (x == std::string::npos || !ParseExactNumber(v.substr(0, x), w) ||
                  !ParseExactNumber(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
                  return "--size needs WIDTHxHEIGHT in pixels (16 to 8192 each), not '" + v + "'";
              o.size = std::make_pair(w, h);
              return std::string();
          }}},
        {"--pref",
         {true,
          [](LaunchOptions& o, const std::string& v) {
              // Only the first '=' splits, so "a=b=3" has the key "a" and the value "b=3", which
              // then fails as a number.
              auto eq = v.find('=');
              if (eq == std::string::npos || eq == 0)
                  return "--pref needs KEY=VALUE, not '" + v + "'";
              std::string key = v.substr(0, eq);
              int value = 0;
              if (!ParseExactNumber(v.substr(eq + 1), value))
                  return "--pref " + key + " needs a whole-number value, not '" + v.substr(eq + 1) +
                         "'";
              // Asks the store's own rule here, so a key it cannot hold is refused before Launch
              // starts anything.
              if (!engine::SettingsStore::IsValidKey(key))
                  return "--pref key '" + key + "' cannot be stored (at most 200 characters, " +
                         "no line break, not starting with '#')";
              // Appended without a lookup: a key given twice stays twice, and Launch sets both in
              // order.
              o.prefs.emplace_back(key, value);
              return std::string();
          }}},
    };
    return flags;
}

}  // namespace

// On an error the options hold whatever was read up to then, so callers must look at the error
// first.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    // ApplyFlag moves i onto a separate value, and ++i then steps to the next option: for
    // {"--frames", "10", "--headless"} i goes 0, 1, 2. The argument after such a flag is its value
    // whatever it looks like, even "--simulate".
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--simulate") {
            // Everything after it belongs to the simulation; a --seed before it seeds the
            // simulation unless the simulation's own --seed says otherwise.
            SimulateOptions start;
            if (result.options.seed)
                start.seed = *result.options.seed;
            ParsedSimulateOptions sim = ParseSimulateOptions(
                std::vector<std::string>(args.begin() + i + 1, args.end()), start);
            result.error = sim.error;
            result.options.simulate = sim.options;
            return result;
        }
        result.error = ApplyFlag(Flags(), args, i, result.options, "option", "--help");
        if (!result.error.empty())
            return result;
    }
    return result;
}

// Kept by hand apart from the table: an option added to Flags() needs its own line here to be
// listed.
std::string CommandLineHelp() {
    return "Usage: smash-zorlins [options]\n"
           "\n"
           "  --windowed, --fullscreen   window mode (F11 or Alt+Enter toggles while playing)\n"
           "  --data-dir DIR             keep settings and the save file in DIR\n"
           "  --seed N                   seed of the game's random generator\n"
           "  --scene NAME               start in that scene instead of the boot loader\n"
           "  --pref KEY=VALUE           write a stored integer setting before the first scene\n"
           "                             (repeatable)\n"
           "  --dump-prefs               at exit, print every stored setting as KEY=VALUE\n"
           "  --headless                 no window and no audio device; fixed 1/60 s frames\n"
           "  --frames N                 stop after N frames\n"
           "  --frame-stats              at exit, print the drawing time per frame (median, p99)\n"
           "  --frame-log FILE           with --frame-stats, write each frame's drawing time and\n"
           "                             what it did (rasters, text, waits, present) as CSV\n"
           "  --dev-keys                 enable the developer keys of the match and the shop\n"
           "  --inspect-save FILE        print a save file as JSON and exit\n"
           "  --input-script FILE        feed scripted keys, pointers and pads at given frames\n"
           "  --trace FILE               write one JSON line per frame of the match state\n"
           "  --screenshot FILE          after the last frame, draw it to a PNG (works headless)\n"
           "  --contact-sheet FILE       draw every picture and pose, labelled, to a PNG and exit\n"
           "  --screens FILE             draw every screen, captioned, to a PNG and exit\n"
           "  --match-gallery FILE       draw moments of a match on four stages to a PNG and exit\n"
           "  --list-content             print every template and sound key with its size and "
           "exit\n"
           "  --size WxH                 window size, or the screenshot's size (default\n"
           "                             1920x1080 headless)\n"
           "  --simulate [OPTIONS]       computer-versus-computer matches headless, with a\n"
           "                             report (see --simulate --help)\n"
           "  --version                  print the version\n"
           "  --help                     print this help\n";
}

}  // namespace game
