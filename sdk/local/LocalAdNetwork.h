#pragma once

#include <memory>
#include <random>
#include <string>

#include "sdk/AdMediationSdk.h"
#include "sdk/local/AdNetworkSettings.h"

namespace TavrickSDK {

class HouseAdView;
struct AdFormatSettings;

// The local ad network behind the mediation interface: loads take the settings' latency and fill
// or fail by their rates; interstitial and rewarded ads are full-screen house ads with a countdown
// and a close button (a rewarded ad pays only when watched to the end); the banner is a strip.
// Each shown ad reports an impression with the settings' revenue. Runs on the main thread; its
// timers run on real time in the scene's HouseAdView.
class LocalAdNetwork final : public AdMediationSdk {
  public:
    static constexpr double REWARDED_RETRY_SECONDS = 10;
    static constexpr const char* NETWORK_NAME = "velmora_house";
    static constexpr const char* INSTANCE_NAME = "Velmora House Ads";

    explicit LocalAdNetwork(AdNetworkSettings settings);
    ~LocalAdNetwork() override;

    void SetSdkEvents(MediationSdkEvents events) override { sdkEvents_ = std::move(events); }
    void SetInterstitialEvents(InterstitialEvents events) override { interEvents_ = std::move(events); }
    void SetRewardedEvents(RewardedEvents events) override { rewardedEvents_ = std::move(events); }
    void SetBannerEvents(BannerEvents events) override { bannerEvents_ = std::move(events); }

    void ValidateIntegration() override;
    void SetConsent(bool consent) override { consent_ = consent; }
    void SetMetaData(const std::string& key, const std::string& value) override;
    std::string Version() const override { return "velmora-local-ads 1.0"; }
    void Init(const std::string& appKey) override;
    void ShouldTrackNetworkState(bool track) override { trackNetwork_ = track; }
    void OnApplicationPause(bool paused) override;

    std::string PlatformName() const override { return "velmora_local_mediation"; }
    std::string NetworkType() const override { return settings_.networkType; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() override { return inter_ == Slot::Ready; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() override { return rewarded_ == Slot::Ready; }
    void ShowRewardedVideo() override;

    void LoadBanner(BannerSize size, BannerPosition position, bool adaptive) override;
    void DisplayBanner() override;
    void HideBanner() override;

    const AdNetworkSettings& Settings() const { return settings_; }
    bool Initialized() const { return initialized_; }

  private:
    enum class Slot { Empty, Loading, Ready, Showing };

    HouseAdView* View();
    // Runs `fn` after `seconds` unless this network is gone by then.
    void After(double seconds, std::function<void()> fn);
    // Nullopt when the load fills; otherwise why it did not.
    std::optional<AdError> RollLoad(const AdFormatSettings& format);
    bool Roll(double rate);
    void Impression(const AdFormatSettings& format, const char* adUnit);

    void LoadRewarded();
    void ShowBannerStrip();

    AdNetworkSettings settings_;
    std::mt19937 rng_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    MediationSdkEvents sdkEvents_;
    InterstitialEvents interEvents_;
    RewardedEvents rewardedEvents_;
    BannerEvents bannerEvents_;
    bool initialized_ = false;
    bool consent_ = false;
    bool trackNetwork_ = false;
    Slot inter_ = Slot::Empty;
    Slot rewarded_ = Slot::Empty;
    Slot banner_ = Slot::Empty;
    bool bannerWanted_ = false;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
};

}  // namespace TavrickSDK
