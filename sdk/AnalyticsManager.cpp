/*
 * Brings up the analytics service and carries remote values from the configuration service into
 * the preference store and the hub. Start leads to OnDependencies, which on success raises the
 * ready flag, replays the queued event names, starts the session timers and begins the fetch. The
 * fetch is a chain of callbacks that ends in ApplyRemoteValues. Service callbacks are wrapped by
 * OnMainThread, so the dispatcher is set up in Awake, before Start. Both LogEvent overloads test
 * the same ready flag, which lives in SdkGlobals() and not in the object.
 */
#include "sdk/AnalyticsManager.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "foundation/GameServices.h"
#include "platform/PreferenceStore.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkHost.h"
#include "sdk/SdkServices.h"
#include "sdk/SdkState.h"
#include "sdk/TK_Config.h"
#include "sdk/TK_Data.h"
#include "sdk/TK_Utils.h"

namespace TavrickSDK {

// An alias, not a second signal: a handler added through this reference sits in the SdkGlobals()
// signal itself. It is bound during static initialisation, so a global's initialiser in another
// source file must not rely on it.
Signal<>& AnalyticsManager::onAnalyticsInitSuccess = SdkGlobals().onAnalyticsInitSuccess;

bool AnalyticsManager::IsReady() {
    return SdkGlobals().isAnalyticsReady;
}

void AnalyticsManager::Awake() {
    SdkGlobals().isAnalyticsReady = false;
    EnsureMainThreadDispatcher();
    // Loaded on creation rather than at Start, so a read in the very first frame has its default.
    const std::filesystem::path& resources =
        Sdk().resourceDir.empty() ? Services().files.resourceDir : Sdk().resourceDir;
    _remoteConfigData = TK_RemoteConfig::Load(resources);
    if (_remoteConfigData)
        TK_Utils::Log("Remote Config setup success");
}

void AnalyticsManager::OnSingletonDestroy() {
    SdkGlobals().isAnalyticsReady = false;
}

void AnalyticsManager::Start() {
    SdkGlobals().isAnalyticsReady = false;
    AnalyticsService* service = Sdk().analytics;
    // Without a service the failure path is taken directly, so the hub still gets its background
    // call.
    if (!service) {
        OnDependencies(DependencyStatus::UnavailableMissing);
        return;
    }
    service->CheckAndFixDependencies(OnMainThread(this, &AnalyticsManager::OnDependencies));
}

// The service pointer is tested again because the check may report back well after Start read it.
// On failure the flag stays down, the session timers are not started and plain events go on
// collecting in _listTempEvent.
void AnalyticsManager::OnDependencies(DependencyStatus status) {
    if (status != DependencyStatus::Available || !Sdk().analytics) {
        TK_Utils::Log(fmt::format("Could not resolve all analytics dependencies: {}; events stay queued and "
                                  "remote values are not fetched",
                                  DependencyStatusName(status)),
                      LogType::Warning);
        // The hub waits for the background configuration before it preloads backgrounds: let it
        // go on with its own.
        if (SdkHost* host = Sdk().host)
            host->BackgroundRemoteConfigHandle("");
        return;
    }
    app = Sdk().analytics->DefaultAppName();
    // The signal comes last so that its handlers find the flag up, and so that the events queued
    // earlier are replayed ahead of the ones they add.
    InitAnalytics();
    StartSessionTimers();
    onAnalyticsInitSuccess.Invoke();
}

void AnalyticsManager::InitAnalytics() {
    // Raised before the replay: LogEvent sends only while the flag is up, so a replayed name
    // reaching it earlier would land in the queue again.
    SdkGlobals().isAnalyticsReady = true;
    StartLoggingEventTemp();
    if (RemoteConfigService* remote = Sdk().remoteConfig)
        remote->SetDefaults({{TK_Config::REMOTE_DRAW_THEME, "1"}});
    Sdk().analytics->SetSessionTimeoutDuration(std::chrono::minutes(30));
    FetchDataAsync();
}

void AnalyticsManager::StartLoggingEventTemp() {
    // The queue is moved to a local first. LogEvent appends to _listTempEvent, and an append
    // during the loop would invalidate iteration over the member itself.
    std::vector<std::string> waiting = std::move(_listTempEvent);
    _listTempEvent.clear();
    for (const std::string& name : waiting) SDKManager::AddTrackingEvent(name);
}

void AnalyticsManager::StartSessionTimers() {
    // The two arrays are paired by index, so a new duration needs its label at the same position.
    // All timers run side by side, counted from the moment the service became ready.
    for (size_t i = 0; i < std::size(SESSION_MINUTES); ++i)
        StartRoutine(SessionTimer(SESSION_MINUTES[i], SESSION_LABELS[i]));
}

// Waits once and logs one event: 5 with "5m" waits 300 seconds and then logs "session_5m". The
// label is taken by value so that the coroutine owns it across the wait.
engine::Routine AnalyticsManager::SessionTimer(int minutes, std::string label) {
    co_await engine::WaitSeconds(minutes * 60.0);
    SDKManager::AddTrackingEvent("session_" + label);
}

void AnalyticsManager::LogEvent(const std::string& name) {
    if (!SdkGlobals().isAnalyticsReady || !Sdk().analytics) {
        _listTempEvent.push_back(name);
        return;
    }
    Sdk().analytics->LogEvent(name);
    TK_Utils::Log("LogEvent: " + name);
}

// The queue holds names only, so an event with parameters cannot be kept there and is dropped with
// a warning.
void AnalyticsManager::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!SdkGlobals().isAnalyticsReady || !Sdk().analytics) {
        TK_Utils::Log("LogEvent " + name + " with parameters before the service is ready: not sent",
                      LogType::Warning);
        return;
    }
    Sdk().analytics->LogEvent(name, parameters);
    TK_Utils::Log("LogEvent: " + name);
}

