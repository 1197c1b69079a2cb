#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

union SDL_Event;

namespace platform {

// Output pixels per window point on each axis: 2 on a display that scales by two. The game draws
// and lays out in output pixels; the pointer arrives in window points.
struct PointScale {
    float x = 1;
    float y = 1;
    constexpr bool operator==(const PointScale&) const = default;
    bool IsOne() const { return x == 1 && y == 1; }
};

// 1 on an axis either size leaves empty (a minimised window).
PointScale PointScaleOf(engine::PixelSize window, engine::PixelSize output);
engine::Vec2 WindowToOutput(engine::Vec2 point, PointScale scale);

// Moves the pointer position a mouse event carries from window points to output pixels. Touches
// are fractions of the window and need no change; other events are left alone.
void ScalePointerEvent(SDL_Event& event, PointScale scale);

// `rgb` (width x height, 24-bit) shrunk to outWidth x outHeight by averaging the pixels each output
// pixel covers; the same picture when the sizes match.
std::vector<uint8_t> ShrinkRGB24(std::span<const uint8_t> rgb, int width, int height, int outWidth,
                                 int outHeight);

}  // namespace platform
