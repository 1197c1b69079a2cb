#include "SynthAdsr.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace assetgen {

std::vector<float> Adsr::Render(double gate) const {
    std::vector<float> out(Frames(Length(gate)));
    const size_t attackEnd = Frames(attack);
    const size_t gateEnd = std::min(out.size(), Frames(gate));
    const double decayStep = std::exp(-3.0 / (decay * kSampleRate));
    const double releaseStep = std::exp(-4.0 / (release * kSampleRate));
    double held = 0;
    double fall = 1;  // 1 at the end of the attack, towards 0 as the level decays to sustain
    for (size_t i = 0; i < gateEnd; ++i) {
        if (i < attackEnd) {
            held = static_cast<double>(i) / static_cast<double>(attackEnd);
        } else {
            held = sustain + (1 - sustain) * fall;
            fall *= decayStep;
        }
        out[i] = static_cast<float>(held);
    }
    const size_t releaseLength = out.size() - gateEnd;
    double tail = held;
    for (size_t i = gateEnd; i < out.size(); ++i) {
        // Falls from wherever the gate left it; the linear factor makes it end exactly at zero.
        const double r = static_cast<double>(i - gateEnd) / static_cast<double>(releaseLength);
        out[i] = static_cast<float>(tail * (1 - r));
        tail *= releaseStep;
    }
    return out;
}

}  // namespace assetgen
