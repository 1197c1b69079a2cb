#pragma once
// Money counter: shows the stored money, or counts the display from one value to another.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Text;
}

namespace CoreUI {

class MoneyUIController : public engine::Component {
  public:
    engine::Ref<ui::Text> moneyTxt;

    void Show();
    void StartChangingMoney(float time, int currentValue, int endValue);
};

}  // namespace CoreUI
