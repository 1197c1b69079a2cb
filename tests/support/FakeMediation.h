/*
 * Stands in for the mediation SDK by storing the callbacks it is handed and counting or listing
 * the requests it receives, so a test drives both sides: it sets the readiness flags, lets the ad
 * layer call in, then raises events itself. No request triggers an event on its own.
 */
#pragma once
// A scripted ad mediation SDK: it records what the ad layer asks and raises the events a test
// gives it. The one fake for every test that needs ads.
#include <string>
#include <vector>

#include "sdk/AdMediationSdk.h"

namespace testsupport {

class FakeMediation final : public TavrickSDK::AdMediationSdk {
  public:
    // The callbacks the ad layer registered, kept public so that a test can raise them. They hold
    // defaults until the matching Set...Events call.
    TavrickSDK::MediationSdkEvents sdk;
    TavrickSDK::InterstitialEvents inter;
    TavrickSDK::RewardedEvents rewarded;
    TavrickSDK::BannerEvents banner;
    bool interstitialReady = false;
    bool rewardedAvailable = false;
    int interstitialLoads = 0;
    int interstitialReadyChecks = 0;
    int interstitialShows = 0;
    int rewardedShows = 0;
    int bannerLoads = 0;
    int bannerDisplays = 0;
    int bannerHides = 0;
    // One string for each call, so order and arguments are compared together: SetConsent(true)
    // adds "consent=true", SetMetaData("a", "b") adds "a=b" and Init("k") adds "init k".
    std::vector<std::string> calls;  // the start-up calls in order
    std::vector<bool> pauses;

    void SetSdkEvents(TavrickSDK::MediationSdkEvents e) override { sdk = std::move(e); }
    void SetInterstitialEvents(TavrickSDK::InterstitialEvents e) override { inter = std::move(e); }
    void SetRewardedEvents(TavrickSDK::RewardedEvents e) override { rewarded = std::move(e); }
    void SetBannerEvents(TavrickSDK::BannerEvents e) override { banner = std::move(e); }
    void ValidateIntegration() override { calls.push_back("validate"); }
    void SetConsent(bool c) override { calls.push_back(std::string("consent=") + (c ? "true" : "false")); }
    void SetMetaData(const std::string& k, const std::string& v) override { calls.push_back(k + "=" + v); }
    std::string Version() const override { return "9.9"; }
    void Init(const std::string& key) override { calls.push_back("init " + key); }
    void ShouldTrackNetworkState(bool t) override {
        calls.push_back(std::string("track=") + (t ? "true" : "false"));
    }
    void OnApplicationPause(bool p) override { pauses.push_back(p); }
    std::string PlatformName() const override { return "fake_mediation"; }
    std::string NetworkType() const override { return "fake_channel"; }
    void LoadInterstitial() override { ++interstitialLoads; }
    // Counts each query, so a test can also tell whether readiness was asked about before a show.
    bool IsInterstitialReady() override {
        ++interstitialReadyChecks;
        return interstitialReady;
    }
    // Showing leaves interstitialReady as it was; a test that wants the ad used up clears the flag
    // itself.
    void ShowInterstitial() override { ++interstitialShows; }
    bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
    void ShowRewardedVideo() override { ++rewardedShows; }
    void LoadBanner(TavrickSDK::BannerSize, TavrickSDK::BannerPosition, bool) override { ++bannerLoads; }
    void DisplayBanner() override { ++bannerDisplays; }
    void HideBanner() override { ++bannerHides; }
};

}  // namespace testsupport
