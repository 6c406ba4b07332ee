/*
 * Carries out a parsed command line, from the one-shot modes that print or draw something and
 * return, to a full run of the game. A run first checks everything that can be refused, then opens
 * the settings and the log, adds services to the engine, loads the first scene and steps frames
 * until a limit or a quit request. Windowed and headless runs share this path and differ in their
 * painter, their clock and whether a window service exists. The screenshot, timing reports and
 * settings dump come after the last frame. Exit codes separate a refused command line (2) from a
 * failure while running (1).
 */
#include "game/launch/Launcher.h"
#include "game/core/ErrorLine.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "SourceRevision.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInputService.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/MemoryPolicy.h"
#include "engine/render/NullPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Viewport.h"
#include "engine/render/sdl/SdlPainter.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/RunLog.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/content/ContactSheet.h"
#include "game/content/ContentCatalogue.h"
#include "game/content/GameContent.h"
#include "game/content/ScreensGallery.h"
#include "game/core/LaunchFlags.h"
#include "game/core/Prefs.h"
#include "game/launch/MatchGallery.h"
#include "game/launch/MatchSimulator.h"
#include "game/match/GameController.h"
#include "game/match/MatchTrace.h"
#include "game/progress/RunSingletons.h"
#include "game/progress/SaveInspector.h"

namespace game {
namespace {

// Headless runs do not wait for a clock: each frame advances the game by this fixed step, however
// long it took to compute.
constexpr double kHeadlessFrame = 1.0 / 60.0;

// "draw ms per frame: median M p99 P (N frames)", leaving out the first two seconds, which
// rasterise the art of the scenes they open.
void PrintDrawTimes(const std::vector<float>& seconds) {
    // Two seconds at 60 frames a second.
    constexpr size_t kWarmUp = 120;
    // The min keeps the start inside the vector for a run of fewer than 120 frames, which then
    // leaves nothing to sort.
    std::vector<float> s(seconds.begin() + static_cast<long>(std::min(kWarmUp, seconds.size())),
                         seconds.end());
    if (s.empty()) {
        std::printf("draw ms per frame: no frames drawn after the first %zu\n", kWarmUp);
        return;
    }
    std::sort(s.begin(), s.end());
    // Picks an existing sample by rounding the index down, without interpolating. With 60 samples
    // the median is index 29 (0.5 * 59 = 29.5), p99 is index 58 and the maximum index 59. Needs a
    // sorted, non-empty s.
    auto at = [&s](double q) { return 1e3 * s[static_cast<size_t>(q * (s.size() - 1))]; };
    std::printf("draw ms per frame: median %.2f p99 %.2f max %.2f (%zu frames)\n", at(0.5),
                at(0.99), at(1.0), s.size());
    std::fflush(stdout);
}

// One CSV line per drawn frame: its wall and main-thread processor milliseconds, the times the
// system took the processor away, then each kind of event's count and milliseconds.
bool WriteFrameLog(const std::string& file,
                   const std::vector<engine::RenderSystem::FrameRecord>& frames) {
    using engine::FrameEvents;
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out)
        return false;
    // The header is built from the Kind values in order, and the rows below walk f.events, so both
    // must keep the same order for the columns to line up.
    std::fprintf(out, "frame,draw_ms,thread_ms,switches");
    for (int k = 0; k < FrameEvents::kCount; ++k) {
        const char* name = FrameEvents::Name(static_cast<FrameEvents::Kind>(k));
        std::fprintf(out, ",%s,%s_ms", name, name);
    }
    std::fprintf(out, "\n");
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i];
        std::fprintf(out, "%zu,%.3f,%.3f,%d", i + 1, 1e3 * f.seconds, 1e3 * f.threadSeconds,
                     f.involuntarySwitches);
        for (const FrameEvents::Tally& t : f.events)
            std::fprintf(out, ",%d,%.3f", t.count, 1e3 * t.seconds);
        std::fprintf(out, "\n");
    }
    // fclose writes out what is still buffered, so a disk that fills up at that point makes this
    // return false.
    return std::fclose(out) == 0;
}

