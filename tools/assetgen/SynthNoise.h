#pragma once

#include <cstdint>

namespace assetgen {

// Seeded white noise in -1..1 (xorshift): the same seed always makes the same sound.
class Noise {
  public:
    explicit Noise(uint32_t seed);
    float Next();

  private:
    uint32_t state_;
};

}  // namespace assetgen
