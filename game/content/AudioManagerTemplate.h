#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class AudioManager;

// The template path of the sound manager; the first scene of a run must create it.
inline constexpr std::string_view kAudioManagerTemplate = "AudioManager";

// Where a key's clip ships: "audio/<KEY>.wav" below the asset roots.
std::string AudioClipPath(std::string_view key);

// Fills the manager's catalogue: a record for every music, effect and voice key, including one
// skill effect per character, each with its clip. Missing clips leave their records silent and
// are reported in one log line (once per run for each file).
void FillAudioCatalogue(engine::Engine& engine, AudioManager& manager);

// Builds the manager object with its full catalogue (what the template makes).
engine::GameObject* BuildAudioManager(engine::Engine& engine);

// Registers the "AudioManager" template.
void RegisterAudioManagerTemplate(engine::Engine& engine);

}  // namespace game
