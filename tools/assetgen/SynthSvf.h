#pragma once

namespace assetgen {

// A state-variable filter in its topology-preserving form: stays stable and quiet while its
// cutoff sweeps, which the filter envelopes rely on.
class Svf {
  public:
    struct Out {
        float low, band, high;
    };
    // q of 0.707 is flat; higher rings at the cutoff.
    void Set(double hz, double q);
    Out Process(float x);
    float Low(float x) { return Process(x).low; }
    float Band(float x) { return Process(x).band; }
    float High(float x) { return Process(x).high; }

  private:
    double k_ = 1.414, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace assetgen
