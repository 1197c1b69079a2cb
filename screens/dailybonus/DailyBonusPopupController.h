#pragma once
// The seven-day calendar: each card's reward is a locked wardrobe item, claimed once the game has
// been opened on that many days, day 1 by a tap and later days by a rewarded ad.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/ScreenContracts.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
}

namespace CoreUI {

class DailyBonusItem;

class DailyBonusPopupController : public DailyBonusPopupBase {
  public:
    ui::Button* MainButton() const override { return receiveBtn.Get(); }
    // Set on the template.
    engine::Ref<ui::Button> receiveBtn;
    engine::Ref<engine::Node> adsGO;
    std::vector<engine::Ref<DailyBonusItem>> items;  // day order
    std::vector<std::string> itemNames;              // entry d - 1: day d's reward, as an item key

    int choosedDay = 1;

    void Awake() override;

    void Show() override;
    void OnClickReceiveButton();
    void OnClickItem(int itemDay);

  private:
    void CheckReceiveBtn();
    void ReceiveComplete();
    DailyBonusItem* Card(int day) const;

    bool wired_ = false;
};

// The seven rewards, one a day: wardrobe items that cost money, as item keys.
const std::vector<std::string>& DailyBonusRewards();

// The popup's template, under the popups' container, inactive.
DailyBonusPopupController* BuildDailyBonusPopup(engine::Node* parent);

}  // namespace CoreUI
