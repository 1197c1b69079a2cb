/*
 * Prepares a triangle batch for a software rasteriser by cutting triangles whose pixel area times
 * texel coordinate is too large. WalkLikeSdl groups the batch into rectangle pairs and lone
 * triangles, and only lone ones are measured by Risk. A first walk merely decides whether cutting
 * is needed; a second one rebuilds the batch, passing pairs and small triangles through and
 * sending large ones to Cut. Cut appends new vertices behind the copied originals, so the original
 * indices stay valid.
 */
#include "engine/SoftwareGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

using Tri = std::array<int, 3>;

// The same pairing SDL's software path makes: two consecutive triangles sharing two indices
// that form an axis-aligned rectangle of one colour with texture coordinates inside 0..1 are
// drawn as a copy. This test is at least as strict as SDL's, so a pair it accepts is never
// rasterised.
bool IsRectanglePair(const Tri& prev, const Tri& cur, std::span<const Vertex> v) {
    int shared = 0;
    for (int p : prev) shared += (p == cur[0] || p == cur[1] || p == cur[2]) ? 1 : 0;
    if (shared != 2)
        return false;
    auto xy = [&](int k) { return v[static_cast<size_t>(k)].position; };
    const Vec2 p0 = xy(cur[0]), p1 = xy(cur[1]), p2 = xy(cur[2]);
    // a becomes the corner with the smallest x and y, b the one with the largest. For (0,0),
    // (10,0), (10,5) they are (0,0) and (10,5), leaving (10,0) as c. A triangle without such
    // corners gets a fallback choice, which the corner test below has to reject.
    int a, b;
    if (p0.x <= p1.x && p0.y <= p1.y)
        a = (p0.x <= p2.x && p0.y <= p2.y) ? cur[0] : cur[2];
    else
        a = (p1.x <= p2.x && p1.y <= p2.y) ? cur[1] : cur[2];
    if (p0.x >= p1.x && p0.y >= p1.y)
        b = (p0.x >= p2.x && p0.y >= p2.y) ? cur[0] : cur[2];
    else
        b = (p1.x >= p2.x && p1.y >= p2.y) ? cur[1] : cur[2];
    auto other = [&](const Tri& t) {
        for (int k : t)
            if (k != a && k != b)
                return k;
        return t[2];
    };
    const int c = other(cur), c2 = other(prev);
    const Vec2 pa = xy(a), pb = xy(b);
    // A remaining corner must take one coordinate from a and the other from b: with the corners
    // above, (10,0) and (0,5) pass while (9,0) fails.
    auto rightCorner = [&](Vec2 pc) {
        return (pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x);
    };
    if (!rightCorner(xy(c)) || !rightCorner(xy(c2)))
        return false;
    for (int k : {a, b, c, c2}) {
        const Vertex& q = v[static_cast<size_t>(k)];
        if (!(q.color == v[static_cast<size_t>(a)].color) || q.uv.x < 0 || q.uv.x > 1 || q.uv.y < 0 ||
            q.uv.y > 1)
            return false;
    }
    return true;
}

double Risk(const Tri& t, std::span<const Vertex> v, int texWidth, int texHeight) {
    const Vertex& a = v[static_cast<size_t>(t[0])];
    const Vertex& b = v[static_cast<size_t>(t[1])];
    const Vertex& c = v[static_cast<size_t>(t[2])];
    // Half the cross product of two edges; the absolute value makes the result independent of
    // winding.
    const double area =
        std::abs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                 static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y)) /
        2;
    double texel = 0;
    for (const Vertex* q : {&a, &b, &c})
        texel = std::max({texel, std::abs(static_cast<double>(q->uv.x)) * texWidth,
                          std::abs(static_cast<double>(q->uv.y)) * texHeight});
    // Adding 1 keeps the area in play when all texture coordinates are 0. Legs of 1000 and 2000
    // pixels with a largest texel of 1024 give 1,000,000 * 1025 = 1,025,000,000.
    return area * (texel + 1);
}

// Weights are 1 - s - t for a, s for b and t for c, so (0, 0) returns a and (1, 0) returns b.
// Colour channels are rounded and clamped to stay within a byte.
Vertex Blend(const Vertex& a, const Vertex& b, const Vertex& c, float s, float t) {
    auto mix = [&](float x, float y, float z) { return x + (y - x) * s + (z - x) * t; };
    auto byte = [&](uint8_t x, uint8_t y, uint8_t z) {
        return static_cast<uint8_t>(std::clamp(std::lround(mix(x, y, z)), 0L, 255L));
    };
    return {{mix(a.position.x, b.position.x, c.position.x), mix(a.position.y, b.position.y, c.position.y)},
            {byte(a.color.r, b.color.r, c.color.r), byte(a.color.g, b.color.g, c.color.g),
             byte(a.color.b, b.color.b, c.color.b), byte(a.color.a, b.color.a, c.color.a)},
            {mix(a.uv.x, b.uv.x, c.uv.x), mix(a.uv.y, b.uv.y, c.uv.y)}};
}

