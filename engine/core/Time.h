#pragma once

#include <cstdint>

namespace engine {

// The clocks of the running engine. Game time advances by the real frame time (capped at
// maximumDeltaTime) times the time scale; real time is unaffected by the time scale. Physics
// steps of fixedDeltaTime game seconds run while the physics clock is behind the game clock.
class Time {
  public:
    // Game-time length of the current frame; inside FixedUpdate, the physics step length.
    static double deltaTime();
    static double unscaledDeltaTime();
    static double time();
    static double fixedTime();
    static double realtimeSinceStartup();
    static double timeScale();
    static void SetTimeScale(double scale);
    static double fixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    static uint64_t frameCount();

    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;
    static constexpr double kDefaultFixedDeltaTime = 0.02;
};

// The state behind Time, one per engine.
struct Clocks {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    double timeScale = 1.0;
    double fixedDeltaTime = Time::kDefaultFixedDeltaTime;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;  // physics steps run so far, whatever their lengths
    bool inFixedStep = false;
};

}  // namespace engine
