#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace assetgen {

Samples Silence(double seconds) {
    return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

Samples Tone(double seconds, double f0, double f1, double attack, double decay, double amplitude) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = f0 + (f1 - f0) * (t / seconds);
        phase += 2 * M_PI * f / kSampleRate;
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        // A touch of the octave makes it rounder than a bare sine.
        out[i] = static_cast<float>(amplitude * env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    return out;
}

void MixInto(Samples& dst, const Samples& src, double atSeconds) {
    const size_t at = static_cast<size_t>(atSeconds * kSampleRate);
    if (dst.size() < at + src.size())
        dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i];
}

void Normalize(Samples& s, float peak) {
    float max = 0;
    for (float v : s) max = std::max(max, std::fabs(v));
    if (max <= 0)
        return;
    for (float& v : s) v *= peak / max;
}

namespace {
void Put16(std::ofstream& out, uint16_t v) {
    out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
}  // namespace

bool WriteWav(const std::filesystem::path& file, const Samples& samples) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float v : samples) {
        const auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        Put16(out, static_cast<uint16_t>(s));
    }
    return static_cast<bool>(out);
}

}  // namespace assetgen
