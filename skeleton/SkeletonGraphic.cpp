/*
 * Advances the animation in Update, poses the bones from it and recomputes their world transforms.
 * DrawUI then draws that pose through the canvas transform.
 */
#include "skeleton/SkeletonGraphic.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace skeleton {

// `skeleton_` is declared before `state_`, so it takes its copy of the pointer before the move.
SkeletonGraphic::SkeletonGraphic(std::shared_ptr<const SkeletonData> data)
    : skeleton_(data), state_(std::move(data)) {}

void SkeletonGraphic::Awake() {
    raycastTarget = false;
    // Gives the bones world transforms before the first Update.
    skeleton_.UpdateWorldTransform();
}

void SkeletonGraphic::Update() {
    state_.Update(static_cast<float>(GetScene().GetTime().deltaTime) * timeScale);
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
}

void SkeletonGraphic::DrawUI(ui::UiDrawContext& context) {
    const float s = unitsPerPixel;
    const engine::Affine2 toPixels =
        context.canvasToPixels * GetNode().WorldMatrix() * engine::Affine2{s, 0, 0, s, 0, 0};
    engine::Color drawColor = color * tint;
    drawColor.a *= context.alpha;
    drawer_.Draw(context.render, skeleton_, toPixels, drawColor);
}

}  // namespace skeleton
