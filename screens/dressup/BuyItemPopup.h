#pragma once
// Unlocks a priced item with money, or with a rewarded ad instead.
#include <functional>

#include "engine/Ref.h"
#include "shell/ScreenContracts.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace CoreUI {

class BuyItemPopup : public BuyItemPopupBase {
  public:
    ui::Button* MainButton() const override { return coinBtn.Get(); }
    // Set on the template.
    engine::Ref<ui::Text> questionTxt;
    engine::Ref<ui::Text> usercoinTxt;
    engine::Ref<ui::Image> coinImg;
    engine::Ref<ui::Button> adsBtn, coinBtn;

    std::function<void()> act;
    int cost = 0;

    static constexpr float kMoneyCountTime = 1.25f;

    void Awake() override;
    void Show(int cost, std::function<void()> completed) override;
    using BuyItemPopupBase::Show;

  private:
    void OnClickAdsButton();
    void OnClickCoinButton();
    void Completed();
    bool wired_ = false;
};

// The popup's template under `parent` (the popups' container), inactive.
BuyItemPopup* BuildBuyItemPopup(engine::Node* parent);

}  // namespace CoreUI
