#include "shell/TransitionUI.h"

#include <spdlog/spdlog.h>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Scene.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"
#include "ui/UiTweens.h"

namespace CoreUI {

void TransitionUI::MultiScreen(float totalWid, float totalHei) {
    isLoading = false;
    mySize = {totalWid + kSpareLeft + kSpareRight, 1.5f * totalHei};
    startPos = {totalWid, 0};
    midPos = {-kSpareLeft, 0};
    finishPos = {-mySize.x, 0};
    if (ui::RectTransform* strip = contentRect.Get()) {
        strip->SetSizeDelta(mySize);
        strip->SetAnchoredPosition(startPos);
    }
    Deactivate();
}

void TransitionUI::ShowTransition(Action act1, Action act2, float timeWait) {
    if (contentRect)
        engine::Tween::KillTweensOf(&contentRect->GetNode());
    isLoading = true;
    isGoingMid = false;
    GetNode().SetActive(true);
    spdlog::info("===> 1111");
    if (act1)
        act1();
    spdlog::info("===> 2222");
    StartLoading(timeWait, std::move(act2));
}

void TransitionUI::HideTransition(Action act) {
    if (!isLoading) {
        // Nothing covers the screen: reveal at once rather than wait for a slide that never comes.
        if (act)
            act();
        return;
    }
    if (!isGoingMid) {
        StartRoutine(WaitingToGoMid(std::move(act)));
        return;
    }
    if (act)
        act();
    FinishLoading(kHideDuration, [this] {
        isLoading = false;
        Deactivate();
    });
}

void TransitionUI::OnDisable() {
    isLoading = false;
    isGoingMid = false;
}

void TransitionUI::StartLoading(float duration, Action act) {
    GetNode().SetActive(true);
    ui::RectTransform* strip = contentRect.Get();
    if (!strip) {
        // Nothing to slide: the screen counts as covered at once.
        isGoingMid = true;
        if (act)
            act();
        return;
    }
    engine::Tween::KillTweensOf(&strip->GetNode());
    strip->SetAnchoredPosition(startPos);
    ui::UiTween::AnchorMove(strip, midPos, duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, act = std::move(act)] {
            isGoingMid = true;
            if (act)
                act();
        });
}

void TransitionUI::FinishLoading(float duration, Action act) {
    ui::RectTransform* strip = contentRect.Get();
    if (!strip) {
        if (act)
            act();
        return;
    }
    // A second hide restarts the slide-out from where the strip is, so only one completion runs.
    engine::Tween::KillTweensOf(&strip->GetNode());
    ui::UiTween::AnchorMove(strip, finishPos, duration)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(std::move(act));
}

engine::Routine TransitionUI::WaitingToGoMid(Action act) {
    co_await engine::WaitUntil([this] { return isGoingMid; });
    co_await engine::WaitEndOfFrame();
    if (act)
        act();
    FinishLoading(kHideDuration, [this] {
        isLoading = false;
        isGoingMid = false;
        Deactivate();
    });
}

void TransitionUI::Deactivate() {
    isLoading = false;
    isGoingMid = false;
    GetNode().SetActive(false);
}

TransitionUI* BuildTransitionUI(ui::RectTransform& parent) {
    engine::Scene& scene = parent.GetScene();
    // The hub's canvas size once it has computed it, else the parent's.
    engine::Vec2 canvas = parent.Size();
    if (UIManager* hub = UIManager::Instance())
        canvas = {hub->UI_Width, hub->UI_Height};
    // The cover fills the canvas; the strip hangs from its left edge, centred vertically.
    ui::RectTransform* cover = ui::CreateUiNode(scene, "TransitionUI", &parent);
    cover->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    cover->SetAsLastSibling();
    auto* strip = ui::CreateUiElement<ui::Image>(scene, "Content", cover);
    strip->sprite = GameResources::Sprite("UI/Transition/cover");
    // The picture's edges and emblem stretch with the strip; it must also swallow taps while it covers.
    strip->raycastTarget = true;
    strip->GetRectTransform()->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100});
    auto* transition = cover->GetNode().AddComponent<TransitionUI>();
    transition->contentRect = strip->GetRectTransform();
    transition->MultiScreen(canvas.x > 0 ? canvas.x : ui::kReferenceWidth,
                            canvas.y > 0 ? canvas.y : ui::kReferenceHeight);
    return transition;
}

}  // namespace CoreUI
