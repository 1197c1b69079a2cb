#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/Renderable.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonDrawer.h"

namespace skeleton {

// A skeleton in the world: its root sits at the node's world transform and one unit of the world
// is `pixelsPerUnit` skeleton pixels. Animates with the scene's scaled time in Update.
class SkeletonRenderer : public engine::Renderable {
  public:
    explicit SkeletonRenderer(std::shared_ptr<const SkeletonData> data);

    Skeleton& GetSkeleton() { return skeleton_; }
    const Skeleton& GetSkeleton() const { return skeleton_; }
    AnimationState& GetAnimationState() { return state_; }
    const SkeletonDrawer& Drawer() const { return drawer_; }

    float pixelsPerUnit = 100;
    float timeScale = 1;

    // Advances the animation state, applies it and updates the bones; Update does this each frame.
    void Step(float delta);
    // Skeleton space to world units.
    engine::Affine2 SkeletonToWorld() const;

    void Update() override;
    void Draw(engine::RenderContext& context) override;

  private:
    Skeleton skeleton_;
    AnimationState state_;
    SkeletonDrawer drawer_;
};

}  // namespace skeleton
