#pragma once
// One day card of the daily bonus: the reward item's thumbnail, the day's label, and the claimed
// tick, the selection frame and the lock of a day not yet reached.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/dailybonus/DailyBonusType.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace CoreUI {

class DailyBonusPopupController;

class DailyBonusItem : public engine::Component {
  public:
    // Set on the template.
    engine::Ref<ui::Button> myBtn;
    engine::Ref<engine::Node> checkGO, selectionGO, lockGO;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> title;
    engine::Ref<DailyBonusPopupController> popup;

    DailyBonusType type = DailyBonusType::Locked;
    int myDay = 0;
    std::string myName;

    void Awake() override;

    void SetData(int day, const std::string& itemName);
    void SetReceivedUI();
    void SetCanReceiveUI();
    void SetLockedUI();
    void ShowSelection();
    void HideSelection();
    void OnClickMyButton();
    static std::string GetTitle(int index);

  private:
    bool wired_ = false;
};

}  // namespace CoreUI
