/*
 * Drives AppOpenAdManager with a scripted app-open service and checks what it shows, logs and
 * reports. AppOpenWorld adds the manager to the scene, starts the SDK and then completes the
 * service's initialisation, which leaves one load pending. A test answers that load with an ad or
 * an error, then fires the ad's events by hand and steps a frame before it looks at the result.
 * Paid events are followed out to both the analytics and the attribution fakes.
 */
#include <gtest/gtest.h>

#include "sdk/AppOpenAdManager.h"
#include "sdk/MediationManager.h"
#include "tests/sdk/SdkFixture.h"

using namespace sdktest;
using namespace std::chrono_literals;

namespace {

struct AppOpenWorld : SdkWorld {
    AppOpenAdManager* aoa = nullptr;
    // Shared with the manager, so a test can change canShow or info before delivery and still read
    // shows and destroyed afterwards.
    std::shared_ptr<FakeAppOpenAd> ad = std::make_shared<FakeAppOpenAd>();

    AppOpenWorld() {
        aoa = scene->CreateNode("AppOpenAds")->AddComponent<AppOpenAdManager>();
        StartSdk();
        Step(1);
        appOpen.initDone();
        Step(1);
    }
    void Foreground(bool foreground) {
        appOpen.listener(foreground ? AppState::Foreground : AppState::Background);
        Step(1);
    }
    // Completes the pending load with `ad`.
    void Loaded() {
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // after a missing load.
        ASSERT_FALSE(appOpen.loads.empty());
        // The newest request is answered, so this also works after a reload; `first` is the unit
        // id and `second` the callback.
        appOpen.loads.back().second(ad, std::nullopt);
        Step(1);
    }
};

}  // namespace

TEST(AppOpenAds, ShownOnlyInTheForegroundDuringTheFirstLoadingWithTheFlagOn) {
    struct Case {
        bool foreground, firstLoading, flag;
        bool shown;
        bool cancelLogged;
    };
    // The third row is the one that logs a cancel: foreground and flag are on, but the first
    // loading is over when the ad arrives. In the background or with the flag off, the ad is held
    // back without that line.
    const Case cases[] = {
        {true, true, true, true, false},     {false, true, true, false, false},
        {true, false, true, false, true},    {true, true, false, false, false},
        {false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "foreground " << c.foreground << ", first loading "
                                        << c.firstLoading << ", show_open_ads " << c.flag);
        // A new world for each row keeps one row's loads, shows and log lines from satisfying the
        // next.
        AppOpenWorld w;
        w.host.firstLoading = c.firstLoading;
        w.prefs.SetInt("show_open_ads", c.flag ? 1 : 0);
        // Background rows make no call: they rely on the fake not having announced a foreground
        // state.
        if (c.foreground)
            w.Foreground(true);
        EXPECT_EQ(w.appOpen.loads.size(), 1u);
        EXPECT_EQ(w.appOpen.loads[0].first, "local-test-app-open") << "no unit set: the test unit";
        w.Loaded();
        EXPECT_TRUE(w.aoa->HasAd()) << "the ad loads in every case";
        EXPECT_EQ(w.ad->shows, c.shown ? 1 : 0);
        EXPECT_EQ(w.log.Has(" AOA: Loading done, cancel AOA"), c.cancelLogged);
    }
}

TEST(AppOpenAds, OpeningEndsTheFirstLoadingAndSkipsTheResumeAd) {
    AppOpenWorld w;
    w.host.firstLoading = true;
    w.Foreground(true);
    w.Loaded();
    ASSERT_EQ(w.ad->shows, 1);
    // Cleared first, so the check below proves that the opened event sets it.
    MediationManager::IsSkipResumeAds = false;
    w.ad->events.onAdFullScreenContentOpened();
    w.Step(1);
    EXPECT_EQ(w.host.endFirstLoading, 1);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds);
    EXPECT_TRUE(w.aoa->IsDisplayed());
    w.ad->events.onAdFullScreenContentClosed();
    w.Step(1);
    EXPECT_TRUE(w.log.Has(" AOA: App open ad full screen content closed."));
    EXPECT_TRUE(w.log.Has(" AOA: App State changed to : Foreground"));
}

TEST(AppOpenAds, ExpiresFourHoursAfterLoading) {
    AppOpenWorld w;
    w.host.firstLoading = false;
    w.Loaded();
    EXPECT_EQ(w.aoa->ExpireTime(), w.now + 4h) << "load time + 4 hours";
    // The clock is moved by hand. At 3 h 58 min the ad still counts; at exactly 4 h it does not,
    // so the expiry moment itself is already too late.
    w.now += 4h - 2min;
    EXPECT_TRUE(w.aoa->IsAdAvailable());
    w.now += 2min;
    EXPECT_FALSE(w.aoa->IsAdTimeValid());
    EXPECT_FALSE(w.aoa->IsAdAvailable());
    w.aoa->ShowAppOpenAd();
    EXPECT_TRUE(w.ad->destroyed);
    EXPECT_EQ(w.appOpen.loads.size(), 2u) << "an expired ad is reloaded";
}

