#include "game/launch/SimulationSandbox.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Settings.h"
#include "game/core/StaticState.h"

namespace game {

SimulationSandbox::SimulationSandbox() {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "smash-zorlins-sim-XXXXXX").string();
    if (ec)
        pattern = "/tmp/smash-zorlins-sim-XXXXXX";
    if (!::mkdtemp(pattern.data()) || !engine::DataFolder::Set(pattern))
        return;  // not ready(): the caller stops before anything could reach the player's folder
    folder_ = pattern;
    // The settings file of the scratch folder (missing, so empty), never the player's.
    engine::Settings::Reopen();
    engine::Settings::Store().Open("");
    engine::Log::SetMinimumLevel(engine::Log::Level::kWarning);
}

SimulationSandbox::~SimulationSandbox() {
    if (folder_.empty())
        return;
    engine::Log::SetMinimumLevel(engine::Log::Level::kInfo);
    ResetAllStatics();
    engine::Settings::Store().Open("");
    engine::DataFolder::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace game
