/*
 * Runs one reward burst from start to finish. StartEffect drops whatever the last burst left
 * waiting, turns both rectangles into points in the controller's own space and hands them to
 * RandomItemPos, which sends out the icons and notes the shortest and longest of their times. Two
 * routines wait on those times: one starts the counter and its sound, the other hides the
 * controller and reports completion. NextRadius chooses a ring from lastRValue and isInf, so icons
 * have to be placed one after another.
 */
#include "screens/battle/RewardEffectController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

#include "engine/Node.h"
#include "foundation/Extensions.h"
#include "foundation/SoundManager.h"
#include "screens/battle/RewardEffectItem.h"
#include "ui/RectTransform.h"

namespace CoreUI {

namespace {

using engine::Vec2;

float Uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(Extensions::Rng());
}

CoreSound::SoundManager* Sound() {
    return CoreSound::SoundManager::Instance();
}

}  // namespace

void RewardEffectController::StartEffect(int current, int target, ui::RectTransform* startTrans,
                                         ui::RectTransform* finishTrans, int amountItem, CounterAct act,
                                         std::function<void()> completed) {
    // Routines of an earlier burst would otherwise fire on the values set below. Actions still
    // waiting from StartDelayAction are dropped with them.
    StopAllRoutines();
    if (current >= target) {
        GetNode().SetActive(false);
        return;
    }
    currentValue = current;
    targetValue = target;
    const Vec2 start = InOwnSpace(startTrans);
    const Vec2 end = InOwnSpace(finishTrans);
    myAct = std::move(act);
    completedAct = std::move(completed);
    GetNode().SetActive(true);
    RandomItemPos(start, end, amountItem);
}

Vec2 RewardEffectController::InOwnSpace(ui::RectTransform* at) {
    auto* own = GetNode().GetComponent<ui::RectTransform>();
    ui::RectTransform* temp = tempRect.Get();
    if (!at || !own || !temp) {
        spdlog::warn("reward effect {}: a position without {}", GetNode().Name(),
                     !at ? "its rectangle" : "the helper rectangle");
        return {};
    }
    // Parked on the target's pivot, then moved under the controller where it is.
    temp->SetParent(at, false);
    temp->GetNode().SetLocalPosition({0, 0, 0});
    temp->SetParent(own, true);
    const engine::Vec3 p = temp->GetNode().LocalPosition();
    return {p.x, p.y};
}

float RewardEffectController::NextRadius() {
    if (lastRValue < 0)
        return Uniform(MIN_DIS, MAX_DIS);
    // Keeps neighbouring icons at least 120 apart in radius. After 300 only the inner side has
    // room, 100 to 180; after 150 only the outer, 270 to 350; both are open just between 220 and
    // 230.
    const bool hasInner = lastRValue - R_DIS > MIN_DIS;
    const bool hasOuter = lastRValue + R_DIS < MAX_DIS;
    const float inner = hasInner ? Uniform(MIN_DIS, lastRValue - R_DIS) : 0;
    const float outer = hasOuter ? Uniform(lastRValue + R_DIS, MAX_DIS) : 0;
    if (hasOuter && !hasInner) {
        isInf = false;
        return outer;
    }
    if (hasInner && !hasOuter) {
        isInf = true;
        return inner;
    }
    if (!hasInner && !hasOuter) {
        // The rings are 250 wide and the gap 120, so one side always has room; kept for safety.
        return Uniform(MIN_DIS, MAX_DIS);
    }
    isInf = !isInf;
    return isInf ? outer : inner;
}

void RewardEffectController::RandomItemPos(Vec2 startPos, Vec2 targetPos, int amountItem) {
    maxT_ = 0;
    minT_ = 9999;
    lastRValue = -1;
    isInf = true;
    float angle = static_cast<float>(std::uniform_int_distribution<int>(0, 179)(Extensions::Rng()));
    for (size_t i = 0; i < lstItem.size(); ++i) {
        RewardEffectItem* item = lstItem[i].Get();
        if (!item)
            continue;
        // The index counts empty slots too, so with amountItem 5 and one empty slot among the
        // first five, four icons fly.
        if (static_cast<int>(i) >= amountItem) {
            item->GetNode().SetActive(false);
            continue;
        }
        const float r = NextRadius();
        const float radians = angle * std::numbers::pi_v<float> / 180;
        item->SetData(startPos, {r * std::cos(radians), r * std::sin(radians)}, targetPos);
        item->StartMoving();
        // An icon with a 0.1 s delay, 400 units to its scatter point and 1000 from there to the
        // target gives 0.1 + 1.0 + 0.45 = 1.55 s.
        const float t = item->GetDelayTime() + item->GetTime1() + item->GetTime2();
        maxT_ = std::max(maxT_, t);
        minT_ = std::min(minT_, t);
        angle += Uniform(kMinAngleStep, kMaxAngleStep);
        lastRValue = r;
    }
    if (minT_ > maxT_)  // no icon flew
        minT_ = maxT_;
    StartRoutine(CounterCorou(minT_));
    StartRoutine(FinishCorou(maxT_));
}

engine::Routine RewardEffectController::CounterCorou(float wait) {
    co_await engine::WaitSeconds(wait);
    // With a single icon both times are equal and the counter gets a duration of 0.
    if (myAct)
        myAct(maxT_ - minT_, currentValue, targetValue);
    if (CoreSound::SoundManager* sound = Sound()) {
        sound->StopSound("Collect");
        sound->PlaySound("Collect", false, 1, -1);
    }
}

engine::Routine RewardEffectController::FinishCorou(float wait) {
    co_await engine::WaitSeconds(wait);
    // Taken first: the action may start this controller again.
    std::function<void()> done = std::move(completedAct);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    completedAct = nullptr;
    // Hidden before the action runs: if the action calls StartEffect, its SetActive(true) has to
    // come last.
    GetNode().SetActive(false);
    if (CoreSound::SoundManager* sound = Sound())
        sound->StopSound("Collect");
    if (done)
        done();
}

void RewardEffectController::StartDelayAction(float time, std::function<void()> act) {
    StartRoutine(DelaySecondsCorou(time, std::move(act)));
}

// The argument's type picks the unit: 2 waits two frames, 2.0f two seconds, and a plain 2.0 is
// ambiguous and does not compile.
void RewardEffectController::StartDelayAction(int frame, std::function<void()> act) {
    StartRoutine(DelayFramesCorou(frame, std::move(act)));
}

engine::Routine RewardEffectController::DelaySecondsCorou(float time, std::function<void()> act) {
    co_await engine::WaitSeconds(time);
    if (act)
        act();
}

engine::Routine RewardEffectController::DelayFramesCorou(int frame, std::function<void()> act) {
    co_await engine::WaitFrames(frame);
    if (act)
        act();
}

}  // namespace CoreUI
