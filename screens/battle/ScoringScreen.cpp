/*
 * Drives the judging from reset to result. Show clears the previous judging, parks the comments
 * panel off the bottom edge and activates the screen; CalculatePoint then draws both scores and
 * queues timers on the UIManager for the sparks, the count and the outcome. The timers carry the
 * run number taken when they were queued, so a newer Show makes them do nothing. Show has to come
 * first, as it stores the bonus that CalculatePoint draws with.
 */
#include "screens/battle/ScoringScreen.h"

#include <spdlog/spdlog.h>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/SoundManager.h"
#include "screens/battle/BattleCommentsController.h"
#include "screens/battle/BattleInfoUIController.h"
#include "screens/battle/GradingVFXMovement.h"
#include "shell/SingleVFXController.h"
#include "shell/UIManager.h"
#include "ui/RectTransform.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {

void Hide(SingleVFXController* vfx) {
    if (vfx)
        vfx->Stop();
}

}  // namespace

void ScoringScreen::Show(int bonusPoint) {
    ++run_;
    bonusPlayerPoint = bonusPoint;
    playerPoint = opponentPoint = 0;
    scores_ = {};
    judged_ = false;
    UIManager* hub = UIManager::Instance();

    if (battleInfo)
        battleInfo->Init();

    // At a height of 2000 the panel is 356 units high and starts at y = -406, so its top edge lies
    // 50 units below the screen's bottom.
    commectsHei = (hub ? hub->UI_Height : UIManager::true_hei) * kCommentsShare;
    if (ui::RectTransform* panel = commentsRect.Get()) {
        engine::Tween::KillTweensOf(&panel->GetNode());
        panel->SetSizeDelta({hub ? hub->UI_Width : UIManager::true_wid, commectsHei});
        panel->SetAnchoredPosition({0, -50 - commectsHei});
        panel->GetNode().SetActive(true);
    }
    // Both scores are 0 here and UpdatePlayerPointRect ignores zeros, so the even split, 481
    // units, is set directly.
    if (ui::RectTransform* bar = playerPointRect.Get())
        bar->SetSizeDelta({maxBarWid * 0.5f, kBarHeight});

    HideEffects();
    if (hub)
        hub->SetPlayerPosInScoring();
    GetNode().SetActive(true);
}

void ScoringScreen::HideEffects() {
    Hide(emojiVfx.Get());
    for (const auto* side : {&leftGrading, &rightGrading})
        for (const engine::Ref<GradingVFXMovement>& spark : *side)
            if (spark)
                spark->Hide();
    Hide(leftGradingVFX.Get());
    Hide(rightGradingVFX.Get());
}

void ScoringScreen::CalculatePoint() {
    const int userPoint = DrawPlayerPoint(bonusPlayerPoint);
    const int opPoint = BreakTie(userPoint, RandomOpponentPoint());
    scores_ = {userPoint, opPoint};
    judged_ = true;
    spdlog::info("scoring: player {} (bonus {}), opponent {}", userPoint, bonusPlayerPoint, opPoint);

    if (comments)
        comments->Show();
    if (emojiVfx)
        emojiVfx->Play(static_cast<engine::Node*>(nullptr), true);
    if (ui::RectTransform* panel = commentsRect.Get())
        ui::UiTween::AnchorMove(panel, {0, 0}, kCommentsTime);

    UIManager* hub = UIManager::Instance();
    // Without the hub nothing can be timed: the scores are stored and the comments shown, but no
    // result opens.
    if (!hub)
        return;
    const engine::Ref<ScoringScreen> self(this);
    const int run = run_;
    // Waits until the 0.5 s slide of the comments panel is over, because the sparks' start markers
    // are its children and are measured when the sparks leave.
    hub->StartDelayAction1(kSparksAfter, [self, run] {
        if (self && self->run_ == run)
            self->GradingEffect(kSparkDuration);
    });
    // The count runs from 3 s to 6.25 s, and the result follows 3 + 6 = 9 s after this call,
    // leaving 2.75 s to read the scores.
    hub->StartDelayAction1(kCountAfter, [self, run, userPoint, opPoint] {
        if (!self || self->run_ != run)
            return;
        if (self->battleInfo) {
            self->battleInfo->StartChangingPlayerPoint(kCountTime, 0, userPoint);
            self->battleInfo->StartChangingOpponentPoint(kCountTime, 0, opPoint);
        }
        if (UIManager* h = UIManager::Instance())
            h->StartDelayAction1(kResultAfterCount, [self, run, userPoint, opPoint] {
                if (!self || self->run_ != run)
                    return;
                // Equal scores would go to the opponent.
                if (opPoint < userPoint)
                    self->PlayerWin();
                else
                    self->OpponentWin();
            });
    });
}