const RemoteConfigData* AnalyticsManager::GetRemoteConfigData(std::string_view key) const {
    return _remoteConfigData ? _remoteConfigData->Find(key) : nullptr;
}

// Entry of the fetch chain, also open to outside callers; each call runs the chain anew. Without a
// service it goes straight to ApplyRemoteValues, which still makes the hub's background call.
void AnalyticsManager::FetchDataAsync() {
    TK_Utils::Log("Fetching data...");
    RemoteConfigService* remote = Sdk().remoteConfig;
    if (!remote) {
        TK_Utils::Log("No remote configuration service: the cached and default values stay in force",
                      LogType::Warning);
        ApplyRemoteValues();
        return;
    }
    remote->FetchAsync(std::chrono::seconds(0), OnMainThread(this, &AnalyticsManager::OnFirstFetch));
}

// Completion alone does not mean success, so the outcome is read from Info(). Only a successful
// fetch is activated here.
void AnalyticsManager::OnFirstFetch() {
    RemoteConfigService* remote = Sdk().remoteConfig;
    if (!remote)
        return;
    const ConfigInfo info = remote->Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success:
            remote->ActivateAsync(OnMainThread(this, &AnalyticsManager::OnFirstActivate));
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                TK_Utils::Log("Fetch throttled until " + FormatUtcTime(info.throttledEndTime),
                              LogType::Warning);
            else
                TK_Utils::Log("Fetch failed for unknown reason", LogType::Warning);
            break;
        case LastFetchStatus::Pending:
            TK_Utils::Log("Latest Fetch call still pending.");
            break;
    }
    // Reached for every status and without waiting for the activation above, so a failed or
    // throttled first fetch still leads to the second one and to ApplyRemoteValues.
    GetRemoteConfig();
}

void AnalyticsManager::OnFirstActivate(bool /*changed*/) {
    if (RemoteConfigService* remote = Sdk().remoteConfig)
        TK_Utils::Log(fmt::format("Remote data loaded and ready (last fetch time {}).",
                                  FormatUtcTime(remote->Info().fetchTime)));
}

void AnalyticsManager::GetRemoteConfig() {
    TK_Utils::Log("==========> Get Remote Config");
    if (!Sdk().remoteConfig) {
        ApplyRemoteValues();
        return;
    }
    Sdk().remoteConfig->FetchAsync(std::chrono::seconds(0),
                                   OnMainThread(this, &AnalyticsManager::OnSecondFetch));
}

// Activates without looking at the fetch status, so the values are applied even when the second
// fetch failed.
void AnalyticsManager::OnSecondFetch() {
    if (RemoteConfigService* remote = Sdk().remoteConfig)
        remote->ActivateAsync(OnMainThread(this, &AnalyticsManager::OnSecondActivate));
}

