#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "ui/PointerEvents.h"

namespace ui {

class Graphic;

using UiEvent = engine::Event<>;

// Clicks on release over itself after a press on itself; tints its graphic while pressed and when
// not interactable.
class Button : public engine::Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
  public:
    UiEvent onClick;
    Graphic* targetGraphic = nullptr;  // default: the graphic on the same node
    engine::Color normalColor = engine::Color::White();
    engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable itself and under no canvas group that says otherwise.
    bool IsInteractable() const;

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerClick(PointerEvent& e) override;

    // What a tap would do, for code and tests: fires when interactable.
    void Click();

  private:
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace ui
