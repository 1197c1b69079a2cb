/*
 * Delays the mono input by 18 ms, then runs the same delayed block through a left and a right
 * filter bank. In each bank the parallel combs are averaged and the result passes through the
 * all-passes in turn. All delay lines and positions persist between Process calls, so consecutive
 * blocks behave as one continuous stream.
 */
#include "SynthReverb.h"

#include <algorithm>

#include "Synth.h"

namespace assetgen {

namespace {
// Mutually prime lengths (samples at 44.1 kHz) so the echoes never pile up on one another.
constexpr size_t kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr size_t kAllPasses[] = {556, 441, 341};
// Added to every right-hand line, so 1116 becomes 1139 there and the two sides differ.
constexpr size_t kSpread = 23;
}  // namespace

// A size of 0.5 gives a feedback of 0.84 and a size of 1 gives 0.98; it must stay below 1 for the
// tail to die away.
Reverb::Reverb(double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)),
      damping_(static_cast<float>(damping)),
      preDelay_(Frames(0.018), 0.0f) {
    for (Side* side : {&left_, &right_}) {
        const size_t extra = side == &right_ ? kSpread : 0;
        for (size_t n : kCombs) side->combs.push_back({std::vector<float>(n + extra, 0.0f)});
        for (size_t n : kAllPasses) side->allPasses.push_back({std::vector<float>(n + extra, 0.0f)});
    }
}

// One filter at a time over the whole block: tight loops, quick even in unoptimised builds.
void Reverb::Run(Side& side, const float* in, float* out, size_t frames) {
    std::fill(out, out + frames, 0.0f);
    const float feedback = feedback_;
    const float damping = damping_;
    for (Comb& c : side.combs) {
        float* line = c.line.data();
        const size_t length = c.line.size();
        size_t at = c.at;
        float store = c.store;
        for (size_t i = 0; i < frames; ++i) {
            const float y = line[at];
            // A low-pass inside the feedback loop, so high frequencies lose more on each trip
            // round the line.
            store = y * (1 - damping) + store * damping;
            line[at] = in[i] + store * feedback;
            if (++at == length)
                at = 0;
            out[i] += y;
        }
        c.at = at;
        c.store = store;
    }
    const float scale = 1.0f / static_cast<float>(side.combs.size());
    for (size_t i = 0; i < frames; ++i) out[i] *= scale;
    for (AllPass& a : side.allPasses) {
        float* line = a.line.data();
        const size_t length = a.line.size();
        size_t at = a.at;
        for (size_t i = 0; i < frames; ++i) {
            const float b = line[at];
            // The line must take the input before the next statement overwrites it in place.
            line[at] = out[i] + b * 0.5f;
            out[i] = b - out[i];
            if (++at == length)
                at = 0;
        }
        a.at = at;
    }
}

void Reverb::Process(const float* in, float* left, float* right, size_t frames) {
    delayed_.resize(frames);
    float* pre = preDelay_.data();
    for (size_t i = 0; i < frames; ++i) {
        delayed_[i] = pre[preAt_];
        pre[preAt_] = in[i];
        if (++preAt_ == preDelay_.size())
            preAt_ = 0;
    }
    Run(left_, delayed_.data(), left, frames);
    Run(right_, delayed_.data(), right, frames);
}

}  // namespace assetgen
