/*
 * Plays the versus intro as a timed chain and hands over to the game. Show resets the layout and
 * fills the two slots; Step1 to Step4 then bring in the background halves, the avatars, the names
 * and the V and S, and CloseScreen parts the halves once the game screen is up. The steps run on
 * UIManager delays and not on the ends of tweens, so a changed tween length needs its delay
 * changed too. SetDefault raises run_, which drops steps still pending from an earlier showing.
 */
#include "screens/battle/PKScreen.h"
#include "screens/common/ScreenWiring.h"

#include <functional>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/DataBaseManager.h"
#include "screens/battle/PKAvatarItem.h"
#include "shell/TripleVFXController.h"
#include "shell/UIManager.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {

using engine::Ease;
using engine::Vec2;

void Place(ui::RectTransform* rect, Vec2 at) {
    if (rect)
        rect->SetAnchoredPosition(at);
}

void Move(ui::RectTransform* rect, Vec2 to, double time, Ease ease) {
    if (rect)
        ui::UiTween::AnchorMove(rect, to, time).SetEase(ease);
}

void Stop(ui::RectTransform* rect) {
    if (rect)
        engine::Tween::KillTweensOf(&rect->GetNode());
}

void SetAlpha(ui::Image* image, float alpha) {
    if (image)
        image->color = {1, 1, 1, alpha};
}

// Rushes to the middle, squashes on impact, then springs to its corner.
void Collide(ui::RectTransform* slot, Vec2 meet, Vec2 rest, std::function<void()> onImpact) {
    if (!slot)
        return;
    engine::Node* node = &slot->GetNode();
    // Each stage starts when the one before it completes: 0.5 s to the meeting point, 0.25 s of
    // squash, 0.5 s to the corner. Step3's delay relies on this total.
    ui::UiTween::AnchorMove(slot, meet, 0.5)
        .SetEase(Ease::InQuad)
        .OnComplete([slot, node, rest, onImpact = std::move(onImpact)] {
            if (onImpact)
                onImpact();
            engine::Tween::Scale(node, {0.65f, 0.85f, 1}, 0.25)
                .SetEase(Ease::OutQuart)
                .OnComplete([slot, node, rest] {
                    // The shape recovers in 0.35 s while the way back takes 0.5 s, so the avatar
                    // has its full size before it comes to rest.
                    engine::Tween::Scale(node, {1, 1, 1}, 0.35).SetEase(Ease::OutQuart);
                    ui::UiTween::AnchorMove(slot, rest, 0.5).SetEase(Ease::OutQuart);
                });
        });
}

}  // namespace

void PKScreen::Show() {
    // Has to come before the slots are filled, because it calls Init on both, which clears
    // pictures and names.
    SetDefault();
    // The names start almost transparent and wait for Step3 to fade them in.
    for (const engine::Ref<ui::CanvasGroup>& group : {leftName, rightName})
        if (group)
            group->alpha = 0.01f;
    UIManager* hub = UIManager::Instance();
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    if (PKAvatarItem* player = leftAvatar.Get()) {
        if (hub)
            hub->LoadCharacterAvatarVer2(player->myImg.Get(), db->GetAvatarId(), nullptr);
        player->ShowName(db->GetDisplayName());
    }
    // The rival's picture and name are read from UIManager, so they must be set there before Show
    // is called.
    if (PKAvatarItem* rival = rightAvatar.Get(); rival && hub) {
        rival->SetAvatar(hub->opponentAvatar);
        rival->ShowName(hub->opponentName);
    }
    if (vsVfx)
        vsVfx->GetNode().SetActive(false);
    GetNode().SetActive(true);
    Step1();
}

void PKScreen::SetDefault() {
    ++run_;
    // CloseScreen does not check run_, so one left from the last showing has to be stopped as a
    // routine; otherwise it could hide the screen in the middle of the new intro.
    StopAllRoutines();
    for (ui::RectTransform* rect :
         {leftBGRect.Get(), rightBGRect.Get(), RectOf(leftAvatar.Get()), RectOf(rightAvatar.Get()),
          vRect.Get(), sRect.Get(), leftFinal.Get(), rightFinal.Get()})
        Stop(rect);
    for (ui::Image* image : {lightImg.Get(), vsBG.Get()})
        if (image)
            ui::UiTween::KillTweensOf(image);
    for (ui::CanvasGroup* group : {leftName.Get(), rightName.Get()})
        if (group)
            ui::UiTween::KillTweensOf(group);

    const UIManager* hub = UIManager::Instance();
    // Without a UIManager the static sizes stand in. CloseScreen picks its width the same way, so
    // the halves slide by exactly the width they are given here.
    const Vec2 canvas =
        hub ? Vec2{hub->UI_Width, hub->UI_Height} : Vec2{UIManager::true_wid, UIManager::true_hei};
    for (ui::RectTransform* half : {leftFinal.Get(), rightFinal.Get()}) {
        if (!half)
            continue;
        half->SetSizeDelta(canvas);
        half->SetAnchoredPosition({0, 0});
    }
    Place(leftBGRect.Get(), kLeftBGStart);
    Place(rightBGRect.Get(), kRightBGStart);
    Place(RectOf(leftAvatar.Get()), kPlayerStart);
    Place(RectOf(rightAvatar.Get()), kOpponentStart);
    for (PKAvatarItem* slot : {leftAvatar.Get(), rightAvatar.Get()})
        if (slot)
            slot->Init();
    if (ui::Image* light = lightImg.Get()) {
        SetAlpha(light, 0);
        // CloseScreen switches this node off, and Step3 only fades its alpha, so it must be active
        // again by then.
        light->GetNode().SetActive(true);
    }
    SetAlpha(vsBG.Get(), 0);
    Place(vRect.Get(), kVStart);
    Place(sRect.Get(), kSStart);
    // A collision cut short can leave a slot squashed, at worst to 0.65 by 0.85.
    for (PKAvatarItem* slot : {leftAvatar.Get(), rightAvatar.Get()})
        if (slot)
            slot->GetNode().SetLocalScale({1, 1, 1});
}

