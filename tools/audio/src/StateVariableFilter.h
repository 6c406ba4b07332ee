#pragma once

namespace sz::audio {

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
class StateVariableFilter {
  public:
    enum class Mode { LowPass, HighPass, BandPass };

    StateVariableFilter(Mode mode, double rate) : mode_(mode), rate_(rate) {}

    void SetCutoff(double hz, double q);
    double Process(double x);

  private:
    Mode mode_;
    double rate_;
    double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace sz::audio
