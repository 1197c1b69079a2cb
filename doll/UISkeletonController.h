#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace skeleton {
class SkeletonGraphic;
}

namespace SimpleDoll {

// Drives one skeleton drawn inside the UI (the spotlight behind the doll).
class UISkeletonController : public engine::Component {
  public:
    skeleton::SkeletonGraphic* characterUI = nullptr;

    void SetSkin(std::string skin_name);
    void PlayAnimationNoLoop(const std::string& animation_name, int layer);
    void PlayAnimationLooped(const std::string& animation_name, int layer);
    // Seconds and frames are different overloads on purpose: an integer is never a duration.
    void StartDelayAction(float time, std::function<void()> act);
    void StartDelayAction(int frame, std::function<void()> act);
    void ResetAnim();
};

}  // namespace SimpleDoll
