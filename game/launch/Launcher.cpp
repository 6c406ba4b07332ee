#include "game/launch/Launcher.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInputService.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "game/content/GameContent.h"
#include "game/core/LaunchFlags.h"

namespace game {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

void DumpPrefs() {
    for (auto& [key, value] : engine::Settings::All())
        std::printf("%s=%d\n", key.c_str(), value);
}

}  // namespace

int Launch(const LaunchOptions& options) {
    if (options.showHelp) {
        std::fputs(CommandLineHelp().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("smash-zorlins %s\n", SZ_VERSION);
        return 0;
    }

    // A bad script is refused before anything is written.
    std::optional<engine::InputScript> script;
    if (options.inputScript) {
        std::string error;
        script = engine::InputScript::Load(*options.inputScript, &error);
        if (!script) {
            std::fprintf(stderr, "smash-zorlins: %s\n", error.c_str());
            return 2;
        }
    }

    if (options.dataDir) {
        std::string error;
        if (!engine::DataFolder::Set(*options.dataDir, &error)) {
            std::fprintf(stderr, "smash-zorlins: --data-dir: %s\n", error.c_str());
            return 2;
        }
    }
    LaunchFlags::devKeys = options.devKeys;
    engine::Settings::Reopen();
    for (auto& [key, value] : options.prefs)
        engine::Settings::SetInt(key, value);

    const uint64_t seed = options.seed       ? *options.seed
                          : options.headless ? 1
                                             : std::random_device{}();
    engine::Engine engine(seed);
    engine::AudioService::Install(engine, !options.headless);
    if (script)
        engine.AddService(std::make_unique<engine::ScriptedInputService>(std::move(*script)));
    RegisterGameContent(engine);

    std::string startScene;
    if (options.scene) {
        if (!engine.content().FindScene(*options.scene)) {
            std::fprintf(stderr, "smash-zorlins: unknown scene '%s'\n", options.scene->c_str());
            return 2;
        }
        startScene = *options.scene;
    } else if (const std::string* first = engine.content().SceneName(0)) {
        startScene = *first;
    }
    if (!startScene.empty())
        engine.LoadSceneNow(startScene);

    if (!options.headless)
        engine::Log::Warning("This build has no window yet; running headless.");
    const long long frames = options.frames.value_or(-1);
    for (long long i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i)
        engine.RunFrame(kHeadlessFrame);

    if (options.dumpPrefs)
        DumpPrefs();
    return 0;
}

int LaunchFromArgs(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "smash-zorlins: %s\n", parsed.error.c_str());
        return 2;
    }
    return Launch(parsed.options);
}

}  // namespace game
