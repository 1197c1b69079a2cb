#pragma once

#include "Sound.h"

namespace assetgen {

// Where a clip goes in the mix.
struct Send {
    float gain = 1;
    float pan = 0;     // -1 left .. 1 right
    float reverb = 0;  // send levels
    float delay = 0;
    bool ducked = false;  // dips under the kick, so the beat breathes
};

struct MixEffects {
    double reverbSize = 0.5;
    double reverbDamping = 0.4;
    float reverbReturn = 0.3;
    double delaySeconds = 0.3;
    double delayFeedback = 0.35;
    float delayReturn = 0.3;
    double toneHz = 14000;  // a soft low-pass over the whole mix
};

// A stereo bus of fixed length whose writes wrap around: a note still ringing at the end carries
// on at the start, and the echoes and reverb are run until they settle across the seam, so the
// rendered loop repeats without a join.
class LoopMix {
  public:
    explicit LoopMix(size_t frames);
    size_t FrameCount() const { return dry_.left.size(); }

    void Add(const Samples& clip, double atSeconds, const Send& send);
    // Dips the ducked sends by `depth` (0..1) just after atSeconds.
    void Duck(double atSeconds, float depth);
    Stereo Render(const MixEffects& fx) const;

  private:
    Stereo dry_;
    Stereo ducked_;
    Samples duckGain_;
    Samples reverbSend_;
    Samples delaySend_;
};

}  // namespace assetgen
