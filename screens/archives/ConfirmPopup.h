#pragma once
// Asks before a saved look is deleted.
#include "engine/Ref.h"
#include "shell/ScreenContracts.h"

namespace ui {
class Button;
}

namespace CoreUI {

class ConfirmPopup : public ConfirmPopupBase {
  public:
    // No main button: a stray Enter must not delete a saved look.
    // Set on the template.
    engine::Ref<ui::Button> yesBtn, noBtn;

    int deleteId = 0;

    void Awake() override;

    void Show(int _deleteId) override;
    void OnClickYes();
    void OnClickNo();

  private:
    bool wired_ = false;
};

// The popup's template, under the popups' container, inactive.
ConfirmPopup* BuildConfirmPopup(engine::Node* parent);

}  // namespace CoreUI
