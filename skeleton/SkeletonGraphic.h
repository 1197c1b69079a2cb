#pragma once

#include <memory>

#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonDrawer.h"
#include "ui/Graphic.h"

namespace skeleton {

class SkeletonData;

// A skeleton drawn inside a UI canvas, in hierarchy order, placed at its rectangle's pivot. One
// skeleton pixel is `unitsPerPixel` canvas units (times the node's scale).
class SkeletonGraphic : public ui::Graphic {
  public:
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data);

    Skeleton& GetSkeleton() { return skeleton_; }
    AnimationState& GetAnimationState() { return state_; }
    float unitsPerPixel = 1;
    float timeScale = 1;

    void Awake() override;
    void Update() override;
    void DrawUI(ui::UiDrawContext& context) override;

  private:
    Skeleton skeleton_;
    AnimationState state_;
    SkeletonDrawer drawer_;
};

}  // namespace skeleton
