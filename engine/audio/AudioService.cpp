/*
 * Ties an engine to one sound backend, falling back to silence when no device is wanted or opens,
 * so callers need no null check. Loading resolves an asset path to a file, then asks the backend
 * for an id and a length. The first Install or Of call on an engine fixes its backend.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AssetLocator.h"

namespace engine {

double AudioBackend::EngineRealtime() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->clocks().realtime : 0.0;
}

AudioService::AudioService(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_)
        backend_ = std::make_unique<SilentAudioBackend>();
}

AudioService& AudioService::Install(Engine& engine, bool openDevice) {
    if (AudioService* existing = engine.GetService<AudioService>())
        return *existing;
    std::unique_ptr<AudioBackend> backend;
    if (openDevice) {
        std::string error;
        backend = SdlMixerAudioBackend::Open(&error);
        if (!backend)
            Log::Warning("No sound: " + error + "; playing silently.");
    }
    if (!backend)
        backend = std::make_unique<SilentAudioBackend>();
    return *engine.AddService(std::make_unique<AudioService>(std::move(backend)));
}

AudioService& AudioService::Of(Engine& engine) {
    if (AudioService* s = engine.GetService<AudioService>())
        return *s;
    // Opens no device, and a later Install(engine, true) returns this silent service, so Install
    // must come first where sound is wanted.
    return Install(engine, false);
}

AudioClip AudioService::LoadClipFile(const std::string& filePath, std::string* error) {
    AudioClip clip;
    clip.path = filePath;
    clip.id = backend_->LoadClip(filePath, error);
    // After a failed load the id is kNoClip, which gives length 0; the path is kept.
    clip.length = backend_->ClipSeconds(clip.id);
    return clip;
}

AudioClip AudioService::LoadClip(std::string_view assetPath, std::string* error) {
    auto file = AssetLocator::Find(assetPath);
    if (!file) {
        if (error)
            *error = "no " + std::string(assetPath) + " in the asset folders";
        AudioClip missing;
        missing.path = std::string(assetPath);
        return missing;
    }
    return LoadClipFile(*file, error);
}

bool AudioService::FirstReportOf(std::string_view assetPath) {
    return reported_.emplace(assetPath).second;
}

void AudioService::LateUpdate(Engine&) {
    backend_->Update();
}

bool AudioService::Preload(Engine&, const char* assetPath) {
    const std::string_view path(assetPath);
    // Searching backwards from position 0 can match only at the start: "audio/a.wav" passes,
    // "x/audio/a.wav" returns false.
    if (path.rfind("audio/", 0) != 0)
        return false;
    AudioClip clip = LoadClip(path);
    if (clip.valid())
        backend_->WarmClip(clip.id);
    // Still true when loading failed, since the prefix alone decides the result.
    return true;
}

}  // namespace engine
