/*
 * Counts down on the badge in steps of one second. Countdown resets the text, scale and routine
 * and starts the sound; the routine then writes each value, runs the completion and hides the
 * node. A new call stops the earlier routine, whose completion then never runs.
 */
#include "screens/battle/CountdownOpponent.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/Extensions.h"
#include "foundation/SoundManager.h"
#include "ui/Text.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {

void SetTime(const engine::Ref<ui::Text>& text, float seconds) {
    if (text)
        text->text = Extensions::ConvertFloatToTimeString(seconds);
}

}  // namespace

void CountdownOpponent::Countdown(int time, Action completedAct) {
    SetTime(timeTxt, static_cast<float>(time) - 0.1f);
    engine::Node& node = GetNode();
    engine::Tween::KillTweensOf(&node);
    StopAllRoutines();
    node.SetLocalScale({0.1f, 0.1f, 1});
    node.SetActive(true);
    engine::Tween::Scale(&node, {1, 1, 1}, 0.3);
    StartRoutine(CountdownCorou(time, std::move(completedAct)));
    if (CoreSound::SoundManager* sound = CoreSound::SoundManager::Instance())
        sound->PlaySound("Waiting", false, 1, -1);
}

engine::Routine CountdownOpponent::CountdownCorou(int time, Action completedAct) {
    for (int i = time;; --i) {
        // Tested before the wait, so a time of 3 waits three times and completes after about three
        // seconds, while 0 or less completes at once.
        if (i <= 0) {
            if (timeTxt)
                timeTxt->text = "00:00";
            // Runs before the badge is hidden, so the action still finds it active.
            if (completedAct)
                completedAct();
            GetNode().SetActive(false);
            co_return;
        }
        if (timeTxt)
            ui::UiTween::KillTweensOf(timeTxt.Get());
        SetTime(timeTxt, static_cast<float>(i) - 0.1f);
        co_await engine::WaitSeconds(1.0);
    }
}

}  // namespace CoreUI
