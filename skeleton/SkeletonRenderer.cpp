/*
 * Steps the animation and bones by the scene's delta time in Update, then draws the resulting pose
 * in Draw through the node's world transform.
 */
#include "skeleton/SkeletonRenderer.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace skeleton {

SkeletonRenderer::SkeletonRenderer(std::shared_ptr<const SkeletonData> data)
    : skeleton_(data), state_(std::move(data)) {}

void SkeletonRenderer::Step(float delta) {
    state_.Update(delta * timeScale);
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
}

engine::Affine2 SkeletonRenderer::SkeletonToWorld() const {
    // At 100 pixels per unit this is 0.01. A zero or negative setting gives 0, which collapses the
    // skeleton instead of dividing by zero.
    const float s = pixelsPerUnit > 0 ? 1 / pixelsPerUnit : 0;
    return GetNode().WorldMatrix() * engine::Affine2{s, 0, 0, s, 0, 0};
}

void SkeletonRenderer::Update() {
    Step(static_cast<float>(GetScene().GetTime().deltaTime));
}

void SkeletonRenderer::Draw(engine::RenderContext& context) {
    drawer_.Draw(context, skeleton_, context.WorldToPixels() * SkeletonToWorld());
}

}  // namespace skeleton
