#pragma once

#include <chrono>

namespace engine {

// Wall-clock time for measurements (how fast a simulation runs). Game code never reads it: game
// behaviour follows the engine's clocks only, so a run replays the same whatever the machine.
class Stopwatch {
  public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    void Restart() { start_ = std::chrono::steady_clock::now(); }
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
