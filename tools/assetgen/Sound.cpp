/*
 * Synthesises, mixes, levels and stores audio clips held as float samples, and reads WAV files
 * back in. Most steps change the caller's vector in place and keep no state between calls. Level
 * is the central step: LevelChannels measures a clip, scales it towards a loudness and lets
 * LimitPeaks hold the peaks down, repeating until the two agree. Writing clamps to -1..1 and
 * stamps kSampleRate on the file, while reading mixes to mono and reports the file's own rate
 * without resampling.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace assetgen {

Samples Silence(double seconds) {
    return Samples(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// amplitude is not a strict ceiling: the added octave can lift the peak about a tenth above it.
// The envelope starts at zero, so the tone begins without a click.
Samples Tone(double seconds, double f0, double f1, double attack, double decay, double amplitude) {
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    Samples out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = f0 + (f1 - f0) * (t / seconds);
        // The phase is summed step by step because the pitch changes. Computing sin(2 * pi * f *
        // t) from the current f would give the wrong pitch during a glide.
        phase += 2 * M_PI * f / kSampleRate;
        const double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        // A touch of the octave makes it rounder than a bare sine.
        out[i] = static_cast<float>(amplitude * env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    return out;
}

// Adds src on top of what is there and lengthens dst with silence if src runs past its end. Sums
// are not clamped, so a mix may exceed 1 until it is levelled. atSeconds must not be negative,
// since it becomes an unsigned index.
void MixInto(Samples& dst, const Samples& src, double atSeconds) {
    const size_t at = static_cast<size_t>(atSeconds * kSampleRate);
    if (dst.size() < at + src.size())
        dst.resize(at + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i];
}

// Scales up as well as down: with a loudest sample of 0.3 and a peak of 0.9, everything is
// tripled. A silent or empty clip is left alone, which also avoids dividing by zero.
void Normalize(Samples& s, float peak) {
    const float max = PeakOf(s);
    if (max <= 0)
        return;
    for (float& v : s) v *= peak / max;
}

double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

double GainToDb(double gain) {
    // Silence has no finite level in decibels, so -200 stands in for it.
    return gain > 0 ? 20.0 * std::log10(gain) : -200.0;
}

float PeakOf(const Samples& s) {
    float max = 0;
    for (float v : s) max = std::max(max, std::fabs(v));
    return max;
}

double RmsOf(const Samples& s) {
    if (s.empty())
        return 0;
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

namespace {

// Squaring each channel's RMS and multiplying by its length recovers its sum of squares, so
// channels are pooled by energy and not averaged. Two equally long channels at 0.3 and 0.1 give
// about 0.224, not 0.2.
double Rms(const std::vector<Samples*>& channels) {
    double sum = 0;
    size_t n = 0;
    for (const Samples* c : channels) {
        const double r = RmsOf(*c);
        sum += r * r * static_cast<double>(c->size());
        n += c->size();
    }
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
}

float Peak(const std::vector<Samples*>& channels) {
    float max = 0;
    for (const Samples* c : channels) max = std::max(max, PeakOf(*c));
    return max;
}

// A gain curve that never lets a sample past `limit`: it dips just ahead of each peak (so the
// attack is not chopped) and recovers slowly after it. Channels share one curve, so the stereo
// image does not wander. A loop is smoothed across its seam.
void LimitPeaks(const std::vector<Samples*>& channels, float limit, bool loop) {
    // The length comes from the first channel, and the others must be at least as long.
    const size_t n = channels.front()->size();
    if (n == 0)
        return;
    std::vector<float> wanted(n, 1.0f);
    for (size_t i = 0; i < n; ++i) {
        float m = 0;
        for (const Samples* c : channels) m = std::max(m, std::fabs((*c)[i]));
        // The loudest channel decides for all. With a limit of 0.5, a sample of 1.0 asks for a
        // gain of 0.5.
        if (m > limit)
            wanted[i] = limit / m;
    }
    // Per-sample factors by which a gain reduction fades: to about 37 percent after 1.5 ms (some
    // 66 samples) for the attack and after 80 ms (some 3528) for the release.
    const float attack = static_cast<float>(std::exp(-1.0 / (0.0015 * kSampleRate)));
    const float release = static_cast<float>(std::exp(-1.0 / (0.08 * kSampleRate)));
    // For a loop, each pass first runs over up to one second from across the seam without storing
    // anything, so it enters the clip with the gain it would have on a repeat.
    const size_t warm = loop ? std::min(n, static_cast<size_t>(kSampleRate)) : 0;

    std::vector<float> gain(n, 1.0f);
    float g = 1;
    // Going backwards turns the recovery into a dip before each peak. For a wanted gain of 0.5,
    // the gain 66 samples earlier is about 0.82. The test comes before the decrement, so index 0
    // is handled without the unsigned counter wrapping.
    for (size_t k = n + warm; k-- > 0;) {
        const size_t i = k % n;
        g = std::min(wanted[i], 1.0f - (1.0f - g) * attack);
        if (k < n)
            gain[i] = g;
    }
    g = 1;
    for (size_t k = 0; k < n + warm; ++k) {
        // The warm-up covers the last warm samples, then k = warm lands on index 0. Adding n first
        // keeps the unsigned subtraction from going below zero.
        const size_t i = (k + n - warm) % n;
        // Both passes take a minimum, so the final gain is at or below the wanted one everywhere,
        // which is what holds the limit.
        g = std::min(gain[i], 1.0f - (1.0f - g) * release);
        if (k >= warm)
            gain[i] = g;
    }
    for (Samples* c : channels)
        for (size_t i = 0; i < n; ++i) (*c)[i] *= gain[i];
}

void LevelChannels(const std::vector<Samples*>& channels, const LevelTarget& target) {
    // Each round starts again from these copies, so limiting from one round does not pile up on
    // the next.
    std::vector<Samples> original;
    for (const Samples* c : channels) original.push_back(*c);
    std::vector<Samples*> view;
    for (Samples& c : original) view.push_back(&c);
    const double rms = Rms(view);
    const float peak = Peak(view);
    if (rms <= 0 || peak <= 0)
        return;

    const double wantRms = DbToGain(target.rmsDb);
    const float limit = static_cast<float>(DbToGain(target.peakDb));
    // The largest gain that pushes the loudest sample no more than maxSquashDb over the limit.
    // With the defaults and a peak of 0.5 it is about 0.881 * 1.995 / 0.5 = 3.5; a clip with an
    // RMS of 0.02 would need 6.3 for -18 dB and so stays quieter.
    const double maxGain = limit * DbToGain(target.maxSquashDb) / peak;
    double gain = std::min(wantRms / rms, maxGain);
    // Limiting lowers the RMS a little, so settle the make-up gain over a few rounds.
    for (int round = 0; round < 6; ++round) {
        for (size_t c = 0; c < channels.size(); ++c) {
            Samples& dst = *channels[c];
            for (size_t i = 0; i < dst.size(); ++i) dst[i] = static_cast<float>(original[c][i] * gain);
        }
        LimitPeaks(channels, limit, target.loop);
        const double now = Rms(channels);
        // Stops once the gain is at its ceiling, where more rounds change nothing, or when the
        // loudness is within 1 percent of the target.
        if (gain >= maxGain || std::fabs(now / wantRms - 1) < 0.01)
            break;
        gain = std::min(gain * wantRms / now, maxGain);
    }
}

}  // namespace

void Level(Samples& s, const LevelTarget& target) {
    LevelChannels({&s}, target);
}

void Level(Stereo& s, const LevelTarget& target) {
    // Both channels go in together so that they get one gain and one limiter curve, which keeps
    // their balance.
    LevelChannels({&s.left, &s.right}, target);
}

void FadeEdges(Samples& s, double inSeconds, double outSeconds) {
    // Fades are cut to the clip's length. In a clip shorter than both together they overlap and
    // multiply. A zero-length fade skips its loop, so nothing is divided by zero.
    const size_t in = std::min(s.size(), static_cast<size_t>(inSeconds * kSampleRate));
    const size_t out = std::min(s.size(), static_cast<size_t>(outSeconds * kSampleRate));
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

namespace {
// WAV fields are little-endian. Writing the low byte first by hand gives the same file on any
// machine.
void Put16(std::ofstream& out, uint16_t v) {
    out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}
int16_t ToPcm(float v) {
    // Scaling by 32767 keeps +1 within 16 bits and makes the range symmetric.
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

bool WritePcm(const std::filesystem::path& file, const std::vector<const Samples*>& channels) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto count = static_cast<uint16_t>(channels.size());
    const size_t frames = channels.front()->size();
    const uint32_t dataBytes = static_cast<uint32_t>(frames * count * 2);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples. The samples take an even number of bytes, so no padding is needed.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, count);
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2u * count);
    Put16(out, static_cast<uint16_t>(2 * count));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    std::vector<char> bytes(dataBytes);
    char* at = bytes.data();
    for (size_t i = 0; i < frames; ++i) {
        for (const Samples* c : channels) {
            const auto s = static_cast<uint16_t>(ToPcm((*c)[i]));
            *at++ = static_cast<char>(s & 0xff);
            *at++ = static_cast<char>(s >> 8);
        }
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

uint32_t Read32(const unsigned char* p) {
    // The top byte is widened to unsigned first, because shifting an int of 128 or more by 24
    // would overflow its sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Read16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
}  // namespace

bool WriteWav(const std::filesystem::path& file, const Samples& samples) {
    return WritePcm(file, {&samples});
}

bool WriteWav(const std::filesystem::path& file, const Stereo& samples) {
    // WritePcm takes its frame count from the first channel, so unequal lengths are refused before
    // the file is opened or emptied.
    if (samples.left.size() != samples.right.size())
        return false;
    return WritePcm(file, {&samples.left, &samples.right});
}

// Walks the chunks in file order and skips those it does not know. On failure it returns nothing
// and puts the reason in error; on success error is left as it was.
std::optional<WavData> ReadWav(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
        error = file.string() + " is not a RIFF/WAVE file";
        return std::nullopt;
    }
    int channels = 0;
    int bits = 0;
    WavData wav;
    bool haveData = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.begin() + static_cast<long>(at),
                             bytes.begin() + static_cast<long>(at) + 4);
        // Streamed writers may leave the size at its maximum: clamp it to what is there.
        const size_t size = std::min<size_t>(Read32(&bytes[at + 4]), bytes.size() - at - 8);
        const unsigned char* body = &bytes[at + 8];
        if (id == "fmt " && size >= 16) {
            const uint16_t format = Read16(body);
            channels = Read16(body + 2);
            wav.sampleRate = static_cast<int>(Read32(body + 4));
            bits = Read16(body + 14);
            if (format != 1 && format != 0xfffe) {
                error = file.string() + " is not PCM";
                return std::nullopt;
            }
        } else if (id == "data") {
            // A data chunk before any format chunk also ends here, since channels and bits are
            // still zero.
            if (channels < 1 || bits != 16 || wav.sampleRate <= 0) {
                error = file.string() + " is not 16-bit PCM (channels " + std::to_string(channels) +
                        ", bits " + std::to_string(bits) + ")";
                return std::nullopt;
            }
            const size_t frames = size / (2u * static_cast<size_t>(channels));
            wav.samples.resize(frames);
            for (size_t i = 0; i < frames; ++i) {
                float sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<int16_t>(Read16(body + 2 * (i * static_cast<size_t>(channels) + c)));
                // Averages the channels and scales to -1..1 in one step: a stereo frame of 16384
                // and 0 becomes 0.25. Dividing by 32768 maps the lowest 16-bit value to exactly
                // -1.
                wav.samples[i] = sum / (32768.0f * static_cast<float>(channels));
            }
            haveData = true;
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: a 5-byte
        // body moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!haveData) {
        error = file.string() + " has no audio data";
        return std::nullopt;
    }
    return wav;
}

}  // namespace assetgen
