/*
 * Renders one note or drum hit per call into a new mono clip. Gated instruments take their length
 * from an Adsr envelope, which adds the release after the gate; struck ones use a fixed length or
 * five decay time constants. Oscillator phases are counted in cycles, read first and then advanced
 * by the current pitch, so a pitch that moves bends the wave without making it jump. Noise comes
 * from seeded generators, so equal arguments give equal clips, and each clip gets a short fade at
 * its end.
 */
#include "SynthVoices.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"
#include "SynthAdsr.h"
#include "SynthDecay.h"
#include "SynthNoise.h"
#include "SynthOnePole.h"
#include "SynthSaw.h"
#include "SynthSquare.h"
#include "SynthSvf.h"

namespace assetgen {

namespace {

constexpr double kDt = 1.0 / kSampleRate;

// Drops whole cycles, so 1.25 becomes 0.25 and the phase keeps its precision through long notes.
double Wrap(double phase) {
    return phase - std::floor(phase);
}

// Vibrato that fades in after `delay`, as a player would add it.
double Vibrato(double t, double delay, double rateHz, double depth) {
    if (t < delay)
        return 1;
    const double fade = std::min(1.0, (t - delay) / 0.25);
    // The sine starts from zero at `delay`, so the pitch leaves its plain value without a step. A
    // depth of 0.005 swings it by a little under 9 cents each way.
    return 1 + depth * fade * SinCycles(rateHz * (t - delay));
}

// The last few milliseconds ramp to zero, whatever the envelope did.
void EndClean(Samples& s) {
    FadeEdges(s, 0.0, 0.01);
}

// Nearly linear for small inputs and bounded by -1 and 1, so loud peaks are rounded off instead of
// clipped.
float Soft(float x) {
    return std::tanh(x);
}

}  // namespace

Samples Bell(double hz, float velocity) {
    // Higher bells die sooner: 440 Hz gives 0.8 s and 1760 Hz gives 0.4 s, within the clamp.
    const double decay = std::clamp(0.8 * std::sqrt(440.0 / hz), 0.15, 1.0);
    // After five time constants the ring is down to e^-5, under 1% of its start, so the closing
    // fade has little left to hide.
    Samples out(Frames(decay * 5));
    Decay ring(decay), shine(0.12), thump(0.06);
    // High bells get a gentler modulation: their sidebands would otherwise turn shrill and fold
    // back from the top of the band.
    const double tame = std::clamp(1000.0 / hz, 0.15, 1.0);
    double carrier = 0, body = 0, mod = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // The modulation is strongest at the strike and settles to a small constant, so the bell
        // starts bright and ends close to a plain tone. Velocity scales the bright part, so harder
        // hits change colour as well as level.
        const double index = tame * (0.25 + 2.0 * velocity * shine.Next());
        const double amp = std::min(1.0, t / 0.0015) * ring.Next();
        // Dividing by 2 pi turns the index from radians into the cycles that SinCycles expects.
        const double v =
            SinCycles(carrier + index * SinCycles(mod) / kTwoPi) + 0.35 * SinCycles(body) * thump.Next();
        out[i] = static_cast<float>(0.6 * velocity * amp * v);
        carrier = Wrap(carrier + hz * kDt);
        body = Wrap(body + 2.0 * hz * kDt);
        // The half-integer ratio puts some sidebands between the harmonics, which gives the
        // metallic colour.
        mod = Wrap(mod + 3.5 * hz * kDt);
    }
    EndClean(out);
    return out;
}

Samples Keys(double hz, double gate, float velocity) {
    // The envelope decides the clip's length, gate plus 0.18 s, and the loop reads exactly one
    // value of it per frame.
    const std::vector<float> env = Adsr{0.002, 0.5, 0.35, 0.18}.Render(gate);
    Samples out(env.size());
    Decay soften(0.25), bark(0.015);
    // The tine sits 14 times up: on high notes it would pass the top of the band, so it fades out.
    const double tineLevel = 0.6 * velocity * std::clamp((16000 - 14 * hz) / 8000, 0.0, 1.0);
    double carrier = 0, mod = 0, tine = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double index = 0.3 + 1.3 * velocity * soften.Next();
        // The sum can leave 0..1, which is harmless because SinCycles keeps only the fractional
        // part.
        const double phase =
            carrier + (index * SinCycles(mod) + tineLevel * bark.Next() * SinCycles(tine)) / kTwoPi;
        out[i] = static_cast<float>(0.5 * velocity * env[i] * SinCycles(phase));
        carrier = Wrap(carrier + hz * kDt);
        // Running at the carrier's own frequency, the modulator puts its sidebands on whole
        // harmonics of the note.
        mod = Wrap(mod + hz * kDt);
        tine = Wrap(tine + 14.0 * hz * kDt);
    }
    EndClean(out);
    return out;
}

