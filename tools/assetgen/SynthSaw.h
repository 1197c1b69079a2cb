#pragma once

namespace assetgen {

// A band-limited sawtooth, -1..1.
class Saw {
  public:
    explicit Saw(double phase = 0) : phase_(phase) {}
    float Next(double hz);

  private:
    double phase_;
};

}  // namespace assetgen
