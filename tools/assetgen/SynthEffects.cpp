#include "SynthEffects.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"
#include "SynthNoise.h"
#include "SynthOnePole.h"
#include "SynthReverb.h"
#include "SynthSquare.h"
#include "SynthSvf.h"
#include "SynthVoices.h"

namespace assetgen {

namespace {

constexpr double kDt = 1.0 / kSampleRate;

// Adds `clip` at `at` seconds; whatever runs past the end of `dst` is dropped (or, for a clip that
// repeats, carried round to its start).
void Place(Samples& dst, const Samples& clip, double at, float gain, bool wrap = false) {
    if (dst.empty())
        return;
    size_t i = Frames(at);
    for (float v : clip) {
        if (i >= dst.size()) {
            if (!wrap)
                return;
            i = 0;
        }
        dst[i++] += v * gain;
    }
}

// A small room around a mono clip; the tail is cut at the clip's end with a fade.
Samples Room(const Samples& dry, float wet, double size) {
    Reverb room(size, 0.5);
    Samples left(dry.size()), right(dry.size());
    room.Process(dry.data(), left.data(), right.data(), dry.size());
    Samples out(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) out[i] = dry[i] + wet * 0.5f * (left[i] + right[i]);
    FadeEdges(out, 0.0, 0.12);
    return out;
}

// Pentatonic twinkles at random times in [from, to), fading as they go.
void Sparkle(Samples& dst, double from, double to, int count, int lowMidi, float velocity, uint32_t seed) {
    Noise random(seed);
    const int scale[] = {0, 2, 4, 7, 9};
    for (int k = 0; k < count; ++k) {
        const double u = static_cast<double>(k) / count;
        const double at = from + (to - from) * (u + 0.5 * (random.Next() + 1) / count);
        const int degree = static_cast<int>((random.Next() + 1) * 4) % 8;
        const int midi = lowMidi + 12 * (degree / 5) + scale[degree % 5];
        Place(dst, Bell(NoteHz(midi), velocity * static_cast<float>(1 - 0.6 * u)), at, 1.0f);
    }
}

// A soft synth tone (sine with a low-passed square for body): coins and pips.
Samples Pip(double hz, double seconds, double decay, float velocity) {
    Samples out(Frames(seconds));
    Square square;
    Svf tone;
    tone.Set(std::min(hz * 2.5, 6000.0), 0.7);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double env = std::min(1.0, t / 0.001) * std::exp(-t / decay);
        const double v = 0.7 * std::sin(kTwoPi * phase) + 0.3 * tone.Low(square.Next(hz));
        out[i] = static_cast<float>(velocity * env * v);
        phase += hz * kDt;
        phase -= std::floor(phase);
    }
    FadeEdges(out, 0.0, 0.005);
    return out;
}

}  // namespace

Samples RenderTap() {
    Samples out(Frames(0.09));
    OnePole soft;
    soft.Set(6000);
    double body = 0, tick = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // A quick downward glide reads as a soft "tup" rather than a beep.
        const double f = 780 + 520 * std::exp(-t / 0.012);
        const double v = std::sin(kTwoPi * body) * std::exp(-t / 0.014) +
                         0.25 * std::sin(kTwoPi * tick) * std::exp(-t / 0.003);
        out[i] = soft.Low(static_cast<float>(std::min(1.0, t / 0.0007) * v));
        body += f * kDt;
        tick += 3100 * kDt;
    }
    FadeEdges(out, 0.0, 0.02);
    return out;
}

Samples RenderRandom() {
    Samples out(Frames(2.4));
    // Steady spinning, then each step a little longer, like a wheel coming to rest.
    const int cycle[] = {84, 86, 88, 91, 93, 96, 93, 91, 88, 86};
    double t = 0, gap = 0.055;
    int k = 0;
    uint32_t seed = 300;
    double last = 0;
    while (t < 1.85) {
        const float velocity = 0.55f + (k % 2 ? 0.0f : 0.1f);
        Place(out, Marimba(NoteHz(cycle[k % 10]), velocity), t, 0.9f);
        Place(out, WoodBlock(2400, 0.35f, seed++), t, 0.5f);
        last = t;
        ++k;
        if (t > 0.9)
            gap *= 1.13;
        t += gap;
    }
    // It lands with a ding.
    const double land = last + 0.16;
    Place(out, Bell(NoteHz(96), 0.7f), land, 0.9f);
    Place(out, Bell(NoteHz(91), 0.5f), land, 0.6f);
    // A whoosh that spins with the notes and dies away as they slow.
    Noise noise(301);
    Svf band;
    for (size_t i = 0; i < out.size(); ++i) {
        const double u = static_cast<double>(i) * kDt;
        if (i % 16 == 0)
            band.Set(1800 + 900 * std::sin(kTwoPi * 7 * u), 2.0);
        const double env = std::min(1.0, u / 0.1) * std::max(0.0, 1 - u / 1.7);
        out[i] += static_cast<float>(0.12 * env * band.Band(noise.Next()));
    }
    return Room(out, 0.25f, 0.4);
}

Samples RenderWaiting() {
    Samples out(Frames(1.0));
    // Tick and tock, half a second apart; everything dies well before the next beat, and what
    // little is left wraps round, so the second repeats without a seam.
    Place(out, WoodBlock(1900, 0.8f, 401), 0.0, 1.0f, true);
    Place(out, Pip(NoteHz(88), 0.45, 0.1, 0.5f), 0.0, 1.0f, true);
    Place(out, WoodBlock(1400, 0.7f, 402), 0.5, 1.0f, true);
    Place(out, Pip(NoteHz(83), 0.45, 0.1, 0.42f), 0.5, 1.0f, true);
    return out;
}

