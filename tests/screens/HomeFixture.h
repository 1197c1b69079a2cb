#pragma once
// Small worlds for the home screen's parts: the test doll (tests/doll) with the hub in front of it,
// a reference-sized UI root, and a scripted ad mediation SDK behind the real ad facade.
#include <string>
#include <vector>

#include "engine/Node.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/MediationManager.h"
#include "sdk/SdkServices.h"
#include "shell/UIManager.h"
#include "tests/doll/DollFixture.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace hometest {

// Rewarded videos only; everything else is accepted and ignored.
class ScriptedMediation final : public TavrickSDK::AdMediationSdk {
  public:
    TavrickSDK::RewardedEvents rewarded;
    bool rewardedAvailable = false;
    int rewardedShows = 0;

    void SetSdkEvents(TavrickSDK::MediationSdkEvents) override {}
    void SetInterstitialEvents(TavrickSDK::InterstitialEvents) override {}
    void SetRewardedEvents(TavrickSDK::RewardedEvents e) override { rewarded = std::move(e); }
    void SetBannerEvents(TavrickSDK::BannerEvents) override {}
    void ValidateIntegration() override {}
    void SetConsent(bool) override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    std::string Version() const override { return "test"; }
    void Init(const std::string&) override {}
    void ShouldTrackNetworkState(bool) override {}
    void OnApplicationPause(bool) override {}
    std::string PlatformName() const override { return "scripted"; }
    std::string NetworkType() const override { return "fake_channel"; }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoAvailable() override { return rewardedAvailable; }
    void ShowRewardedVideo() override { ++rewardedShows; }
    void LoadBanner(TavrickSDK::BannerSize, TavrickSDK::BannerPosition, bool) override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
};

// The doll, the hub (player = the doll, a no-ads notice) and the ad facade, started; a UI root of
// the reference size to build under.
struct PartsWorld : dolltest::Fixture {
    ScriptedMediation ads;
    CoreUI::UIManager* hub = nullptr;
    engine::Node* noAds = nullptr;
    ui::RectTransform* root = nullptr;

    PartsWorld() {
        TavrickSDK::Sdk().mediation = &ads;
        noAds = scene.CreateNode("NoAds");
        engine::Node* hubNode = scene.CreateNode("Hub");
        hubNode->SetActive(false);
        hub = hubNode->AddComponent<CoreUI::UIManager>();
        hub->player = doll;
        hub->noadsGO = noAds;
        hubNode->SetActive(true);
        TavrickSDK::MediationManager::Instance();
        root = ui::CreateUiNode(scene, "Root", nullptr);
        root->SetSizeDelta({1080, 1920});
        Steps(3);
    }
    void Seconds(double s) { Steps(static_cast<int>(s * 60 + 0.5)); }
    bool NoAdsShown() const { return noAds->ActiveSelf(); }
};

}  // namespace hometest
