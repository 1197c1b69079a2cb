#include "skeleton/SkeletonDrawer.h"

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

}  // namespace

void SkeletonDrawer::Draw(engine::RenderContext& context, const Skeleton& skeleton,
                          const engine::Affine2& skeletonToPixels, engine::Color tint) {
    batches_ = 0;
    quads_ = 0;
    vertices_.clear();
    indices_.clear();
    const engine::Color skeletonColor = skeleton.Color() * tint;
    if (skeletonColor.a <= 0)
        return;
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
        const int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], c, region.uvs[i]});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
        ++quads_;
    }
    Flush(context, batchTexture);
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
