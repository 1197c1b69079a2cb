/*
 * Turns a time constant in seconds into a per-frame multiplier.
 */
#include "SynthDecay.h"

#include <cmath>

#include "Sound.h"

namespace assetgen {

Decay::Decay(double tau) : step_(std::exp(-1.0 / (tau * kSampleRate))) {}

}  // namespace assetgen
