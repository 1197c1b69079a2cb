#include "skeleton/SkeletonDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

constexpr int kCell = engine::AlphaCoverage::kCell;

// The lines a span of texels is cut along: its ends and the page's cell lines between them.
void CutsOf(float from, float to, std::vector<float>& cuts) {
    cuts.clear();
    cuts.push_back(from);
    for (int line = (static_cast<int>(std::floor(from / kCell)) + 1) * kCell; static_cast<float>(line) < to;
         line += kCell)
        cuts.push_back(static_cast<float>(line));
    cuts.push_back(to);
}

// Lerp that lands exactly on `b` at the last cut, so the grid's outer corners are the quad's own.
engine::Vec2 At(engine::Vec2 a, engine::Vec2 b, size_t k, size_t last, float f) {
    return k == last ? b : engine::Lerp(a, b, f);
}

}  // namespace

void SkeletonDrawer::Draw(engine::RenderContext& context, const Skeleton& skeleton,
                          const engine::Affine2& skeletonToPixels, engine::Color tint) {
    batches_ = 0;
    quads_ = 0;
    cuts_ = 0;
    vertices_.clear();
    indices_.clear();
    const engine::Color skeletonColor = skeleton.Color() * tint;
    if (skeletonColor.a <= 0)
        return;
    const bool wholeIfUpright = CopiesUprightQuads(context);
    const auto& pages = skeleton.Data().Pages();
    const std::span<const Bone> bones = skeleton.Bones();
    const engine::Texture* batchTexture = nullptr;
    for (const Slot& slot : skeleton.Slots()) {
        const Attachment* attachment = slot.attachment;
        if (!attachment || attachment->type != AttachmentType::Region)
            continue;
        const auto& region = static_cast<const RegionAttachment&>(*attachment);
        if (region.page < 0 || static_cast<size_t>(region.page) >= pages.size())
            continue;
        const engine::Texture* texture = pages[region.page].texture.get();
        const engine::Color color = slot.color * skeletonColor * region.color;
        if (!texture || color.a <= 0)
            continue;
        if (texture != batchTexture) {
            Flush(context, batchTexture);
            batchTexture = texture;
        }
        const engine::Affine2 toPixels = skeletonToPixels * bones[slot.data->bone].world;
        const engine::Color32 c = engine::ToColor32(color);
        engine::Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = toPixels.Apply(region.corners[i]);
        ++quads_;
        const engine::AlphaCoverage* coverage = texture->Coverage();
        if (coverage && coverage->partial && region.region.width * region.region.height >= kMinCutTexels &&
            AppendShownCells(corners, region.uvs, region.region, c, *coverage, wholeIfUpright)) {
            ++cuts_;
            continue;
        }
        const int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], c, region.uvs[i]});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    Flush(context, batchTexture);
}

bool SkeletonDrawer::AppendShownCells(const engine::Vec2 (&corners)[4], const engine::Vec2 (&uvs)[4],
                                      const engine::Rect& region, engine::Color32 color,
                                      const engine::AlphaCoverage& coverage, bool wholeIfUpright) {
    // When the quad is upright (or turned a quarter), every vertex of a grid line lies exactly on
    // it, so a run of shown cells in a row can be one piece; otherwise a long piece's edge would
    // pass beside the vertices of the row next to it, and each cell is its own piece.
    const engine::Vec2* p = corners;
    const bool upright = (p[0].y == p[1].y && p[3].y == p[2].y && p[0].x == p[3].x && p[1].x == p[2].x) ||
                         (p[0].x == p[1].x && p[3].x == p[2].x && p[0].y == p[3].y && p[1].y == p[2].y);
    if (upright && wholeIfUpright)
        return false;
    if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
        region.xMax() > static_cast<float>(coverage.columns * kCell) ||
        region.yMax() > static_cast<float>(coverage.rows * kCell))
        return false;
    CutsOf(region.x, region.xMax(), cutsX_);
    CutsOf(region.y, region.yMax(), cutsY_);
    const size_t columns = cutsX_.size() - 1, rows = cutsY_.size() - 1;
    shown_.resize(columns * rows);
    size_t shownCount = 0;
    for (size_t j = 0; j < rows; ++j) {
        const int row = std::min(coverage.rows - 1, static_cast<int>(cutsY_[j]) / kCell);
        for (size_t i = 0; i < columns; ++i) {
            const int column = std::min(coverage.columns - 1, static_cast<int>(cutsX_[i]) / kCell);
            const bool shows = coverage.Filled(column, row);
            shown_[j * columns + i] = shows;
            shownCount += shows;
        }
    }
    if (shownCount == columns * rows)
        return false;
    if (shownCount == 0)
        return true;  // nothing of it shows

    // The grid's vertices, top row first, each computed once: pieces that meet index the same
    // vertex, so their common edge is the same in every bit and the rasteriser's fill rule gives
    // each pixel on it to exactly one of them.
    const int base = static_cast<int>(vertices_.size());
    const int stride = static_cast<int>(columns) + 1;
    const float x0 = region.x, y0 = region.y;
    for (size_t j = 0; j <= rows; ++j) {
        const float t = (cutsY_[j] - y0) / region.height;
        const engine::Vec2 left = At(corners[0], corners[3], j, rows, t);
        const engine::Vec2 right = At(corners[1], corners[2], j, rows, t);
        const engine::Vec2 uvLeft = At(uvs[0], uvs[3], j, rows, t);
        const engine::Vec2 uvRight = At(uvs[1], uvs[2], j, rows, t);
        for (size_t i = 0; i <= columns; ++i) {
            const float s = (cutsX_[i] - x0) / region.width;
            vertices_.push_back({At(left, right, i, columns, s), color, At(uvLeft, uvRight, i, columns, s)});
        }
    }
    for (size_t j = 0; j < rows; ++j) {
        const uint8_t* shows = &shown_[j * columns];
        for (size_t i = 0; i < columns;) {
            if (!shows[i]) {
                ++i;
                continue;
            }
            size_t end = i + 1;
            while (upright && end < columns && shows[end]) ++end;
            const int tl = base + static_cast<int>(j) * stride + static_cast<int>(i);
            const int tr = tl + static_cast<int>(end - i);
            const int br = tr + stride, bl = tl + stride;
            for (int v : {tl, tr, br, tl, br, bl}) indices_.push_back(v);
            i = end;
        }
    }
    return true;
}

bool SkeletonDrawer::CopiesUprightQuads(engine::RenderContext& context) {
    if (checkedContext_ != &context) {
        checkedContext_ = &context;
        SDL_Renderer* sdl = context.Sdl();  // hands over what was gathered: once per context
        SDL_RendererInfo info;
        copiesUpright_ = sdl && SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    return copiesUpright_;
}

void SkeletonDrawer::Flush(engine::RenderContext& context, const engine::Texture* texture) {
    if (vertices_.empty())
        return;
    context.DrawTriangles(texture, vertices_, indices_);
    ++batches_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace skeleton
