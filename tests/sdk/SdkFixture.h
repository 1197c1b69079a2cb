/*
 * Gives SDK tests a whole game process in memory: scripted vendor SDKs that hold or answer
 * callbacks and record calls, plus a world that installs them. SdkWorld puts raw pointers to its
 * own members into the global service tables, then makes a scene current, so the managers reach
 * the fakes through those tables. A test sets a fake's public fields, calls StartSdk, advances
 * time with Step or Seconds and reads back what was recorded. Because the tables are shared by the
 * process, only one world can be installed at a time, and they are reset before its members die.
 */
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "foundation/GlobalState.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/AnalyticsService.h"
#include "sdk/AppOpenAdSdk.h"
#include "sdk/AttributionSdk.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/MediationManager.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkHost.h"
#include "sdk/SdkServices.h"
#include "sdk/local/HouseAdView.h"
#include "tests/support/FakeMediation.h"
#include "tests/support/LogCapture.h"

namespace sdktest {

using namespace TavrickSDK;

using testsupport::FakeMediation;
using testsupport::LogCapture;

// --- Scripted vendor SDKs: they record what the layer asks and raise events when the test says.

class FakeAppOpenAd final : public AppOpenAd {
  public:
    // Filled by SetEvents; the test calls these handlers itself, since Show raises nothing.
    AppOpenAdEvents events;
    bool canShow = true;
    int shows = 0;
    bool destroyed = false;
    std::optional<ResponseInfo> info = ResponseInfo{"r-1", AdapterResponseInfo{"src-7", "FakeSource"}};

    // Destroy wins over canShow: once destroyed, the ad refuses even if the test leaves canShow
    // true.
    bool CanShowAd() override { return canShow && !destroyed; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }
    std::optional<ResponseInfo> GetResponseInfo() const override { return info; }
    void SetEvents(AppOpenAdEvents e) override { events = std::move(e); }
};

// Stores callbacks instead of running them, so a test decides when initialisation, a load or an
// app state change completes.
class FakeAppOpenSdk final : public AppOpenAdSdk {
  public:
    bool onMainThread = false;
    std::function<void()> initDone;
    // Loads are appended in request order and never removed, so a test can answer an old or a
    // repeated request by its index.
    std::vector<std::pair<std::string, LoadCallback>> loads;
    std::function<void(AppState)> listener;

    void SetRaiseAdEventsOnMainThread(bool m) override { onMainThread = m; }
    void Initialize(std::function<void()> done) override { initDone = std::move(done); }
    void Load(const std::string& unit, LoadCallback done) override {
        loads.emplace_back(unit, std::move(done));
    }
    void SetAppStateListener(std::function<void(AppState)> l) override { listener = std::move(l); }
    std::string NetworkName() const override { return "fake_app_open"; }
    std::string NetworkType() const override { return "fake_app_open_channel"; }
};

struct LoggedEvent {
    std::string name;
    // Empty for events logged by name alone, which therefore look the same as events logged with
    // an empty list.
    std::vector<AnalyticsParameter> parameters;
};

class FakeAnalytics final : public AnalyticsService {
  public:
    // Empty: the check stays open until the test answers it.
    std::optional<DependencyStatus> autoStatus = DependencyStatus::Available;
    // Set only when autoStatus is empty at the moment of the check; a further open check replaces
    // the earlier callback.
    std::function<void(DependencyStatus)> pending;
    std::vector<LoggedEvent> events;
    std::chrono::seconds timeout{0};

    // With a status set, done runs before this call returns, so the caller must cope with a
    // synchronous answer.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        if (autoStatus)
            done(*autoStatus);
        else
            pending = std::move(done);
    }
    std::string DefaultAppName() const override { return "fake-app"; }
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& p) override {
        events.push_back({name, p});
    }
    void SetSessionTimeoutDuration(std::chrono::seconds t) override { timeout = t; }

    // Keeps logging order and duplicates, so a test can compare the whole sequence and not just
    // membership.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
};

// Values pass through two stages: a fetch only settles the status, and activation copies them into
// active. Until then GetValue answers from the defaults.
class FakeRemoteConfig final : public RemoteConfigService {
  public:
    std::map<std::string, std::string> values;  // what a successful fetch brings
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    // The status each fetch reports, in order; the last one repeats.
    std::deque<LastFetchStatus> statuses{LastFetchStatus::Success};
    FetchFailureReason reason = FetchFailureReason::Error;
    int fetches = 0;
    int activations = 0;
    ConfigInfo info;

