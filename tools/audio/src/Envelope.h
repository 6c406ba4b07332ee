#pragma once

namespace sz::audio {

// Attack, hold, decay to sustain while the gate is open, then release. Decay and release are
// exponential, and the release reaches exactly zero at its end, so notes never click off.
class Envelope {
  public:
    Envelope(double attack, double hold, double decay, double sustain, double release, double gate);

    double Level(double t) const;
    double Length() const { return gate_ + release_; }

  private:
    double Held(double t) const;

    double attack_, hold_, decay_, sustain_, release_, gate_;
    double atGate_;
};

}  // namespace sz::audio
