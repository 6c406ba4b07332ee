#include "game/content/AudioManagerTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/AudioManager.h"
#include "game/core/ZorlinRules.h"

namespace game {
namespace {

// Loads a key's clip; keys whose file is missing go on `missing`.
engine::AudioClip ClipOf(engine::AudioService& audio, std::string_view key,
                         std::vector<std::string>& missing) {
    const std::string path = AudioClipPath(key);
    engine::AudioClip clip = audio.LoadClip(path);
    if (!clip.valid() && audio.FirstReportOf(path))
        missing.push_back(path);
    return clip;
}

// Replaces `records` with one record a key, in the keys' order.
template <typename Record, typename Keys>
void FillRecords(std::vector<Record>& records, const Keys& keys, engine::AudioService& audio,
                 std::vector<std::string>& missing) {
    records.clear();
    for (const auto& key : keys) {
        Record r;
        r.name = key;
        r.clip = ClipOf(audio, key, missing);
        records.push_back(std::move(r));
    }
}

}  // namespace

std::string AudioClipPath(std::string_view key) {
    return "audio/" + std::string(key) + ".wav";
}

void FillAudioCatalogue(engine::Engine& engine, AudioManager& manager) {
    engine::AudioService& audio = engine::AudioService::Of(engine);
    std::vector<std::string> missing;

    FillRecords(manager.BGMs, BGMS::All, audio, missing);

    std::vector<std::string> sfxKeys(SFXS::All.begin(), SFXS::All.end());
    for (Enums::ZorlinName zorlin : RealCharacters())
        sfxKeys.push_back(SFXS::Special(zorlin));
    FillRecords(manager.SFXs, sfxKeys, audio, missing);
    FillRecords(manager.VOXs, VOXS::All, audio, missing);

    if (!missing.empty()) {
        // One line, however many: a build without generated clips should not flood the log.
        constexpr size_t kNamed = 8;
        std::string line = std::to_string(missing.size()) + " sound clips missing, left silent:";
        for (size_t i = 0; i < missing.size() && i < kNamed; ++i)
            line += " " + missing[i];
        if (missing.size() > kNamed)
            line += " and " + std::to_string(missing.size() - kNamed) + " more";
        engine::Log::Warning(line);
    }
}

engine::GameObject* BuildAudioManager(engine::Engine& engine) {
    // The catalogue must be in place before the manager's creation hook runs.
    engine::Engine::ConstructionScope scope(engine);
    engine::GameObject* object = engine.CreateObject("AudioManager");
    auto* manager = object->AddComponent<AudioManager>();
    FillAudioCatalogue(engine, *manager);
    return object;
}

void RegisterAudioManagerTemplate(engine::Engine& engine) {
    engine.content().RegisterTemplate(std::string(kAudioManagerTemplate), &BuildAudioManager);
}

}  // namespace game