void PKScreen::After(float seconds, void (PKScreen::*step)()) {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    // The step is dropped if SetDefault has run since it was scheduled, or if the screen is gone.
    hub->StartDelayAction1(seconds, [self = engine::Ref<PKScreen>(this), run = run_, step] {
        if (self && self->run_ == run)
            ((*self).*step)();
    });
}

void PKScreen::Step1() {
    Move(leftBGRect.Get(), kLeftBGIn, 0.5, Ease::OutQuart);
    Move(rightBGRect.Get(), kRightBGIn, 0.5, Ease::OutQuart);
    After(kStageSwitchAt, &PKScreen::Step2);
}

void PKScreen::Step2() {
    // The halves cover the screen now: the stage changes behind them.
    if (UIManager* hub = UIManager::Instance()) {
        hub->SetChoosedBG(hub->themeId);
        if (hub->randThemeScr)
            hub->randThemeScr->GetNode().SetActive(false);
    }
    Collide(RectOf(leftAvatar.Get()), kPlayerMeet, kPlayerRest, [vfx = vsVfx] {
        if (vfx)
            vfx->Play(static_cast<engine::Node*>(nullptr), false, false, false);
    });
    // Only the left avatar carries the impact callback, so the effect plays once per collision.
    Collide(RectOf(rightAvatar.Get()), kOpponentMeet, kOpponentRest, nullptr);
    // 0.5 + 0.25 + 0.5 s: the names and the light appear just as both avatars reach their corners.
    After(1.25f, &PKScreen::Step3);
}

void PKScreen::Step3() {
    if (ui::Image* light = lightImg.Get())
        ui::UiTween::FadeTo(light, 1, 0.25);
    for (ui::CanvasGroup* group : {leftName.Get(), rightName.Get()})
        if (group)
            ui::UiTween::FadeTo(group, 1, 0.25);
    After(0.25f, &PKScreen::Step4);
}

void PKScreen::Step4() {
    Move(vRect.Get(), kVIn, 0.35, Ease::OutQuart);
    Move(sRect.Get(), kSIn, 0.35, Ease::OutQuart);
    if (ui::Image* emblem = vsBG.Get())
        ui::UiTween::FadeTo(emblem, 1, 0.35);
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    // Slightly longer than the 0.35 s moves above, so the V and S are in place before the game
    // screen is spawned.
    hub->StartDelayAction1(0.4f, [self = engine::Ref<PKScreen>(this), run = run_] {
        if (!self || self->run_ != run)
            return;
        if (UIManager* h = UIManager::Instance())
            h->SpawnGameScreen(-1);
        self->StartRoutine(self->CloseScreen());
    });
}

engine::Routine PKScreen::CloseScreen() {
    co_await engine::WaitSeconds(0.25);
    // The intro stays up until the game screen exists and is active; parting the halves earlier
    // would uncover a screen that is not there yet.
    co_await engine::WaitUntil([] {
        const UIManager* hub = UIManager::Instance();
        return hub && hub->gameScr && hub->gameScr->GetNode().ActiveInHierarchy();
    });
    const UIManager* hub = UIManager::Instance();
    const float width = hub ? hub->UI_Width : UIManager::true_wid;
    if (ui::Image* light = lightImg.Get())
        light->GetNode().SetActive(false);
    if (ui::Image* emblem = vsBG.Get())
        ui::UiTween::FadeTo(emblem, 0, 0.25);
    // Each half is as wide as the canvas, so moving it by that width just clears the screen: at
    // 1080 the left one ends at -1080 and the right one at 1080.
    Move(leftFinal.Get(), {-width, 0}, 0.5, engine::kDefaultEase);
    Move(rightFinal.Get(), {width, 0}, 0.5, engine::kDefaultEase);
    Move(leftBGRect.Get(), kLeftBGOut, 0.5, Ease::Linear);
    Move(rightBGRect.Get(), kRightBGOut, 0.5, Ease::Linear);
    // Matches the 0.5 s slides; hiding the node sooner would cut them off.
    co_await engine::WaitSeconds(0.5);
    GetNode().SetActive(false);
}

}  // namespace CoreUI
