/*
 * Subtracting saws half a cycle apart cancels the ramps, leaving two levels.
 */
#include "SynthSquare.h"

namespace assetgen {

float Square::Next(double hz) {
    return a_.Next(hz) - b_.Next(hz);
}

}  // namespace assetgen
