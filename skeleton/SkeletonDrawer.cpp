#include "skeleton/SkeletonDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Texture.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

namespace {

// All four corners beyond one edge of the target: nothing of the quad lands on it. A target of
// unknown size culls nothing.
bool OffTarget(const engine::Vec2 (&p)[4], int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    auto all = [&p](auto beyond) { return beyond(p[0]) && beyond(p[1]) && beyond(p[2]) && beyond(p[3]); };
    return all([](engine::Vec2 v) { return v.x <= 0; }) || all([w](engine::Vec2 v) { return v.x >= w; }) ||
           all([](engine::Vec2 v) { return v.y <= 0; }) || all([h](engine::Vec2 v) { return v.y >= h; });
}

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

// Whether the region is large enough, in texels and on screen, for cutting it to pay.
bool Worth(const engine::Vec2 (&corners)[4], const engine::Rect& region) {
    const float texels = region.width * region.height;
    if (texels < SkeletonDrawer::kMinCutTexels)
        return false;
    const engine::Vec2 across = corners[1] - corners[0], down = corners[3] - corners[0];
    const float pixels = std::abs(across.x * down.y - across.y * down.x);
    return pixels / texels * (kCell * kCell) >= SkeletonDrawer::kMinCellPixels;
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
    // SDL's software renderer copies an upright textured quad as a rectangle, rounding each piece
    // to whole pixels on its own: upright pieces there would leave one-pixel gaps, so they stay whole.
    const bool wholeIfUpright = context.Software();
    const SkeletonData& data = skeleton.Data();
    const std::span<const Bone> bones = skeleton.Bones();
    const engine::Texture* batchTexture = nullptr;
    for (const Slot& slot : skeleton.Slots()) {
        const Attachment* attachment = slot.attachment;
        if (!attachment || attachment->type != AttachmentType::Region)
            continue;
        const auto& region = static_cast<const RegionAttachment&>(*attachment);
        const engine::Color color = slot.color * skeletonColor * region.color;
        if (color.a <= 0)
            continue;
        const engine::Affine2 toPixels = skeletonToPixels * bones[slot.data->bone].world;
        engine::Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = toPixels.Apply(region.corners[i]);
        if (OffTarget(corners, context.TargetWidth(), context.TargetHeight()))
            continue;
        // Last: a part nobody sees does not make its page load (a parked doll draws off screen).
        const engine::Texture* texture = data.PageTexture(region.page);
        if (!texture)
            continue;
        if (texture != batchTexture) {
            Flush(context, batchTexture);
            batchTexture = texture;
        }
        const engine::Color32 c = engine::ToColor32(color);
        ++quads_;
        const engine::AlphaCoverage* coverage = texture->Coverage();
        if (coverage && coverage->partial && Worth(corners, region.region) &&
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
    // Upright (or turned a quarter), every vertex of a grid line lies exactly on it.
    const engine::Vec2* p = corners;
    const bool upright = (p[0].y == p[1].y && p[3].y == p[2].y && p[0].x == p[3].x && p[1].x == p[2].x) ||
                         (p[0].x == p[1].x && p[3].x == p[2].x && p[0].y == p[3].y && p[1].y == p[2].y);
    // SDL's software renderer takes a piece within a hair of upright for a rectangle too.
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    const bool nearlyUpright =
        (near(p[0].y, p[1].y) && near(p[3].y, p[2].y) && near(p[0].x, p[3].x) && near(p[1].x, p[2].x)) ||
        (near(p[0].x, p[1].x) && near(p[3].x, p[2].x) && near(p[0].y, p[3].y) && near(p[1].y, p[2].y));
    if (nearlyUpright && wholeIfUpright)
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
    // The runs of shown cells of each row, as column ranges [first, end).
    runs_.clear();
    rowRuns_.clear();
    for (size_t j = 0; j < rows; ++j) {
        rowRuns_.push_back(static_cast<int>(runs_.size()));
        const uint8_t* shows = &shown_[j * columns];
        for (size_t i = 0; i < columns;) {
            if (!shows[i]) {
                ++i;
                continue;
            }
            size_t end = i + 1;
            while (end < columns && shows[end]) ++end;
            runs_.push_back(static_cast<int>(i));
            runs_.push_back(static_cast<int>(end));
            i = end;
        }
    }
    rowRuns_.push_back(static_cast<int>(runs_.size()));
    for (size_t j = 0; j < rows; ++j) {
        for (int r = rowRuns_[j]; r < rowRuns_[j + 1]; r += 2) {
            const int first = runs_[r], end = runs_[r + 1];
            const int top = base + static_cast<int>(j) * stride, bottom = top + stride;
            if (upright) {
                // Every vertex of a grid line lies exactly on it: the run is one quad.
                for (int v :
                     {top + first, top + end, bottom + end, top + first, bottom + end, bottom + first})
                    indices_.push_back(v);
                continue;
            }
            // Tilted, a long edge would pass a hair beside the vertices where the runs of the next
            // row start and end (and leave a pixel unfilled or filled twice there), so the run's
            // top and bottom edges go through those vertices too, as the next rows' edges do.
            ChainOf(first, end, j > 0 ? rowRuns_[j - 1] : 0, j > 0 ? rowRuns_[j] : 0, topChain_);
            ChainOf(first, end, rowRuns_[j + 1], j + 1 < rows ? rowRuns_[j + 2] : rowRuns_[j + 1],
                    bottomChain_);
            // The strip between the two chains, a triangle at a time.
            size_t t = 0, b = 0;
            while (t + 1 < topChain_.size() || b + 1 < bottomChain_.size()) {
                const bool alongTop = b + 1 == bottomChain_.size() ||
                                      (t + 1 < topChain_.size() && topChain_[t + 1] <= bottomChain_[b + 1]);
                if (alongTop) {
                    for (int v : {top + topChain_[t], top + topChain_[t + 1], bottom + bottomChain_[b]})
                        indices_.push_back(v);
                    ++t;
                } else {
                    for (int v : {top + topChain_[t], bottom + bottomChain_[b + 1], bottom + bottomChain_[b]})
                        indices_.push_back(v);
                    ++b;
                }
            }
        }
    }
    return true;
}

void SkeletonDrawer::ChainOf(int first, int end, int runsFrom, int runsTo, std::vector<int>& chain) const {
    chain.clear();
    chain.push_back(first);
    for (int r = runsFrom; r < runsTo; ++r)
        if (runs_[r] > first && runs_[r] < end)
            chain.push_back(runs_[r]);
    chain.push_back(end);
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