Samples SoftLead(double hz, double gate, float velocity) {
    const std::vector<float> env = Adsr{0.012, 0.22, 0.72, 0.14}.Render(gate);
    Samples out(env.size());
    Decay soften(0.18);
    Svf tone;
    // The cutoff follows the note, so 440 Hz is filtered at 3080 Hz; notes above about 1143 Hz
    // share the 8 kHz cap.
    tone.Set(std::min(hz * 7, 8000.0), 0.7);
    double carrier = 0, mod = 0, octave = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // All three oscillators advance by this one pitch, so the vibrato bends them together and
        // they stay in tune with each other.
        const double f = hz * Vibrato(t, 0.2, 5.4, 0.005);
        const double index = 0.8 + 1.0 * velocity * soften.Next();
        const double v = SinCycles(carrier + index * SinCycles(mod) / kTwoPi) + 0.18 * SinCycles(octave);
        out[i] = tone.Low(static_cast<float>(0.45 * velocity * env[i] * v));
        carrier = Wrap(carrier + f * kDt);
        mod = Wrap(mod + f * kDt);
        octave = Wrap(octave + 2 * f * kDt);
    }
    EndClean(out);
    return out;
}

Samples SawLead(double hz, double gate, float velocity) {
    const std::vector<float> env = Adsr{0.004, 0.16, 0.7, 0.1}.Render(gate);
    Samples out(env.size());
    Decay open(0.14);
    // Spread starting phases keep the three saws from making their jumps on the same frame at the
    // start of the note.
    Saw a(0.0), b(0.33), c(0.66);
    Square sub;
    Svf filter;
    // Nine cents is a ratio of about 1.0052. One saw runs that much above the note and another
    // that much below, so they beat slowly against the centre one.
    const double detune = std::pow(2.0, 9.0 / 1200);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double f = hz * Vibrato(t, 0.22, 5.8, 0.006);
        const double opening = open.Next();
        // Set computes a tangent, so the sweep is refreshed every 16 frames instead of on each
        // one. Frame 0 passes the test, which matters because a filter that has not been set gives
        // no low output.
        if (i % 16 == 0)
            filter.Set(std::min(hz * 2.5 + 4200 * velocity * opening, 7000.0), 0.9);
        const float v = 0.4f * a.Next(f) + 0.3f * b.Next(f * detune) + 0.3f * c.Next(f / detune) +
                        0.25f * sub.Next(f * 0.5);
        out[i] = filter.Low(v) * static_cast<float>(0.6 * velocity) * env[i];
    }
    EndClean(out);
    return out;
}

Samples Pad(double hz, double gate, float velocity, uint32_t seed) {
    // A gate shorter than the 0.35 s attack releases from the level reached so far: 0.175 s gets
    // about halfway up.
    const std::vector<float> env = Adsr{0.35, 0.6, 0.8, 0.6}.Render(gate);
    Samples out(env.size());
    Noise random(seed);
    // Next() spans -1 to 1, so this maps it to a starting phase within one cycle. Two separate
    // draws start the saws apart, and another seed changes how they beat.
    Saw a(0.5 + 0.5 * random.Next()), b(0.5 + 0.5 * random.Next());
    Svf filter;
    filter.Set(std::min(hz * 4, 2200.0), 0.6);
    const double detune = std::pow(2.0, 7.0 / 1200);
    for (size_t i = 0; i < out.size(); ++i) {
        const float v = 0.5f * (a.Next(hz * detune) + b.Next(hz / detune));
        out[i] = filter.Low(v) * static_cast<float>(0.3 * velocity) * env[i];
    }
    EndClean(out);
    return out;
}

