/*
 * Checks how the facade turns the SDK's impression callback into an analytics event and an
 * attribution revenue record. The two paths part at the callback: revenue is passed on at once,
 * while the event waits in the facade's queue until analytics is ready. Tests raise the callback
 * themselves and step a frame before reading the fakes.
 */
#include <gtest/gtest.h>

#include "sdk/MediationManager.h"
#include "tests/sdk/SdkFixture.h"

using namespace sdktest;

namespace {

// Builds different text for the name and the id from one unit, so that swapped fields show up:
// "banner" gives "instance-banner" and "id-banner". An empty revenue stands for an impression
// without a value.
ImpressionData Impression(const char* unit, std::optional<double> revenue) {
    return {"house_network", std::string("instance-") + unit, std::string("id-") + unit, unit, revenue};
}

std::string Text(const AnalyticsParameter& p) {
    if (const double* d = std::get_if<double>(&p.value))
        return std::to_string(*d);
    // A value that is neither a double nor a string makes std::get throw, which fails the test.
    return std::get<std::string>(p.value);
}

}  // namespace

TEST(Impressions, QueuedUntilAnalyticsIsReadyThenSentInOrder) {
    SdkWorld w;
    // Without an automatic status the fake holds its answer until the test calls `pending`.
    w.analytics.autoStatus.reset();
    w.StartSdk();
    w.Step(2);
    w.mediation.sdk.onImpressionDataReady(Impression("interstitial", 0.012));
    w.mediation.sdk.onImpressionDataReady(Impression("rewarded_video", 0.02));
    w.Step(1);
    EXPECT_TRUE(w.analytics.events.empty());
    EXPECT_EQ(w.Facade().PendingImpressions(), 2u);
    EXPECT_EQ(w.attribution.revenues.size(), 2u) << "revenue goes to attribution at once";

    w.analytics.pending(DependencyStatus::Available);
    w.Step(1);
    ASSERT_EQ(w.analytics.events.size(), 2u);
    EXPECT_EQ(w.Facade().PendingImpressions(), 0u);
    EXPECT_EQ(w.analytics.events[0].name, "ad_impression");
    // Index 3 is ad_format, which tells the two events apart and so proves that the queue kept
    // their order.
    EXPECT_EQ(Text(w.analytics.events[0].parameters[3]), "interstitial");
    EXPECT_EQ(Text(w.analytics.events[1].parameters[3]), "rewarded_video");

    w.mediation.sdk.onImpressionDataReady(Impression("banner", 0.001));
    w.Step(1);
    ASSERT_EQ(w.analytics.events.size(), 3u) << "sent at once when ready";
}

TEST(Impressions, ParametersAndRevenueRecord) {
    SdkWorld w;
    w.StartSdk();
    w.Step(3);
    w.mediation.sdk.onImpressionDataReady(Impression("interstitial", 0.0125));
    w.Step(1);
    ASSERT_EQ(w.analytics.events.size(), 1u);
    const auto& p = w.analytics.events[0].parameters;
    std::vector<std::string> names;
    for (const auto& param : p) names.push_back(param.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                               "currency", "value"}));
    EXPECT_EQ(std::get<std::string>(p[0].value), "fake_mediation");
    EXPECT_EQ(std::get<std::string>(p[1].value), "house_network");
    EXPECT_EQ(std::get<std::string>(p[2].value), "instance-interstitial");
    EXPECT_EQ(std::get<std::string>(p[3].value), "interstitial");
    EXPECT_EQ(std::get<std::string>(p[4].value), "USD");
    EXPECT_DOUBLE_EQ(std::get<double>(p[5].value), 0.0125);

    ASSERT_EQ(w.attribution.revenues.size(), 1u);
    const Revenue& r = w.attribution.revenues[0];
    EXPECT_EQ(r.network, "house_network");
    EXPECT_EQ(r.type, "fake_channel");
    EXPECT_DOUBLE_EQ(r.revenue, 0.0125);
    EXPECT_EQ(r.currency, "USD");
    // Attribution gets the instance id, while the analytics event above carries the instance name.
    EXPECT_EQ(r.parameters, (StringMap{{"ad_unit", "id-interstitial"}}));
    EXPECT_TRUE(
        w.log.Has("==> Log ads revenue: NetworkName: house_network - NetworkType: fake_channel - Revenue: "
                  "0.0125 - Currency: USD - Dictionary: {\"ad_unit\":\"id-interstitial\"}"));
}

TEST(Impressions, WithoutARevenueNothingIsLogged) {
    SdkWorld w;
    w.StartSdk();
    w.Step(3);
    w.mediation.sdk.onImpressionDataReady(Impression("banner", std::nullopt));
    w.Step(1);
    EXPECT_TRUE(w.analytics.events.empty());
    EXPECT_TRUE(w.attribution.revenues.empty());
    // The impression is dropped, not queued; an empty event list alone would not show the
    // difference.
    EXPECT_EQ(w.Facade().PendingImpressions(), 0u);
}
