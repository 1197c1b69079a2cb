/*
 * Moves its state a fixed fraction towards each input, with the cutoff capped below half the
 * sample rate.
 */
#include "SynthOnePole.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace assetgen {

void OnePole::Set(double hz) {
    a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * std::min(hz, kSampleRate * 0.45) / kSampleRate));
}

float OnePole::Low(float x) {
    z_ += a_ * (x - z_);
    return z_;
}

}  // namespace assetgen
