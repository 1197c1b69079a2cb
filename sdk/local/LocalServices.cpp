/*
 * Owns the local SDK services and connects them to the shared SDK table and the scene. The
 * constructor builds the services from the data folder, Install() points the table at them, and
 * Uninstall() takes those entries back. StartLocalSdk() runs the whole sequence: current scene,
 * services, table, then the scene objects that use them. The table holds plain pointers, so the
 * LocalServices object must outlive their use.
 */
#include "sdk/local/LocalServices.h"

#include <spdlog/spdlog.h>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/AppOpenAdManager.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/MediationManager.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkServices.h"
#include "sdk/SpamAdsController.h"
#include "sdk/local/HouseAdView.h"
#include "sdk/local/JsonLinesAnalytics.h"
#include "sdk/local/JsonLinesAttribution.h"
#include "sdk/local/LocalAdNetwork.h"
#include "sdk/local/LocalAppOpenAds.h"
#include "sdk/local/LocalGameplayAnalytics.h"
#include "sdk/local/LocalRemoteConfig.h"

namespace TavrickSDK {

LocalServices::LocalServices(const std::filesystem::path& dataDir,
                             const std::filesystem::path& remoteConfigFile) {
    // Read once, so both ad services start from the same settings.
    const AdNetworkSettings settings = AdNetworkSettings::Load(dataDir);
    ads_ = std::make_unique<LocalAdNetwork>(settings);
    appOpen_ = std::make_unique<LocalAppOpenAds>(settings);
    analytics_ = std::make_unique<JsonLinesAnalytics>(dataDir);
    attribution_ = std::make_unique<JsonLinesAttribution>(dataDir);
    remoteConfig_ = std::make_unique<LocalRemoteConfig>(dataDir, remoteConfigFile);
    gameplayAnalytics_ = std::make_unique<LocalGameplayAnalytics>();
}

// This body runs before the members are destroyed, so the table is cleared while the services
// still exist. Only the table last passed to Install() is remembered; any other needs its own
// Uninstall().
LocalServices::~LocalServices() {
    if (installed_)
        Uninstall(*installed_);
}

void LocalServices::Install(SdkServices& sdk) {
    sdk.mediation = ads_.get();
    sdk.appOpen = appOpen_.get();
    sdk.analytics = analytics_.get();
    sdk.remoteConfig = remoteConfig_.get();
    sdk.attribution = attribution_.get();
    sdk.gameplayAnalytics = gameplayAnalytics_.get();
    installed_ = &sdk;
}

void LocalServices::Uninstall(SdkServices& sdk) {
    // The entry is taken by reference so that the table itself is changed; one that now points at
    // another service is kept.
    auto clear = [](auto*& entry, auto* mine) {
        if (entry == mine)
            entry = nullptr;
    };
    clear(sdk.mediation, static_cast<AdMediationSdk*>(ads_.get()));
    clear(sdk.appOpen, static_cast<AppOpenAdSdk*>(appOpen_.get()));
    clear(sdk.analytics, static_cast<AnalyticsService*>(analytics_.get()));
    clear(sdk.remoteConfig, static_cast<RemoteConfigService*>(remoteConfig_.get()));
    clear(sdk.attribution, static_cast<AttributionSdk*>(attribution_.get()));
    clear(sdk.gameplayAnalytics, static_cast<GameplayAnalyticsSdk*>(gameplayAnalytics_.get()));
    // Leaves the destructor nothing to undo for this table.
    if (installed_ == &sdk)
        installed_ = nullptr;
}

std::unique_ptr<LocalServices> StartLocalSdk(engine::Scene& scene, const LocalSdkOptions& options) {
    // The Instance() calls below take no scene, so the right one has to be current before them.
    if (engine::Scene::Current() != &scene) {
        if (engine::Scene::Current())
            spdlog::warn("sdk: the SDK objects go into a scene that was not the current one; it is now");
        engine::Scene::SetCurrent(&scene);
    }
    auto services = std::make_unique<LocalServices>(options.dataDir, options.remoteConfigFile);
    SdkServices& sdk = Sdk();
    // The table is filled before the managers are created, so their first lookup already finds the
    // services.
    services->Install(sdk);
    // A null host or an empty resource folder keeps what the table already holds.
    if (options.host)
        sdk.host = options.host;
    if (!options.resourceDir.empty())
        sdk.resourceDir = options.resourceDir;

    // The dispatcher and the house-ad view first: the managers' start-up already uses both.
    MainThreadDispatcher::Instance();
    HouseAdView::Instance();
    SDKManager::Instance();
    AnalyticsManager::Instance();
    MediationManager::Instance();
    // Looked up first, so a scene that already has this manager does not get a second one.
    if (!scene.FindObjectOfType<AppOpenAdManager>())
        scene.CreateNode("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
    if (options.adBreakParent)
        services->adBreak_ = SpamAds::SpamAdsController::Create(scene, options.adBreakParent);
    spdlog::info("sdk: local services on {} (remote values from {})", options.dataDir.string(),
                 services->RemoteConfig().SourceFile().string());
    return services;
}

}  // namespace TavrickSDK