Samples RenderGrading() {
    Samples out(Frames(1.5));
    // Up the major pentatonic, quickening and swelling.
    const int scale[] = {0, 2, 4, 7, 9};
    const int steps = 15;
    for (int k = 0; k < steps; ++k) {
        const double u = static_cast<double>(k) / steps;
        const double at = 1.15 * (1 - std::pow(1 - u, 1.4));
        const int midi = 72 + 12 * (k / 5) + scale[k % 5];
        Place(out, Bell(NoteHz(midi), static_cast<float>(0.35 + 0.45 * u)), at, 0.8f);
    }
    Place(out, Bell(NoteHz(96), 0.8f), 1.2, 0.7f);
    Place(out, Bell(NoteHz(91), 0.6f), 1.2, 0.5f);
    Place(out, Bell(NoteHz(84), 0.6f), 1.2, 0.5f);
    // A breathy shimmer and a soft glissando underneath, both rising.
    Noise noise(501);
    Svf band;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double u = std::min(1.0, t / 1.2);
        if (i % 16 == 0)
            band.Set(1500 * std::pow(4.0, u), 3.0);
        const double swell = u * u * (t < 1.2 ? 1.0 : std::exp(-(t - 1.2) / 0.08));
        const double flutter = 0.6 + 0.4 * std::sin(kTwoPi * 14 * t);
        const double gliss = std::sin(kTwoPi * phase) * 0.12 * swell;
        out[i] += static_cast<float>(0.2 * swell * flutter * band.Band(noise.Next()) + gliss);
        phase += 400 * std::pow(4.0, u) * kDt;
        phase -= std::floor(phase);
    }
    return Room(out, 0.3f, 0.5);
}

Samples RenderWinner() {
    Samples out(Frames(2.5));
    // Ta-ta-ta-taaa, ta-da-daaa, in C.
    const struct {
        double at, length;
        int midi;
    } calls[] = {{0.00, 0.09, 67}, {0.13, 0.09, 67}, {0.26, 0.09, 67},
                 {0.39, 0.38, 72}, {0.85, 0.10, 69}, {0.99, 0.10, 71}};
    for (const auto& c : calls) {
        Place(out, Brass(NoteHz(c.midi), c.length, 0.85f), c.at, 1.0f);
        Place(out, Brass(NoteHz(c.midi - 5), c.length, 0.6f), c.at, 0.5f);
    }
    const double hit = 1.13;
    for (int midi : {60, 72, 76, 79}) Place(out, Brass(NoteHz(midi), 0.95, 0.9f), hit, 0.5f);
    Place(out, Kick(0.9f, true), hit, 0.7f);
    Place(out, Crash(0.8f, 601), hit, 0.3f);
    for (int k = 0; k < 6; ++k) Place(out, Snare(0.25f + 0.05f * k, 602 + k), 0.39 - 0.065 * (6 - k), 0.25f);
    // Sparkles run up over the held chord.
    const int run[] = {84, 88, 91, 96};
    for (int k = 0; k < 4; ++k) Place(out, Bell(NoteHz(run[k]), 0.55f), hit + 0.07 * k, 0.5f);
    Sparkle(out, hit + 0.4, 2.1, 6, 84, 0.4f, 610);
    return Room(out, 0.3f, 0.55);
}

Samples RenderWin() {
    Samples out(Frames(1.5));
    const int arpeggio[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        Place(out, Marimba(NoteHz(arpeggio[k]), 0.8f), 0.08 * k, 0.8f);
        Place(out, Bell(NoteHz(arpeggio[k] + 12), 0.45f), 0.08 * k, 0.4f);
    }
    for (int midi : {72, 76, 79}) Place(out, Keys(NoteHz(midi), 0.45, 0.8f), 0.34, 0.5f);
    Place(out, Bell(NoteHz(96), 0.7f), 0.34, 0.6f);
    Sparkle(out, 0.5, 1.0, 5, 84, 0.45f, 701);
    return Room(out, 0.25f, 0.45);
}

Samples RenderLose() {
    Samples out(Frames(1.5));
    // Three soft steps down, the last one sagging with a sigh.
    Place(out, Flute(NoteHz(67), 0.26, 0.7f, 0.0, 801), 0.00, 0.9f);
    Place(out, Flute(NoteHz(66), 0.26, 0.7f, 0.0, 802), 0.30, 0.9f);
    Place(out, Flute(NoteHz(65), 0.62, 0.75f, -1.5, 803), 0.60, 0.9f);
    for (int midi : {50, 53, 57}) Place(out, Keys(NoteHz(midi), 0.6, 0.45f), 0.60, 0.35f);
    return Room(out, 0.25f, 0.45);
}

Samples RenderCollect() {
    Samples out(Frames(1.0));
    // The coin is all up front, so a quick restart still lands on its best part.
    Place(out, Pip(NoteHz(83), 0.08, 0.05, 0.7f), 0.0, 1.0f);
    Place(out, Pip(NoteHz(88), 0.5, 0.12, 0.7f), 0.055, 1.0f);
    Place(out, Bell(NoteHz(100), 0.5f), 0.055, 0.5f);
    Sparkle(out, 0.12, 0.6, 5, 88, 0.35f, 901);
    Samples wet = Room(out, 0.2f, 0.35);
    FadeEdges(wet, 0.0, 0.25);
    return wet;
}

}  // namespace assetgen
