/*
 * Shows short messages, each from a routine on the host component that turns a node on, waits and
 * hides it again. A new toast or no-ads notice first stops the routine before it, so an old wait
 * cannot hide a new message. Ad breaks are left to their own controller.
 */
#include "shell/Notices.h"

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "sdk/SpamAdsController.h"
#include "ui/Text.h"
#include "ui/UiTweens.h"

namespace CoreUI {

void Notices::ShowNotification(const std::string& value, float duration) {
    if (showNotiCorou)
        host_.StopRoutine(showNotiCorou);
    // The lambda captures nothing: its arguments are copied into the coroutine, while captures
    // would die with the temporary lambda.
    showNotiCorou = host_.StartRoutine([](Notices* self, std::string text, float seconds) -> engine::Routine {
        ui::Text* toast = self->notiTxt.Get();
        if (!toast)
            co_return;
        // A fade-out left from the previous toast would otherwise go on lowering the alpha and
        // switch the new one off.
        ui::UiTween::KillTweensOf(toast);
        engine::Tween::KillTweensOf(&toast->GetNode());
        toast->color = engine::Color{1, 1, 1, 0};
        toast->GetNode().SetLocalScale({0, 0, 0});
        toast->text = std::move(text);
        toast->GetNode().SetActive(true);
        ui::UiTween::FadeTo(toast, 1, kToastFadeIn).SetEase(engine::Ease::Linear);
        engine::Tween::Scale(&toast->GetNode(), {1, 1, 1}, kToastFadeIn);
        // For a duration of 2: full at 0.35 s, fading from 2.35 s, off at 2.6 s.
        co_await engine::WaitSeconds(seconds + kToastFadeIn);
        ui::UiTween::FadeTo(toast, 0, kToastFadeOut)
            .SetEase(engine::Ease::Linear)
            .OnComplete([ref = engine::Ref<ui::Text>(toast)] {
                if (ref)
                    ref->GetNode().SetActive(false);
            });
    }(this, value, duration));
}

void Notices::HideNotification() {
    if (showNotiCorou)
        host_.StopRoutine(showNotiCorou);
    showNotiCorou = {};
    if (notiTxt)
        notiTxt->GetNode().SetActive(false);
}

void Notices::ShowNoAdsAvailable() {
    if (noadsCorou)
        host_.StopRoutine(noadsCorou);
    HideNoAds();
    noadsCorou = host_.StartRoutine([](Notices* self) -> engine::Routine {
        if (self->noadsGO)
            self->noadsGO->SetActive(true);
        co_await engine::WaitSeconds(kNoAdsSeconds);
        self->HideNoAds();
    }(this));
}

void Notices::HideNoAds() {
    if (noadsGO)
        noadsGO->SetActive(false);
}

void Notices::ShowSpamAds(int time, bool isFirstLoading) {
    if (isFirstLoading || !spamAds)
        return;
    spamAds->ShowIfDue(time);
}

void Notices::HideSpamAds() {
    if (spamAds && spamAds->GetNode().ActiveSelf())
        spamAds->Hide();
}

}  // namespace CoreUI
