/*
 * Starts the mediation SDK and routes ad requests to the interstitial, rewarded and banner
 * components on its node. Awake finds or adds those components, and Start registers handlers,
 * initialises the SDK and then the formats. The "ad showing" and "skip resume" flags live in
 * SdkGlobals(), where the format components change them and the focus handling reads them. Paid
 * impressions go to attribution at once, and to analytics at once or after its initialisation.
 */
#include "sdk/MediationManager.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/Config.h"
#include "foundation/DataBaseManager.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/Banner.h"
#include "sdk/Interstitials.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/Rewarded.h"
#include "sdk/SdkHost.h"
#include "sdk/SdkServices.h"
#include "sdk/SdkState.h"
#include "sdk/TK_Config.h"
#include "sdk/TK_Data.h"
#include "sdk/TK_Utils.h"

namespace TavrickSDK {

namespace {

template <class T>
engine::Ref<T> FindOrAdd(engine::Node& node) {
    // Reuses a component already on the node, so a node set up with one does not end up with two.
    T* found = node.GetComponent<T>();
    return engine::Ref<T>(found ? found : node.AddComponent<T>());
}

}  // namespace

// References, not copies: writing through these names changes the fields in SdkGlobals().
Signal<bool>& MediationManager::onAdsStateChange = SdkGlobals().onAdsStateChange;
bool& MediationManager::IsSkipResumeAds = SdkGlobals().isSkipResumeAds;

bool MediationManager::IsShowingAds() {
    return SdkGlobals().isShowingAds;
}

void MediationManager::Awake() {
    // Written directly and not through ToggleIsShowingAds, so the reset raises no
    // onAdsStateChange.
    SdkGlobals().isShowingAds = false;
    // Handlers made by OnMainThread only queue their calls, so the dispatcher that drains them has
    // to exist before Start registers any.
    EnsureMainThreadDispatcher();
    _interAd = FindOrAdd<Interstitials>(GetNode());
    _rewardAd = FindOrAdd<Rewarded>(GetNode());
    _bannerAd = FindOrAdd<Banner>(GetNode());
}

void MediationManager::OnSingletonDestroy() {
    AnalyticsManager::onAnalyticsInitSuccess.RemoveListener(analyticsListener_);
    if (AdMediationSdk* sdk = Sdk().mediation)
        sdk->SetSdkEvents({});
    SdkGlobals().isShowingAds = false;
}

void MediationManager::Start() {
    IsSkipResumeAds = true;  // the app's first focus brings no resume ad
    // Added before the SDK check, so it is registered even in a run without ads. The Ref turns a
    // call after this object's destruction into nothing.
    analyticsListener_ = AnalyticsManager::onAnalyticsInitSuccess.AddListener([self = engine::Ref(this)] {
        if (self)
            self->OnAnalyticsInitSuccess();
    });
    AdMediationSdk* sdk = Sdk().mediation;
    if (!sdk) {
        TK_Utils::Log("No ad mediation SDK: no ads this run", LogType::Warning);
        return;
    }
    // Set before Init, so its completion finds a handler.
    sdk->SetSdkEvents({OnMainThread(this, &MediationManager::OnInitCompleted),
                       OnMainThread(this, &MediationManager::OnImpressionDataReady)});

    TK_Utils::Log("Initialize Mediation");
    sdk->ValidateIntegration();
    sdk->SetConsent(true);
    sdk->SetMetaData("do_not_sell", "false");
    sdk->SetMetaData("is_child_directed", "false");
    TK_Utils::Log("Mediation SDK version " + sdk->Version());
    sdk->Init(APP_KEY);
    sdk->ShouldTrackNetworkState(true);

    // The interstitial and banner request their first ad right here, so this comes after Init.
    _interAd->InitializeInterstitialAds();
    _rewardAd->InitializeRewardedAds();
    _bannerAd->InitializeBannerAds();
}

void MediationManager::OnInitCompleted() {
    TK_Utils::Log("Init Mediation Completed");
}

void MediationManager::ShowInterstitials(bool isResume, std::function<void(bool)> callBack) {
    // Uses callBack by reference, so it must not run on a path where the callback has already been
    // moved into ShowInterstitial.
    auto refuse = [&] {
        if (callBack)
            callBack(false);
    };
    SdkHost* host = Sdk().host;
    if (host && host->IsFirstLoading())
        return refuse();
    Interstitials* inter = _interAd.Get();
    if (!inter)
        return refuse();
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    if (isResume) {
        // A resume ad waits until GetFirstShowGamePlay is nonzero; passing true then lets it skip
        // the interval.
        if (db && db->GetFirstShowGamePlay() != 0)
            return inter->ShowInterstitial(true, std::move(callBack));
        return refuse();
    }
    // The stored count is taken one higher: if the limit were 3, a stored 2 would pass and a
    // stored 1 would be refused.
    if (db && db->GetAmountClickTab() + 1 >= CONFIG::FIRST_AD_TAB_CHANGE)
        return inter->ShowInterstitial(false, std::move(callBack));
    refuse();
}

void MediationManager::ShowRewarded(std::function<void(bool)> callBack) {
    if (Rewarded* rewarded = _rewardAd.Get())
        rewarded->ShowRewarded(std::move(callBack));
}

void MediationManager::ShowBanner(bool isEnable) {
    if (Banner* banner = _bannerAd.Get())
        banner->ShowBanner(isEnable);
}

void MediationManager::ToggleIsShowingAds(bool isShowing) {
    // Listeners hear only real changes; lowering a flag that is already down raises nothing.
    if (SdkGlobals().isShowingAds == isShowing)
        return;
    // Set before the signal, so a listener that asks IsShowingAds() gets the new value.
    SdkGlobals().isShowingAds = isShowing;
    onAdsStateChange.Invoke(isShowing);
}

void MediationManager::HideAdBreak() {
    SdkHost* host = Sdk().host;
    if (!host)
        return;
    // The ad event handlers call this midway, and an exception would cut off their later steps,
    // such as the reload in OnAdShowFailed.
    try {
        host->HideSpamAds();
    } catch (const std::exception& e) {
        TK_Utils::Log(std::string("Hiding the ad break failed: ") + e.what(), LogType::Warning);
    } catch (...) {
        TK_Utils::Log("Hiding the ad break failed", LogType::Warning);
    }
}

void MediationManager::OnApplicationFocus(bool focus) {
    // The SDK is told of focus lost and gained alike; the checks below concern only the resume ad.
    if (AdMediationSdk* sdk = Sdk().mediation)
        sdk->OnApplicationPause(!focus);
    if (!focus || SdkGlobals().isShowingAds)
        return;
    // Quick focus changes restart the wait, so they lead to one resume check and not several.
    StopRoutine(resume_);
    resume_ = StartRoutine(ResumeAdsCorou());
}

engine::Routine MediationManager::ResumeAdsCorou() {
    co_await engine::WaitSeconds(RESUME_DELAY_SECONDS);
    // Read after the wait, so a skip set during the delay still counts. The flag is cleared below
    // whether or not an ad was shown, so one skip covers one resume.
    if (!IsSkipResumeAds && TK_Data::GetBoolData(TK_Config::REMOTE_RESUME_ADS))
        ShowInterstitials(true, nullptr);
    IsSkipResumeAds = false;
}

void MediationManager::OnImpressionDataReady(ImpressionData impression) {
    // An impression without a revenue value is reported nowhere.
    if (!impression.revenue)
        return;
    const double revenue = *impression.revenue;
    AdMediationSdk* sdk = Sdk().mediation;
    std::vector<AnalyticsParameter> parameters = {
        {"ad_platform", sdk ? sdk->PlatformName() : std::string()},
        {"ad_source", impression.adNetwork},
        {"ad_unit_name", impression.instanceName},
        {"ad_format", impression.adUnit},
        {"currency", std::string("USD")},
        {"value", revenue},
    };
    if (AnalyticsManager::IsReady()) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->LogEvent("ad_impression", parameters);
    } else {
        // Kept until OnAnalyticsInitSuccess sends it; the attribution call below does not wait.
        _listTempImpressionData.push_back(std::move(parameters));
    }
    LogAdRevenue(impression.adNetwork, sdk ? sdk->NetworkType() : DEFAULT_NETWORK_TYPE, revenue, "USD",
                 {{"ad_unit", impression.instanceId}});
}

void MediationManager::OnAnalyticsInitSuccess() {
    // Taken out of the member first, so an impression that arrives while these are being sent goes
    // into a fresh list.
    auto waiting = std::move(_listTempImpressionData);
    _listTempImpressionData.clear();
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    for (const auto& parameters : waiting) {
        if (analytics)
            analytics->LogEvent("ad_impression", parameters);
    }
}

void MediationManager::LogAdRevenue(const std::string& adsNetwork, const std::string& networkType,
                                    double revenue, const std::string& currency,
                                    const StringMap& dictionary) {
    if (AttributionSdk* attribution = Sdk().attribution)
        attribution->LogAdRevenue(adsNetwork, networkType, revenue, currency, dictionary);
    // Written even when there is no attribution SDK to receive the revenue.
    TK_Utils::Log(
        fmt::format("==> Log ads revenue: NetworkName: {} - NetworkType: {} - Revenue: {} - Currency: "
                    "{} - Dictionary: {}",
                    adsNetwork, networkType, revenue, currency, nlohmann::json(dictionary).dump()));
}

}  // namespace TavrickSDK
