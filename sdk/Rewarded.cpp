/*
 * Takes a rewarded video from request to result. InitializeRewardedAds has to come first and
 * registers the handlers with the mediation SDK; ShowRewarded then stores the caller's callback
 * and starts the video, and the handlers pass the outcome to CallBack. The showing flag in
 * MediationManager is raised before the show and lowered on close or failure.
 */
#include "sdk/Rewarded.h"

#include "sdk/AdMediationSdk.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/MediationManager.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkServices.h"
#include "sdk/TK_Config.h"
#include "sdk/TK_Utils.h"

namespace TavrickSDK {

void Rewarded::InitializeRewardedAds() {
    AdMediationSdk* sdk = Sdk().mediation;
    if (!sdk) {
        TK_Utils::Log("No ad mediation SDK: rewarded ads stay off", LogType::Warning);
        return;
    }
    sdk->SetRewardedEvents({
        OnMainThread(this, &Rewarded::OnAdAvailable),
        OnMainThread(this, &Rewarded::OnAdUnavailable),
        OnMainThread(this, &Rewarded::OnAdOpened),
        OnMainThread(this, &Rewarded::OnAdRewarded),
        OnMainThread(this, &Rewarded::OnAdClosed),
        OnMainThread(this, &Rewarded::OnAdShowFailed),
        OnMainThread(this, &Rewarded::OnAdClicked),
    });
    TK_Utils::Log("Initialize RewardedAds");
    _isInit = true;
}

void Rewarded::OnDestroy() {
    // An empty set replaces the handlers, so the SDK no longer holds the ones bound to this
    // component.
    if (_isInit && Sdk().mediation)
        Sdk().mediation->SetRewardedEvents({});
}

void Rewarded::ShowRewarded(std::function<void(bool)> callBack) {
    if (!_isInit)
        return;
    // A callback left over from an earlier show is dropped here without being called.
    _callBack = std::move(callBack);
    SDKManager::PushAFEvent(TK_Config::AF_REWARD_ELIGIBLE);
    AdMediationSdk* sdk = Sdk().mediation;
    if (sdk && sdk->IsRewardedVideoAvailable()) {
        MediationManager::HideAdBreak();
        MediationManager::ToggleIsShowingAds(true);
        sdk->ShowRewardedVideo();
    } else {
        TK_Utils::Log("Rewarded Ad not ready");
        CallBack(false);
    }
}

// A stored callback hears true at most once. Reward then close gives just true, as the close finds
// no callback left; close then reward gives false, then true.
void Rewarded::CallBack(bool value) {
    if (!_callBack)
        return;
    if (value) {
        // Emptied before the call, so a callback that calls ShowRewarded can store a new one
        // without it being cleared afterwards.
        auto once = std::move(_callBack);
        _callBack = nullptr;
        once(true);
    } else {
        // Called through a copy, because the callback may start another show and replace _callBack
        // while it is still running.
        auto kept = _callBack;
        kept(false);
    }
}

void Rewarded::OnAdAvailable() {
    SDKManager::PushAFEvent(TK_Config::AF_REWARD_API_CALLED);
}

void Rewarded::OnAdUnavailable() {
    TK_Utils::Log("Rewarded video unavailable");
}

void Rewarded::OnAdOpened() {
    SDKManager::PushAFEvent(TK_Config::AF_REWARD_DISPLAYED);
    MediationManager::HideAdBreak();
}

void Rewarded::OnAdRewarded() {
    TK_Utils::Log("On Reward Received");
    CallBack(true);
}

void Rewarded::OnAdClosed() {
    CallBack(false);
    MediationManager::ToggleIsShowingAds(false);
}

void Rewarded::OnAdShowFailed(AdError error) {
    TK_Utils::Log("Rewarded show failed: " + error.ToString(), LogType::Warning);
    CallBack(false);
    MediationManager::ToggleIsShowingAds(false);
}

void Rewarded::OnAdClicked() {
    TK_Utils::Log("Rewarded clicked");
}

}  // namespace TavrickSDK
