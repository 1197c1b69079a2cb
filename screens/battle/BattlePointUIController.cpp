/*
 * Drives one score label. A count runs as a routine that writes its steps to the text and to one
 * side's score on the scoring screen, then shows the final value and eases the scale to 1. Setting
 * a value or starting a count stops the routine before it, so two counts never write to the same
 * label at once.
 */
#include "screens/battle/BattlePointUIController.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/Scene.h"
#include "screens/battle/ScoringScreen.h"
#include "shell/UIManager.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

constexpr int kStep = 1;
// Below a frame's rounding: a step due within it is taken now.
constexpr double kDueSlack = 1e-6;

}  // namespace

void BattlePointUIController::SetPoint(int value) {
    StopAllRoutines();
    isChanging = false;
    point = value;
    Show();
    if (ui::Text* text = pointTxt.Get()) {
        // A pulse still running would overwrite the scale set next.
        engine::Tween::KillTweensOf(&text->GetNode());
        text->GetNode().SetLocalScale({1, 1, 1});
    }
}

void BattlePointUIController::Show() {
    if (pointTxt)
        pointTxt->text = std::to_string(point);
}

void BattlePointUIController::StartChangingPoint(bool player, float time, int currentValue, int endValue) {
    StopAllRoutines();
    isPlayer = player;
    // Set before the routine starts, because its closing Show prints point and not the last step.
    point = endValue;
    StartRoutine(ChangingPointCorou(time, currentValue, endValue));
}

engine::Routine BattlePointUIController::ChangingPointCorou(float time, int currentValue, int endValue) {
    isChanging = true;
    const int distance = std::abs(endValue - currentValue);
    if (distance == 0)
        co_return;  // the label keeps its text
    const int direction = endValue > currentValue ? kStep : -kStep;
    // From 40 to 60 in 2 seconds the distance is 20 and a step falls due every 0.1 seconds. The
    // return above keeps the divisor from being 0.
    const double interval = static_cast<double>(time) / distance * kStep;
    // Each step is due on the count's own schedule from its start, so frame rounding does not add
    // up over many short waits.
    const double start = GetScene().GetTime().time;
    int current = currentValue;
    int steps = 0;
    // Ends one short of the end value, which Show then prints without a further wait: from 40 to
    // 43 the loop writes 41 and 42.
    while (std::abs(current - endValue) > kStep) {
        const double due = start + (steps + 1) * interval;
        const double now = GetScene().GetTime().time;
        // After a long frame several steps may be overdue; they are taken without waiting until
        // the count has caught up.
        if (due - now > kDueSlack)
            co_await engine::WaitSeconds(due - now);
        ++steps;
        current += direction;
        Write(current);
    }
    Show();
    isChanging = false;
    if (ui::Text* text = pointTxt.Get())
        engine::Tween::KillTweensOf(&text->GetNode());
    ScaleLabel(1, 0.15);
}

void BattlePointUIController::Write(int value) {
    if (pointTxt)
        pointTxt->text = std::to_string(value);
    UIManager* hub = UIManager::Instance();
    auto* screen = hub ? dynamic_cast<ScoringScreen*>(hub->scoringScr.Get()) : nullptr;
    if (!screen)
        return;
    (isPlayer ? screen->playerPoint : screen->opponentPoint) = value;
    // Comes after the score is stored, so the update can work from the new value.
    screen->UpdatePlayerPointRect();
}

void BattlePointUIController::ScaleUpText() {
    ui::Text* text = pointTxt.Get();
    if (!text)
        return;
    engine::Node* node = &text->GetNode();
    // A spark landing during a pulse starts a new one from the current scale instead of running
    // two tweens against each other.
    engine::Tween::KillTweensOf(node);
    engine::Tween::Scale(node, {2, 2, 1}, 0.25).OnComplete([node] {
        engine::Tween::Scale(node, {1, 1, 1}, 0.2);
    });
}

void BattlePointUIController::ScaleLabel(float to, double time) {
    if (ui::Text* text = pointTxt.Get())
        engine::Tween::Scale(&text->GetNode(), {to, to, 1}, time);
}

}  // namespace CoreUI
