#pragma once
// Swings a rectangle between two angles for as long as it lives, restarting on each activation.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class AutoRotateAngle : public engine::Component {
  public:
    engine::Ref<ui::RectTransform> myRect;
    engine::Vec3 startVt{};
    engine::Vec3 finishVt{};
    float duration = 0.5f;

    void OnEnable() override;

  private:
    void SwingOut();
    void SwingBack();
};

}  // namespace CoreUI
