#pragma once

namespace assetgen {

// e^(-t / tau) from t = 0, one frame at a time, by multiplication rather than exp().
class Decay {
  public:
    explicit Decay(double tau);
    double Next() {
        const double v = value_;
        value_ *= step_;
        return v;
    }

  private:
    double value_ = 1;
    double step_;
};

}  // namespace assetgen
