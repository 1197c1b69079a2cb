/*
 * Loads an app-open ad, shows it during the first loading and reports its revenue. Awake registers
 * the app-state listener, Start initialises the SDK, and its completion triggers the load;
 * OnAdLoaded then stores the ad and may show it at once. _isForeground, _isDisplayed and
 * _expireTime decide whether that happens. A paid event goes to the attribution SDK immediately
 * and to analytics as soon as that is ready. SDK callbacks are wrapped by OnMainThread, so the
 * dispatcher is ensured first.
 */
#include "sdk/AppOpenAdManager.h"

#include <exception>

#include <fmt/format.h>

#include "sdk/AnalyticsManager.h"
#include "sdk/AttributionSdk.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/MediationManager.h"
#include "sdk/SdkHost.h"
#include "sdk/SdkServices.h"
#include "sdk/TK_Config.h"
#include "sdk/TK_Data.h"
#include "sdk/TK_Utils.h"

using TavrickSDK::AdError;
using TavrickSDK::AdValue;
using TavrickSDK::AnalyticsParameter;
using TavrickSDK::AppOpenAdSdk;
using TavrickSDK::LogType;
using TavrickSDK::Sdk;
using TavrickSDK::TK_Utils;

void AppOpenAdManager::Awake() {
    TavrickSDK::EnsureMainThreadDispatcher();
    AppOpenAdSdk* sdk = Sdk().appOpen;
    if (!sdk)
        return;
    sdk->SetRaiseAdEventsOnMainThread(true);
    sdk->SetAppStateListener(TavrickSDK::OnMainThread(this, &AppOpenAdManager::OnAppStateChanged));
}

// The listener and the ad's events were built with this object's pointer, so both are detached
// before it goes away.
void AppOpenAdManager::OnDestroy() {
    if (AppOpenAdSdk* sdk = Sdk().appOpen)
        sdk->SetAppStateListener(nullptr);
    if (_appOpenAd)
        _appOpenAd->SetEvents({});
}

void AppOpenAdManager::Start() {
    // Android and the desktop use the Android unit; only iOS would not.
    _isAndroid = true;
    TK_Utils::Log(" AOA: Initializing");
    AppOpenAdSdk* sdk = Sdk().appOpen;
    if (!sdk) {
        TK_Utils::Log(" AOA: no app-open ad SDK", LogType::Warning);
        return;
    }
    sdk->Initialize(TavrickSDK::OnMainThread(this, &AppOpenAdManager::OnInitialized));
}

void AppOpenAdManager::OnInitialized() {
    TK_Utils::Log(" AOA: Initialized");
    LoadAppOpenAd();
}

// The old ad's events are cleared before Destroy so that nothing it raises on the way out reaches
// this manager. HasAd() is false from here until a load succeeds.
void AppOpenAdManager::LoadAppOpenAd() {
    if (_appOpenAd) {
        _appOpenAd->SetEvents({});
        _appOpenAd->Destroy();
        _appOpenAd.reset();
    }
    AppOpenAdSdk* sdk = Sdk().appOpen;
    if (!sdk)
        return;
    TK_Utils::Log(" AOA: Loading the app open ad.");
    std::string unit = _isAndroid ? AndroidUnitID : IOSUnitID;
    if (unit.empty())
        unit = _testUnitId;
    sdk->Load(unit, TavrickSDK::OnMainThread(this, &AppOpenAdManager::OnAdLoaded));
}

