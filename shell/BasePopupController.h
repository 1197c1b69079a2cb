#pragma once
// Base of every popup: a dark backdrop that fades to MAX_FADE, a panel that zooms in and out in
// DURATION seconds, and an optional close button (its back button for the Escape key).
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TweenManager.h"
#include "shell/KeyButtons.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
}  // namespace ui

namespace CoreUI {

class BasePopupController : public engine::Component, public KeyButtons {
  public:
    using Action = std::function<void()>;

    // Set on the template.
    engine::Ref<engine::Node> content;
    engine::Ref<ui::Button> closeBtn;
    engine::Ref<ui::Image> shadowImg;

    bool isScaling = false;
    static constexpr float MAX_FADE = 0.8f;
    static constexpr float DURATION = 0.25f;

    virtual void InitUI(Action initAct);
    virtual void Show();
    virtual void ClosePopup(Action act);
    virtual bool IsScaling();

    ui::Button* BackButton() const override;

    void ZoomInContentRect(Action completedAct);
    void ZoomOutContentRect(Action act);

  private:
    engine::TweenHandle zoomTween_;  // the running zoom of content
};

}  // namespace CoreUI