// Prints the same KEY=VALUE form that --pref reads, so a dumped line can be given back as an
// argument.
void DumpPrefs() {
    for (auto& [key, value] : engine::Settings::All())
        std::printf("%s=%d\n", key.c_str(), value);
}

}  // namespace

// The one-shot modes are tested in a fixed order and the first one set wins: with both
// --contact-sheet and --screens only the contact sheet is drawn. They return before the engine
// below exists, so options such as --data-dir are not applied to them here.
int Launch(const LaunchOptions& options) {
    if (options.showHelp) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("smash-zorlins %s (source revision %s)\n", SZ_VERSION, SZ_SOURCE_REVISION);
        return 0;
    }
    if (options.inspectSave)
        return InspectSave(*options.inspectSave);
    if (options.listContent) {
        for (const std::string& line : ContentCatalogue::Collect().ListingLines())
            std::printf("%s\n", line.c_str());
        return 0;
    }
    if (options.contactSheet)
        return WriteContactSheet(*options.contactSheet);
    if (options.screensGallery)
        return WriteScreensGallery(*options.screensGallery);
    if (options.matchGallery)
        return WriteMatchGallery(*options.matchGallery);
    if (options.simulate)
        return RunSimulation(*options.simulate);

    engine::MemoryPolicy::ReturnLargeBlocks();

    // A bad script is refused before anything is written.
    std::optional<engine::InputScript> script;
    if (options.inputScript) {
        std::string error;
        script = engine::InputScript::Load(*options.inputScript, &error);
        if (!script) {
            PrintErrorLine(error);
            return 2;
        }
    }

    // Tests whether a seed was given, not its value, so --seed 0 counts. Without one, headless
    // runs repeat with seed 1 and windowed runs differ. The same number goes to the engine, the
    // run singletons and the crash report.
    const uint64_t seed = options.seed       ? *options.seed
                          : options.headless ? 1
                                             : std::random_device{}();
    engine::Engine engine(seed);
    // Must come before the scene check, which looks the name up in the registered content.
    RegisterGameContent(engine);
    // So is an unknown scene, an unusable data folder or trace file: no setting is written then.
    if (options.scene && !engine.content().FindScene(*options.scene)) {
        PrintErrorLine("unknown scene '" + *options.scene + "'");
        return 2;
    }
    if (options.dataDir) {
        std::string error;
        if (!engine::DataFolder::Set(*options.dataDir, &error)) {
            PrintErrorLine("--data-dir: " + error);
            return 2;
        }
    }
    std::unique_ptr<MatchTrace> trace;
    if (options.trace) {
        // Opened here so that a bad path is refused early; the engine takes it over as a service
        // further down.
        trace = std::make_unique<MatchTrace>();
        std::string error;
        if (!trace->Open(*options.trace, &error)) {
            PrintErrorLine(error);
            return 2;
        }
    }
    LaunchFlags::devKeys = options.devKeys;
    // Has to follow DataFolder::Set, since --data-dir decides where the settings are kept.
    engine::Settings::Reopen();
    // Closed again on every way out of this function, so a later run in the same process (the
    // tests) starts on stderr alone.
    engine::RunLog::Open(engine::DataFolder::Path() + "/");
    // Declared after the engine, so it is destroyed first and the log is closed before the engine
    // goes.
    struct CloseLog {
        ~CloseLog() { engine::RunLog::Close(); }
    } closeLog;
    // Set after the reopening and before the window mode and game mode are read, so --pref can
    // change both for this run.
    for (auto& [key, value] : options.prefs)
        engine::Settings::SetInt(key, value);

    engine::AudioService::Install(engine, !options.headless);
    if (script)
        engine.AddService(std::make_unique<engine::ScriptedInputService>(std::move(*script)));
    if (trace)
        engine.AddService(std::move(trace));

    // Presentation: a window that pumps events first, then the UI (pointer routing), then
    // drawing; headless runs draw nothing, or only the last frame into an off-screen picture.
    engine::SdlWindow* window = nullptr;
    // Both pointers are borrowed: the engine owns the services and AddService hands back a plain
    // pointer. The window stays null in headless runs, which is how the frame loop picks its
    // clock.
    engine::RenderSystem* render = nullptr;
    if (!options.headless) {
        engine::WindowOptions windowOptions;
        if (options.size) {
            windowOptions.width = options.size->first;
            windowOptions.height = options.size->second;
        }
        // Without a flag, the window mode the player chose on the settings screen.
        windowOptions.fullscreen =
            options.fullscreen ||
            (!options.windowed && engine::Settings::GetInt(Prefs::FULL_SCREEN, 0) == 1);
        std::string error;
        auto opened = engine::SdlWindow::Open(windowOptions, &error);
        if (!opened) {
            PrintErrorLine(error + " (try --headless)");
            return 1;
        }
        window = engine.AddService(std::move(opened));
        engine.AddService(std::make_unique<engine::UiSystem>());
        render = engine.AddService(std::make_unique<engine::RenderSystem>(window->CreatePainter()));
    } else {
        const int w = options.size ? options.size->first : 1920;
        const int h = options.size ? options.size->second : 1080;
        engine::Viewport::SetWindowSize({static_cast<float>(w), static_cast<float>(h)});
        std::unique_ptr<engine::Painter> painter;
        if (options.screenshot) {
            painter = engine::SdlPainter::CreateOffscreen(w, h);
            if (!painter) {
                PrintErrorLine("cannot draw a " + std::to_string(w) + "x" + std::to_string(h) +
                               " screenshot");
                return 1;
            }
        } else {
            painter = std::make_unique<engine::NullPainter>(
                engine::Vec2{static_cast<float>(w), static_cast<float>(h)});
        }
        engine.AddService(std::make_unique<engine::UiSystem>());
        render = engine.AddService(std::make_unique<engine::RenderSystem>(std::move(painter)));
        // With this off, --screenshot relies on SaveScreenshot after the loop to draw the picture.
        render->SetDrawEveryFrame(false);
    }
    CreateRunSingletons(engine, seed);
    // Must be switched on before the first frame for the reports at the end to have data.
    // --frame-log depends on it too, and the parser sets frameStats along with it.
    render->RecordDrawTimes(options.frameStats);

    std::string startScene;
    if (options.scene) {
        startScene = *options.scene;
        // A match started straight from the command line has no stage screen before it to
        // carry the mode over, so it takes the stored one.
        GameController::gameMode =
            static_cast<Enums::GameMode>(engine::Settings::GetInt(Prefs::GAMEMODEint));
    } else if (const std::string* first = engine.content().SceneName(0)) {
        // The first registered scene is the default. With none registered the name stays empty and
        // no scene is loaded.
        startScene = *first;
    }
    engine::CrashReport::Install(engine::DataFolder::Path(), SZ_VERSION, seed);
    // Noted before the load, so a crash while the first scene loads can already be reported with
    // its name.
    engine::CrashReport::NoteScene(startScene);
    if (!startScene.empty())
        engine.LoadSceneNow(startScene);

    const long long frames = options.frames.value_or(-1);
    // A negative count means no limit. With --frames 3 the loop runs i = 0, 1, 2, noted as frames
    // 1 to 3, unless a quit request ends it sooner.
    for (long long i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i) {
        engine::CrashReport::NoteScene(engine.sceneName());
        engine::CrashReport::NoteFrame(static_cast<uint64_t>(i + 1));
        engine.RunFrame(window ? window->WaitForNextFrame() : kHeadlessFrame);
    }

    // A picture that cannot be written ends the run here with 1, before the statistics, the frame
    // log and the settings dump.
    if (options.screenshot && !render->SaveScreenshot(engine, *options.screenshot)) {
        PrintErrorLine("screenshot '" + *options.screenshot + "' not written");
        return 1;
    }

    if (options.frameStats)
        PrintDrawTimes(render->drawSeconds());
    if (options.frameLog && !WriteFrameLog(*options.frameLog, render->frameRecords())) {
        PrintErrorLine("frame log '" + *options.frameLog + "' not written");
        return 1;
    }
    if (options.dumpPrefs)
        DumpPrefs();
    return 0;
}

int LaunchFromArgs(int argc, char** argv) {
    // Skips argv[0], the program name, so argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        PrintErrorLine(parsed.error);
        return 2;
    }
    return Launch(parsed.options);
}

}  // namespace game
