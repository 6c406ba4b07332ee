#pragma once

namespace engine {

// What the game asks of the display: keep it awake, the frame rate to aim for, and whether to
// fill the screen. The window layer reads these every frame (and reports its own full-screen
// changes back); headless runs ignore them.
class Screen {
  public:
    static void SetKeepAwake(bool keepAwake) { KeepAwake() = keepAwake; }
    static bool keepAwake() { return KeepAwake(); }
    static void SetTargetFrameRate(int fps) { TargetFrameRate() = fps; }
    static int targetFrameRate() { return TargetFrameRate(); }
    static void SetFullscreen(bool fullscreen) { Fullscreen() = fullscreen; }
    static bool fullscreen() { return Fullscreen(); }

  private:
    static bool& KeepAwake() {
        static bool value = false;
        return value;
    }
    static bool& Fullscreen() {
        static bool value = false;
        return value;
    }
    static int& TargetFrameRate() {
        static int value = 60;
        return value;
    }
};

}  // namespace engine
