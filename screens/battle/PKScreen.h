#pragma once
// The versus intro between the theme draw and battle dressing: the background halves sweep in, the
// two contestants rush together, collide and bounce to their corners, the light and the names fade
// in, V and S slide together, and the dress-up screen opens behind the intro, which splits apart and
// leaves. The stage switches to the theme's background half a second in. No input, no sound.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/ScreenContracts.h"

class TripleVFXController;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace ui

namespace CoreUI {

class PKAvatarItem;

class PKScreen : public PKScreenBase {
  public:
    static constexpr engine::Vec2 kLeftBGStart{-1230, -2653}, kRightBGStart{1230, 2653};
    static constexpr engine::Vec2 kLeftBGIn{-519, 0}, kRightBGIn{519, 0};
    static constexpr engine::Vec2 kLeftBGOut{-1500, 0}, kRightBGOut{1500, 0};
    static constexpr engine::Vec2 kPlayerStart{-800, 0}, kOpponentStart{800, 0};
    static constexpr engine::Vec2 kPlayerMeet{-3, 0}, kOpponentMeet{-5, 0};
    static constexpr engine::Vec2 kPlayerRest{-103, 527}, kOpponentRest{129, -403};
    static constexpr engine::Vec2 kVStart{-830, 68}, kSStart{810, -22};
    static constexpr engine::Vec2 kVIn{-63, 68}, kSIn{67, -22};
    static constexpr float kStageSwitchAt = 0.5f;

    // Set on the template.
    engine::Ref<ui::RectTransform> leftBGRect, rightBGRect;
    engine::Ref<PKAvatarItem> leftAvatar, rightAvatar;
    engine::Ref<ui::Image> vsBG;
    engine::Ref<ui::Image> lightImg;
    engine::Ref<ui::RectTransform> vRect, sRect;
    engine::Ref<ui::RectTransform> leftFinal, rightFinal;
    engine::Ref<ui::CanvasGroup> leftName, rightName;
    engine::Ref<TripleVFXController> vsVfx;

    void Show() override;
    void SetDefault();
    void Step1();
    void Step2();
    void Step3();
    void Step4();
    engine::Routine CloseScreen();

  private:
    // Runs `step` after `seconds` unless the intro has been started again meanwhile.
    void After(float seconds, void (PKScreen::*step)());

    int run_ = 0;
};

// The intro's template under `parent` (the screens' container), inactive, with the component on its
// root.
PKScreen* BuildPKScreen(engine::Node* parent);

}  // namespace CoreUI
