#pragma once

#include <string>

#include "Random.h"

namespace sz::audio {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pink, Metal, Dust };

// One band-limited-enough oscillator: polyBLEP saw and square, plain sine and triangle, and the
// noise sources that drums and effects are carved from.
class Oscillator {
  public:
    Oscillator(Wave wave, double rate, double startPhase, Random& random);

    // Advances by one sample at the given frequency; phaseOffset adds phase modulation (cycles).
    double Next(double freq, double duty, double phaseOffset, double density);

  private:
    double Periodic(double phase, double dt, double duty) const;

    Wave wave_;
    double rate_;
    double phase_;
    double metal_[6] = {};
    double pink_[7] = {};
    Random& random_;
};

Wave ParseWave(const std::string& where, const std::string& name);

}  // namespace sz::audio
