#pragma once
// The profile popup: the chosen avatar large, the display name to edit, and the row of avatars to
// choose from. An avatar is stored the moment it is tapped; the name only when the popup is closed
// with its own close button.
#include <vector>

#include "engine/Ref.h"
#include "shell/ScreenContracts.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
class InputField;
class ScrollRect;
}  // namespace ui

namespace CoreUI {

class AvatarItem;

class AvatarsPopup : public AvatarsPopupBase {
  public:
    ui::Button* BackButton() const override { return trueCloseBtn.Get(); }
    static constexpr int kNameLimit = 8;  // characters
    // After the app comes back: the ad facade decides about its resume ad at 0.5 s, so the flag
    // that keeps it away outlives that decision.
    static constexpr float kSkipResumeAdsHold = 0.55f;

    // Set on the template.
    engine::Ref<ui::Image> currentAvatar;
    engine::Ref<ui::Button> trueCloseBtn;
    engine::Ref<ui::Button> editBtn;
    engine::Ref<ui::InputField> nameInput;
    engine::Ref<ui::ScrollRect> scrollRect;
    std::vector<engine::Ref<AvatarItem>> items;  // in id order

    engine::Ref<AvatarItem> currentItem;

    void Awake() override;
    void OnApplicationFocus(bool focus) override;

    void Show() override;
    void OnClickItem(int id);

  private:
    void OnClickCloseBtn();
    void OnClickEditBtn();
    void Wire();
    AvatarItem* ItemWithId(int id) const;

    bool wired_ = false;
};

// The popup's template under `parent` (the popups' container), inactive, with the component on its
// root and eight avatars in its list.
AvatarsPopup* BuildAvatarsPopup(engine::Node* parent);

}  // namespace CoreUI
