#pragma once
// The settings popup: the sound and music switches. Each flip is stored at once, so closing it
// has nothing to confirm.
#include "engine/Ref.h"
#include "shell/ScreenContracts.h"

namespace engine {
class Node;
}

namespace CoreUI {

class SwitchUIButtonController;

class SettingsPopupController : public SettingsPopupBase {
  public:
    // Set on the template.
    engine::Ref<SwitchUIButtonController> soundSwitch, musicSwitch;

    void Show() override;
};

// The template: the popup under `parent` (the popups' container), inactive.
SettingsPopupController* BuildSettingsPopup(engine::Node* parent);

}  // namespace CoreUI
