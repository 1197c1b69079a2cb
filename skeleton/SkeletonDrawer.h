#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/RenderContext.h"

namespace skeleton {

class Skeleton;

// Turns a posed skeleton into textured triangles: region attachments in slot order, one
// DrawTriangles call per run of slots on the same atlas page. The world renderer and a UI variant
// differ only in the transform they pass. Buffers are kept between draws.
class SkeletonDrawer {
  public:
    // `skeletonToPixels` maps skeleton space (pixels, y up) to the target's pixels; `tint` multiplies
    // every colour after slot × skeleton × attachment.
    void Draw(engine::RenderContext& context, const Skeleton& skeleton,
              const engine::Affine2& skeletonToPixels, engine::Color tint = engine::Color::White());

    int LastBatchCount() const { return batches_; }  // DrawTriangles calls of the last Draw
    int LastQuadCount() const { return quads_; }

  private:
    void Flush(engine::RenderContext& context, const engine::Texture* texture);

    std::vector<engine::Vertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
    int quads_ = 0;
};

}  // namespace skeleton
