/*
 * Keeps one interstitial loaded and shows it on request, at most once per interval unless the app
 * is resuming. InitializeInterstitialAds registers the handlers and starts the first load; until
 * then Update does not count time and ShowInterstitial does nothing. A shown ad ends in OnAdClosed
 * or OnAdShowFailed, which answer the stored callback and request the next ad. A failed load is
 * repeated after a growing wait.
 */
#include "sdk/Interstitials.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Scene.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/MediationManager.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkServices.h"
#include "sdk/TK_Config.h"
#include "sdk/TK_Data.h"
#include "sdk/TK_Utils.h"

namespace TavrickSDK {

namespace {
// The numbered attribution event of each display stops here: af_inters_displayed_1..20_times.
constexpr int kLastCountedDisplay = 20;
}  // namespace

double Interstitials::RetryDelay(int attempt) {
    // The cap is on the exponent: attempts 6 and 7 both give 64 s. Banner uses the same rule.
    return std::pow(2.0, std::min(6, attempt));
}

void Interstitials::InitializeInterstitialAds() {
    AdMediationSdk* sdk = Sdk().mediation;
    if (!sdk) {
        TK_Utils::Log("No ad mediation SDK: interstitials stay off", LogType::Warning);
        return;
    }
    sdk->SetInterstitialEvents({
        OnMainThread(this, &Interstitials::OnAdReady),
        OnMainThread(this, &Interstitials::OnAdLoadFailed),
        OnMainThread(this, &Interstitials::OnAdOpened),
        OnMainThread(this, &Interstitials::OnAdShowSucceeded),
        OnMainThread(this, &Interstitials::OnAdShowFailed),
        OnMainThread(this, &Interstitials::OnAdClicked),
        OnMainThread(this, &Interstitials::OnAdClosed),
    });
    TK_Utils::Log("Initialize InterstitialAds");
    _isInit = true;
    LoadInterstitial();
}

void Interstitials::OnDestroy() {
    // Handlers are cleared only if this component got as far as registering them.
    if (_isInit && Sdk().mediation)
        Sdk().mediation->SetInterstitialEvents({});
}

void Interstitials::Update() {
    if (_isInit)
        _timeInter += GetScene().GetTime().deltaTime;
}

void Interstitials::ShowInterstitial(bool isResume, std::function<void(bool)> callBack) {
    if (!_isInit)
        return;
    const int interval = TK_Data::GetIntData(TK_Config::REMOTE_ADS_INTER_TIME);
    // With an interval of 30, a timer at 29.5 is refused with 0.5 s left, while 29.9999999 passes
    // thanks to the epsilon. A resume ad skips the check.
    if (_timeInter + TIME_EPSILON < interval && !isResume) {
        TK_Utils::Log(
            fmt::format("Interstitial threshold not reacherd {:g} sec left", interval - _timeInter));
        return;
    }
    // Sent before readiness is checked, so an eligible request with no ad loaded counts too.
    SDKManager::PushAFEvent(TK_Config::AF_INTER_ELIGIBLE);
    _callBack = std::move(callBack);
    MediationManager::HideAdBreak();
    AdMediationSdk* sdk = Sdk().mediation;
    if (sdk && sdk->IsInterstitialReady()) {
        // Raised before the ad appears, so a focus change during the show does not start a resume
        // ad.
        MediationManager::ToggleIsShowingAds(true);
        sdk->ShowInterstitial();
    } else {
        CallBack(false);
        TK_Utils::Log("Interstitial Ad not ready");
    }
}

void Interstitials::CallBack(bool value) {
    if (!_callBack)
        return;
    if (value) {
        // Moved out and cleared before the call, so a callback that asks for another interstitial
        // can store its own without losing it.
        auto once = std::move(_callBack);
        _callBack = nullptr;
        once(true);
    } else {
        auto kept = _callBack;  // the callback may store a new one
        kept(false);
    }
}

void Interstitials::LoadInterstitial() {
    if (AdMediationSdk* sdk = Sdk().mediation)
        sdk->LoadInterstitial();
}

engine::Routine Interstitials::LoadAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    LoadInterstitial();
}

void Interstitials::OnAdReady() {
    _retryAttempt = 0;
    SDKManager::PushAFEvent(TK_Config::AF_INTER_API_CALLED);
}

void Interstitials::OnAdLoadFailed(AdError error) {
    _retryAttempt += 1;
    const double delay = RetryDelay(_retryAttempt);
    TK_Utils::Log(fmt::format("Interstitial load failed ({}); next load in {:g} s", error.ToString(), delay));
    // Replaces a retry that is still waiting, so only one delayed load is pending.
    StopRoutine(retry_);
    retry_ = StartRoutine(LoadAfter(delay));
}

void Interstitials::OnAdOpened() {
    SDKManager::PushAFEvent(TK_Config::AF_INTER_DISPLAYED);
    const int count = TK_Data::AFInterDisplayedTime() + 1;
    // The count is stored on every display, but the numbered event ends with the 20th: display 21
    // sends only AF_INTER_DISPLAYED.
    TK_Data::SetAFInterDisplayedTime(count);
    TK_Utils::Log(fmt::format("ads inters displayed count {}", count));
    if (count <= kLastCountedDisplay)
        SDKManager::PushAFEvent(fmt::format("af_inters_displayed_{}_times", count));
    MediationManager::HideAdBreak();
}

void Interstitials::OnAdShowSucceeded() {
    TK_Utils::Log("Interstitial show succeeded");
}

void Interstitials::OnAdShowFailed(AdError error) {
    TK_Utils::Log("Interstitial show failed: " + error.ToString(), LogType::Warning);
    CallBack(false);
    MediationManager::ToggleIsShowingAds(false);
    MediationManager::HideAdBreak();
    // The failed ad is used up: without a new load no interstitial would come again this run.
    LoadInterstitial();
}

void Interstitials::OnAdClicked() {
    TK_Utils::Log("Interstitial clicked");
}

void Interstitials::OnAdClosed() {
    _retryAttempt = 0;
    // The next load is requested before the callback runs. The callback still sees the old
    // TimeInter(), because the timer is reset and the showing flag lowered after it returns.
    LoadInterstitial();
    CallBack(true);
    _timeInter = 0;
    MediationManager::ToggleIsShowingAds(false);
    MediationManager::HideAdBreak();
}

}  // namespace TavrickSDK
