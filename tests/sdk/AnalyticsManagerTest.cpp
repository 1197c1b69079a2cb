/*
 * Checks the SDK start-up and its event tracking through the recording fakes in SdkWorld. Events
 * wait in AnalyticsManager's queue until the dependency check reports Available, and the remote
 * configuration is fetched only after that. Answers such as autoStatus, statuses and values are
 * set before StartSdk, then Step advances frames and Seconds advances time. Tracking calls are
 * static, so results are read from the fakes' recorded events, the log, the preferences and the
 * host.
 */
#include <gtest/gtest.h>

#include "sdk/AnalyticsManager.h"
#include "sdk/EventCatalogue.h"
#include "sdk/SDKManager.h"
#include "sdk/TK_Data.h"
#include "tests/sdk/SdkFixture.h"

using namespace sdktest;
using spdlog::level::warn;

TEST(AnalyticsStart, EventsBeforeReadinessAreSentInOrderWhenItComes) {
    SdkWorld w;
    w.analytics.autoStatus.reset();  // the dependency check answers when the test says
    int raised = 0;
    // The event is static and outlives this test while the listener refers to a local, so the id
    // is kept for removing it at the end.
    auto id = AnalyticsManager::onAnalyticsInitSuccess.AddListener([&] { ++raised; });
    w.StartSdk();
    w.Step(2);
    SDKManager::AddTrackingEvent("start_doll_0");
    SDKManager::AddTrackingEvent("finish_head");
    // The wait puts the third event well after the first two; it must join the same queue behind
    // them.
    w.Seconds(3);
    SDKManager::AddTrackingEvent("Favorite_07_Dress_05");
    EXPECT_FALSE(AnalyticsManager::IsReady());
    EXPECT_TRUE(w.analytics.events.empty());
    EXPECT_EQ(AnalyticsManager::Instance()->PendingEvents().size(), 3u);

    ASSERT_TRUE(w.analytics.pending);
    w.analytics.pending(DependencyStatus::Available);  // may come from any thread: queued
    // The answer alone changes nothing; the next frame takes it from the queue and makes the
    // manager ready.
    EXPECT_FALSE(AnalyticsManager::IsReady());
    w.Step(1);
    EXPECT_TRUE(AnalyticsManager::IsReady());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(w.analytics.Names(),
              (std::vector<std::string>{"start_doll_0", "finish_head", "Favorite_07_Dress_05"}));
    EXPECT_TRUE(AnalyticsManager::Instance()->PendingEvents().empty());
    EXPECT_EQ(w.analytics.timeout, std::chrono::minutes(30));
    // The remote defaults are in place as soon as analytics is ready.
    EXPECT_EQ(w.remote.defaults, (std::map<std::string, std::string>{{"draw_theme", "1"}}));
    SDKManager::AddTrackingEvent("start_doll_1");
    EXPECT_EQ(w.analytics.Names().back(), "start_doll_1") << "sent at once once ready";
    AnalyticsManager::onAnalyticsInitSuccess.RemoveListener(id);
}

TEST(AnalyticsStart, SessionTimersCountFromReadiness) {
    SdkWorld w;
    w.analytics.autoStatus.reset();
    w.StartSdk();
    // Ten seconds before readiness separate the two possible starting points: timers counted from
    // StartSdk would send session_2m about 110 s after readiness, not 120.
    w.Seconds(10);
    w.analytics.pending(DependencyStatus::Available);
    w.Step(1);
    const double ready = w.Time();
    std::map<std::string, double> sentAt;
    // One minute past the last expected event, so a surplus session event in that time would show
    // in the size check.
    while (w.Time() < ready + 31 * 60) {
        w.Step(1);
        for (const auto& e : w.analytics.events) {
            // The whole list is scanned again every frame, so only the first sighting of a name
            // sets its time.
            if (e.name.starts_with("session_") && !sentAt.count(e.name))
                sentAt[e.name] = w.Time() - ready;
        }
    }
    const std::pair<const char*, double> expected[] = {{"session_2m", 120},   {"session_5m", 300},
                                                       {"session_10m", 600},  {"session_15m", 900},
                                                       {"session_20m", 1200}, {"session_30m", 1800}};
    ASSERT_EQ(sentAt.size(), std::size(expected));
    // An event is noticed at the end of its frame, hence one frame of tolerance plus rounding. A
    // missing name would read as 0 and fail.
    for (const auto& [name, seconds] : expected) EXPECT_NEAR(sentAt[name], seconds, 1.0 / 60 + 1e-6) << name;
}

