/*
 * Draws a plain ramp from the phase and smooths its jump with PolyBlep before advancing.
 */
#include "SynthSaw.h"

#include <cmath>

#include "Synth.h"

namespace assetgen {

float Saw::Next(double hz) {
    const double dt = hz / kSampleRate;
    const double v = 2 * phase_ - 1 - PolyBlep(phase_, dt);
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(v);
}

}  // namespace assetgen
