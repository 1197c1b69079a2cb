#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderContext.h"

namespace engine {
struct AlphaCoverage;
}

namespace skeleton {

class Skeleton;

// Turns a posed skeleton into textured triangles: region attachments in slot order, one
// DrawTriangles call per run of slots on the same atlas page. The world renderer and a UI variant
// differ only in the transform they pass. Buffers are kept between draws.
//
// A large region of a partly clear page (a light's rays) is drawn as the page's cells that show
// within it rather than one quad, so its clear corners are not filled: the pieces are cut from one
// grid of vertices per attachment, so neighbours share bit-identical edges and neither overlap nor
// leave a gap, whichever way the bone turns.
class SkeletonDrawer {
  public:
    // Regions smaller than this (page texels) are always one quad.
    static constexpr float kMinCutTexels = 128 * 128;
    // Nor are regions drawn so small that a cell covers fewer screen pixels than this (a rasteriser
    // tile of 64 x 64): the doll's clothes measured no faster in pieces, only busier for the CPU.
    static constexpr float kMinCellPixels = 64 * 64;

    // `skeletonToPixels` maps skeleton space (pixels, y up) to the target's pixels; `tint` multiplies
    // every colour after slot × skeleton × attachment.
    void Draw(engine::RenderContext& context, const Skeleton& skeleton,
              const engine::Affine2& skeletonToPixels, engine::Color tint = engine::Color::White());

    int LastBatchCount() const { return batches_; }  // DrawTriangles calls of the last Draw
    int LastQuadCount() const { return quads_; }     // region attachments drawn (whole or in pieces)
    int LastCutCount() const { return cuts_; }       // of those, drawn as the cells that show

  private:
    void Flush(engine::RenderContext& context, const engine::Texture* texture);
    // Appends the cells of `region` (page texels) that show as pieces of the quad `corners`/`uvs`
    // (top-left, top-right, bottom-right, bottom-left). False, appending nothing, when every cell
    // shows or the region leaves the page: then one quad does.
    bool AppendShownCells(const engine::Vec2 (&corners)[4], const engine::Vec2 (&uvs)[4],
                          const engine::Rect& region, engine::Color32 color,
                          const engine::AlphaCoverage& coverage, bool wholeIfUpright);
    // The columns where a run [first, end) is met on one of its long edges: its ends and the ends
    // of the runs runs_[runsFrom, runsTo) of the neighbouring row that fall inside it, in order.
    void ChainOf(int first, int end, int runsFrom, int runsTo, std::vector<int>& chain) const;
    std::vector<engine::Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<float> cutsX_, cutsY_;  // texel lines a region is cut along
    std::vector<uint8_t> shown_;        // per cell of the region's grid, row-major
    std::vector<int> runs_;             // runs of shown cells as [first, end) column pairs, row by row
    std::vector<int> rowRuns_;          // where each row's runs start in runs_, then the end
    std::vector<int> topChain_, bottomChain_;
    int batches_ = 0;
    int quads_ = 0;
    int cuts_ = 0;
};

}  // namespace skeleton