Samples Marimba(double hz, float velocity) {
    // 440 Hz decays over 0.22 s and 1760 Hz over 0.11 s, so low bars ring longer.
    const double decay = std::clamp(0.22 * std::sqrt(440.0 / hz), 0.06, 0.35);
    Samples out(Frames(decay * 5));
    Decay d1(decay), d4(decay * 0.25), d10(0.01);
    // The highest partial is left out once it would reach 16 kHz, which happens from about 1739 Hz
    // upwards.
    const double top = 9.2 * hz < 16000 ? 0.1 : 0.0;
    double p1 = 0, p4 = 0, p10 = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double attack = std::min(1.0, t / 0.001);
        // A bar's overtones sit near 4x and 10x the fundamental and die quickly.
        const double v =
            SinCycles(p1) * d1.Next() + 0.3 * SinCycles(p4) * d4.Next() + top * SinCycles(p10) * d10.Next();
        out[i] = static_cast<float>(0.6 * velocity * attack * v);
        p1 = Wrap(p1 + hz * kDt);
        p4 = Wrap(p4 + 3.93 * hz * kDt);
        p10 = Wrap(p10 + 9.2 * hz * kDt);
    }
    EndClean(out);
    return out;
}

Samples Brass(double hz, double gate, float velocity) {
    const std::vector<float> env = Adsr{0.025, 0.25, 0.8, 0.16}.Render(gate);
    Samples out(env.size());
    // `settle` starts the pitch at 0.977 of the note, about 40 cents low, and lets it recover
    // within a few tens of milliseconds; `relax` eases the brightness back after the attack.
    Decay settle(0.03), relax(0.3);
    Saw a(0.0), b(0.5);
    Svf filter;
    const double detune = std::pow(2.0, 5.0 / 1200);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // Starts a little flat and settles, as a player's lips do.
        const double scoop = 1 - 0.023 * settle.Next();
        const double f = hz * scoop * Vibrato(t, 0.3, 5.5, 0.006);
        // Opens over 50 ms, then sinks towards 0.7. At full velocity the cutoff starts at 1.2
        // times the note and finally rests near 4.7 times it, and softer notes stay duller.
        const double open = std::min(1.0, t / 0.05) * (0.7 + 0.3 * relax.Next());
        if (i % 16 == 0)
            filter.Set(hz * (1.2 + 5.0 * open * velocity), 0.8);
        const float v = 0.5f * (a.Next(f * detune) + b.Next(f / detune));
        out[i] = filter.Low(v) * static_cast<float>(0.45 * velocity) * env[i];
    }
    EndClean(out);
    return out;
}

Samples Flute(double hz, double gate, float velocity, double bendSemitones, uint32_t seed) {
    const std::vector<float> env = Adsr{0.05, 0.2, 0.85, 0.22}.Render(gate);
    Samples out(env.size());
    Noise breath(seed);
    Svf breathBand;
    // Centres the breath noise an octave above the note, so it takes on some of the pitch instead
    // of sounding like plain hiss.
    breathBand.Set(hz * 2, 2.0);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double u = std::min(1.0, t / gate);
        // Squaring `u` holds the bend back: a bend of -1.5 semitones has moved only -0.375 halfway
        // through the gate. It is complete when the gate closes and stays there through the
        // release.
        const double f = hz * std::pow(2.0, bendSemitones * u * u / 12) * Vibrato(t, 0.15, 5.0, 0.008);
        // The harmonics are multiples of a single phase, so they cannot drift apart while the
        // pitch bends.
        const double tone = SinCycles(phase) + 0.22 * SinCycles(2 * phase) + 0.06 * SinCycles(3 * phase);
        const double air = 0.12 * breathBand.Band(breath.Next());
        out[i] = static_cast<float>(0.5 * velocity * env[i] * (tone + air));
        phase = Wrap(phase + f * kDt);
    }
    EndClean(out);
    return out;
}

