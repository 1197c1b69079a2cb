#pragma once
// Heart counter: shows the stored hearts, or counts the display from one value to another.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Text;
}

namespace CoreUI {

class HeartUIController : public engine::Component {
  public:
    engine::Ref<ui::Text> heartTxt;

    void Show();
    void StartChangingHeart(float time, int currentValue, int endValue);
};

}  // namespace CoreUI
