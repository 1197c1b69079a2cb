#pragma once
// The no-internet notice. Not spawned: it lives for the whole run and the connectivity watch
// (SystemCheck) shows it while the device is offline, so it opens each time it becomes active.
#include "engine/Ref.h"
#include "shell/BasePopupController.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class RectTransform;
}  // namespace ui

namespace CoreUI {

class NoInternetPopupController : public BasePopupController {
  public:
    ui::Button* MainButton() const override { return connectBtn.Get(); }
    static constexpr float kConnectCooldown = 0.5f;

    // Set on the template.
    engine::Ref<ui::Button> connectBtn;

    void Awake() override;
    void OnEnable() override;

  private:
    void OnClickConnect();
    bool wired_ = false;
};

// The popup under `parent` (a full-screen rectangle of a canvas), inactive.
NoInternetPopupController* BuildNoInternetPopup(ui::RectTransform& parent);

}  // namespace CoreUI
