/*
 * Flies one spark. Init places it and schedules Fly, which moves and turns the rectangle together,
 * and Hide follows shortly after arrival. Init and Hide both raise run_, and the delayed calls
 * compare against it, so a new launch or an early Hide cancels what was pending. The delays go
 * through the hub; without one the spark is placed but does not fly.
 */
#include "screens/battle/GradingVFXMovement.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "shell/SingleVFXController.h"
#include "shell/UIManager.h"
#include "ui/RectTransform.h"
#include "ui/UiTweens.h"

namespace CoreUI {

void GradingVFXMovement::Init(engine::Vec2 start, engine::Vec2 end, float duration, float angle,
                              float bonusDelay, Action act) {
    ui::RectTransform* rect = myRect.Get();
    if (!rect)
        return;
    const int run = ++run_;
    flying_ = false;
    engine::Node* node = &rect->GetNode();
    engine::Tween::KillTweensOf(node);
    // The pivot starts one arm below start and ends one arm above end. With a half turn the spark
    // goes from 125 above the pivot to 125 below it, and so travels from start to end.
    rect->SetAnchoredPosition({start.x, start.y - kArm});
    node->SetLocalEulerAngles({0, 0, 0});
    node->SetActive(true);
    if (myVfx)
        myVfx->Play(static_cast<engine::Node*>(nullptr), true);

    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    const float delay = bonusDelay + kStartDelay;
    const engine::Ref<GradingVFXMovement> self(this);
    hub->StartDelayAction1(delay, [self, run, end, duration, angle] {
        if (self && self->run_ == run)
            self->Fly(end, duration, angle);
    });
    // With a bonusDelay of 0.5 and a duration of 1 the flight begins at 2 seconds, act runs at
    // 2.85 and the spark arrives at 3.
    if (act)
        hub->StartDelayAction1(delay + duration - kActEarly, [self, run, act = std::move(act)] {
            if (self && self->run_ == run)
                act();
        });
}

void GradingVFXMovement::Fly(engine::Vec2 end, float duration, float angle) {
    ui::RectTransform* rect = myRect.Get();
    if (!rect)
        return;
    flying_ = true;
    engine::Node* node = &rect->GetNode();
    engine::Tween::RotateLocal(node, {0, 0, angle}, duration, engine::RotateMode::Fast);
    const engine::Ref<GradingVFXMovement> self(this);
    const int run = run_;
    ui::UiTween::AnchorMove(rect, {end.x, end.y + kArm}, duration).OnComplete([self, run] {
        if (!self || self->run_ != run)
            return;
        // IsFlying turns false on arrival, though the spark stays visible for kHideAfter longer.
        self->flying_ = false;
        if (UIManager* hub = UIManager::Instance())
            hub->StartDelayAction1(kHideAfter, [self, run] {
                if (self && self->run_ == run)
                    self->Hide();
            });
    });
}

void GradingVFXMovement::Hide() {
    ++run_;
    flying_ = false;
    if (ui::RectTransform* rect = myRect.Get()) {
        engine::Tween::KillTweensOf(&rect->GetNode());
        rect->GetNode().SetActive(false);
    }
}

}  // namespace CoreUI
