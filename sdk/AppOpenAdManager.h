#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "sdk/AnalyticsService.h"
#include "sdk/AppOpenAdSdk.h"

// Shows one app-open ad while the first loading screen is up: loaded once at start, shown at once
// if it arrives in the foreground during the first loading with "show_open_ads" on; its opening
// ends the loading early. A loaded ad is valid for 4 hours.
class AppOpenAdManager : public engine::Component {
  public:
    using Clock = std::chrono::system_clock;
    static constexpr std::chrono::hours AD_LIFETIME{4};
    static constexpr double IMPRESSION_RETRY_SECONDS = 2;

    std::string _testUnitId = "local-test-app-open";
    std::string AndroidUnitID;  // settings of the build
    std::string IOSUnitID;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Drops the current ad and loads a new one.
    void LoadAppOpenAd();
    // Shows the loaded ad when the rules allow.
    void ShowAppOpenAd();

    bool IsAdAvailable() const;
    bool IsAdTimeValid() const;
    bool IsDisplayed() const { return _isDisplayed; }
    bool IsForeground() const { return _isForeground; }
    bool HasAd() const { return static_cast<bool>(_appOpenAd); }
    Clock::time_point ExpireTime() const { return _expireTime; }

  private:
    void OnInitialized();
    void OnAdLoaded(std::shared_ptr<TavrickSDK::AppOpenAd> ad, std::optional<TavrickSDK::AdError> error);
    void OnAppStateChanged(TavrickSDK::AppState state);

    void OnAdPaid(std::optional<TavrickSDK::AdValue> value);
    void OnAdImpressionRecorded();
    void OnAdClicked();
    void OnAdFullScreenContentOpened();
    void OnAdFullScreenContentClosed();
    void OnAdFullScreenContentFailed(TavrickSDK::AdError error);

    void LogImpression(const TavrickSDK::AdValue& value);
    void SendAnalyticsImpression(std::vector<TavrickSDK::AnalyticsParameter> parameters, double delay);
    engine::Routine SendAnalyticsImpressionCorou(std::vector<TavrickSDK::AnalyticsParameter> parameters,
                                                 double delay);

    Clock::time_point _expireTime{};
    std::shared_ptr<TavrickSDK::AppOpenAd> _appOpenAd;
    bool _isAndroid = true;
    bool _isDisplayed = false;
    bool _isForeground = false;
};
