#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

// Mono samples in -1..1.
using Samples = std::vector<float>;

Samples Silence(double seconds);
// A sine whose pitch glides from f0 to f1, shaped by an attack and an exponential decay.
Samples Tone(double seconds, double f0, double f1, double attack, double decay, double amplitude);
void MixInto(Samples& dst, const Samples& src, double atSeconds);
void Normalize(Samples& s, float peak);

// 16-bit PCM mono WAV.
bool WriteWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace assetgen
