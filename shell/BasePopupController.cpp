/*
 * Opens and closes a popup by zooming its content while the backdrop fades alongside. InitUI sets
 * the starting state and activates the node, ZoomInContentRect opens the panel, and ClosePopup
 * shrinks it and then deactivates the node. isScaling is raised during both zooms, and the close
 * button ignores clicks while it is set.
 */
#include "shell/BasePopupController.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/UiTweens.h"

namespace CoreUI {

void BasePopupController::InitUI(Action initAct) {
    zoomTween_.Kill();
    // InitUI only raises this flag. ZoomInContentRect has to follow, as Show does, to lower it and
    // make the close button respond.
    isScaling = true;
    if (content)
        content->SetLocalScale({0, 0, 0});
    if (ui::Image* shadow = shadowImg.Get()) {
        // A closing fade still running would fight the new one.
        ui::UiTween::KillTweensOf(shadow);
        shadow->color = engine::Color{0, 0, 0, 0};
        ui::UiTween::FadeTo(shadow, MAX_FADE, DURATION);
    }
    if (ui::Button* close = closeBtn.Get()) {
        // InitUI runs on each opening, so without this the handlers would pile up. Listeners that
        // others added to the button earlier go too.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self = engine::Ref<BasePopupController>(this)] {
            if (self && !self->isScaling)
                self->ClosePopup(nullptr);
        });
    }
    GetNode().SetActive(true);
    if (initAct)
        initAct();
}

void BasePopupController::Show() {
    InitUI(nullptr);
    ZoomInContentRect(nullptr);
}

void BasePopupController::ClosePopup(Action act) {
    zoomTween_.Kill();
    ZoomOutContentRect(std::move(act));
    if (ui::Image* shadow = shadowImg.Get()) {
        ui::UiTween::KillTweensOf(shadow);
        ui::UiTween::FadeTo(shadow, 0, DURATION);
    }
}

ui::Button* BasePopupController::BackButton() const {
    return closeBtn.Get();
}

bool BasePopupController::IsScaling() {
    return isScaling;
}

void BasePopupController::ZoomInContentRect(Action completedAct) {
    if (!content) {
        isScaling = false;
        if (completedAct)
            completedAct();
        return;
    }
    zoomTween_.Kill();
    zoomTween_ = engine::Tween::Scale(content.Get(), {1, 1, 1}, DURATION)
                     .OnComplete([this, completedAct = std::move(completedAct)] {
                         isScaling = false;
                         if (completedAct)
                             completedAct();
                     });
}

void BasePopupController::ZoomOutContentRect(Action act) {
    isScaling = true;
    auto closed = [self = engine::Ref<BasePopupController>(this), act = std::move(act)] {
        if (!self)
            return;
        // The flag and the node are settled before act runs, so an act that shows this popup again
        // is not undone by the deactivation.
        self->isScaling = false;
        self->GetNode().SetActive(false);
        if (act)
            act();
    };
    if (!content) {
        closed();
        return;
    }
    zoomTween_.Kill();
    zoomTween_ = engine::Tween::Scale(content.Get(), {0, 0, 0}, DURATION).OnComplete(std::move(closed));
}

}  // namespace CoreUI
