#include "SynthDelay.h"

#include <algorithm>

#include "Synth.h"

namespace assetgen {

PingPongDelay::PingPongDelay(double seconds, double feedback, double toneHz)
    : left_(std::max<size_t>(1, Frames(seconds)), 0.0f),
      right_(left_.size(), 0.0f),
      feedback_(static_cast<float>(feedback)) {
    toneLeft_.Set(toneHz);
    toneRight_.Set(toneHz);
}

std::pair<float, float> PingPongDelay::Process(float in) {
    const float l = left_[at_];
    const float r = right_[at_];
    // The input enters on the left; each bounce to the other side is one feedback step quieter.
    left_[at_] = in + toneLeft_.Low(r * feedback_);
    right_[at_] = toneRight_.Low(l * feedback_);
    if (++at_ == left_.size())
        at_ = 0;
    return {l, r};
}

}  // namespace assetgen
