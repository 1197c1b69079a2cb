/*
 * Checks how window coordinates become output pixels and how an image is reduced. A scale is
 * output size divided by window size per axis; mouse positions in SDL events are multiplied by it
 * in place, while amounts that are not window positions stay as they are. The shrink tests compare
 * whole RGB buffers, three bytes per pixel.
 */
#include <SDL.h>

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PixelDensity.h"

using platform::PointScale;
using platform::PointScaleOf;

namespace {

TEST(PixelDensity, ScaleIsOutputPixelsPerWindowPoint) {
    EXPECT_EQ(PointScaleOf({540, 960}, {540, 960}), (PointScale{1, 1}));
    EXPECT_EQ(PointScaleOf({540, 960}, {1080, 1920}), (PointScale{2, 2}));
    EXPECT_EQ(PointScaleOf({400, 300}, {600, 450}), (PointScale{1.5f, 1.5f}));
    // A window of size zero would mean dividing by zero, so the scale falls back to 1.
    EXPECT_EQ(PointScaleOf({0, 0}, {1080, 1920}), (PointScale{1, 1}));  // minimised
    const engine::Vec2 at = platform::WindowToOutput({270, 100.5f}, {2, 2});
    EXPECT_FLOAT_EQ(at.x, 540);
    EXPECT_FLOAT_EQ(at.y, 201);
}

TEST(PixelDensity, PointerEventsMoveToOutputPixels) {
    const PointScale twice{2, 2};
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.x = 270;
    down.button.y = 481;
    platform::ScalePointerEvent(down, twice);
    EXPECT_EQ(down.button.x, 540);
    EXPECT_EQ(down.button.y, 962);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    motion.motion.xrel = 3;
    platform::ScalePointerEvent(motion, {1.5f, 1.5f});
    EXPECT_EQ(motion.motion.x, 15);
    EXPECT_EQ(motion.motion.y, 30);
    // The relative movement is left alone; scaled by 1.5 it would be 4.5.
    EXPECT_EQ(motion.motion.xrel, 3);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.mouseX = 100;
    wheel.wheel.mouseY = 50;
    platform::ScalePointerEvent(wheel, twice);
    EXPECT_EQ(wheel.wheel.mouseX, 200);
    EXPECT_EQ(wheel.wheel.mouseY, 100);
    EXPECT_EQ(wheel.wheel.y, 1);  // a step, not a position

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.25f;  // a fraction of the window
    platform::ScalePointerEvent(finger, twice);
    EXPECT_FLOAT_EQ(finger.tfinger.x, 0.25f);
}

TEST(PixelDensity, ShrinkAveragesTheCoveredPixels) {
    // 4x2 to 2x1: each output pixel is the mean of a 2x2 block.
    const std::vector<uint8_t> rgb = {
        0,   0, 0, 100, 0, 0, /**/ 10, 20, 30, 10, 20, 30,  //
        200, 0, 0, 100, 0, 0, /**/ 10, 20, 30, 10, 20, 31,
    };
    // Red of the first block is (0 + 100 + 200 + 100) / 4 = 100; blue of the second is 121 / 4 =
    // 30.25, stored as 30.
    const std::vector<uint8_t> expected = {100, 0, 0, 10, 20, 30};
    EXPECT_EQ(platform::ShrinkRGB24(rgb, 4, 2, 2, 1), expected);
    EXPECT_EQ(platform::ShrinkRGB24(rgb, 4, 2, 4, 2), rgb);
    // An odd factor keeps every output pixel covered.
    const std::vector<uint8_t> three(3 * 3 * 3, 77);
    // Each output pixel spans 1.5 source pixels per axis, and the mean of equal values must stay
    // 77.
    EXPECT_EQ(platform::ShrinkRGB24(three, 3, 3, 2, 2), std::vector<uint8_t>(2 * 2 * 3, 77));
}

}  // namespace