Samples RoundBass(double hz, double gate, float velocity) {
    const std::vector<float> env = Adsr{0.004, 0.3, 0.6, 0.07}.Render(gate);
    Samples out(env.size());
    Saw saw;
    Svf filter;
    // A fixed cutoff lets through mostly the saw's lowest harmonics, which add an edge to the
    // sines without much buzz.
    filter.Set(520, 0.7);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double v = SinCycles(phase) + 0.25 * SinCycles(2 * phase) + 0.3 * filter.Low(saw.Next(hz));
        out[i] = static_cast<float>(0.6 * velocity * env[i] * v);
        phase = Wrap(phase + hz * kDt);
    }
    EndClean(out);
    return out;
}

Samples DriveBass(double hz, double gate, float velocity) {
    const std::vector<float> env = Adsr{0.003, 0.14, 0.7, 0.05}.Render(gate);
    Samples out(env.size());
    Decay open(0.07);
    Saw saw;
    Svf filter;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double opening = open.Next();
        // The cutoff falls from as much as 1700 Hz towards 200 Hz, giving each note a short bite
        // before it darkens.
        if (i % 16 == 0)
            filter.Set(200 + 1500 * velocity * opening, 1.3);
        const double v = 0.8 * SinCycles(phase) + 0.6 * filter.Low(saw.Next(hz));
        // The envelope and velocity sit inside the saturation, so loud moments are driven harder
        // and the note grows rounder as it fades.
        out[i] = Soft(static_cast<float>(0.75 * velocity * env[i] * v));
        phase = Wrap(phase + hz * kDt);
    }
    EndClean(out);
    return out;
}

Samples Kick(float velocity, bool punchy) {
    Samples out(Frames(0.42));
    // The seed is fixed, so kicks of equal velocity and style are identical.
    Noise click(7);
    OnePole clickTone;
    clickTone.Set(3500);
    double phase = 0;
    const double sweep = punchy ? 150 : 110;
    Decay drop(0.032), ring(punchy ? 0.16 : 0.22), snap(0.003);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // Falls from 197 Hz for a punchy kick, or 157 Hz otherwise, towards 47 Hz; this fast drop
        // is what makes the thump.
        const double f = 47 + sweep * drop.Next();
        const double body = SinCycles(phase) * std::min(1.0, t / 0.001) * ring.Next();
        const double tick = 0.25 * clickTone.Low(click.Next()) * snap.Next();
        out[i] = Soft(static_cast<float>(velocity * 1.4 * (body + tick)));
        phase = Wrap(phase + f * kDt);
    }
    EndClean(out);
    return out;
}

Samples Snare(float velocity, uint32_t seed) {
    Samples out(Frames(0.3));
    Noise noise(seed);
    Svf band;
    band.Set(2600, 0.7);
    Decay wires(0.11), shell(0.045), strike(0.01);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // One Process call supplies both outputs. Calling Band and High separately would advance
        // the filter twice per frame.
        const auto o = band.Process(noise.Next());
        const double rattle = (o.band + 0.5 * o.high) * wires.Next();
        const double body = 0.6 * SinCycles(phase) * shell.Next();
        out[i] = static_cast<float>(0.7 * velocity * std::min(1.0, t / 0.0008) * (rattle + body));
        // The shell starts at 205 Hz and drops quickly to 175 Hz.
        phase = Wrap(phase + (175 + 30 * strike.Next()) * kDt);
    }
    EndClean(out);
    return out;
}

Samples Clap(float velocity, uint32_t seed) {
    Samples out(Frames(0.32));
    Noise noise(seed);
    Svf band;
    band.Set(1300, 1.2);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // Three hands a few milliseconds apart, then the room.
        double env = 0;
        // Taking the largest burst instead of the sum keeps each peak at 1. The first has fallen
        // to about 0.08 when the second arrives at 9 ms, so the claps are heard separately.
        for (double at : {0.0, 0.009, 0.018})
            if (t >= at)
                env = std::max(env, std::exp(-(t - at) / 0.0035));
        if (t >= 0.026)
            env = std::max(env, 0.8 * std::exp(-(t - 0.026) / 0.09));
        out[i] = static_cast<float>(1.1 * velocity * env * band.Band(noise.Next()));
    }
    // The envelope is already at full level on the first frame, so this clip needs a fade at its
    // start as well as its end.
    FadeEdges(out, 0.0005, 0.004);
    return out;
}

