#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "sdk/MainThreadQueue.h"

namespace TavrickSDK {

class AdMediationSdk;
class AppOpenAdSdk;
class AnalyticsService;
class RemoteConfigService;
class AttributionSdk;
class GameplayAnalyticsSdk;
class SdkHost;

// The vendor SDKs behind the layer and the hub it reports to, set once by the app (tests set
// fakes). Any of them may be missing: the layer then logs and carries on without it.
struct SdkServices {
    AdMediationSdk* mediation = nullptr;
    AppOpenAdSdk* appOpen = nullptr;
    AnalyticsService* analytics = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    AttributionSdk* attribution = nullptr;
    GameplayAnalyticsSdk* gameplayAnalytics = nullptr;
    SdkHost* host = nullptr;
    // The built-in resource folder holding the defaults asset; Services().files.resourceDir when
    // empty.
    std::filesystem::path resourceDir;
    // The attribution SDK's host, read when SDKManager is created; empty keeps the SDK's standard
    // host.
    std::string attributionHostPrefix;
    std::string attributionHostName;
    // Wall-clock time (ad expiry, log stamps); the system clock when unset.
    std::function<std::chrono::system_clock::time_point()> now;
    // SDK callbacks wait here for the main thread; MainThreadDispatcher drains it every frame.
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();

    std::chrono::system_clock::time_point Now() const;
};

SdkServices& Sdk();

}  // namespace TavrickSDK
