/*
 * Mixes mono clips into a circular stereo loop. Add sums each clip into a dry or a ducked bus and
 * into mono reverb and delay sends, while Duck carves dips into a shared gain curve. Render
 * combines them through freshly built effects and leaves the buses unchanged, so clips and dips
 * can come in any order as long as they precede it.
 */
#include "SynthMix.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"
#include "SynthDelay.h"
#include "SynthOnePole.h"
#include "SynthReverb.h"

namespace assetgen {

LoopMix::LoopMix(size_t frames)
    : dry_{Samples(frames, 0.0f), Samples(frames, 0.0f)},
      ducked_{Samples(frames, 0.0f), Samples(frames, 0.0f)},
      duckGain_(frames, 1.0f),
      reverbSend_(frames, 0.0f),
      delaySend_(frames, 0.0f) {}

void LoopMix::Add(const Samples& clip, double atSeconds, const Send& send) {
    const size_t n = FrameCount();
    if (n == 0)
        return;
    const auto [l, r] = Pan(send.pan);
    Stereo& bus = send.ducked ? ducked_ : dry_;
    size_t at = static_cast<size_t>(std::llround(atSeconds * kSampleRate)) % n;
    float* left = bus.left.data();
    float* right = bus.right.data();
    float* reverb = reverbSend_.data();
    float* delay = delaySend_.data();
    for (float v : clip) {
        // The sends are tapped before panning and ducking, so a clip's echoes are centred going in
        // and do not dip with its bus.
        const float s = v * send.gain;
        left[at] += s * l;
        right[at] += s * r;
        reverb[at] += s * send.reverb;
        delay[at] += s * send.delay;
        if (++at == n)
            at = 0;
    }
}

void LoopMix::Duck(double atSeconds, float depth) {
    const size_t n = FrameCount();
    if (n == 0)
        return;
    size_t at = static_cast<size_t>(std::llround(atSeconds * kSampleRate)) % n;
    const size_t length = std::min(n, Frames(0.3));
    const double attack = 0.004;
    for (size_t k = 0; k < length; ++k) {
        const double t = static_cast<double>(k) / kSampleRate;
        // With depth 0.6 the gain falls from 1 to 0.4 in 4 ms, then is back to about 0.78 after
        // another 70 ms.
        const double shape = t < attack ? t / attack : std::exp(-(t - attack) / 0.07);
        const auto g = static_cast<float>(1.0 - depth * shape);
        // Overlapping dips keep the deeper gain instead of multiplying, so 0.5 over 0.7 stays 0.5.
        duckGain_[at] = std::min(duckGain_[at], g);
        if (++at == n)
            at = 0;
    }
}

Stereo LoopMix::Render(const MixEffects& fx) const {
    const size_t n = FrameCount();
    Stereo out{Samples(n, 0.0f), Samples(n, 0.0f)};
    if (n == 0)
        return out;
    // Each effect first runs over the end of the loop, so its tail already rings when the start
    // is written: what it would hear on the second time round.
    const size_t warm = std::min(n, Frames(4.0));

    Reverb reverb(fx.reverbSize, fx.reverbDamping);
    Samples scratchLeft(warm), scratchRight(warm);
    // The scratch output is thrown away; what counts is the state left in the reverb's delay
    // lines.
    reverb.Process(reverbSend_.data() + (n - warm), scratchLeft.data(), scratchRight.data(), warm);
    Samples reverbLeft(n), reverbRight(n);
    reverb.Process(reverbSend_.data(), reverbLeft.data(), reverbRight.data(), n);

    PingPongDelay delay(fx.delaySeconds, fx.delayFeedback, 5000);
    for (size_t i = n - warm; i < n; ++i) delay.Process(delaySend_[i]);
    for (size_t i = 0; i < n; ++i) {
        const auto [dl, dr] = delay.Process(delaySend_[i]);
        out.left[i] = dry_.left[i] + ducked_.left[i] * duckGain_[i] + reverbLeft[i] * fx.reverbReturn +
                      dl * fx.delayReturn;
        out.right[i] = dry_.right[i] + ducked_.right[i] * duckGain_[i] + reverbRight[i] * fx.reverbReturn +
                       dr * fx.delayReturn;
    }

    for (Samples* c : {&out.left, &out.right}) {
        Samples& x = *c;
        OnePole tone;
        tone.Set(fx.toneHz);
        const size_t settle = std::min(n, Frames(0.01));
        // Primes the filter with the last 10 ms. This has to come before the in-place pass below,
        // while those samples are still unfiltered.
        for (size_t i = n - settle; i < n; ++i) tone.Low(x[i]);
        for (size_t i = 0; i < n; ++i) x[i] = tone.Low(x[i]);
        // No offset, so the loop sits centred around silence.
        double mean = 0;
        for (float v : x) mean += v;
        mean /= static_cast<double>(n);
        for (float& v : x) v -= static_cast<float>(mean);
    }
    return out;
}

}  // namespace assetgen
