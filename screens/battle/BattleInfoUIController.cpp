/*
 * Runs the opening of the judging as a chain of callbacks. Init resets the parts and slides the
 * panels in, OnPanelsArrived brings up the light and the emblem and starts the countdown, and
 * CountdownDone plays the burst, has the scoring screen calculate and lets the dolls pose. The
 * steps carry the value run_ had when they were scheduled and do nothing once a later Init has
 * raised it. The emblem, the badge and the burst are lent to the hub's highest parent while they
 * play, so they have to be brought back under this node or destroyed separately.
 */
#include "screens/battle/BattleInfoUIController.h"

#include <spdlog/spdlog.h>
#include <random>

#include "doll/CharacterController.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Scene.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "screens/battle/BattlePointUIController.h"
#include "screens/battle/CountdownOpponent.h"
#include "screens/battle/ScoringScreen.h"
#include "shell/DoubleVFXController.h"
#include "shell/UIManager.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {

constexpr int kBattlePoses = 3;
// The x is multiplied by the hub's GetMulPosInBattle before use; y and z are used as they stand.
constexpr float kOpponentX = 2.1f, kOpponentY = -4.25f, kOpponentZ = -5;
constexpr float kOpponentFrom = 0.1f, kOpponentScale = 0.7f;

engine::Node* NodeOf(const engine::Component* c) {
    return c ? &c->GetNode() : nullptr;
}

void SetShown(engine::Node* node, bool shown) {
    if (node)
        node->SetActive(shown);
}

// Both ends are included, so the result is 1, 2 or 3 with equal chance. The two dolls draw
// separately and may strike the same pose.
int DrawPose() {
    return std::uniform_int_distribution<int>(1, kBattlePoses)(Extensions::Rng());
}

}  // namespace

// May be called again for another battle. Tweens left from an earlier run are killed before the
// start values are set, because a live tween would go on writing over them.
void BattleInfoUIController::Init() {
    // Raised before anything else, so callbacks still pending from an earlier Init no longer
    // match.
    ++run_;
    UIManager* hub = UIManager::Instance();
    const engine::Vec2 canvas = hub ? engine::Vec2{hub->UI_Width, hub->UI_Height}
                                    : engine::Vec2{UIManager::true_wid, UIManager::true_hei};

    // Each panel gets the size of the canvas and starts one canvas width to its own side: with a
    // width of 1080 the left one starts at -1080 and the right one at 1080, and both slide to 0.
    for (auto [rect, x] : {std::pair{leftRect.Get(), -canvas.x}, std::pair{rightRect.Get(), canvas.x}}) {
        if (!rect)
            continue;
        engine::Tween::KillTweensOf(&rect->GetNode());
        rect->SetSizeDelta(canvas);
        rect->SetAnchoredPosition({x, 0});
    }
    if (ui::Image* light = lightImg.Get()) {
        ui::UiTween::KillTweensOf(light);
        // Transparent but active, so the later fade has only the alpha to change.
        light->color = {1, 1, 1, 0};
        light->GetNode().SetActive(true);
    }

    if (playerNameTxt)
        playerNameTxt->text = DataCore::DataBaseManager::Instance()->GetDisplayName();
    if (ui::Text* name = opponentNameTxt.Get()) {
        name->text = hub ? hub->opponentName : std::string();
        // The name's parent is hidden, so whatever else it holds goes with the text. It comes back
        // when the opponent's doll has finished growing.
        SetShown(name->GetNode().Parent(), false);
    }

    for (BattlePointUIController* label : {playerPoint.Get(), opponentPoint.Get()})
        if (label)
            label->SetPoint(0);
    if (CountdownOpponent* badge = countdown.Get()) {
        // Stopping the count also drops its completion, which would have brought the badge back
        // from the top layer, so that is done here.
        badge->StopAllRoutines();
        engine::Tween::KillTweensOf(&badge->GetNode());
        ReturnUnderPanels(&badge->GetNode());
        badge->GetNode().SetActive(false);
    }

    if (ui::Image* emblem = vsBG.Get()) {
        engine::Node* node = &emblem->GetNode();
        engine::Tween::KillTweensOf(node);
        if (hub)
            hub->SetHighestParent(node);
        // Set after the move to the top layer, so the change of parent cannot alter the starting
        // scale.
        node->SetLocalScale({0, 0, 1});
        node->SetActive(true);
    }
    if (DoubleVFXController* vfx = emergeVfx.Get()) {
        vfx->Stop();
        ReturnUnderPanels(&vfx->GetNode());
    }
    SetShown(NodeOf(leftRect.Get()), true);
    SetShown(NodeOf(rightRect.Get()), true);

    // Both panels take kPanelTime, so the left one's completion stands for the pair. Without a
    // left panel nothing calls OnPanelsArrived and the sequence ends here.
    if (ui::RectTransform* left = leftRect.Get()) {
        ui::UiTween::AnchorMove(left, {0, 0}, kPanelTime)
            .SetEase(engine::Ease::OutQuart)
            .OnComplete([self = engine::Ref<BattleInfoUIController>(this), run = run_] {
                if (self && self->run_ == run)
                    self->OnPanelsArrived();
            });
    }
    if (ui::RectTransform* right = rightRect.Get())
        ui::UiTween::AnchorMove(right, {0, 0}, kPanelTime).SetEase(engine::Ease::OutQuart);
}

