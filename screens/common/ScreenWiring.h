#pragma once
// Small pieces every screen uses: its parts' rectangles and its buttons' handlers.
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace CoreUI {

// The rectangle of a component's node; null without one.
inline ui::RectTransform* RectOf(const engine::Component* c) {
    return c ? c->GetNode().GetComponent<ui::RectTransform>() : nullptr;
}

// Sends a button's clicks to one of `owner`'s handlers; a button the template lacks is skipped.
template <class Owner>
void WireButton(const engine::Ref<ui::Button>& button, Owner* owner, void (Owner::*handler)()) {
    if (button)
        button->onClick.AddListener([owner, handler] { (owner->*handler)(); });
}

}  // namespace CoreUI