Samples Hat(float velocity, bool open, uint32_t seed) {
    // It also sets the clip length: 0.8 s for an open hat and 0.15 s for a closed one.
    const double decay = open ? 0.16 : 0.03;
    Samples out(Frames(decay * 5));
    Noise noise(seed);
    Svf high, air;
    high.Set(7500, 0.8);
    air.Set(11000, 1.5);
    Decay ring(decay);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const float n = noise.Next();
        // Both filters are fed the same noise sample, so the band around 11 kHz reinforces the
        // hiss instead of adding a second, unrelated one.
        const double v = high.High(n) + 0.5 * air.Band(n);
        out[i] = static_cast<float>(0.4 * velocity * std::min(1.0, t / 0.0006) * ring.Next() * v);
    }
    EndClean(out);
    return out;
}

Samples Shaker(float velocity, uint32_t seed) {
    Samples out(Frames(0.12));
    Noise noise(seed);
    Svf high;
    high.Set(6000, 0.7);
    Decay ring(0.025);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // The 8 ms rise is far slower than the hat's 0.6 ms, which makes a swish and not a tick.
        const double env = std::min(1.0, t / 0.008) * ring.Next();
        out[i] = static_cast<float>(0.35 * velocity * env * high.High(noise.Next()));
    }
    EndClean(out);
    return out;
}

Samples Crash(float velocity, uint32_t seed) {
    // This is 4.4 time constants of the ring, so about 1% of the level remains for the closing
    // fade to remove.
    Samples out(Frames(2.2));
    Noise noise(seed);
    Svf high, shimmer;
    high.Set(4200, 0.7);
    shimmer.Set(7800, 2.5);
    Decay ring(0.5);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const float n = noise.Next();
        const double v = high.High(n) + 0.6 * shimmer.Band(n);
        out[i] = static_cast<float>(0.3 * velocity * std::min(1.0, t / 0.001) * ring.Next() * v);
    }
    EndClean(out);
    return out;
}

Samples Tom(double hz, float velocity) {
    Samples out(Frames(0.35));
    Decay drop(0.02), ring(0.12);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        // Starts half as high again as the note and falls to it: a 100 Hz tom begins at 150 Hz.
        const double f = hz * (1 + 0.5 * drop.Next());
        out[i] =
            static_cast<float>(0.8 * velocity * std::min(1.0, t / 0.001) * ring.Next() * SinCycles(phase));
        phase = Wrap(phase + f * kDt);
    }
    EndClean(out);
    return out;
}

Samples Riser(double seconds, float velocity, uint32_t seed) {
    Samples out(Frames(seconds));
    Noise noise(seed);
    Svf band;
    for (size_t i = 0; i < out.size(); ++i) {
        // Runs from 0 to just under 1 whatever the length; a clip with no frames never reaches the
        // division.
        const double u = static_cast<double>(i) / static_cast<double>(out.size());
        if (i % 16 == 0)
            band.Set(400 * std::pow(20.0, u), 1.8);
        // The squared ramp keeps most of the growth for the end: halfway through, the level is a
        // quarter. Meanwhile the band climbs exponentially from 400 Hz towards 8 kHz, passing
        // about 1789 Hz at the midpoint.
        out[i] = static_cast<float>(0.5 * velocity * u * u * band.Band(noise.Next()));
    }
    FadeEdges(out, 0.01, 0.02);
    return out;
}

Samples WoodBlock(double hz, float velocity, uint32_t seed) {
    Samples out(Frames(0.09));
    Noise noise(seed);
    Svf band;
    band.Set(hz * 2, 3);
    // Three separate decays shape the hit: the noise knock is gone first, then the overtone, and
    // the fundamental rings on longest.
    Decay ring(0.018), overtone(0.006), knock(0.002);
    double p1 = 0, p2 = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double v = SinCycles(p1) * ring.Next() + 0.4 * SinCycles(p2) * overtone.Next() +
                         0.5 * band.Band(noise.Next()) * knock.Next();
        out[i] = static_cast<float>(0.7 * velocity * std::min(1.0, t / 0.0006) * v);
        p1 = Wrap(p1 + hz * kDt);
        // The overtone is not a whole multiple of the fundamental, so the two do not fuse into one
        // musical note and the result sounds like struck wood.
        p2 = Wrap(p2 + 2.76 * hz * kDt);
    }
    EndClean(out);
    return out;
}

}  // namespace assetgen
