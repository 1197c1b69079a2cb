#pragma once

#include <filesystem>
#include <memory>

#include "engine/Ref.h"
#include "sdk/local/AdNetworkSettings.h"

namespace engine {
class Scene;
}
namespace ui {
class RectTransform;
}
namespace SpamAds {
class SpamAdsController;
}

namespace TavrickSDK {

struct SdkServices;
class SdkHost;
class LocalAdNetwork;
class LocalAppOpenAds;
class JsonLinesAnalytics;
class JsonLinesAttribution;
class LocalRemoteConfig;
class LocalGameplayAnalytics;

// Every local service behind the SDK layer, for a data folder: ads from ad_network.json, analytics
// and attribution to JSON lines, remote values from remote_config.json (or the file given with
// --remote-config). Install() hands them to Sdk(); the destructor takes back what it installed, so
// the managers find no service rather than a dead one.
class LocalServices {
  public:
    LocalServices(const std::filesystem::path& dataDir, const std::filesystem::path& remoteConfigFile = {});
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    // Sets every vendor SDK of `sdk` to these services (the hub is the shell's to set).
    void Install(SdkServices& sdk);
    // Clears the entries of `sdk` that still point at these services.
    void Uninstall(SdkServices& sdk);

    LocalAdNetwork& Ads() { return *ads_; }
    LocalAppOpenAds& AppOpenAds() { return *appOpen_; }
    JsonLinesAnalytics& Analytics() { return *analytics_; }
    JsonLinesAttribution& Attribution() { return *attribution_; }
    LocalRemoteConfig& RemoteConfig() { return *remoteConfig_; }
    LocalGameplayAnalytics& GameplayAnalytics() { return *gameplayAnalytics_; }

    // The ad-break countdown StartLocalSdk built, if it was given a parent for it.
    SpamAds::SpamAdsController* AdBreak() const { return adBreak_.Get(); }

  private:
    friend std::unique_ptr<LocalServices> StartLocalSdk(engine::Scene&, const struct LocalSdkOptions&);

    std::unique_ptr<LocalAdNetwork> ads_;
    std::unique_ptr<LocalAppOpenAds> appOpen_;
    std::unique_ptr<JsonLinesAnalytics> analytics_;
    std::unique_ptr<JsonLinesAttribution> attribution_;
    std::unique_ptr<LocalRemoteConfig> remoteConfig_;
    std::unique_ptr<LocalGameplayAnalytics> gameplayAnalytics_;
    SdkServices* installed_ = nullptr;
    engine::Ref<SpamAds::SpamAdsController> adBreak_;
};

struct LocalSdkOptions {
    std::filesystem::path dataDir;               // the player's data folder: settings in, JSON lines out
    std::filesystem::path resourceDir;           // the built-in resources (the defaults asset)
    std::filesystem::path remoteConfigFile;      // --remote-config; empty: <dataDir>/remote_config.json
    SdkHost* host = nullptr;                     // the hub; may also be set in Sdk().host later
    ui::RectTransform* adBreakParent = nullptr;  // where to build the ad-break countdown; null: none
};

// The whole SDK layer on local services, in one call before the scene's first frame: creates the
// services, fills Sdk() (services, host, resource folder), and creates the layer's objects in
// `scene` (made the current scene if none is): SDKManager, AnalyticsManager, MediationManager
// (with Interstitials, Rewarded, Banner), AppOpenAdManager, the house-ad view and, with a parent,
// the ad-break countdown. They start with the scene's next frame. Keep the result alive until the
// scene is gone.
std::unique_ptr<LocalServices> StartLocalSdk(engine::Scene& scene, const LocalSdkOptions& options);

}  // namespace TavrickSDK
