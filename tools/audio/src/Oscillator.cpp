/*
 * Produces one sample per call for a chosen waveform. Next picks the path: noise, pink and dust
 * draw from the shared Random, metal runs six phases of its own, and the periodic waves go through
 * Periodic, which maps a phase between 0 and 1 to a value. PolyBlep rounds off the jumps of saw
 * and square to reduce aliasing.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

#include "ParseError.h"

namespace sz::audio {

namespace {

// Ratios of the six detuned squares of a classic analogue cymbal.
constexpr double kMetalRatios[6] = {1.0, 1.4471, 1.6170, 1.9265, 2.5028, 2.6637};

// Correction for a jump at phase 0, nonzero only within one step dt on either side. It rises from
// -1 to 0 after the jump and from 0 to 1 before it, so the saw at p = 0 becomes -1 + 1 = 0, the
// middle of its jump. With dt = 0 neither branch is taken and nothing divides by zero.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double p) {
    return p - std::floor(p);
}

}  // namespace

Wave ParseWave(const std::string& where, const std::string& name) {
    if (name == "sine")
        return Wave::Sine;
    if (name == "tri")
        return Wave::Triangle;
    if (name == "saw")
        return Wave::Saw;
    if (name == "square")
        return Wave::Square;
    if (name == "noise")
        return Wave::Noise;
    if (name == "pink")
        return Wave::Pink;
    if (name == "metal")
        return Wave::Metal;
    if (name == "dust")
        return Wave::Dust;
    throw ParseError(where + ": unknown wave '" + name + "'");
}

Oscillator::Oscillator(Wave wave, double rate, double startPhase, Random& random)
    : wave_(wave), rate_(rate), phase_(Wrap(startPhase)), random_(random) {
    // Drawn for every wave, so each new oscillator moves the shared generator on by six.
    for (int i = 0; i < 6; ++i) {
        metal_[i] = random_.Unit();
    }
}

double Oscillator::Periodic(double p, double dt, double duty) const {
    switch (wave_) {
        case Wave::Sine:
            return std::sin(2.0 * std::numbers::pi * p);
        case Wave::Triangle:
            return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        case Wave::Saw:
            return 2.0 * p - 1.0 - PolyBlep(p, dt);
        case Wave::Square: {
            double v = p < duty ? 1.0 : -1.0;
            v += PolyBlep(p, dt);
            // Shifts the phase so that the falling edge at duty lands on 0.
            v -= PolyBlep(Wrap(p - duty + 1.0), dt);
            // A narrow pulse is mostly low: take away its mean so it carries no offset.
            return v - (2.0 * duty - 1.0);
        }
        default:
            return 0.0;
    }
}

double Oscillator::Next(double freq, double duty, double phaseOffset, double density) {
    const double dt = std::fabs(freq) / rate_;
    double out = 0.0;
    switch (wave_) {
        case Wave::Noise:
            return random_.Range(-1.0, 1.0);
        case Wave::Pink: {
            // Paul Kellet's filter: white noise shaped to about -3 dB per octave.
            double w = random_.Range(-1.0, 1.0);
            double* b = pink_;
            b[0] = 0.99886 * b[0] + w * 0.0555179;
            b[1] = 0.99332 * b[1] + w * 0.0750759;
            b[2] = 0.96900 * b[2] + w * 0.1538520;
            b[3] = 0.86650 * b[3] + w * 0.3104856;
            b[4] = 0.55000 * b[4] + w * 0.5329522;
            b[5] = -0.7616 * b[5] - w * 0.0168980;
            // b[6] must still hold the previous sample's noise here, so it is updated afterwards.
            out = (b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362) * 0.11;
            b[6] = w * 0.115926;
            return out;
        }
        case Wave::Dust:
            // Random clicks, density per second: crackle, static, fizz.
            if (random_.Unit() < density / rate_) {
                return random_.Range(-1.0, 1.0);
            }
            return 0.0;
        case Wave::Metal:
            for (int i = 0; i < 6; ++i) {
                metal_[i] = Wrap(metal_[i] + dt * kMetalRatios[i]);
                out += metal_[i] < 0.5 ? 1.0 : -1.0;
            }
            return out / 6.0;
        default:
            break;
    }
    // The offset is never stored in phase_, so modulation does not add up to a drift.
    out = Periodic(Wrap(phase_ + phaseOffset), dt, duty);
    phase_ = Wrap(phase_ + dt);
    return out;
}

}  // namespace sz::audio