void BattleInfoUIController::OnPanelsArrived() {
    if (ui::Image* light = lightImg.Get())
        ui::UiTween::FadeTo(light, 1, kEmblemTime);
    if (ui::Image* emblem = vsBG.Get())
        engine::Tween::Scale(&emblem->GetNode(), {1, 1, 1}, kEmblemTime);
    // Starts together with the fade and the scaling, which take 0.35 seconds and so end within the
    // first counted second.
    Countdown(kCountdownSeconds, [self = engine::Ref<BattleInfoUIController>(this), run = run_] {
        if (self && self->run_ == run)
            self->CountdownDone();
    });
}

// Lends the badge to the top layer for the length of the count. Without a badge completedAct runs
// at once, inside this call, so the judging still goes on.
void BattleInfoUIController::Countdown(int time, Action completedAct) {
    CountdownOpponent* badge = countdown.Get();
    if (!badge) {
        if (completedAct)
            completedAct();
        return;
    }
    if (UIManager* hub = UIManager::Instance())
        hub->SetHighestParent(&badge->GetNode());
    // The caller's action runs while the badge is still in the top layer; only then does it go
    // back under the panels.
    badge->Countdown(time, [self = engine::Ref<BattleInfoUIController>(this), act = std::move(completedAct)] {
        if (act)
            act();
        if (self && self->countdown)
            self->ReturnUnderPanels(&self->countdown->GetNode());
    });
}

void BattleInfoUIController::CountdownDone() {
    UIManager* hub = UIManager::Instance();
    if (DoubleVFXController* vfx = emergeVfx.Get()) {
        if (hub)
            hub->SetHighestParent(&vfx->GetNode());
        vfx->Play(static_cast<engine::Node*>(nullptr), false, false);
    }
    // The cast gives null when the scoring screen is absent or of another type, and no points are
    // calculated then.
    if (auto* screen = hub ? dynamic_cast<ScoringScreen*>(hub->scoringScr.Get()) : nullptr)
        screen->CalculatePoint();
    SetShown(NodeOf(countdown.Get()), false);
    if (!hub)
        return;

    // The player's pose waits as long as the opponent's doll takes to grow below, so the two
    // strike at about the same moment.
    hub->StartDelayAction1(kPoseAfter, [self = engine::Ref<BattleInfoUIController>(this), run = run_] {
        if (!self || self->run_ != run)
            return;
        const int n = DrawPose();
        if (UIManager* h = UIManager::Instance())
            h->ChangeAnimation(n, false, true);
        spdlog::info("player:{}", n);
    });

    SimpleDoll::CharacterController* rival = hub->opponent.Get();
    // The opponent's name stays hidden in this case, since only the completion of the doll's tween
    // shows it.
    if (!rival)
        return;
    engine::Node* node = &rival->GetNode();
    engine::Tween::KillTweensOf(node);
    node->SetLocalPosition({hub->GetMulPosInBattle() * kOpponentX, kOpponentY, kOpponentZ});
    node->SetLocalScale({kOpponentFrom, kOpponentFrom, kOpponentFrom});
    engine::Tween::Scale(node, {kOpponentScale, kOpponentScale, kOpponentScale}, kPoseAfter)
        .OnComplete([self = engine::Ref<BattleInfoUIController>(this), run = run_] {
            if (!self || self->run_ != run)
                return;
            UIManager* h = UIManager::Instance();
            // Looked up again because the hub's opponent may have changed while the tween ran. The
            // name is shown even if the doll is gone.
            if (h && h->opponent) {
                const int m = DrawPose();
                h->opponent->ChangeAnimation(m, false, true);
                spdlog::info("opponent:{}", m);
            }
            if (self->opponentNameTxt)
                SetShown(self->opponentNameTxt->GetNode().Parent(), true);
        });
}

void BattleInfoUIController::ScaleUpPointText() {
    for (BattlePointUIController* label : {playerPoint.Get(), opponentPoint.Get()})
        if (label)
            label->ScaleUpText();
}

void BattleInfoUIController::StartChangingPlayerPoint(float time, int currentValue, int endValue) {
    if (playerPoint)
        playerPoint->StartChangingPoint(true, time, currentValue, endValue);
}

// The burst is put away at this point, hidden and taken back from the top layer, whether or not
// there is an opponent label to count.
void BattleInfoUIController::StartChangingOpponentPoint(float time, int currentValue, int endValue) {
    if (DoubleVFXController* vfx = emergeVfx.Get()) {
        vfx->GetNode().SetActive(false);
        ReturnUnderPanels(&vfx->GetNode());
    }
    if (opponentPoint)
        opponentPoint->StartChangingPoint(false, time, currentValue, endValue);
}

void BattleInfoUIController::ReturnEmblem() {
    if (ui::Image* emblem = vsBG.Get())
        ReturnUnderPanels(&emblem->GetNode());
}

// Parts still lent to the top layer are not below this node and would outlive it, so they are
// destroyed one by one. Those already back go with this node and are skipped, as are nodes already
// being destroyed.
void BattleInfoUIController::OnDestroy() {
    for (engine::Node* node : {NodeOf(vsBG.Get()), NodeOf(countdown.Get()), NodeOf(emergeVfx.Get())})
        if (node && !node->IsDescendantOf(&GetNode()) && !node->IsDestroying())
            GetScene().Destroy(node);
}

// Does nothing for null or for a node already directly under this one, so callers need not know
// whether the part was lent.
void BattleInfoUIController::ReturnUnderPanels(engine::Node* node) {
    if (node && node->Parent() != &GetNode())
        node->SetParent(&GetNode(), true);
}

}  // namespace CoreUI
