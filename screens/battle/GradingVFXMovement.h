#pragma once
// One grading spark: waits, then swings from its start marker to a score label on an arm of 125
// units that turns half a circle on the way, trailing particles, and vanishes on arrival.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class SingleVFXController;

class GradingVFXMovement : public engine::Component {
  public:
    using Action = std::function<void()>;
    // The arm between the spark's pivot and the spark itself.
    static constexpr float kArm = 125;
    static constexpr float kStartDelay = 1.5f;
    // How long before arrival `act` runs.
    static constexpr float kActEarly = 0.15f;
    static constexpr float kHideAfter = 0.1f;

    // Set on the template.
    engine::Ref<ui::RectTransform> myRect;
    engine::Ref<SingleVFXController> myVfx;

    // start and end in the rectangle's parent space; act absent allowed.
    void Init(engine::Vec2 start, engine::Vec2 end, float duration, float angle, float bonusDelay,
              Action act);
    // Hidden, and whatever an earlier launch still had pending does nothing.
    void Hide();
    bool IsFlying() const { return flying_; }

  private:
    void Fly(engine::Vec2 end, float duration, float angle);

    int run_ = 0;
    bool flying_ = false;
};

}  // namespace CoreUI
