#include "engine/render/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/sdl/SdlInputDevices.h"
#include "engine/platform/Screen.h"
#include "engine/render/Viewport.h"
#include "engine/render/sdl/SdlPainter.h"

namespace engine {
namespace {

constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 180;

// Shrinks a wanted window size to fit the display's usable area, keeping its shape.
void FitToDisplay(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return;
    const float limit = std::min(usable.w * 0.92f / static_cast<float>(w),
                                 usable.h * 0.92f / static_cast<float>(h));
    if (limit < 1.0f) {
        w = std::max(kMinimumWidth, static_cast<int>(static_cast<float>(w) * limit));
        h = std::max(kMinimumHeight, static_cast<int>(static_cast<float>(h) * limit));
    }
}

// Whether the machine has no graphics device, so that any OpenGL would be drawn by the processor
// (Mesa's llvmpipe: a virtual display, a machine without a graphics card).
bool WithoutGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD"))
            return false;
    }
    return !std::filesystem::exists("/dev/nvidia0", error);
#else
    return false;
#endif
}

}  // namespace

struct SdlWindow::Resources {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Resources() {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
    auto fail = [error](const std::string& what) {
        if (error)
            *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // The window class the desktop matches against the launcher entry (StartupWMClass).
    if (!options.windowClass.empty()) {
        SDL_SetHint("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str());
        SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail("cannot start the display");
    // Pictures are drawn scaled: filter them smoothly.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    int w = std::max(options.width, kMinimumWidth);
    int h = std::max(options.height, kMinimumHeight);
    FitToDisplay(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->resources_ = std::make_shared<Resources>();
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, w, h, flags);
    window->resources_->window = window->window_;
    if (!window->window_)
        return fail("cannot open a window");
    SDL_SetWindowMinimumSize(window->window_, kMinimumWidth, kMinimumHeight);
    window->fullscreen_ = options.fullscreen;
    Screen::SetFullscreen(options.fullscreen);

    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.vsync)
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((!chosen || !*chosen) && WithoutGraphicsDevice()) {
        // OpenGL on the processor costs far more memory (a compiler, a thread per core and their
        // buffers: over 100 MB) than SDL's own software renderer, whose fast paths the painter
        // favours. The window's pixels go straight to the display, not through OpenGL either.
        Log::Info("No graphics device: drawing with SDL's software renderer");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        rendererFlags = SDL_RENDERER_SOFTWARE;
    }
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, rendererFlags);
    if (!window->renderer_) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    window->resources_->renderer = window->renderer_;
    if (!window->renderer_)
        return fail("cannot draw into the window");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(window->renderer_, &info) == 0)
        window->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    InitSdlInputDevices();
    window->RefreshSizes();
    return window;
}

SdlWindow::~SdlWindow() {
    ShutdownSdlInputDevices();
    if (screenSaverDisabled_)
        SDL_EnableScreenSaver();
}

std::unique_ptr<Painter> SdlWindow::CreatePainter() {
    auto painter = std::make_unique<SdlPainter>(renderer_);
    painter->KeepAlive(resources_);
    return painter;
}

void SdlWindow::RefreshSizes() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) {
        Viewport::SetWindowSize({static_cast<float>(w), static_cast<float>(h)});
        SetSdlTouchWindowSize(w, h);
    }
}

void SdlWindow::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot change the window mode: ") + SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    RefreshSizes();
    Screen::SetFullscreen(fullscreen);
}

bool SdlWindow::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT:
            engine.RequestQuit();
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    RefreshSizes();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys released while the window is away would otherwise stay held.
                    engine.input().ReleaseAll();
                    engine.input().LoseFocus();
                    break;
                default:
                    break;
            }
            return true;
        case SDL_KEYDOWN: {
            const SDL_Keysym& key = event.key.keysym;
            const bool altEnter =
                (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER) &&
                (key.mod & KMOD_ALT) != 0;
            if (key.scancode == SDL_SCANCODE_F11 || altEnter) {
                if (!event.key.repeat)
                    SetFullscreen(!fullscreen_);
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

void SdlWindow::PollInput(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!HandleWindowEvent(event, engine))
            HandleSdlInputEvent(event, engine.input());
    if (Screen::keepAwake() != screenSaverDisabled_) {
        screenSaverDisabled_ = Screen::keepAwake();
        if (screenSaverDisabled_)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    // The settings screen asks through Screen; F11 answers through SetFullscreen.
    if (Screen::fullscreen() != fullscreen_)
        SetFullscreen(Screen::fullscreen());
}

double SdlWindow::WaitForNextFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 now = SDL_GetPerformanceCounter();
    if (lastCounter_ == 0) {
        lastCounter_ = now;
        return 1.0 / 60.0;
    }
    const int target = Screen::targetFrameRate();
    bool pace = target > 0;
    if (pace && vsync_) {
        // Vsync already holds a display at or below the target; faster displays still need us.
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
            mode.refresh_rate > 0 && mode.refresh_rate <= target + 1)
            pace = false;
    }
    if (pace) {
        const double frame = 1.0 / target;
        double elapsed = static_cast<double>(now - lastCounter_) / frequency;
        // Sleeps rather than spins: a nanosecond sleep wakes within a fraction of a
        // millisecond, and a spinning wait would burn a processor for the rest of the frame.
        while (elapsed < frame) {
            std::this_thread::sleep_for(std::chrono::duration<double>(frame - elapsed));
            now = SDL_GetPerformanceCounter();
            elapsed = static_cast<double>(now - lastCounter_) / frequency;
        }
    }
    const double delta = static_cast<double>(now - lastCounter_) / frequency;
    lastCounter_ = now;
    return delta;
}

}  // namespace engine
