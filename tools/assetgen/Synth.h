#pragma once

#include <cstddef>
#include <utility>

#include "Sound.h"

// Small helpers shared by the instruments, the music and the jingles.
namespace assetgen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

// Equal temperament, 69 = A4 = 440 Hz.
double NoteHz(double midi);

// Constant-power pan from -1 (left) to 1 (right): {left gain, right gain}.
std::pair<float, float> Pan(float pan);

// sin(2 pi phase), phase in cycles, from a table (error below -120 dB): the synth's hot path.
float SinCycles(double phase);

// The polynomial correction that takes the alias out of a sawtooth's jump; t is the phase
// (0..1) and dt the phase step per sample.
double PolyBlep(double t, double dt);

// Frames a clip of `seconds` takes, rounded down.
size_t Frames(double seconds);

}  // namespace assetgen
