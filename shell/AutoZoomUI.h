#pragma once
// Makes a UI element pulse for ever between two scales while it is active.
#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"

namespace CoreUI {

class AutoZoomUI : public engine::Component {
  public:
    // Set on the template.
    engine::Vec2 minSize{};
    engine::Vec2 maxSize{};
    float zoominDuration = 0;
    float zoomoutDuration = 0;
    engine::Ease zoominEase = engine::kDefaultEase;
    engine::Ease zoomoutEase = engine::kDefaultEase;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ZoomIn();
    void ZoomOut();
};

}  // namespace CoreUI
