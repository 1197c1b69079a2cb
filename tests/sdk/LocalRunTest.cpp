// The SDK layer on its local services, as the app composes it, for two minutes of game time on the
// fixed clock: what a run writes to the data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "sdk/AppOpenAdManager.h"
#include "sdk/EventCatalogue.h"
#include "sdk/SDKManager.h"
#include "sdk/SpamAdsController.h"
#include "sdk/TK_Data.h"
#include "sdk/local/LocalAdNetwork.h"
#include "sdk/local/LocalServices.h"
#include "tests/sdk/SdkFixture.h"
#include "ui/Canvas.h"

using namespace sdktest;
using json = nlohmann::ordered_json;

namespace {

std::vector<json> ReadLines(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line, nullptr, false));
        EXPECT_FALSE(lines.back().is_discarded()) << line;
    }
    return lines;
}

// One label per line: the event, with the ad format for impressions and the network for revenue.
std::vector<std::string> Labels(const std::vector<json>& lines) {
    std::vector<std::string> labels;
    for (const json& line : lines) {
        if (line.value("type", "") == "ad_revenue")
            labels.push_back("revenue " +
                             line["params"].value("ad_format", line["params"].value("ad_unit", "")));
        else if (line["event"] == "ad_impression")
            labels.push_back("ad_impression " + line["params"]["ad_format"].get<std::string>());
        else
            labels.push_back(line["event"].get<std::string>());
    }
    return labels;
}

// Whether `wanted` appears within `labels` in this order (other labels may come between).
::testing::AssertionResult InOrder(const std::vector<std::string>& labels,
                                   const std::vector<std::string>& wanted) {
    size_t at = 0;
    for (const std::string& label : labels) {
        if (at < wanted.size() && label == wanted[at])
            ++at;
    }
    if (at == wanted.size())
        return ::testing::AssertionSuccess();
    std::string all;
    for (const std::string& label : labels) all += "\n  " + label;
    return ::testing::AssertionFailure() << "\"" << wanted[at] << "\" missing or out of order in:" << all;
}

// A copy beside the build for reading (the temporary folder goes with the test).
void KeepCopy(const std::filesystem::path& dataDir) {
    const char* build = std::getenv("VELMORA_BUILD_DIR");
    if (!build)
        return;
    const std::filesystem::path out = std::filesystem::path(build) / "test-output" / "sdk-two-minutes";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (const char* name : {"analytics.jsonl", "attribution.jsonl"})
        std::filesystem::copy_file(dataDir / name, out / name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace

TEST(LocalRun, TwoMinutesWriteTheExpectedEventsToTheJsonLinesFiles) {
    SdkWorld w;
    TempDir data("sdk-data");
    data.Write("ad_network.json",
               R"({"seed": 42, "auto_close": true, "interstitial": {"revenue_usd": 0.015}})");
    data.Write(
        "remote_config.json",
        R"({"ads_interval": 20, "resume_ads": false, "data_item": {"items": []}, "bg_remote_config": "{}"})");
    w.host.firstLoading = true;
    auto* canvas = w.scene->CreateNode("Canvas")->AddComponent<ui::Canvas>();

    LocalSdkOptions options;
    options.dataDir = data.Path();
    options.resourceDir = w.resources.Path();
    options.host = &w.host;
    options.adBreakParent = canvas->Root();
    std::unique_ptr<LocalServices> services = StartLocalSdk(*w.scene, options);
    ASSERT_NE(services->AdBreak(), nullptr);
    EXPECT_EQ(Sdk().mediation, static_cast<AdMediationSdk*>(&services->Ads()));
    EXPECT_NE(w.scene->FindObjectOfType<AppOpenAdManager>(), nullptr);
    SDKManager::AddTrackingEvent("start_doll_0");  // before the service is ready

    // The app-open ad fills after 1 s during the first loading and ends it.
    w.Seconds(2);
    EXPECT_EQ(w.host.endFirstLoading, 1);
    EXPECT_EQ(TK_Data::GetIntData("ads_interval"), 20) << "the remote file's value";
    EXPECT_EQ(w.host.catalogs, std::vector<std::string>{R"({"items":[]})"});

    // Past the tab gates, an ad break on a tab change brings an interstitial.
    w.Seconds(28);
    w.PlayerPastTheGates();
    services->AdBreak()->ShowIfDue(3);
    EXPECT_TRUE(services->AdBreak()->IsShown());
    w.Seconds(10);  // 3.5 s to the request, 5 s of house ad, closed by itself
    EXPECT_FALSE(MediationManager::IsShowingAds());

    std::vector<bool> rewarded;
    w.Facade().ShowRewarded([&](bool v) { rewarded.push_back(v); });
    w.Seconds(20);
    EXPECT_EQ(rewarded, std::vector<bool>{true}) << "watched to the end";

    EventCatalogue::TrackLookCompleted();
    w.Seconds(61);  // past two minutes since the service became ready
    KeepCopy(data.Path());

    const auto analytics = ReadLines(data.Path() / "analytics.jsonl");
    const auto attribution = ReadLines(data.Path() / "attribution.jsonl");
    EXPECT_TRUE(
        InOrder(Labels(analytics), {"start_doll_0", "ad_impression Open Ads", "ad_impression interstitial",
                                    "ad_impression rewarded_video", "finish_doll_0", "session_2m"}));
    EXPECT_TRUE(
        InOrder(Labels(attribution),
                {"af_inters_api_called", "revenue Open Ads", "af_inters_ad_eligible", "af_inters_displayed",
                 "af_inters_displayed_1_times", "revenue house-interstitial", "af_rewarded_ad_eligible",
                 "af_rewarded_ad_displayed", "revenue house-rewarded_video", "completed_level_1"}));
    EXPECT_TRUE(InOrder(Labels(attribution), {"af_rewarded_api_called", "af_rewarded_ad_eligible"}));

    // Every line is whole, numbered in order and stamped with the game's clock.
    for (const auto* file : {&analytics, &attribution}) {
        for (size_t i = 0; i < file->size(); ++i) {
            EXPECT_EQ((*file)[i]["seq"], i + 1);
            EXPECT_TRUE((*file)[i]["time"].get<std::string>().starts_with("2026-03-05T09:0"));
        }
    }
    for (const json& line : analytics) {
        if (line["event"] == "ad_impression" && line["params"]["ad_format"] == "interstitial") {
            EXPECT_EQ(line["params"].dump(),
                      R"({"ad_platform":"velmora_local_mediation","ad_source":"velmora_house",)"
                      R"("ad_unit_name":"Velmora House Ads","ad_format":"interstitial",)"
                      R"("currency":"USD","value":0.015})");
        }
    }
    EXPECT_EQ(
        std::count_if(analytics.begin(), analytics.end(),
                      [](const json& l) { return l["event"].get<std::string>().starts_with("session_"); }),
        1)
        << "only the 2-minute mark has passed";

    w.scene.reset();  // the process state stays: the services themselves must let go of it
    services.reset();
    EXPECT_EQ(Sdk().mediation, nullptr) << "nothing points at the services once they are gone";
}
