/*
 * Filters a signal one sample at a time: SetCutoff derives the coefficients, and Process uses them
 * to advance two state values. Call SetCutoff before the first Process, as the coefficients start
 * at zero; later calls keep the state.
 */
#include "StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sz::audio {

void StateVariableFilter::SetCutoff(double hz, double q) {
    // The tangent below grows without bound towards half the rate; at 44100 the ceiling is 19845
    // Hz.
    hz = std::clamp(hz, 10.0, rate_ * 0.45);
    g_ = std::tan(std::numbers::pi * hz / rate_);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

double StateVariableFilter::Process(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case Mode::LowPass:
            return v2;
        case Mode::HighPass:
            return x - k_ * v1 - v2;
        case Mode::BandPass:
            return v1;
    }
    return v2;
}

}  // namespace sz::audio