TEST(AnalyticsStart, UnavailableDependenciesKeepEverythingQueued) {
    SdkWorld w;
    w.analytics.autoStatus = DependencyStatus::UnavailableUpdaterequired;
    w.StartSdk();
    w.Step(3);
    SDKManager::AddTrackingEvent("start_doll_0");
    // Longer than the 120 s after which session_2m would be sent if its timer were running.
    w.Seconds(130);
    EXPECT_FALSE(AnalyticsManager::IsReady());
    EXPECT_TRUE(w.analytics.events.empty());
    EXPECT_EQ(AnalyticsManager::Instance()->PendingEvents(), std::vector<std::string>{"start_doll_0"})
        << "no session events either";
    EXPECT_TRUE(w.log.HasAt(warn, "UnavailableUpdaterequired"));
    // The remote fetch waits for the same readiness, so it never starts here.
    EXPECT_EQ(w.remote.fetches, 0);
}

TEST(RemoteFetch, FetchesTwiceAppliesOnceAndHandsOverTheTexts) {
    SdkWorld w;
    // A number for the preferences and two JSON texts: data_item reaches the host as a catalog,
    // bg_remote_config as a background configuration, both unchanged.
    w.remote.values = {
        {"ads_interval", "20"}, {"data_item", R"({"a":1})"}, {"bg_remote_config", R"({"b":2})"}};
    w.StartSdk();
    w.Step(8);
    EXPECT_EQ(w.remote.fetches, 2);
    EXPECT_EQ(w.remote.activations, 2);
    // Logged once although two fetches run, so count fetches on the fake and not in the log.
    EXPECT_EQ(w.log.Count("Fetching data..."), 1);
    EXPECT_EQ(w.log.Count("==========> Get Remote Config"), 1);
    EXPECT_TRUE(w.log.Has("Remote data loaded and ready (last fetch time"));
    EXPECT_EQ(w.log.Count("Remote Config fetch success! variable: ads_interval"), 1) << "applied once";
    EXPECT_EQ(w.host.catalogs, std::vector<std::string>{R"({"a":1})"});
    EXPECT_EQ(w.host.backgroundConfigs, std::vector<std::string>{R"({"b":2})"});
}