// Cuts a triangle into k x k similar pieces over a grid of new vertices (none shared with the
// batch, so SDL cannot pair a piece with a neighbour), keeping its winding.
void Cut(const Tri& t, int k, std::vector<Vertex>& outV, std::vector<int>& outI) {
    // Copied by value, because the push_back calls below may reallocate outV.
    const Vertex a = outV[static_cast<size_t>(t[0])], b = outV[static_cast<size_t>(t[1])],
                 c = outV[static_cast<size_t>(t[2])];
    const int base = static_cast<int>(outV.size());
    for (int j = 0; j <= k; ++j)
        for (int i = 0; i <= k - j; ++i)
            outV.push_back(Blend(a, b, c, static_cast<float>(i) / k, static_cast<float>(j) / k));
    // Row j holds k - j + 1 vertices, so its start is the sum of the rows before it. For k = 3 the
    // rows hold 4, 3, 2 and 1, and row 2 starts at 2 * 4 - 1 = 7.
    auto at = [&](int i, int j) { return base + j * (k + 1) - j * (j - 1) / 2 + i; };
    for (int j = 0; j < k; ++j)
        for (int i = 0; i < k - j; ++i) {
            outI.insert(outI.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            // The inverted piece between two upright ones; the last upright piece of a row has
            // none. For k = 3 that makes 6 upright and 3 inverted, 9 in all.
            if (i < k - j - 1)
                outI.insert(outI.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
}

// Walks the batch the way SDL pairs it: calls lone(t) for each triangle it would rasterise and
// pair(p, t) for each pair it would copy, in drawing order.
template <class Lone, class Pair>
void WalkLikeSdl(std::span<const Vertex> v, std::span<const int> indices, Lone lone, Pair pair) {
    const size_t count = indices.empty() ? v.size() : indices.size();
    auto tri = [&](size_t i) -> Tri {
        if (indices.empty())
            return {static_cast<int>(i), static_cast<int>(i + 1), static_cast<int>(i + 2)};
        return {indices[i], indices[i + 1], indices[i + 2]};
    };
    bool havePrev = false;
    Tri prev{};
    // One or two trailing indices that form no triangle are ignored.
    for (size_t i = 0; i + 2 < count; i += 3) {
        const Tri cur = tri(i);
        if (!havePrev) {
            prev = cur;
            havePrev = true;
        } else if (IsRectanglePair(prev, cur, v)) {
            pair(prev, cur);
            havePrev = false;
        } else {
            // Only prev is settled; cur stays open to pair with the next triangle. If T1 and T2
            // form a rectangle, T0, T1, T2 gives lone(T0) and then pair(T1, T2).
            lone(prev);
            prev = cur;
        }
    }
    if (havePrev)
        lone(prev);
}

}  // namespace

bool SplitOverflowingTriangles(std::span<const Vertex> vertices, std::span<const int> indices, int texWidth,
                               int texHeight, std::vector<Vertex>& outVertices,
                               std::vector<int>& outIndices) {
    bool needed = false;
    WalkLikeSdl(
        vertices, indices,
        [&](const Tri& t) {
            needed = needed || Risk(t, vertices, texWidth, texHeight) >= kSoftwareTriangleLimit;
        },
        [](const Tri&, const Tri&) {});
    // The output vectors are untouched in this case, so the caller must draw the original batch.
    if (!needed)
        return false;

    // The input spans must not view the output vectors, which are overwritten here while the
    // second walk still reads the input.
    outVertices.assign(vertices.begin(), vertices.end());
    outIndices.clear();
    WalkLikeSdl(
        vertices, indices,
        [&](const Tri& t) {
            const double risk = Risk(t, vertices, texWidth, texHeight);
            if (risk < kSoftwareTriangleLimit) {
                outIndices.insert(outIndices.end(), t.begin(), t.end());
                return;
            }
            // Cutting into k * k pieces divides the area by k squared. A risk of 1,025,000,000 is
            // about 15.3 times the limit, whose root rounds up to 4, so k is 5 and each piece
            // comes to about 41,000,000. The cap of 64 bounds the output to 4096 pieces per
            // triangle.
            const int k =
                std::min(64, static_cast<int>(std::ceil(std::sqrt(risk / kSoftwareTriangleLimit))) + 1);
            Cut(t, k, outVertices, outIndices);
        },
        [&](const Tri& p, const Tri& t) {
            // Both triangles stay adjacent and in order, so they can still be recognised as a
            // pair.
            outIndices.insert(outIndices.end(), p.begin(), p.end());
            outIndices.insert(outIndices.end(), t.begin(), t.end());
        });
    return true;
}

}  // namespace engine
