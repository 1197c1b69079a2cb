/*
 * Pitch, pan, sine lookup, anti-aliasing and frame-count helpers for the synth; their one piece of
 * shared data is a sine table filled once at static initialisation.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::pair<float, float> Pan(float pan) {
    const double a = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4;
    return {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
}

namespace {
constexpr int kSineTable = 4096;
// The extra last entry closes the cycle, so interpolating from index 4095 can still read its
// right-hand neighbour.
struct SineTable {
    float values[kSineTable + 1];
    SineTable() {
        for (int i = 0; i <= kSineTable; ++i)
            values[i] = static_cast<float>(std::sin(kTwoPi * i / kSineTable));
    }
};
const SineTable kSine;
}  // namespace

float SinCycles(double phase) {
    const double at = (phase - std::floor(phase)) * kSineTable;
    int i = static_cast<int>(at);
    // A tiny negative phase can round to exactly 1 after the floor, which would index past the
    // last pair.
    if (i >= kSineTable)
        i = kSineTable - 1;
    const auto frac = static_cast<float>(at - i);
    return kSine.values[i] + (kSine.values[i + 1] - kSine.values[i]) * frac;
}

double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

size_t Frames(double seconds) {
    return seconds > 0 ? static_cast<size_t>(seconds * kSampleRate) : 0;
}

}  // namespace assetgen
