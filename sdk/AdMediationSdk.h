#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/AdTypes.h"

namespace TavrickSDK {

// What one paid impression reports. An impression without a revenue is not logged.
struct ImpressionData {
    std::string adNetwork;
    std::string instanceName;
    std::string instanceId;
    std::string adUnit;  // the format: "interstitial", "rewarded_video", "banner"
    std::optional<double> revenue;
};

enum class BannerSize { Smart };
enum class BannerPosition { Bottom, Top };

// Events of the ad mediation SDK. A vendor may raise them on any thread; the managers subscribe
// with handlers that hand the work to the main thread.
struct MediationSdkEvents {
    std::function<void()> onInitCompleted;
    std::function<void(ImpressionData)> onImpressionDataReady;
};
struct InterstitialEvents {
    std::function<void()> onAdReady;
    std::function<void(AdError)> onAdLoadFailed;
    std::function<void()> onAdOpened;
    std::function<void()> onAdShowSucceeded;
    std::function<void(AdError)> onAdShowFailed;
    std::function<void()> onAdClicked;
    std::function<void()> onAdClosed;
};
struct RewardedEvents {
    std::function<void()> onAdAvailable;
    std::function<void()> onAdUnavailable;
    std::function<void()> onAdOpened;
    std::function<void()> onAdRewarded;
    std::function<void()> onAdClosed;
    std::function<void(AdError)> onAdShowFailed;
    std::function<void()> onAdClicked;
};
struct BannerEvents {
    std::function<void()> onAdLoaded;
    std::function<void(AdError)> onAdLoadFailed;
    std::function<void()> onAdClicked;
    std::function<void()> onAdScreenPresented;
    std::function<void()> onAdScreenDismissed;
    std::function<void()> onAdLeftApplication;
};

// The ad mediation SDK: interstitials, rewarded videos (loaded by the SDK itself), a banner and
// impression data. Setting a format's events replaces the previous ones; empty events unsubscribe.
class AdMediationSdk {
  public:
    virtual ~AdMediationSdk() = default;

    virtual void SetSdkEvents(MediationSdkEvents events) = 0;
    virtual void SetInterstitialEvents(InterstitialEvents events) = 0;
    virtual void SetRewardedEvents(RewardedEvents events) = 0;
    virtual void SetBannerEvents(BannerEvents events) = 0;

    virtual void ValidateIntegration() = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual std::string Version() const = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // The name sent as "ad_platform" and the network type of its ad revenue.
    virtual std::string PlatformName() const = 0;
    virtual std::string NetworkType() const = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position, bool adaptive) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace TavrickSDK