// The changed flag is ignored: the preferences and the hub are served even if activation brought
// nothing new.
void AnalyticsManager::OnSecondActivate(bool /*changed*/) {
    ApplyRemoteValues();
}

// Copies delivered values into the preference store by the type each defaults entry declares, then
// serves the hub. A missing defaults asset or store skips only the copying; the hub part below
// still runs.
void AnalyticsManager::ApplyRemoteValues() {
    RemoteConfigService* remote = Sdk().remoteConfig;
    // Without a service each lookup gives a default-constructed ConfigValue, so the code below
    // needs no separate path for that case.
    auto valueOf = [remote](std::string_view key) { return remote ? remote->GetValue(key) : ConfigValue{}; };
    platform::PreferenceStore* prefs = Services().prefs;

    if (!_remoteConfigData) {
        TK_Utils::Log("Remote Config not set", LogType::Warning);
    } else if (!prefs) {
        TK_Utils::Log("No preference store: fetched values are not kept", LogType::Error);
    } else {
        for (const RemoteConfigData& entry : _remoteConfigData->Data()) {
            const ConfigValue value = valueOf(entry.VariableName);
            // A key the service never delivered keeps its cached or default value.
            if (!value.HasValue())
                continue;
            auto reject = [&](std::string_view type) {
                TK_Utils::Log(
                    fmt::format("Remote Config value of {} is not a {}: \"{}\"; the cached or default "
                                "value stays",
                                entry.VariableName, type, value.text),
                    LogType::Error);
            };
            switch (entry.Type) {
                case DATA_TYPE::NUMBER: {
                    const std::optional<double> number = value.DoubleValue();
                    // The fraction is cut before the range test: 3.9 becomes 3, -3.9 becomes -3,
                    // and 2147483647.5 still fits as 2147483647, while 3000000000 is rejected.
                    // Testing first matters because converting an out-of-range double to int is
                    // undefined.
                    const double truncated = number ? std::trunc(*number) : 0;
                    if (!number || truncated < std::numeric_limits<int>::min() ||
                        truncated > std::numeric_limits<int>::max()) {
                        reject("number within the integer range");
                        // Leaves only the switch; the loop goes on with the next entry, so one bad
                        // value does not hold up the others.
                        break;
                    }
                    prefs->SetInt(entry.VariableName, static_cast<int>(truncated));
                    TK_Utils::Log(
                        fmt::format("Remote Config fetch success! variable: {}, value: {}, type Number",
                                    entry.VariableName, TK_Data::GetIntData(entry.VariableName)));
                    break;
                }
                case DATA_TYPE::BOOLEAN: {
                    const std::optional<bool> flag = value.BooleanValue();
                    if (!flag) {
                        reject("boolean");
                        break;
                    }
                    // Booleans share the integer storage of the preference store, so a reader has
                    // to go through the boolean accessor, as the log line below does.
                    prefs->SetInt(entry.VariableName, TK_Utils::BoolToInt(*flag));
                    TK_Utils::Log(fmt::format(
                        "Remote Config fetch success! variable: {}, value: {}, type Boolean",
                        entry.VariableName, TK_Data::GetBoolData(entry.VariableName) ? "True" : "False"));
                    break;
                }
                case DATA_TYPE::STRING:
                    prefs->SetString(entry.VariableName, value.StringValue());
                    TK_Utils::Log("Remote Config fetch success! variable: " + entry.VariableName +
                                  ", value: " + TK_Data::GetStringData(entry.VariableName).value_or("") +
                                  ", type String");
                    break;
            }
        }
    }

    SdkHost* host = Sdk().host;
    if (!host) {
        TK_Utils::Log("No hub set: \"data_item\" and \"bg_remote_config\" are not handed on",
                      LogType::Warning);
        return;
    }
    // An empty text is no catalog: the catalog keeps the one it has.
    const ConfigValue items = valueOf(TK_Config::REMOTE_DATA_ITEM);
    if (!items.StringValue().empty())
        host->InitCatalog(items.StringValue());
    // Called even when the text is empty, unlike the catalog above, because the hub holds back its
    // background preload until this call arrives.
    host->BackgroundRemoteConfigHandle(valueOf(TK_Config::REMOTE_BG_CONFIG).StringValue());
}

}  // namespace TavrickSDK
