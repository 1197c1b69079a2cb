#include "skeleton/SkeletonDrawer.h"

#include "engine/Texture.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

void SkeletonDrawer::Draw(engine::RenderContext& context, const Skeleton& skeleton,
                          const engine::Affine2& skeletonToPixels, engine::Color tint) {
    batches_ = 0;
    quads_ = 0;
    vertices_.clear();
    indices_.clear();
    const engine::Color skeletonColor = skeleton.Color() * tint;
    if (skeletonColor.a <= 0)
        return;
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
        const int base = static_cast<int>(vertices_.size());
        for (int i = 0; i < 4; ++i)
            vertices_.push_back({toPixels.Apply(region.corners[i]), c, region.uvs[i]});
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
