// The transition cover entry points of the hub.
#include "shell/TransitionUI.h"
#include "shell/UIManager.h"

namespace CoreUI {

void UIManager::ShowTransition(Action act1, Action act2, float timeWait) {
    if (TransitionUI* cover = transitionUI.Get()) {
        cover->ShowTransition(std::move(act1), std::move(act2), timeWait);
        return;
    }
    // No cover in the scene: the screens still change, just without the slide.
    if (act1)
        act1();
    if (act2)
        act2();
}

void UIManager::HideTransition(Action act) {
    if (TransitionUI* cover = transitionUI.Get(); cover && cover->isLoading) {
        cover->HideTransition(std::move(act));
        return;
    }
    if (act)
        act();
}

}  // namespace CoreUI
