#pragma once

#include <memory>
#include <string>

#include "engine/core/EngineService.h"
#include "engine/render/Painter.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class InputState;

struct WindowOptions {
    std::string title = "Smash Zorlins";
    int width = 1280;  // initial window size (window coordinates)
    int height = 720;
    bool fullscreen = false;  // desktop full screen
    bool vsync = true;
    std::string windowClass = "smash-zorlins";  // X11 / Wayland class of the window
};

// The game's window: resizable, high-DPI aware, a 16:9 picture letter-boxed at any size, F11 or
// Alt+Enter toggles full screen, the screen kept awake while Screen::keepAwake(). It owns the
// SDL event pump: in PollInput it begins the input frame, handles window events itself (close
// asks the engine to quit; resizes update Viewport) and forwards every other event to the device
// layer (HandleSdlInputEvent). Frame pacing honours Screen::targetFrameRate().
class SdlWindow final : public EngineService {
  public:
    // Opens the window and its renderer; nullptr and a message in `error` when it cannot.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error);
    ~SdlWindow() override;

    void PollInput(Engine& engine) override;

    // A painter drawing into this window; it keeps the renderer alive as long as it needs it.
    std::unique_ptr<Painter> CreatePainter();
    // Sleeps as needed to hold the target frame rate, then returns the real seconds since the
    // previous call (SDL's performance counter); the first call returns 1/60.
    double WaitForNextFrame();

    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // Handles a window-level event; false when the event is not the window's (then it goes to
    // the device layer).
    bool HandleWindowEvent(const SDL_Event& event, Engine& engine);

  private:
    // The SDL window and renderer, shared with the painters drawing into them so that neither
    // outlives the other's textures whatever order services are destroyed in.
    struct Resources;

    SdlWindow() = default;
    void RefreshSizes();

    std::shared_ptr<Resources> resources_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool screenSaverDisabled_ = false;
    uint64_t lastCounter_ = 0;
};

}  // namespace engine
