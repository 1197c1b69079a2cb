#pragma once
// SDL 2.26's software rasteriser interpolates texture coordinates in 32-bit fixed point: a textured
// triangle whose pixel area times its largest texel coordinate passes about 2^28 overflows and
// reads outside its texture (a crash on tall windows, where the doll's parts are large). Such
// triangles are cut into pieces that stay well under the limit before they reach it. Triangle
// pairs SDL draws as plain rectangle copies are left alone: they never overflow and copying is
// far cheaper.
#include <span>
#include <vector>

#include "engine/RenderContext.h"

namespace engine {

// Area (pixels) times largest texel coordinate that a piece may reach: a quarter of the measured
// 2^28, for headroom.
inline constexpr double kSoftwareTriangleLimit = 67108864.0;

// Whether any triangle of the batch needs cutting for a texture of texWidth x texHeight. When it
// does, outVertices/outIndices receive the whole batch, in order, with those triangles cut.
bool SplitOverflowingTriangles(std::span<const Vertex> vertices, std::span<const int> indices, int texWidth,
                               int texHeight, std::vector<Vertex>& outVertices, std::vector<int>& outIndices);

}  // namespace engine
