/*
 * Turns pointer callbacks into a pressed flag and clicks into onClick, and recolours the target
 * graphic through ApplyTint whenever the button's own state changes.
 */
#include "ui/Button.h"

#include "engine/Node.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"

namespace ui {

void Button::Awake() {
    if (!targetGraphic)
        targetGraphic = GetNode().GetComponent<Graphic>();
    ApplyTint();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable)
        pressed_ = false;
    ApplyTint();
}

bool Button::IsInteractable() const {
    return interactable_ && Canvas::IsInteractableInHierarchy(GetNode());
}

void Button::ApplyTint() {
    if (!targetGraphic)
        return;
    // Disabled outranks pressed. Canvas groups are consulted during this call, so a group's change
    // shows at the next one.
    targetGraphic->tint = !IsInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

void Button::OnPointerDown(PointerEvent&) {
    if (!IsInteractable())
        return;
    pressed_ = true;
    ApplyTint();
}

void Button::OnPointerUp(PointerEvent&) {
    // Not gated on IsInteractable, so the flag clears even when a group turned non-interactable
    // mid-press.
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEvent&) {
    Click();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

}  // namespace ui
