#pragma once
// The first-loading screen: ends the first loading after 4 s of frame time, or at once when asked.
#include "engine/Component.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class LoadingScreen : public engine::Component {
  public:
    static constexpr float kLoadingSeconds = 4;

    float countTimeHide = 0;  // seconds left before the loading ends by itself

    void Show();
    void Hide();
    void EndFirstLoading();

    void Update() override;

  private:
    void DelayToHide();

    bool ending_ = false;  // the closing transition has been asked for
};

// The loading screen as the scene needs it, inactive until the hub's start shows it: the loading
// background, the logo and the animated caption. It goes on the stage canvas above the stage
// background, so the doll (layer "Character") stands in front of it.
LoadingScreen* BuildLoadingScreen(ui::RectTransform& parent);

}  // namespace CoreUI
