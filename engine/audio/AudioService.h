#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/EngineService.h"

namespace engine {

// The engine's sound output: owns the backend, loads clips by asset path, and gives the backend
// its once-a-frame housekeeping after every Update. Background scene loads warm clips through
// Preload ("audio/...").
class AudioService final : public EngineService {
  public:
    explicit AudioService(std::unique_ptr<AudioBackend> backend);

    // Adds the engine's audio service: with `openDevice` the SDL_mixer backend, falling back to
    // the silent one (with one log line) when no device opens; otherwise silent. An engine that
    // already has one keeps it.
    static AudioService& Install(Engine& engine, bool openDevice);
    // The engine's audio service; a silent one is installed on first use when there is none, so
    // tests and tools need no set-up.
    static AudioService& Of(Engine& engine);

    AudioBackend& backend() { return *backend_; }

    // The clip at an asset path (e.g. "audio/SFX_POP.wav") found through AssetLocator, or an
    // empty clip with one line in `error` when it is missing or unreadable. Each path is read
    // once.
    AudioClip LoadClip(std::string_view assetPath, std::string* error = nullptr);
    // The same for a file path used as it is.
    AudioClip LoadClipFile(const std::string& filePath, std::string* error = nullptr);

    // True the first time it is asked about a path: lets callers report each missing file once
    // per run however many copies of a catalogue are built.
    bool FirstReportOf(std::string_view assetPath);

    void LateUpdate(Engine&) override;
    bool Preload(Engine&, const char* assetPath) override;

  private:
    std::unique_ptr<AudioBackend> backend_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
