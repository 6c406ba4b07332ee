#pragma once

namespace engine {

// What the game asks of the display: keep it awake, and the frame rate to aim for. The window
// layer reads these every frame; headless runs ignore them.
class Screen {
  public:
    static void SetKeepAwake(bool keepAwake) { KeepAwake() = keepAwake; }
    static bool keepAwake() { return KeepAwake(); }
    static void SetTargetFrameRate(int fps) { TargetFrameRate() = fps; }
    static int targetFrameRate() { return TargetFrameRate(); }

  private:
    static bool& KeepAwake() {
        static bool value = false;
        return value;
    }
    static int& TargetFrameRate() {
        static int value = 60;
        return value;
    }
};

}  // namespace engine
