// The keyboard's buttons: Escape closes the popup in front or goes back from the screen in front,
// Enter presses the main button there. Each presses the button as a tap on it would.
#include <limits>
#include <vector>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "shell/BasePopupController.h"
#include "shell/GameScript.h"
#include "shell/KeyButtons.h"
#include "shell/SpawnManager.h"
#include "shell/TransitionUI.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/InputField.h"

namespace CoreUI {

namespace {

int CanvasOrder(const engine::Node& node) {
    for (const engine::Node* at = &node; at; at = at->Parent())
        if (const auto* canvas = at->GetComponent<ui::Canvas>())
            return canvas->sortingOrder;
    return std::numeric_limits<int>::min();
}

// The open popup drawn over the others: on the highest canvas, and the later one among equals.
BasePopupController* FrontPopup(engine::Scene& scene) {
    std::vector<BasePopupController*> open;  // only on a key press
    scene.Root().GetComponentsInChildren(open);
    BasePopupController* front = nullptr;
    int frontOrder = std::numeric_limits<int>::min();
    for (BasePopupController* popup : open) {
        if (!popup->IsActiveAndEnabled())
            continue;
        const int order = CanvasOrder(popup->GetNode());
        if (!front || order >= frontOrder) {
            front = popup;
            frontOrder = order;
        }
    }
    return front;
}

// The screen in front: the spawner's last active screen.
KeyButtons* FrontScreen() {
    SpawnManager* spawner = SpawnManager::Instance();
    engine::Node* screens = spawner ? spawner->screenTrans.Get() : nullptr;
    if (!screens)
        return nullptr;
    for (size_t i = screens->ChildCount(); i-- > 0;) {
        engine::Node* screen = screens->Child(i);
        if (!screen->ActiveSelf())
            continue;
        for (size_t c = 0; c < screen->ComponentCount(); ++c)
            if (auto* keys = dynamic_cast<KeyButtons*>(screen->ComponentAt(c)))
                return keys;
        return nullptr;
    }
    return nullptr;
}

// Only a button the player could tap now: shown, interactable and not covered.
void Press(engine::Scene& scene, ui::Button* button) {
    if (button && button->IsActiveAndEnabled() && button->IsInteractable() &&
        TapPointOf(scene, button->GetNode()))
        button->Click();
}

}  // namespace

void UIManager::HandleKeys() {
    engine::Scene& scene = GetNode().GetScene();
    engine::Input& input = scene.GetInput();
    const bool back = input.KeyPressed(engine::Key::Escape);
    const bool main = input.KeyPressed(engine::Key::Return);
    if (!back && !main)
        return;
    // A focused field takes its keys; nothing happens behind the cover or the first loading.
    if (const ui::EventSystem* events = ui::EventSystem::Find(scene))
        if (const auto* field = dynamic_cast<const ui::InputField*>(events->Selected());
            field && field->IsFocused())
            return;
    if ((transitionUI && transitionUI->IsLoading()) || isFirstLoading)
        return;
    const KeyButtons* front = nullptr;
    if (BasePopupController* popup = FrontPopup(scene)) {
        if (popup->IsScaling())
            return;  // opening or closing: its buttons ignore taps too
        front = popup;
    } else {
        front = FrontScreen();
    }
    if (!front)
        return;
    Press(scene, back ? front->BackButton() : front->MainButton());
}

}  // namespace CoreUI