    void SetDefaults(const std::map<std::string, std::string>& d) override { defaults = d; }
    void FetchAsync(std::chrono::seconds, std::function<void()> done) override {
        ++fetches;
        // The queue must hold at least one status here. It is never drained below one, so only a
        // test that empties it can break this.
        info.lastFetchStatus = statuses.front();
        // Keeping the last entry makes it repeat: {Failure, Success} fails the first fetch and
        // lets the second and later ones succeed.
        if (statuses.size() > 1)
            statuses.pop_front();
        info.lastFetchFailureReason =
            info.lastFetchStatus == LastFetchStatus::Failure ? reason : FetchFailureReason::None;
        // Remembered for ActivateAsync. A failed fetch after a good one makes activation report
        // false, while active keeps the values of the earlier success.
        fetchedOk_ = info.lastFetchStatus == LastFetchStatus::Success;
        // Called last and synchronously, so the callback already sees the new status through Info
        // and may activate at once.
        done();
    }
    // Copies values as they are now, not as they were at the fetch, so a change made between the
    // two calls is activated too.
    void ActivateAsync(std::function<void(bool)> done) override {
        ++activations;
        if (fetchedOk_)
            active = values;
        done(fetchedOk_);
    }
    // An activated value hides a default of the same key; a key in neither map gives a
    // default-constructed ConfigValue.
    ConfigValue GetValue(std::string_view key) const override {
        if (auto it = active.find(std::string(key)); it != active.end())
            return {it->second, ValueSource::Remote};
        if (auto it = defaults.find(std::string(key)); it != defaults.end())
            return {it->second, ValueSource::Default};
        return {};
    }
    ConfigInfo Info() const override { return info; }

  private:
    bool fetchedOk_ = false;
};

struct Revenue {
    std::string network;
    std::string type;
    double revenue;
    std::string currency;
    StringMap parameters;
};

class FakeAttribution final : public AttributionSdk {
  public:
    std::vector<std::string> events;
    std::vector<Revenue> revenues;
    bool adRevenueStarted = false;
    int hostSets = 0;

    void SetHost(const std::string&, const std::string&) override { ++hostSets; }
    void SendEvent(const std::string& name, const StringMap&) override { events.push_back(name); }
    void StartAdRevenue() override { adRevenueStarted = true; }
    // Records revenue whether or not StartAdRevenue came first, so a test of that order has to
    // check adRevenueStarted itself.
    void LogAdRevenue(const std::string& n, const std::string& t, double r, const std::string& c,
                      const StringMap& p) override {
        revenues.push_back({n, t, r, c, p});
    }
    // Counts exact name matches. Parameters were dropped in SendEvent, so events differing only in
    // those count together.
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};

class FakeGameplayAnalytics final : public GameplayAnalyticsSdk {
  public:
    int initialised = 0;
    void Initialize() override { ++initialised; }
};

class FakeHost final : public SdkHost {
  public:
    bool firstLoading = false;
    int endFirstLoading = 0;
    int hideSpamAds = 0;
    bool throwOnHide = false;
    std::function<void()> onHideSpamAds;
    std::vector<std::string> backgroundConfigs;
    std::vector<std::string> catalogs;

    bool IsFirstLoading() const override { return firstLoading; }
    // Clears the flag as well as counting, so IsFirstLoading answers false from here on, as after
    // a real first load.
    void EndFirstLoading() override {
        ++endFirstLoading;
        firstLoading = false;
    }
    void HideSpamAds() override {
        ++hideSpamAds;
        // The hook runs before the throw, so a test can have the banner hidden and still make the
        // call fail.
        if (onHideSpamAds)
            onHideSpamAds();
        if (throwOnHide)
            throw std::runtime_error("no banner");
    }
    void BackgroundRemoteConfigHandle(const std::string& json) override { backgroundConfigs.push_back(json); }
    void InitCatalog(const std::string& text) override { catalogs.push_back(text); }
};

// A temporary folder, removed with everything in it.
class TempDir {
  public:
    // mkdtemp replaces the six X characters in place and creates the folder, which makes the name
    // unique between parallel runs. If it fails, path_ stays empty.
    explicit TempDir(const char* tag = "sdk") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string("velmora-") + tag + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }
    // Creates the parent folders first, as ofstream makes none, and replaces an existing file.
    // Binary mode writes the text byte for byte.
    void Write(const std::filesystem::path& relative, std::string_view text) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }

  private:
    std::filesystem::path path_;
};

