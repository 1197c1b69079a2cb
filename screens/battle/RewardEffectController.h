#pragma once
// The flying reward: a burst of icons scatters from the reward onto a spiral of rings around the
// controller, rests, and streams into the counter, whose number counts up from the first arrival
// to the last.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class RewardEffectItem;

class RewardEffectController : public engine::Component {
  public:
    static constexpr float MIN_DIS = 100, MAX_DIS = 350, R_DIS = 120;
    static constexpr float kMinAngleStep = 20, kMaxAngleStep = 28;  // degrees

    // Starts the counter: duration, start value, end value.
    using CounterAct = std::function<void(float, int, int)>;

    // Set on the template: a helper rectangle that only converts positions, and the icons.
    engine::Ref<ui::RectTransform> tempRect;
    std::vector<engine::Ref<RewardEffectItem>> lstItem;

    CounterAct myAct;
    std::function<void()> completedAct;
    float lastRValue = -1;
    bool isInf = true;
    int currentValue = 0, targetValue = 0;

    // Flies amountItem icons from startTrans to finishTrans. Nothing to add (current >= target)
    // hides the controller and runs neither action.
    void StartEffect(int currentValue, int targetValue, ui::RectTransform* startTrans,
                     ui::RectTransform* finishTrans, int amountItem, CounterAct act,
                     std::function<void()> completedAct);
    // Runs act after `time` seconds, or after `frame` frames, unless the controller is hidden first.
    void StartDelayAction(float time, std::function<void()> act);
    void StartDelayAction(int frame, std::function<void()> act);

    // The earliest and latest arrival of the last effect, in seconds after its start (without the
    // icons' rest at the scatter point).
    float MinTime() const { return minT_; }
    float MaxTime() const { return maxT_; }

  private:
    void RandomItemPos(engine::Vec2 startPos, engine::Vec2 targetPos, int amountItem);
    float NextRadius();
    // Where `at`'s pivot is, in this controller's own space.
    engine::Vec2 InOwnSpace(ui::RectTransform* at);
    engine::Routine CounterCorou(float wait);
    engine::Routine FinishCorou(float wait);
    engine::Routine DelaySecondsCorou(float time, std::function<void()> act);
    engine::Routine DelayFramesCorou(int frame, std::function<void()> act);

    float minT_ = 0, maxT_ = 0;
};

}  // namespace CoreUI
