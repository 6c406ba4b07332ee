#pragma once

namespace engine {

class Engine;

// A subsystem the frame loop drives: input devices, UI, animation, audio, drawing. Hooks run in
// registration order at fixed points of every frame (see Engine::RunFrame).
class EngineService {
  public:
    virtual ~EngineService() = default;
    // First thing in a frame: gather input.
    virtual void PollInput(Engine&) {}
    // After every behaviour's Update, before routines resume (UI events, animators, particles).
    virtual void LateUpdate(Engine&) {}
    // After end-of-frame destroys and scene loads.
    virtual void Draw(Engine&) {}
    // Right after a scene's builder has run.
    virtual void OnSceneLoaded(Engine&) {}
    // Background scene loads warm assets through this; returns false when it knows no such asset.
    virtual bool Preload(Engine&, const char* /*assetPath*/) { return false; }
};

}  // namespace engine
