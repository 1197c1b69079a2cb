/*
 * Converts pointer positions from window points to output pixels and shrinks 24-bit images.
 * PointScaleOf derives a ratio for each axis, WindowToOutput applies it to a float position, and
 * ScalePointerEvent applies it inside an SDL event, rounding to whole pixels. The event is changed
 * in place, so it must pass through only once. ShrinkRGB24 is independent of the scales and
 * expects rows without padding.
 */
#include "platform/PixelDensity.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A window 1440 wide with an output 2880 wide gives 2. The fallback of 1 also keeps a zero window
// size out of the division.
float AxisScale(int window, int output) {
    return window > 0 && output > 0 ? static_cast<float>(output) / static_cast<float>(window) : 1.0f;
}

// lround takes halves away from zero: 5 at a scale of 1.5 is 7.5 and becomes 8.
Sint32 Scaled(Sint32 value, float scale) {
    return static_cast<Sint32>(std::lround(static_cast<float>(value) * scale));
}

}  // namespace

PointScale PointScaleOf(engine::PixelSize window, engine::PixelSize output) {
    return {AxisScale(window.width, output.width), AxisScale(window.height, output.height)};
}

engine::Vec2 WindowToOutput(engine::Vec2 point, PointScale scale) {
    return {point.x * scale.x, point.y * scale.y};
}

void ScalePointerEvent(SDL_Event& event, PointScale scale) {
    if (scale.IsOne())
        return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            event.button.x = Scaled(event.button.x, scale.x);
            event.button.y = Scaled(event.button.y, scale.y);
            break;
        case SDL_MOUSEMOTION:
            // The relative motion stays in points: nothing reads it as a position.
            event.motion.x = Scaled(event.motion.x, scale.x);
            event.motion.y = Scaled(event.motion.y, scale.y);
            break;
        case SDL_MOUSEWHEEL:
            // Where the pointer was; the scroll amounts are steps, not positions.
            event.wheel.mouseX = Scaled(event.wheel.mouseX, scale.x);
            event.wheel.mouseY = Scaled(event.wheel.mouseY, scale.y);
            break;
        default:
            break;
    }
}

std::vector<uint8_t> ShrinkRGB24(std::span<const uint8_t> rgb, int width, int height, int outWidth,
                                 int outHeight) {
    if (outWidth == width && outHeight == height)
        return {rgb.begin(), rgb.end()};
    std::vector<uint8_t> out(static_cast<size_t>(outWidth) * outHeight * 3);
    for (int oy = 0; oy < outHeight; ++oy) {
        // Integer edges make neighbouring boxes meet without gap or overlap when shrinking: 5 rows
        // to 2 gives rows 0-1 and 2-4. The max keeps at least one row in a box, so n below cannot
        // be zero even if the output is larger.
        const int y0 = oy * height / outHeight;
        const int y1 = std::max(y0 + 1, (oy + 1) * height / outHeight);
        for (int ox = 0; ox < outWidth; ++ox) {
            const int x0 = ox * width / outWidth;
            const int x1 = std::max(x0 + 1, (ox + 1) * width / outWidth);
            unsigned sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const uint8_t* row = rgb.data() + (static_cast<size_t>(y) * width + x0) * 3;
                for (int x = x0; x < x1; ++x, row += 3) {
                    sum[0] += row[0];
                    sum[1] += row[1];
                    sum[2] += row[2];
                }
            }
            const unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
            uint8_t* dst = out.data() + (static_cast<size_t>(oy) * outWidth + ox) * 3;
            // Adding n / 2 rounds to nearest instead of down: a sum of 7 over 4 pixels gives (7 +
            // 2) / 4 = 2, not 1.
            for (int c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

}  // namespace platform
