#pragma once
// The four corner marks around the doll in background selection; they fade in with the screen.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class CameraFrame : public engine::Component {
  public:
    static constexpr float kFadeTime = 0.5f;

    // Set on the template.
    engine::Ref<ui::RectTransform> tl, tr, bl, br;

    void Effect();
};

}  // namespace CoreUI
