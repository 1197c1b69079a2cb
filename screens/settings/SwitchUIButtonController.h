#pragma once
// An on/off switch: a knob that slides over a track while a coloured fill grows or shrinks behind
// it, both at one constant speed, so a switch flipped mid-move turns back from where it is.
#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "ui/Button.h"

namespace ui {
class Image;
class RectTransform;
class Slider;
}  // namespace ui

namespace CoreUI {

class SwitchUIButtonController : public engine::Component {
  public:
    using Action = std::function<void()>;

    // Set on the template.
    engine::Ref<ui::RectTransform> switchRect;  // the knob
    engine::Ref<ui::Slider> slider;             // the fill behind the knob
    engine::Vec2 turnOnPos, turnOffPos;         // anchored positions of the knob
    engine::Ref<ui::Image> switchImg;
    engine::Sprite onSwitch, offSwitch;

    ui::UiEvent turnOnEvent, turnOffEvent;
    bool isOn = false;
    float sliderWid = 0;

    static constexpr float TRUE_DISTANCE = 100;
    static constexpr float TRUE_DURATION = 0.12f;

    void Awake() override;

    // Shows the state at once; later flips run the animation and then the matching action. Only
    // the actions of the last call are kept.
    void SetData(bool _isOn, Action turnOnAct, Action turnOffAct);
    void TurningOn();
    void TurningOff();
    void TurnedOnSwitch();
    void TurnedOffSwitch();

  private:
    void Slide(bool on);
    void Place(bool on);
};

}  // namespace CoreUI
