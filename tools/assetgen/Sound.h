#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

// Mono samples in -1..1.
using Samples = std::vector<float>;

// Two channels of the same length.
struct Stereo {
    Samples left;
    Samples right;
};

Samples Silence(double seconds);
// A sine whose pitch glides from f0 to f1, shaped by an attack and an exponential decay.
Samples Tone(double seconds, double f0, double f1, double attack, double decay, double amplitude);
void MixInto(Samples& dst, const Samples& src, double atSeconds);
void Normalize(Samples& s, float peak);

double DbToGain(double db);
double GainToDb(double gain);
float PeakOf(const Samples& s);
// Root mean square over the whole clip.
double RmsOf(const Samples& s);

// How loud a finished clip should be. Peaks above peakDb are limited, but never by more than
// maxSquashDb: a clip that would need more gives up loudness instead of its attack.
struct LevelTarget {
    double rmsDb = -18;
    double peakDb = -1.1;
    double maxSquashDb = 6;
    bool loop = false;  // the limiter then treats the end as flowing into the start
};
void Level(Samples& s, const LevelTarget& target);
void Level(Stereo& s, const LevelTarget& target);

// Short fades so a clip starts and ends on silence.
void FadeEdges(Samples& s, double inSeconds, double outSeconds);

// 16-bit PCM WAV, mono or interleaved stereo.
bool WriteWav(const std::filesystem::path& file, const Samples& samples);
bool WriteWav(const std::filesystem::path& file, const Stereo& samples);

// A 16-bit PCM WAV read back, its channels averaged to mono.
struct WavData {
    Samples samples;
    int sampleRate = 0;
};
std::optional<WavData> ReadWav(const std::filesystem::path& file, std::string& error);

}  // namespace assetgen
