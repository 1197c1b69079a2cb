/*
 * Derives low, band and high outputs together from two stored integrator states.
 */
#include "SynthSvf.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace assetgen {

void Svf::Set(double hz, double q) {
    // Keeps tan() below its pole at half the sample rate, where the coefficients would blow up.
    hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
    const double g = std::tan(kPi * hz / kSampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::Process(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both states advance once per call.
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

}  // namespace assetgen
