#pragma once
// One score label of the judging: shows a value, counts up to a new one step by step (writing each
// step into the scoring screen's tally and tug bar) and pulses when a spark lands.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ui {
class Text;
}

namespace CoreUI {

class BattlePointUIController : public engine::Component {
  public:
    // Set on the template.
    engine::Ref<ui::Text> pointTxt;

    int point = 0;          // the final value once counting starts
    bool isPlayer = false;  // which of the scoring screen's scores it writes
    bool isChanging = false;

    // Stops counting; the value at scale 1.
    void SetPoint(int value);
    void Show();
    // From currentValue to endValue in `time` seconds, one point a step.
    void StartChangingPoint(bool player, float time, int currentValue, int endValue);
    void ScaleUpText();

  private:
    engine::Routine ChangingPointCorou(float time, int currentValue, int endValue);
    void Write(int value);
    void ScaleLabel(float to, double time);
};

}  // namespace CoreUI
