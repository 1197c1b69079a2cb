/*
 * Drives a two-state switch from taps. Awake makes the button on the same node flip isOn and fire
 * turnOnEvent or turnOffEvent; SetData fills those events with a listener that starts the slide
 * and then calls the owner's action. Place jumps to a state, Slide animates towards it, and both
 * first stop whatever animation is still running on the knob and the fill.
 */
#include "screens/settings/SwitchUIButtonController.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Scene.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/UiTweens.h"

namespace CoreUI {

void SwitchUIButtonController::Awake() {
    if (auto* button = GetNode().GetComponent<ui::Button>()) {
        // Clears the button first, so a repeated Awake doesn't make one tap flip the switch twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            // isOn already holds the new state when the listeners run; wasOn keeps the old one to
            // choose the event.
            const bool wasOn = isOn;
            isOn = !isOn;
            (wasOn ? turnOffEvent : turnOnEvent).Invoke();
        });
    }
    if (slider)
        if (auto* rect = slider->GetNode().GetComponent<ui::RectTransform>())
            sliderWid = rect->Size().x;
}

void SwitchUIButtonController::SetData(bool _isOn, Action turnOnAct, Action turnOffAct) {
    isOn = _isOn;
    if (isOn)
        TurnedOnSwitch();
    else
        TurnedOffSwitch();
    // Cleared so that a second SetData replaces the actions; otherwise a flip would also run those
    // of the earlier call.
    turnOnEvent.RemoveAllListeners();
    turnOffEvent.RemoveAllListeners();
    turnOnEvent.AddListener([this, act = std::move(turnOnAct)] {
        TurningOn();
        if (act)
            act();
    });
    turnOffEvent.AddListener([this, act = std::move(turnOffAct)] {
        TurningOff();
        if (act)
            act();
    });
}

void SwitchUIButtonController::TurnedOnSwitch() {
    Place(true);
}

void SwitchUIButtonController::TurnedOffSwitch() {
    Place(false);
}

void SwitchUIButtonController::TurningOn() {
    Slide(true);
}

void SwitchUIButtonController::TurningOff() {
    Slide(false);
}

void SwitchUIButtonController::Place(bool on) {
    if (ui::RectTransform* knob = switchRect.Get()) {
        // A slide still running would move the knob away again after it was placed.
        engine::Tween::KillTweensOf(&knob->GetNode());
        knob->SetAnchoredPosition(on ? turnOnPos : turnOffPos);
    }
    if (ui::Slider* fill = slider.Get()) {
        GetScene().Tweens().KillTweensOf(fill);
        fill->SetValue(on ? 1.f : 0.f);
    }
    if (ui::Image* img = switchImg.Get())
        img->sprite = on ? onSwitch : offSwitch;
}

// Durations scale with the way left to go: TRUE_DURATION for every TRUE_DISTANCE units.
void SwitchUIButtonController::Slide(bool on) {
    // 0.12 / 100 = 0.0012 seconds per unit. A knob going from -56 to 56 covers 112 units in about
    // 0.134 seconds; one turned back halfway needs half of that.
    const float secondsPerUnit = TRUE_DURATION / TRUE_DISTANCE;
    if (ui::Image* img = switchImg.Get())
        img->sprite = on ? onSwitch : offSwitch;
    if (ui::RectTransform* knob = switchRect.Get()) {
        engine::Tween::KillTweensOf(&knob->GetNode());
        const engine::Vec2 target = on ? turnOnPos : turnOffPos;
        const float distance = (target - knob->AnchoredPosition()).Length();
        ui::UiTween::AnchorMove(knob, target, distance * secondsPerUnit);
    }
    if (ui::Slider* fill = slider.Get()) {
        engine::TweenManager& tweens = GetScene().Tweens();
        tweens.KillTweensOf(fill);
        const float value = fill->Value();
        // The share of the fill still to change. Turning on at value 0.25 leaves 0.75; with a
        // sliderWid of 200 that is 150 units, or 0.18 seconds.
        const float left = on ? 1 - value : value;
        // Passing `fill` as the target lets KillTweensOf(fill) find this tween at the next flip.
        tweens.To<float>(
            fill, [fill] { return fill->Value(); }, [fill](float v) { fill->SetValue(v); }, on ? 1.f : 0.f,
            left * sliderWid * secondsPerUnit);
    }
}

}  // namespace CoreUI
