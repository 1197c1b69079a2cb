#pragma once
// The top of the judging: the contestants' name and score panels sliding in from both sides, the
// versus emblem and its light between them, the countdown and the burst when it ends.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace CoreUI {

class BattlePointUIController;
class CountdownOpponent;
class DoubleVFXController;

class BattleInfoUIController : public engine::Component {
  public:
    using Action = std::function<void()>;
    static constexpr double kPanelTime = 0.5;
    static constexpr double kEmblemTime = 0.35;
    static constexpr int kCountdownSeconds = 3;
    static constexpr float kPoseAfter = 0.25f;

    // Set on the template.
    engine::Ref<ui::RectTransform> leftRect, rightRect;
    engine::Ref<ui::Text> playerNameTxt, opponentNameTxt;
    engine::Ref<BattlePointUIController> playerPoint, opponentPoint;
    engine::Ref<CountdownOpponent> countdown;
    engine::Ref<ui::Image> vsBG;
    engine::Ref<ui::Image> lightImg;
    engine::Ref<DoubleVFXController> emergeVfx;

    void Init();
    // The parts lent to the top layer go with the screen.
    void OnDestroy() override;
    void Countdown(int time, Action completedAct);
    void ScaleUpPointText();
    void StartChangingPlayerPoint(float time, int currentValue, int endValue);
    void StartChangingOpponentPoint(float time, int currentValue, int endValue);
    // The emblem back under the screen before it leaves.
    void ReturnEmblem();

  private:
    void OnPanelsArrived();
    void CountdownDone();
    void StrikePoses();
    // Under the panels again, where each was built.
    void ReturnUnderPanels(engine::Node* node);

    int run_ = 0;
};

}  // namespace CoreUI
