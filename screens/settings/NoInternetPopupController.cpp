/*
 * Opens the popup whenever its node becomes active and turns a tap on the connect button into a
 * trip to the Wi-Fi settings, with the button locked for kConnectCooldown seconds.
 */
#include "screens/settings/NoInternetPopupController.h"

#include "engine/Node.h"
#include "screens/settings/NativeUtils.h"
#include "shell/UIManager.h"
#include "ui/Button.h"

namespace CoreUI {

void NoInternetPopupController::Awake() {
    if (wired_)
        return;
    wired_ = true;
    if (ui::Button* button = connectBtn.Get())
        button->onClick.AddListener([this] { OnClickConnect(); });
}

void NoInternetPopupController::OnEnable() {
    // The popup may have been hidden while the button was still locked, so each opening unlocks
    // it.
    if (ui::Button* button = connectBtn.Get())
        button->SetInteractable(true);
    Show();
}

void NoInternetPopupController::OnClickConnect() {
    ui::Button* button = connectBtn.Get();
    if (!button)
        return;
    // Not interactable for a moment, so a double tap opens the settings once.
    button->SetInteractable(false);
    NativeUtils::GoToWifiSetting();
    // Holds a Ref and tests it, because the button may be gone when the delay ends.
    auto again = [button = engine::Ref<ui::Button>(button)] {
        if (button)
            button->SetInteractable(true);
    };
    // Without a UIManager nothing can run the delay, so the button is unlocked at once.
    if (UIManager* hub = UIManager::Instance())
        hub->StartDelayAction4(kConnectCooldown, again);
    else
        again();
}

}  // namespace CoreUI
