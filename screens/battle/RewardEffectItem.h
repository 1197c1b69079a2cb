#pragma once
// One flying icon of a reward: it grows out of the reward onto its scatter point, rests there a
// moment, then flies into the counter and disappears.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class RewardEffectItem : public engine::Component {
  public:
    static constexpr float kPause = 0.35f;  // at the scatter point, not counted in the icon's times

    // Set on the template.
    engine::Ref<ui::RectTransform> myRect;

    // In the controller's space.
    engine::Vec2 pos1, pos2;
    float delayTime = 0, time1 = 0, time2 = 0;
    float size1 = 1, size2 = 1;

    // Stops the icon where it is, puts it at startPos at scale 0, draws its start delay and works out
    // its times from the two distances; shown.
    void SetData(engine::Vec2 startPos, engine::Vec2 pos1, engine::Vec2 pos2);
    void StartMoving();

    float GetDelayTime() const { return delayTime; }
    float GetTime1() const { return time1; }
    float GetTime2() const { return time2; }
};

}  // namespace CoreUI
