/*
 * Measures the time between calls with SDL's performance counter; the first call has no earlier
 * reading and returns 1/60 s.
 */
#include "engine/Time.h"

#include <SDL.h>

namespace engine {

RealClock::RealClock(double maxDelta)
    : maxDelta_(maxDelta), frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double RealClock::NextDelta() {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (last_ == 0) {
        last_ = now;
        return 1.0 / 60.0;
    }
    double delta = static_cast<double>(now - last_) / frequency_;
    // Stored before the clamp, so time cut off is dropped, not carried into the next frame.
    last_ = now;
    if (delta > maxDelta_)
        delta = maxDelta_;
    if (delta < 0)
        delta = 0;
    return delta;
}

}  // namespace engine
