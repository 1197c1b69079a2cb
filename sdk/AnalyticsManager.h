#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "sdk/AnalyticsService.h"
#include "sdk/RemoteConfigData.h"
#include "sdk/Signal.h"
#include "sdk/TK_Singleton.h"

namespace TavrickSDK {

// Analytics events and remote configuration: starts the service, queues events until it is ready,
// runs the session timers, fetches the remote values twice, caches them in the preference store
// and hands "data_item" to the catalog and "bg_remote_config" to the hub.
class AnalyticsManager : public TK_Singleton<AnalyticsManager> {
  public:
    static constexpr const char* SESSION_LABELS[] = {"2m", "5m", "10m", "15m", "20m", "30m"};
    static constexpr int SESSION_MINUTES[] = {2, 5, 10, 15, 20, 30};

    std::string app;  // the service's application, once it is ready

    // The service has started; set only by this class, for the rest of the run.
    static bool IsReady();
    // Raised once the service is ready. (Lives in SdkGlobals().)
    static Signal<>& onAnalyticsInitSuccess;

    void Awake() override;
    void Start() override;

    // The defaults asset's entry for a key; null when the asset is missing or has no such entry.
    const RemoteConfigData* GetRemoteConfigData(std::string_view key) const;
    bool HasDefaultsAsset() const { return _remoteConfigData.has_value(); }

    // Sent when the service is ready, otherwise kept in order until it is.
    void LogEvent(const std::string& name);
    // Sent only when the service is ready; callers keep their own queue until then.
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    const std::vector<std::string>& PendingEvents() const { return _listTempEvent; }

    void FetchRemoteData() { FetchDataAsync(); }
    void FetchDataAsync();
    void LoadRemoteConfigData() {}

  protected:
    void OnSingletonDestroy() override;

  private:
    void OnDependencies(DependencyStatus status);
    void InitAnalytics();
    void StartLoggingEventTemp();
    void StartSessionTimers();
    engine::Routine SessionTimer(int minutes, std::string label);
    void OnFirstFetch();
    void OnFirstActivate(bool changed);
    void GetRemoteConfig();
    void OnSecondFetch();
    void OnSecondActivate(bool changed);
    void ApplyRemoteValues();

    std::vector<std::string> _listTempEvent;
    std::optional<TK_RemoteConfig> _remoteConfigData;
};

}  // namespace TavrickSDK
