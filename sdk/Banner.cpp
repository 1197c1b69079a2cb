/*
 * Runs the banner ads: it registers handlers with the mediation SDK, requests a load and lets the
 * SDK's events drive the rest. InitializeBannerAds has to come first, since ShowBanner does
 * nothing until it has set _isInit. A failed load schedules another through LoadAfter, and the
 * failure count behind the wait goes back to zero once a load succeeds.
 */
#include "sdk/Banner.h"

#include <fmt/format.h>

#include "sdk/AdMediationSdk.h"
#include "sdk/Interstitials.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/MediationManager.h"
#include "sdk/SdkServices.h"
#include "sdk/TK_Utils.h"

namespace TavrickSDK {

void Banner::InitializeBannerAds() {
    AdMediationSdk* sdk = Sdk().mediation;
    if (!sdk) {
        TK_Utils::Log("No ad mediation SDK: the banner stays off", LogType::Warning);
        return;
    }
    // Registered before LoadBanner, so the first result finds its handler. The list is positional,
    // so its order matters.
    sdk->SetBannerEvents({
        OnMainThread(this, &Banner::OnAdLoaded),
        OnMainThread(this, &Banner::OnAdLoadFailed),
        OnMainThread(this, &Banner::OnAdClicked),
        OnMainThread(this, &Banner::OnAdScreenPresented),
        OnMainThread(this, &Banner::OnAdScreenDismissed),
        OnMainThread(this, &Banner::OnAdLeftApplication),
    });
    TK_Utils::Log("Initialize BannerAds");
    _isInit = true;
    LoadBanner();
}

void Banner::OnDestroy() {
    if (_isInit && Sdk().mediation)
        Sdk().mediation->SetBannerEvents({});
}

void Banner::ShowBanner(bool isEnable) {
    AdMediationSdk* sdk = Sdk().mediation;
    if (!_isInit || !sdk)
        return;
    if (isEnable)
        sdk->DisplayBanner();
    else
        sdk->HideBanner();
}

void Banner::LoadBanner() {
    AdMediationSdk* sdk = Sdk().mediation;
    if (!sdk)
        return;
    MediationManager* facade = GetNode().GetComponent<MediationManager>();
    // Without a facade on the same node the banner goes to the bottom.
    const BannerPosition position = facade ? facade->BANNER_POSITION() : BannerPosition::Bottom;
    sdk->LoadBanner(BannerSize::Smart, position, true);
}

engine::Routine Banner::LoadAfter(double seconds) {
    co_await engine::WaitSeconds(seconds);
    LoadBanner();
}

void Banner::OnAdLoaded() {
    _retryAttempt = 0;
    TK_Utils::Log("Banner loaded");
}

void Banner::OnAdLoadFailed(AdError error) {
    _retryAttempt += 1;
    // The first failure waits 2 s, the third 8 s.
    const double delay = Interstitials::RetryDelay(_retryAttempt);
    TK_Utils::Log(fmt::format("Banner load failed ({}); next load in {:g} s", error.ToString(), delay));
    // Drops a retry that is still waiting, so repeated failures leave one pending load.
    StopRoutine(retry_);
    retry_ = StartRoutine(LoadAfter(delay));
}

void Banner::OnAdClicked() {
    TK_Utils::Log("Banner clicked");
    // Without this, coming back from the ad's page could start a resume interstitial.
    MediationManager::IsSkipResumeAds = true;
}

void Banner::OnAdScreenPresented() {
    TK_Utils::Log("Banner screen presented");
}

void Banner::OnAdScreenDismissed() {
    TK_Utils::Log("Banner screen dismissed");
}

void Banner::OnAdLeftApplication() {
    TK_Utils::Log("Banner left application");
    MediationManager::IsSkipResumeAds = true;
}

}  // namespace TavrickSDK
