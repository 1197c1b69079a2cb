#pragma once

#include <memory>
#include <random>

#include "sdk/AppOpenAdSdk.h"
#include "sdk/local/AdNetworkSettings.h"

namespace TavrickSDK {

class HouseAdView;

// The local app-open ad SDK: loads take the "app_open" settings' latency and fill; the ad is a
// full-screen house ad; its paid event carries the settings' revenue in micros. The app-state
// notifier reports the foreground at start and follows the app's pause and resume.
class LocalAppOpenAds final : public AppOpenAdSdk {
  public:
    static constexpr const char* SOURCE_NAME = "Velmora House Ads";
    static constexpr const char* SOURCE_ID = "house-app-open";

    explicit LocalAppOpenAds(AdNetworkSettings settings);
    ~LocalAppOpenAds() override;

    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { onMainThread_ = onMainThread; }
    void Initialize(std::function<void()> onComplete) override;
    void Load(const std::string& unitId, LoadCallback done) override;
    void SetAppStateListener(std::function<void(AppState)> listener) override {
        listener_ = std::move(listener);
    }

    std::string NetworkName() const override { return "velmora_local_app_open"; }
    std::string NetworkType() const override { return settings_.networkType; }

  private:
    class Ad;

    HouseAdView* View();
    void ReportState(AppState state);

    AdNetworkSettings settings_;
    std::mt19937 rng_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::function<void(AppState)> listener_;
    bool onMainThread_ = false;
    bool initialized_ = false;
    uint64_t pauseListener_ = 0;
    int loads_ = 0;
};

}  // namespace TavrickSDK