TEST(RemoteFetch, AFailedOrThrottledFirstFetchStillRunsTheSecondAndApplies) {
    // How the first fetch ends, why, and the line it must log.
    struct Case {
        LastFetchStatus first;
        FetchFailureReason reason;
        const char* logged;
    };
    const Case cases[] = {
        {LastFetchStatus::Failure, FetchFailureReason::Throttled,
         "Fetch throttled until 2026-03-05 10:00:00 UTC"},
        {LastFetchStatus::Failure, FetchFailureReason::Error, "Fetch failed for unknown reason"},
        {LastFetchStatus::Pending, FetchFailureReason::None, "Latest Fetch call still pending."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        SdkWorld w;
        // One status per fetch in order: the first is the case's, the second succeeds.
        w.remote.statuses = {c.first, LastFetchStatus::Success};
        w.remote.reason = c.reason;
        // Gives the 10:00:00 UTC on 2026-03-05 that the throttled case expects in its log line.
        w.remote.info.throttledEndTime =
            std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + std::chrono::hours(10);
        w.remote.values = {{"ads_interval", "50"}, {"bg_remote_config", "{}"}};
        w.StartSdk();
        w.Step(8);
        EXPECT_TRUE(w.log.Has(c.logged));
        // This line reports on the first fetch, so it stays absent even though the second
        // succeeds.
        EXPECT_FALSE(w.log.Has("Remote data loaded and ready"));
        EXPECT_EQ(w.remote.fetches, 2);
        // The fallback -1 tells a value that was never stored from the 50 that was fetched.
        EXPECT_EQ(w.prefs.GetInt("ads_interval", -1), 50);
        EXPECT_EQ(w.host.backgroundConfigs.size(), 1u);
    }
}

TEST(RemoteFetch, NothingFetchedHandsOverNoCatalogAndAnEmptyBackgroundConfiguration) {
    SdkWorld w;
    w.remote.statuses = {LastFetchStatus::Failure};
    w.StartSdk();
    w.Step(8);
    EXPECT_TRUE(w.host.catalogs.empty()) << "an empty text is no catalog";
    EXPECT_EQ(w.host.backgroundConfigs, std::vector<std::string>{""});
    // Without a fetched value the interval reads 30, unlike the 20 and 50 served in the tests
    // above.
    EXPECT_EQ(TK_Data::GetIntData("ads_interval"), 30);
}

TEST(SdkStart, SdkManagerStartsTheAttributionAddOnAndGameplayAnalytics) {
    SdkWorld w;
    w.StartSdk();
    // Checked before any frame has run; the other two starts need the step below.
    EXPECT_EQ(w.attribution.hostSets, 1) << "on creation";
    w.Step(1);
    EXPECT_EQ(w.gameplayAnalytics.initialised, 1);
    EXPECT_TRUE(w.attribution.adRevenueStarted);
    SDKManager::PushAFEvent("completed_level_1");
    EXPECT_EQ(w.attribution.events, std::vector<std::string>{"completed_level_1"});
    EXPECT_TRUE(w.log.Has("====> Tavrick SDK: af_sendEvent completed_level_1"));
}

TEST(EventCatalogue, LooksAreNumberedUpToTwenty) {
    SdkWorld w;
    w.StartSdk();
    // Analytics must be ready by now, or events would stay queued and the lists compared below
    // would be empty.
    w.Step(3);
    // Analytics counts from 0 and stops after 11 looks, attribution counts from 1 and stops after
    // 20. Look 1 sends finish_doll_0 and completed_level_1, look 11 sends finish_doll_10 and
    // completed_level_11, look 12 only completed_level_12, and look 21 nothing.
    for (int look = 1; look <= 21; ++look) {
        // The sizes before the call mark where its own events begin, so each look is judged alone.
        const size_t analyticsBefore = w.analytics.events.size();
        const size_t attributionBefore = w.attribution.events.size();
        TavrickSDK::EventCatalogue::TrackLookCompleted();
        std::vector<std::string> sentAnalytics;
        for (size_t i = analyticsBefore; i < w.analytics.events.size(); ++i)
            sentAnalytics.push_back(w.analytics.events[i].name);
        std::vector<std::string> sentAttribution(w.attribution.events.begin() + attributionBefore,
                                                 w.attribution.events.end());
        const std::vector<std::string> none;
        EXPECT_EQ(sentAnalytics,
                  look <= 11 ? std::vector<std::string>{"finish_doll_" + std::to_string(look - 1)} : none)
            << look;
        EXPECT_EQ(sentAttribution,
                  look <= 20 ? std::vector<std::string>{"completed_level_" + std::to_string(look)} : none)
            << look;
    }
    // The stored count goes on past both limits; only the sending stops.
    EXPECT_EQ(w.prefs.GetInt("NUMBER_CHARACTER_CREATEDHC1", 0), 21);
}

TEST(EventCatalogue, StartsTabsAndFavourites) {
    SdkWorld w;
    w.StartSdk();
    w.Step(3);
    // Thirteen starts send start_doll_0 to start_doll_10; the last two send nothing.
    for (int i = 0; i < 13; ++i) TavrickSDK::EventCatalogue::TrackStartCreateDoll();
    // Seven tabs yield just four finish events, so some of them send nothing when left.
    for (const char* tab :
         {"02_Hair", "05_Eyes", "07_Dress", "18_SkinColor", "13_Shoes", "15_Glasses", "09_Jacket"})
        TavrickSDK::EventCatalogue::TrackTabLeft(tab);
    TavrickSDK::EventCatalogue::TrackFavouriteItem("07_Dress", "05");
    // This favourite adds no event, while the dress before it does.
    TavrickSDK::EventCatalogue::TrackFavouriteItem("12_Socks", "02");
    std::vector<std::string> expected;
    for (int n = 0; n <= 10; ++n) expected.push_back("start_doll_" + std::to_string(n));
    for (const char* e : {"finish_head", "finish_body", "finish_limb", "finish_acc", "Favorite_07_Dress_05"})
        expected.push_back(e);
    // Compares the full list in order, so an extra, missing or misplaced event fails.
    EXPECT_EQ(w.analytics.Names(), expected);
}
