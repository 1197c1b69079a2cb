/*
 * Polls reachability after each frame's updates, mirrors it in two flags and in the popup's
 * activity, and starts or stops the FPS routine to match _showFPS. The routine writes its text to
 * _fps, which LateUpdate copies to the label; sampling_ tells whether a routine is running, so
 * that only one is.
 */
#include "screens/settings/SystemCheck.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/GameServices.h"
#include "platform/Reachability.h"
#include "screens/settings/NativeUtils.h"
#include "ui/Text.h"

void SystemCheck::Awake() {
    InstanceSlot<SystemCheck>::Record(this);
}

void SystemCheck::OnDisable() {
    // Routines end with the node's activity.
    sampling_ = false;
}

void SystemCheck::OnDestroy() {
    // Clears the slot only if it still holds this object, so a watch recorded later isn't
    // forgotten.
    if (InstanceSlot<SystemCheck>::Held() == this)
        InstanceSlot<SystemCheck>::Record(nullptr);
}

bool SystemCheck::IsMobileDevice() {
    platformDevice = SDL_GetPlatform();
    return platformDevice == "Android" || platformDevice == "iOS";
}

void SystemCheck::GoToWifiSetting() {
    NativeUtils::GoToWifiSetting();
}

void SystemCheck::LateUpdate() {
    // Without a reachability service there is nothing to tell, so the game is not blocked.
    platform::Reachability* reach = Services().reachability;
    const bool reachable = !reach || reach->IsReachable();
    _isConnectInternet = reachable;
    _isShowInternetDailog = !reachable;
    if (engine::Node* popup = _internetDailog.Get())
        popup->SetActive(!reachable);

    if (_showFPS && !sampling_) {
        // Set before the start, so the next frames don't start a second routine.
        sampling_ = true;
        fpsRoutine_ = StartRoutine(FPS());
    } else if (!_showFPS && sampling_) {
        sampling_ = false;
        StopRoutine(fpsRoutine_);
    }
    if (ui::Text* label = fpsLabel.Get()) {
        label->GetNode().SetActive(_showFPS);
        label->text = _fps;
    }
}

engine::Routine SystemCheck::FPS() {
    while (true) {
        const engine::Time& time = GetScene().GetTime();
        // Copied as values, because the scene's time moves on during the wait and the reference
        // would not keep the starting point.
        const int64_t frames = time.frameCount;
        const double start = time.unscaledTime;
        // Read again on each pass, so a changed _frequency applies from the next sample. Zero or
        // less samples every frame; the loop has to wait on something, or it would never give
        // control back.
        if (_frequency > 0)
            co_await engine::WaitRealSeconds(_frequency);
        else
            co_await engine::NextFrame();
        const engine::Time& now = GetScene().GetTime();
        const double elapsed = now.unscaledTime - start;
        // Skips a sample with no time passed, which would divide by zero. 60 frames in 1.02
        // seconds give 58.8, shown as 59.
        if (elapsed > 0)
            _fps =
                fmt::format("FPS: {}", std::lround(static_cast<double>(now.frameCount - frames) / elapsed));
    }
}
