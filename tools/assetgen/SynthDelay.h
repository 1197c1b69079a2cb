#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "SynthOnePole.h"

namespace assetgen {

// An echo that bounces between left and right; each repeat is a little darker than the last.
class PingPongDelay {
  public:
    PingPongDelay(double seconds, double feedback, double toneHz);
    // Mono in, stereo echoes out (the dry signal is not included).
    std::pair<float, float> Process(float in);

  private:
    std::vector<float> left_;
    std::vector<float> right_;
    size_t at_ = 0;
    float feedback_;
    OnePole toneLeft_;
    OnePole toneRight_;
};

}  // namespace assetgen
