#pragma once

#include <functional>

#include "engine/Component.h"
#include "ui/PointerEvents.h"

namespace ui {

class Image;
class RectTransform;

// A value from 0 to 1 shown as a horizontal fill; draggable unless not interactable.
class Slider : public engine::Component, public IPointerDownHandler, public IDragHandler {
  public:
    Image* fill = nullptr;  // a Filled image stretched over the track
    bool interactable = true;
    std::function<void(float)> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);  // clamped; tells onValueChanged when it changes
    void SetValueWithoutNotify(float value);

    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override { OnPointerDown(e); }
    void OnDrag(PointerEvent& e) override { OnPointerDown(e); }
    void OnEndDrag(PointerEvent&) override {}

  private:
    void Show();
    float value_ = 0;
};

}  // namespace ui
