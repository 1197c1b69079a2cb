/*
 * Scrambles a 32-bit state that must stay nonzero, because zero would only reproduce itself.
 */
#include "SynthNoise.h"

namespace assetgen {

Noise::Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

}  // namespace assetgen