int ScoringScreen::RandomOpponentPoint() {
    return DrawOpponentPoint();
}

void ScoringScreen::UpdatePlayerPointRect() {
    // Keeps the bar still until both labels have counted past zero, which also keeps the sum from
    // being 0. Scores of 30 and 10 give 0.75 * 962 = 721.5.
    if (playerPoint < 1 || opponentPoint < 1)
        return;
    if (ui::RectTransform* bar = playerPointRect.Get()) {
        const float share = static_cast<float>(playerPoint) / static_cast<float>(playerPoint + opponentPoint);
        bar->SetSizeDelta({share * maxBarWid, kBarHeight});
    }
}

void ScoringScreen::GradingEffect(float duration) {
    LaunchSide(leftGradingParent, leftGrading, leftPointRect.Get(), duration, true);
    LaunchSide(rightGradingParent, rightGrading, rightPointRect.Get(), duration, false);
}

void ScoringScreen::LaunchSide(const std::vector<engine::Ref<ui::RectTransform>>& markers,
                               const std::vector<engine::Ref<GradingVFXMovement>>& sparks,
                               ui::RectTransform* target, float duration, bool left) {
    if (!target)
        return;
    const engine::Vec2 end = InEffects(target);
    for (size_t i = 0; i < markers.size(); ++i) {
        GradingVFXMovement* spark = i < sparks.size() ? sparks[i].Get() : nullptr;
        if (!markers[i] || !spark) {
            spdlog::warn("scoring: {} spark {} has no marker or no spark on the template",
                         left ? "left" : "right", i);
            continue;
        }
        const bool even = i % 2 == 0;
        // Neighbours turn opposite ways and the two sides mirror each other: sparks 0, 1, 2 get
        // -180, 180, -180 on the left and 180, -180, 180 on the right.
        const float angle = (even == left) ? -180.0f : 180.0f;
        GradingVFXMovement::Action act;
        // Only the left sparks carry the action, since PlayGradingVFX bursts on both labels at
        // once.
        if (left)
            act = [self = engine::Ref<ScoringScreen>(this)] {
                if (self)
                    self->PlayGradingVFX();
            };
        spark->Init(InEffects(markers[i].Get()), end, duration, angle, static_cast<float>(i), std::move(act));
    }
}

engine::Vec2 ScoringScreen::InEffects(ui::RectTransform* rect) {
    ui::RectTransform* temp = tempRect.Get();
    ui::RectTransform* layer = effectsRect.Get();
    if (!temp || !layer || !rect)
        return {0, 0};
    // Parked at the rectangle with no offset, then carried into the sparks' layer where it is.
    temp->SetParent(rect, false);
    temp->SetAnchoredPosition({0, 0});
    temp->SetParent(layer, true);
    // Usable as a spark's position because the template gives the helper and the sparks the same
    // centre anchor.
    return temp->AnchoredPosition();
}

void ScoringScreen::PlayGradingVFX() {
    if (CoreSound::SoundManager* sound = CoreSound::SoundManager::Instance())
        sound->PlaySound("Grading", false, 1, -1);
    for (SingleVFXController* vfx : {leftGradingVFX.Get(), rightGradingVFX.Get()}) {
        if (!vfx)
            continue;
        // Switching the node off first also lets the burst's ring start over: it plays on
        // activation, while the controller holds only the stars.
        vfx->GetNode().SetActive(false);
        vfx->Play(static_cast<engine::Node*>(nullptr), false);
    }
    if (battleInfo)
        battleInfo->ScaleUpPointText();
}

void ScoringScreen::PlayerWin() {
    End(true);
}

void ScoringScreen::OpponentWin() {
    End(false);
}

void ScoringScreen::End(bool isWin) {
    if (battleInfo)
        battleInfo->ReturnEmblem();
    if (UIManager* hub = UIManager::Instance())
        hub->SpawnPKCompletedScreen(isWin);
}

}  // namespace CoreUI
