#pragma once

namespace assetgen {

// A gentle 6 dB/octave low-pass; High() is its complement.
class OnePole {
  public:
    void Set(double hz);
    float Low(float x);
    float High(float x) { return x - Low(x); }

  private:
    float a_ = 1, z_ = 0;
};

}  // namespace assetgen
