/*
 * Runs a tutorial hint that lifts a target element into its own node, above the dark image, and
 * slides a hand between two points until it is stopped. StartGuiding stores the points and fades
 * the image, and the end of that fade starts a loop in which two move methods call each other
 * through completion callbacks. Cancel and Hide both end the loop and return the target to its old
 * parent, the first after a fade and the second at once. BuildUIGuide makes the nodes and turns a
 * tap on the backdrop into cancelEvent, which Awake ties to Cancel.
 */
#include "screens/dressup/UIGuideController.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "shell/GameResources.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"
#include "ui/UiTweens.h"

namespace CoreUI {

void UIGuideController::Awake() {
    if (wired_)
        return;
    wired_ = true;
    cancelEvent.AddListener([this] { Cancel(); });
}

void UIGuideController::StartGuiding(ui::RectTransform* target, engine::Vec2 start, engine::Vec2 end,
                                     float angle, float _duration, bool isShowDark) {
    ui::RectTransform* hand = handRect.Get();
    GetNode().SetAsLastSibling();
    // A target that is already lifted has this node as its parent, so recording its place again
    // would lose the real one. A different target first sends the earlier one home.
    if (target && target_.Get() != target) {
        PutTargetBack();
        target_ = target;
        targetParent_ = target->GetNode().Parent();
        targetSibling_ = target->GetNode().SiblingIndex();
        target->GetNode().SetParent(&GetNode(), true);
    }
    if (hand)
        hand->SetAsLastSibling();
    StopTweens();
    // With the target's anchors copied, start and end are measured from the target's anchor point,
    // not from its centre. For a target anchored at bottom centre, {115, 0} lies 115 units to the
    // right of the bottom centre.
    if (hand && target) {
        hand->SetAnchors(target->AnchorMin(), target->AnchorMax());
        hand->SetPivot(target->Pivot());
    }
    startPos = start;
    endPos = end;
    duration = _duration;
    if (hand) {
        hand->GetNode().SetLocalEulerAngles({0, 0, angle});
        hand->GetNode().SetActive(false);
    }
    if (ui::Image* dark = darkImg.Get()) {
        dark->color = engine::Color{0, 0, 0, 0};
        dark->SetEnabled(isShowDark);
    }
    GetNode().SetActive(true);
    auto showHand = [this] {
        if (handRect)
            handRect->GetNode().SetActive(true);
        MoveFromStartPos();
    };
    // The hand stays hidden until the fade has ended. The fade is started even when isShowDark has
    // disabled the image, because its completion is what shows the hand.
    if (ui::Image* dark = darkImg.Get())
        ui::UiTween::FadeTo(dark, kDarkAlpha, kFade).OnComplete(showHand);
    else
        showHand();
}

void UIGuideController::MoveFromStartPos() {
    ui::RectTransform* hand = handRect.Get();
    if (!hand)
        return;
    hand->SetAnchoredPosition(startPos);
    ui::UiTween::AnchorMove(hand, endPos, duration).OnComplete([this] { MoveFromEndPos(); });
}

void UIGuideController::MoveFromEndPos() {
    ui::RectTransform* hand = handRect.Get();
    if (!hand)
        return;
    hand->SetAnchoredPosition(endPos);
    ui::UiTween::AnchorMove(hand, startPos, duration).OnComplete([this] { MoveFromStartPos(); });
}

void UIGuideController::Cancel() {
    // A fade-in may still be running, and its completion would show the hand again, so the tweens
    // stop before the hand is hidden.
    StopTweens();
    if (handRect)
        handRect->GetNode().SetActive(false);
    auto done = [this] {
        GetNode().SetActive(false);
        // The highlighted button would vanish with the overlay otherwise.
        PutTargetBack();
    };
    if (ui::Image* dark = darkImg.Get())
        ui::UiTween::FadeTo(dark, 0, kFade).OnComplete(done);
    else
        done();
}

void UIGuideController::Hide() {
    StopTweens();
    if (handRect)
        handRect->GetNode().SetActive(false);
    GetNode().SetActive(false);
    PutTargetBack();
}

void UIGuideController::StopTweens() {
    if (handRect)
        engine::Tween::KillTweensOf(&handRect->GetNode());
    if (darkImg)
        ui::UiTween::KillTweensOf(darkImg.Get());
}

void UIGuideController::PutTargetBack() {
    ui::RectTransform* target = target_.Get();
    engine::Node* parent = targetParent_.Get();
    // The references are cleared before the checks, so a second call, such as Hide after a
    // finished Cancel, finds no target and does nothing.
    target_.Reset();
    targetParent_.Reset();
    if (!target || !parent || &target->GetNode() == parent)
        return;
    target->GetNode().SetParent(parent, true);
    target->GetNode().SetSiblingIndex(targetSibling_);
}

UIGuideController* BuildUIGuide(ui::RectTransform& parent, const std::string& namePrefix) {
    engine::Scene& scene = parent.GetNode().GetScene();
    ui::RectTransform* root = ui::CreateUiNode(scene, namePrefix + "Guide", &parent);
    root->GetNode().SetActive(false);
    root->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});

    ui::RectTransform* backdrop = ui::CreateUiNode(scene, namePrefix + "GuideBackdrop", root);
    backdrop->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* dark = backdrop->GetNode().AddComponent<ui::Image>();
    dark->sprite = GameResources::Sprite("UI/Panel/backdrop");
    dark->color = engine::Color{0, 0, 0, 0};
    auto* tapOut = backdrop->GetNode().AddComponent<ui::Button>();
    tapOut->pressedColor = engine::Color::White();  // no tint on a full-screen shade

    // The hand's rectangle points along +x at rotation 0; the picture's finger (up and a little
    // left) is turned to match and reaches about 90 units ahead of the rectangle's pivot.
    ui::RectTransform* hand = ui::CreateUiNode(scene, namePrefix + "GuideHand", root);
    hand->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    ui::RectTransform* picture = ui::CreateUiNode(scene, namePrefix + "GuideHandPicture", hand);
    picture->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 260});
    picture->GetNode().SetLocalEulerAngles({0, 0, -113.8f});
    auto* handImg = picture->GetNode().AddComponent<ui::Image>();
    handImg->sprite = GameResources::Sprite("UI/Tutorial/hand");
    // The hand is drawn over the target and must not catch taps meant for it.
    handImg->raycastTarget = false;
    hand->GetNode().SetActive(false);

    auto* guide = root->GetNode().AddComponent<UIGuideController>();
    guide->handRect = hand;
    guide->darkImg = dark;
    tapOut->onClick.AddListener([guide = engine::Ref<UIGuideController>(guide)] {
        if (guide)
            guide->cancelEvent.Invoke();
    });
    return guide;
}

}  // namespace CoreUI