// An ad that comes with an error counts as a failure too. A failure is only logged; no new load is
// started here.
void AppOpenAdManager::OnAdLoaded(std::shared_ptr<TavrickSDK::AppOpenAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        TK_Utils::Log("app open ad failed to load an ad with error : " +
                          (error ? error->ToString() : std::string("no ad")),
                      LogType::Warning);
        return;
    }
    const auto info = ad->GetResponseInfo();
    TK_Utils::Log(" AOA: App open ad loaded with response : " + (info ? info->ToString() : std::string()));
    // Set before the availability check below, which depends on it. An ad loaded at 10:00 is valid
    // until just before 14:00, since IsAdTimeValid uses a strict comparison.
    _expireTime = Sdk().Now() + AD_LIFETIME;
    _appOpenAd = std::move(ad);
    // The handlers are matched by position with the fields of AppOpenAdEvents. Several share a
    // signature, so swapping two could compile and misroute events.
    _appOpenAd->SetEvents({
        TavrickSDK::OnMainThread(this, &AppOpenAdManager::OnAdPaid),
        TavrickSDK::OnMainThread(this, &AppOpenAdManager::OnAdImpressionRecorded),
        TavrickSDK::OnMainThread(this, &AppOpenAdManager::OnAdClicked),
        TavrickSDK::OnMainThread(this, &AppOpenAdManager::OnAdFullScreenContentOpened),
        TavrickSDK::OnMainThread(this, &AppOpenAdManager::OnAdFullScreenContentClosed),
        TavrickSDK::OnMainThread(this, &AppOpenAdManager::OnAdFullScreenContentFailed),
    });
    // _isForeground starts false and changes only through the listener, so an ad that arrives
    // before the first Foreground report is kept but not shown here.
    if (_isForeground && !_isDisplayed && IsAdAvailable())
        ShowAppOpenAd();
}

bool AppOpenAdManager::IsAdAvailable() const {
    return _appOpenAd && _appOpenAd->CanShowAd() && IsAdTimeValid();
}

bool AppOpenAdManager::IsAdTimeValid() const {
    return Sdk().Now() < _expireTime;
}

// Three outcomes once the remote switch is on: a usable ad is shown if the first loading still
// runs, an unexpired time without a usable ad is only logged, and an expired time starts a reload.
// _expireTime begins at the clock's epoch, so a call before the first successful load takes the
// reload path.
void AppOpenAdManager::ShowAppOpenAd() {
    if (!TavrickSDK::TK_Data::GetBoolData(TavrickSDK::TK_Config::REMOTE_SHOW_OPEN_ADS))
        return;
    if (IsAdAvailable() && IsAdTimeValid()) {
        TK_Utils::Log(" AOA: Showing app open ad.");
        TavrickSDK::SdkHost* host = Sdk().host;
        if (host && host->IsFirstLoading())
            _appOpenAd->Show();
        else
            TK_Utils::Log(" AOA: Loading done, cancel AOA");
    } else if (IsAdTimeValid()) {
        TK_Utils::Log("!===> AOA: App open ad is not ready yet.");
    } else {
        LoadAppOpenAd();
    }
}

void AppOpenAdManager::OnAppStateChanged(TavrickSDK::AppState state) {
    TK_Utils::Log(std::string(" AOA: App State changed to : ") + TavrickSDK::AppStateName(state));
    // Only recorded: returning to the foreground does not show an ad by itself; OnAdLoaded reads
    // the flag.
    _isForeground = state == TavrickSDK::AppState::Foreground;
}

void AppOpenAdManager::OnAdPaid(std::optional<AdValue> value) {
    if (!value)
        return;
    LogImpression(*value);
    TK_Utils::Log(fmt::format("!===> AOA: App open ad paid {} {}.", value->valueMicros, value->currencyCode));
}

void AppOpenAdManager::OnAdImpressionRecorded() {
    TK_Utils::Log(" AOA: App open ad recorded an impression.");
}

void AppOpenAdManager::OnAdClicked() {
    TK_Utils::Log(" AOA: App open ad was clicked.");
}

void AppOpenAdManager::OnAdFullScreenContentOpened() {
    TK_Utils::Log(" AOA: App open ad full screen content opened.");
    // Not reset anywhere in this class, so OnAdLoaded shows no further ad once one has opened.
    _isDisplayed = true;
    if (TavrickSDK::SdkHost* host = Sdk().host)
        host->EndFirstLoading();
    TavrickSDK::MediationManager::IsSkipResumeAds = true;
}

// The ad object stays held after closing, so LogImpression can still read its response info if the
// paid event comes late.
void AppOpenAdManager::OnAdFullScreenContentClosed() {
    TK_Utils::Log(" AOA: App open ad full screen content closed.");
}

