#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A picture in memory: 24-bit RGB, rows top to bottom, no alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3 bytes
};

}  // namespace engine
