/*
 * Computes a note's loudness at any time from its stage lengths. The constructor clamps the inputs
 * and stores the level at gate end, from which Level then fades out.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace sz::audio {

Envelope::Envelope(double attack, double hold, double decay, double sustain, double release,
                   double gate)
    : attack_(std::max(attack, 0.0)),
      hold_(std::max(hold, 0.0)),
      decay_(std::max(decay, 0.0)),
      sustain_(std::clamp(sustain, 0.0, 1.0)),
      release_(std::max(release, 0.0)),
      gate_(std::max(gate, 0.0)) {
    // A gate of 0.1 inside an attack of 0.2 releases from 0.5, not from full level.
    atGate_ = Held(gate_);
}

double Envelope::Held(double t) const {
    // A zero attack skips this branch, avoiding division by zero.
    if (t < attack_) {
        return t / attack_;
    }
    t -= attack_;
    if (t < hold_) {
        return 1.0;
    }
    t -= hold_;
    if (decay_ <= 0.0) {
        return sustain_;
    }
    return sustain_ + (1.0 - sustain_) * std::exp(-5.0 * t / decay_);
}

double Envelope::Level(double t) const {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < gate_) {
        return Held(t);
    }
    double r = t - gate_;
    if (release_ <= 0.0 || r >= release_) {
        return 0.0;
    }
    // The linear factor brings the exponential to zero.
    return atGate_ * std::exp(-4.0 * r / release_) * (1.0 - r / release_);
}

}  // namespace sz::audio