void AppOpenAdManager::OnAdFullScreenContentFailed(AdError error) {
    TK_Utils::Log(
        "!===> AOA: App open ad failed to open full screen content with error : " + error.ToString(),
        LogType::Warning);
    // _isDisplayed is left as it is, so if no ad has opened yet, OnAdLoaded may show the
    // replacement while the first loading lasts.
    LoadAppOpenAd();
}

// Needs the ad's response info with a loaded adapter; without it neither analytics nor attribution
// gets the revenue. Exceptions are caught and logged, so a reporting failure does not spread to
// the event handler.
void AppOpenAdManager::LogImpression(const AdValue& adValue) {
    if (!_appOpenAd)
        return;
    try {
        // Micros are millionths of the currency unit: 1250000 becomes 1.25.
        const double value = static_cast<double>(adValue.valueMicros) / 1000000.0;
        const auto info = _appOpenAd->GetResponseInfo();
        if (!info || !info->loadedAdapter)
            return;
        const TavrickSDK::AdapterResponseInfo& adapter = *info->loadedAdapter;
        TK_Utils::Log(" AOA: Impression Data Value {value.GetType()} {value}");
        AppOpenAdSdk* sdk = Sdk().appOpen;
        std::vector<AnalyticsParameter> parameters = {
            {"ad_platform", sdk ? sdk->NetworkName() : std::string()},
            {"ad_source", adapter.adSourceName},
            {"ad_unit_name", adapter.adSourceId},
            {"ad_format", std::string("Open Ads")},
            {"value", value},
            {"currency", adValue.currencyCode},
        };
        // The attribution SDK takes text only, so the number is formatted, 1.25 as "1.25". The map
        // must be filled before the parameters are moved into the retry below.
        TavrickSDK::StringMap revenueParameters;
        for (const AnalyticsParameter& p : parameters) {
            revenueParameters[p.name] = std::holds_alternative<double>(p.value)
                                            ? fmt::format("{}", std::get<double>(p.value))
                                            : std::get<std::string>(p.value);
        }
        if (TavrickSDK::AnalyticsManager::IsReady()) {
            TK_Utils::Log(" AOA: Send analytics impression");
            if (auto* analytics = TavrickSDK::AnalyticsManager::Instance())
                analytics->LogEvent("ad_impression", parameters);
        } else {
            // The parameter overload of LogEvent drops events while the service is not ready, so
            // this class keeps the impression and retries it itself.
            SendAnalyticsImpression(std::move(parameters), IMPRESSION_RETRY_SECONDS);
        }
        if (TavrickSDK::AttributionSdk* attribution = Sdk().attribution) {
            attribution->LogAdRevenue(adapter.adSourceName,
                                      sdk ? sdk->NetworkType() : TavrickSDK::DEFAULT_NETWORK_TYPE, value,
                                      adValue.currencyCode, revenueParameters);
        }
        TK_Utils::Log(fmt::format(" AOA: Log adRevenue - adSourceName {} - value {} - currencyCode {}",
                                  adapter.adSourceName, value, adValue.currencyCode));
    } catch (const std::exception& e) {
        TK_Utils::Log(std::string("AOA load adrevenue error: ") + e.what(), LogType::Warning);
    }
}

void AppOpenAdManager::SendAnalyticsImpression(std::vector<AnalyticsParameter> parameters, double delay) {
    TK_Utils::Log(fmt::format(" AOA: Analytics not ready, impression retried in {:g} s", delay));
    StartRoutine(SendAnalyticsImpressionCorou(std::move(parameters), delay));
}

// The parameters are taken by value because the coroutine outlives its caller. Each miss doubles
// the wait: 2, 4, then 8 seconds puts the attempts about 2, 6 and 14 seconds after the impression.
engine::Routine AppOpenAdManager::SendAnalyticsImpressionCorou(std::vector<AnalyticsParameter> parameters,
                                                               double delay) {
    co_await engine::WaitSeconds(delay);
    if (TavrickSDK::AnalyticsManager::IsReady()) {
        TK_Utils::Log(" AOA: Send analytics impression");
        if (auto* analytics = TavrickSDK::AnalyticsManager::Instance())
            analytics->LogEvent("ad_impression", parameters);
    } else {
        SendAnalyticsImpression(std::move(parameters), delay * 2);
    }
}
