#pragma once
// A screen's entrance behind the transition cover: `entrance` runs while the cover still hides it
// (at once when nothing covers), and not at all once the screen is gone.
#include "engine/Ref.h"
#include "shell/UIManager.h"

namespace CoreUI {

template <class Screen>
void RevealBehindCover(Screen* screen, void (Screen::*entrance)()) {
    auto reveal = [self = engine::Ref<Screen>(screen), entrance] {
        if (self)
            (self.Get()->*entrance)();
    };
    if (UIManager* hub = UIManager::Instance())
        hub->HideTransition(reveal);
    else
        reveal();
}

}  // namespace CoreUI
