// The guard that keeps large textured triangles away from SDL's overflowing software rasteriser.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/RenderContext.h"
#include "engine/SoftwareGeometry.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

// Side length in texels of the square texture assumed by the tests here; a texture coordinate
// times this gives the texel it reaches.
constexpr int kTex = 2048;

// Leaves the vertex colour at its default. The drawing test expects the texture's own colour back,
// so it relies on that default not tinting.
Vertex V(float x, float y, float u, float v) {
    return {{x, y}, Color32{}, {u, v}};
}

// Half the cross product of two edges, made positive so that winding does not matter: (0,0),
// (100,0), (100,100) gives 100 * 100 / 2 = 5000.
double Area(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
           2.0;
}

// A doll part at 1600 x 2560 that crashed SDL 2.26: nearly, not exactly, axis-aligned.
const std::vector<Vertex> kTiltedQuad = {
    V(409.87f, 843.60f, 0.001f, 0.4887f), V(1190.14f, 843.60f, 0.2607f, 0.4887f),
    V(1190.13f, 1417.07f, 0.2607f, 0.6890f), V(409.87f, 1417.07f, 0.001f, 0.6890f)};
// Two triangles sharing the diagonal from corner 0 to corner 2.
const std::vector<int> kQuadIndices = {0, 1, 2, 0, 2, 3};

TEST(SoftwareGeometry, LeavesSmallTrianglesAndExactRectanglesAlone) {
    std::vector<Vertex> outV;
    std::vector<int> outI;
    const std::vector<Vertex> small = {V(0, 0, 0, 0), V(100, 0, 1, 0), V(100, 100, 1, 1), V(0, 100, 0, 1)};
    EXPECT_FALSE(SplitOverflowingTriangles(small, kQuadIndices, kTex, kTex, outV, outI));
    // A whole-screen background is copied by SDL, never rasterised, however large.
    const std::vector<Vertex> screen = {V(0, 0, 0, 0), V(1600, 0, 1, 0), V(1600, 2560, 1, 1),
                                        V(0, 2560, 0, 1)};
    // Each half covers 2,048,000 pixels and reaches texel 2048, about 4.2 billion when multiplied,
    // so it is the exact rectangle shape that spares it and not its size.
    EXPECT_FALSE(SplitOverflowingTriangles(screen, kQuadIndices, kTex, kTex, outV, outI));
}

TEST(SoftwareGeometry, CutsOverflowingTrianglesIntoSafePiecesCoveringTheSameArea) {
    // A batch: an exact rectangle pair (kept as is, first), then the tilted part.
    std::vector<Vertex> batch = {V(0, 0, 0, 0), V(1600, 0, 1, 0), V(1600, 2560, 1, 1), V(0, 2560, 0, 1)};
    // The tilted corners land at positions 4 to 7, hence the second half of the indices is the
    // first half plus 4.
    batch.insert(batch.end(), kTiltedQuad.begin(), kTiltedQuad.end());
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    std::vector<Vertex> outV;
    std::vector<int> outI;
    ASSERT_TRUE(SplitOverflowingTriangles(batch, indices, kTex, kTex, outV, outI));

    ASSERT_GE(outI.size(), 6u);
    // The rectangle's six indices come through unchanged, which the loop below relies on when it
    // starts at 6.
    EXPECT_EQ(std::vector<int>(outI.begin(), outI.begin() + 6),
              std::vector<int>(indices.begin(), indices.begin() + 6));
    double area = 0;
    for (size_t i = 6; i + 2 < outI.size(); i += 3) {
        const Vertex &a = outV[outI[i]], &b = outV[outI[i + 1]], &c = outV[outI[i + 2]];
        // The batch owns vertices 0 to 7, so 8 is the first one the split can have added.
        EXPECT_GE(outI[i], 8) << "pieces use vertices of their own";
        // Largest texel coordinate that a corner reaches on either axis.
        double texel = 0;
        for (const Vertex* q : {&a, &b, &c})
            texel = std::max({texel, q->uv.x * kTex * 1.0, q->uv.y * kTex * 1.0});
        // Size is judged by area times texel, so a piece far into the texture has to be smaller
        // than one near its origin.
        EXPECT_LT(Area(a, b, c) * (texel + 1), kSoftwareTriangleLimit);
        area += Area(a, b, c);
    }
    // A lost piece would make the sum too small and an overlapping one too large; the tolerance is
    // about 45 of 447,000 pixels.
    const double original = Area(batch[4], batch[5], batch[6]) + Area(batch[4], batch[6], batch[7]);
    EXPECT_NEAR(area, original, original * 1e-4);
}

TEST(SoftwareGeometry, TheTiltedPartDrawsOnTheSoftwareRendererWithItsTexture) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1600, 2560, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kTex, kTex, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(target && pixels);
    // One flat opaque colour, so the expected pixel does not depend on which texel is sampled.
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 30, 200, 90, 255));
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(sdl);
    {
        // The inner scope ends the texture and the context before the SDL renderer they were made
        // from is destroyed.
        auto texture = Texture::FromSurface(sdl, pixels, "test");
        ASSERT_TRUE(texture);
        RenderContext context(sdl);
        context.DrawTriangles(texture.get(), kTiltedQuad, kQuadIndices);
        context.Flush();
        // SDL queues its drawing, so the surface can be read only after the queue has run.
        SDL_RenderFlush(sdl);
        // Pixel (800, 1130) is near the middle of the tilted part. Rows are pitch bytes apart, and
        // RGBA32 keeps red, green, blue and alpha in that byte order.
        const auto* row = static_cast<const uint8_t*>(target->pixels) + 1130 * target->pitch;
        const uint8_t* px = row + 800 * 4;
        EXPECT_EQ(px[0], 30);
        EXPECT_EQ(px[1], 200);
        EXPECT_EQ(px[2], 90);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(target);
}

}  // namespace