TEST(AppOpenAds, NotReadyLoadFailureAndFailedOpen) {
    AppOpenWorld w;
    // The manager gets an ad that refuses to show, which is a different state from having no ad.
    w.ad->canShow = false;
    w.Loaded();
    w.aoa->ShowAppOpenAd();
    EXPECT_TRUE(w.log.Has("!===> AOA: App open ad is not ready yet."));

    w.ad->events.onAdFullScreenContentFailed(AdError{4, "busy"});
    w.Step(1);
    EXPECT_TRUE(w.log.Has("!===> AOA: App open ad failed to open full screen content with error : 4: busy"));
    ASSERT_EQ(w.appOpen.loads.size(), 2u) << "a failed open loads a new ad";

    w.appOpen.loads.back().second(nullptr, AdError{3, "No fill"});
    w.Step(60);
    EXPECT_TRUE(w.log.Has("app open ad failed to load an ad with error : 3: No fill"));
    EXPECT_EQ(w.appOpen.loads.size(), 2u) << "no retry";
    EXPECT_FALSE(w.aoa->HasAd());
}

TEST(AppOpenAds, PaidValueInMicros) {
    AppOpenWorld w;
    // Lets analytics become ready; otherwise the impression would wait and the event list would
    // still be empty below.
    w.Step(3);
    ASSERT_TRUE(TavrickSDK::AnalyticsManager::IsReady());
    w.Loaded();
    // Micros are millionths of a unit: 1500000 / 1000000 = 1.5.
    w.ad->events.onAdPaid(AdValue{1500000, "USD"});
    w.Step(1);
    ASSERT_EQ(w.analytics.events.size(), 1u);
    const auto& e = w.analytics.events[0];
    EXPECT_EQ(e.name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : e.parameters) names.push_back(p.name);
    // The order matters because the checks below go by index. Here value is at 4 and currency at
    // 5.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "value", "currency"}));
    EXPECT_EQ(std::get<std::string>(e.parameters[0].value), "fake_app_open");
    EXPECT_EQ(std::get<std::string>(e.parameters[1].value), "FakeSource");
    EXPECT_EQ(std::get<std::string>(e.parameters[2].value), "src-7");
    EXPECT_EQ(std::get<std::string>(e.parameters[3].value), "Open Ads");
    EXPECT_DOUBLE_EQ(std::get<double>(e.parameters[4].value), 1.5);
    ASSERT_EQ(w.attribution.revenues.size(), 1u);
    EXPECT_EQ(w.attribution.revenues[0].network, "FakeSource");
    EXPECT_EQ(w.attribution.revenues[0].type, "fake_app_open_channel");
    EXPECT_DOUBLE_EQ(w.attribution.revenues[0].revenue, 1.5);
    EXPECT_EQ(w.attribution.revenues[0].parameters.at("value"), "1.5");
    EXPECT_EQ(w.attribution.revenues[0].parameters.size(), 6u);
    EXPECT_TRUE(w.log.Has("!===> AOA: App open ad paid 1500000 USD."));
    EXPECT_TRUE(w.log.Has(" AOA: Impression Data Value {value.GetType()} {value}"));
    EXPECT_TRUE(w.log.Has(" AOA: Log adRevenue - adSourceName FakeSource - value 1.5 - currencyCode USD"));
}

TEST(AppOpenAds, ImpressionWaitsForAnalyticsWithDoublingDelays) {
    // A plain SdkWorld, because autoStatus has to be cleared before StartSdk and AppOpenWorld
    // already starts the SDK in its constructor.
    SdkWorld w;
    w.analytics.autoStatus.reset();
    auto* aoa = w.scene->CreateNode("AppOpenAds")->AddComponent<AppOpenAdManager>();
    w.StartSdk();
    w.Step(1);
    w.appOpen.initDone();
    w.Step(1);
    auto ad = std::make_shared<FakeAppOpenAd>();
    w.appOpen.loads.back().second(ad, std::nullopt);
    w.Step(1);
    ASSERT_TRUE(aoa->HasAd());
    ad->events.onAdPaid(AdValue{250000, "EUR"});
    w.Step(1);
    const double paidAt = w.Time();
    EXPECT_EQ(w.attribution.revenues.size(), 1u) << "the revenue is not held back";
    w.Seconds(5);
    w.analytics.pending(DependencyStatus::Available);  // ready 5 s after the impression
    while (w.analytics.events.empty() && w.Time() < paidAt + 60) w.Step(1);
    // Analytics is ready at 5 s. The try at 2 s comes too early and the next follows 4 s later, so
    // the event goes out at 2 + 4 = 6 s. The tolerance is one and a half frames.
    EXPECT_NEAR(w.Time() - paidAt, 6.0, 1.5 / 60) << "tried after 2 s, then 4 s more";
    ASSERT_EQ(w.analytics.events.size(), 1u);
    EXPECT_EQ(std::get<std::string>(w.analytics.events[0].parameters[5].value), "EUR");
}

TEST(AppOpenAds, MissingResponseInfoLogsNoImpression) {
    AppOpenWorld w;
    // Analytics is ready by now, so an empty event list means the impression was dropped and not
    // just delayed.
    w.Step(3);
    w.ad->info.reset();
    w.Loaded();
    w.ad->events.onAdPaid(AdValue{1000, "USD"});
    w.Step(1);
    EXPECT_TRUE(w.analytics.events.empty());
    EXPECT_TRUE(w.attribution.revenues.empty());
}