// Every default is a string, whatever its Type, and the booleans use three spellings of true:
// "true", "True" and "1".
inline constexpr const char* kDefaultsAsset = R"({"Data": [
  {"VariableName": "ads_interval", "Type": "NUMBER", "DefaultValue": "30"},
  {"VariableName": "resume_ads", "Type": "BOOLEAN", "DefaultValue": "true"},
  {"VariableName": "show_open_ads", "Type": "BOOLEAN", "DefaultValue": "True"},
  {"VariableName": "rating_popup", "Type": "BOOLEAN", "DefaultValue": "1"},
  {"VariableName": "rating_location", "Type": "NUMBER", "DefaultValue": "3"},
  {"VariableName": "greeting", "Type": "STRING", "DefaultValue": "hello"}
]})";

// A scene over in-memory preferences with the scripted SDKs installed and the defaults asset in a
// temporary resource folder. Steps on the fixed clock (1/60 s).
class SdkWorld {
  public:
    static constexpr double kStep = 1.0 / 60.0;

    LogCapture log;
    TempDir resources{"sdk-res"};
    platform::MemoryPreferenceStore prefs;
    platform::FixedReachability network{true};
    FakeMediation mediation;
    FakeAppOpenSdk appOpen;
    FakeAnalytics analytics;
    FakeRemoteConfig remote;
    FakeAttribution attribution;
    FakeGameplayAnalytics gameplayAnalytics;
    FakeHost host;
    // A fixed start keeps runs repeatable; the clock moves with Step and not with real time.
    std::chrono::system_clock::time_point now =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + std::chrono::hours(9);
    std::unique_ptr<engine::Scene> scene;

    // A null asset writes no file, which gives a world whose defaults are absent.
    explicit SdkWorld(const char* defaultsAsset = kDefaultsAsset) {
        if (defaultsAsset)
            resources.Write("RemoteConfig/RemoteConfigData.json", defaultsAsset);
        NewScene();
    }
    ~SdkWorld() { DropScene(); }

    // The scene goes, and with it everything the process kept.
    void DropScene() {
        // The scene is destroyed while the services are still installed, so nodes being torn down
        // can still reach them. On the first call there is no scene and the reset does nothing.
        scene.reset();
        ResetGlobalState();
    }
    // A new run of the game: a fresh process state over the same stores and scripted SDKs.
    void NewScene() {
        // The order matters: the tables are filled after the reset and before the new scene
        // exists. Preferences and fakes are members and keep their contents, which is what makes
        // this a second run on the same device.
        DropScene();
        Install();
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
    }
    void Install() {
        // The tables get addresses of members, so the world must stay where it was built while it
        // is installed.
        Services().prefs = &prefs;
        Services().reachability = &network;
        Services().files.resourceDir = resources.Path();
        // One temporary folder serves as both resource and data folder, so files written by the
        // game land beside the defaults asset.
        Services().files.dataDir = resources.Path();
        SdkServices& sdk = Sdk();
        sdk.mediation = &mediation;
        sdk.appOpen = &appOpen;
        sdk.analytics = &analytics;
        sdk.remoteConfig = &remote;
        sdk.attribution = &attribution;
        sdk.gameplayAnalytics = &gameplayAnalytics;
        sdk.host = &host;
        // Reads the member on each call, so code under test sees the clock as soon as Step or the
        // test changes it.
        sdk.now = [this] { return now; };
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The wall clock moves before the scene, so code run in a frame sees that frame's
            // time. 16667 microseconds is 1/60 s rounded up: 60 frames add 1.00002 s.
            now += std::chrono::microseconds(16667);
            scene->Step(kStep);
        }
    }
    // Whole frames covering `seconds` of game time.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    double Time() const { return scene->GetTime().time; }

    // The managers as the first scene creates them, started by the next frame.
    void StartSdk() {
        SDKManager::Instance();
        AnalyticsManager::Instance();
        MediationManager::Instance();
    }
    MediationManager& Facade() { return *MediationManager::Instance(); }

    // The player has changed wardrobe tabs twice and opened the dress-up screen once.
    void PlayerPastTheGates() {
        // Two is the least that opens this gate in the ad break tests, where a count of one keeps
        // the ad break away.
        prefs.SetInt("NUMBER_CLICK_TABHC1", 2);
        prefs.SetInt("FIRST_SHOW_GAMEPLAY_VELMORAHC1", 1);
    }
};

}  // namespace sdktest
