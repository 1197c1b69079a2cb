/*
 * Exercises the SDK services that work from a local folder: two writers that append JSON lines,
 * and a remote config that reads its values from a JSON file. A test drives a service directly and
 * then reads back the file, the reported status or the captured log. Remote values become readable
 * in two steps, a fetch and then an activation, so the config tests run both before they read. The
 * tests that replace the clock in the shared Sdk() state reset that state at their end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "sdk/TK_Data.h"
#include "sdk/local/JsonLinesAnalytics.h"
#include "sdk/local/JsonLinesAttribution.h"
#include "sdk/local/LocalRemoteConfig.h"
#include "tests/sdk/SdkFixture.h"

using namespace sdktest;
using namespace std::chrono_literals;
using spdlog::level::err;
using spdlog::level::warn;

namespace {

// Keys keep the order they have in the file, so comparing dump() text also checks field order. A
// malformed line makes parse throw, which fails the test. A missing file gives an empty list, so
// callers check the size before they index.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

}  // namespace

TEST(JsonLines, AnalyticsEventsOneLineEach) {
    TempDir dir;
    // 9 h + 30 min + 1500 ms gives the 09:30:01.500Z expected in the first line.
    Sdk().now = [] { return std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + 9h + 30min + 1500ms; };
    {
        // The folder does not exist yet, so the writer has to create it. The inner scope ends this
        // writer before the next one opens the same file.
        JsonLinesAnalytics analytics(dir.Path() / "new-folder");
        DependencyStatus status{};
        // The status is checked right after the call, so the callback has to run inside it.
        analytics.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
        EXPECT_EQ(status, DependencyStatus::Available);
        analytics.LogEvent("session_2m");
        analytics.LogEvent(
            "ad_impression",
            {{"ad_platform", std::string("p")}, {"value", 0.25}, {"currency", std::string("USD")}});
        analytics.LogEvent("bad \xff text");
    }
    {
        JsonLinesAnalytics again(dir.Path() / "new-folder");  // the next run appends
        again.LogEvent("start_doll_0");
    }
    const auto lines = ReadLines(dir.Path() / "new-folder" / "analytics.jsonl");
    // Three lines come from the first writer and one from the second; fewer would mean that
    // reopening cut the file.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].dump(),
              R"({"time":"2026-03-05T09:30:01.500Z","seq":1,"event":"session_2m","params":{}})");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"ad_platform":"p","value":0.25,"currency":"USD"})")
        << "in order";
    // 0xFF is never valid in UTF-8, and the JSON library throws on such text by default. The three
    // expected bytes are U+FFFD, the replacement character.
    EXPECT_EQ(lines[2]["event"], "bad \xef\xbf\xbd text") << "a bad byte does not lose the line";
    EXPECT_EQ(lines[3]["event"], "start_doll_0");
    // The fixed clock sits in shared state that outlives this test.
    ResetGlobalState();
}

TEST(JsonLines, AttributionEventsAndRevenue) {
    TempDir dir;
    JsonLinesAttribution attribution(dir.Path());
    attribution.SendEvent("af_inters_displayed", {});
    attribution.LogAdRevenue("early", "custom", 1, "USD", {});  // before the add-on started
    attribution.StartAdRevenue();
    attribution.LogAdRevenue("house", "house_channel", 0.0015, "USD", {{"ad_unit", "u1"}});
    // Three revenue and event calls should leave two lines: the "early" one is dropped. Its
    // absence also shows in the numbering, since the house revenue gets seq 2 and not 3.
    const auto lines = ReadLines(dir.Path() / "attribution.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["type"], "event");
    EXPECT_EQ(lines[0]["event"], "af_inters_displayed");
    EXPECT_EQ(lines[0]["values"].dump(), "{}");
    EXPECT_EQ(lines[1]["type"], "ad_revenue");
    EXPECT_EQ(lines[1]["network"], "house");
    EXPECT_EQ(lines[1]["network_type"], "house_channel");
    EXPECT_EQ(lines[1]["revenue"], 0.0015);
    EXPECT_EQ(lines[1]["params"].dump(), R"({"ad_unit":"u1"})");
    EXPECT_EQ(lines[1]["seq"], 2);
}

TEST(JsonLines, AnUnwritableFolderMeansTheServiceIsUnavailable) {
    TempDir dir;
    // A plain file takes the place of the parent folder, so creating "below" fails whatever rights
    // the user has.
    dir.Write("file", "x");
    LogCapture log;
    JsonLinesAnalytics analytics(dir.Path() / "file" / "below");
    // Starts as the opposite of the expected result, so a callback that never runs fails the test.
    DependencyStatus status = DependencyStatus::Available;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_EQ(status, DependencyStatus::UnavailableOther);
    EXPECT_TRUE(log.HasAt(err, "cannot open"));
}

TEST(LocalRemoteConfig, ValuesAndFetchOutcomes) {
    struct Case {
        const char* name;
        const char* file;  // null: no file
        LastFetchStatus status;
        const char* logged;
    };
    // Each row pairs file content with the outcome and a piece of the log. 1e400 is past the
    // largest double, about 1.8e308, and must reject the whole file rather than become infinity.
    // The good row expects a log line too, for its null entry.
    const Case cases[] = {
        {"no file", nullptr, LastFetchStatus::Failure, "no "},
        {"malformed", "{\"ads_interval\": 30,", LastFetchStatus::Failure, "is not usable (parse error"},
        {"not an object", "[1, 2]", LastFetchStatus::Failure, "the top level is not an object"},
        {"a number past double", R"({"ads_interval": 1e400})", LastFetchStatus::Failure,
         "is not usable (parse error"},
        {"good",
         R"({"ads_interval": 45, "resume_ads": false, "name": "x", "rate": 0.5, "data_item": {"a": [1]}, "gone": null})",
         LastFetchStatus::Success, "\"gone\" is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per row keeps one row's file from being found by the next, which matters
        // for the row without a file.
        TempDir dir;
        if (c.file)
            dir.Write("remote_config.json", c.file);
        LogCapture log;
        LocalRemoteConfig remote(dir.Path());
        bool done = false;
        remote.FetchAsync(0s, [&] { done = true; });
        EXPECT_TRUE(done);
        EXPECT_EQ(remote.Info().lastFetchStatus, c.status);
        EXPECT_TRUE(log.Has(c.logged));
        // Activation also runs after a failed fetch, to show that it makes no value readable then.
        remote.ActivateAsync(nullptr);
        if (c.status == LastFetchStatus::Success) {
            EXPECT_EQ(remote.GetValue("ads_interval").text, "45");
            EXPECT_EQ(remote.GetValue("ads_interval").DoubleValue(), 45.0);
            EXPECT_EQ(remote.GetValue("resume_ads").BooleanValue(), false);
            EXPECT_EQ(remote.GetValue("name").StringValue(), "x");
            EXPECT_EQ(remote.GetValue("rate").DoubleValue(), 0.5);
            // A nested object is handed out as compact JSON text, so the space after the colon in
            // the file is gone.
            EXPECT_EQ(remote.GetValue("data_item").text, R"({"a":[1]})");
            // A null entry reads as absent, while the other entries of the same file still apply.
            EXPECT_FALSE(remote.GetValue("gone").HasValue());
        } else {
            EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Error);
            EXPECT_FALSE(remote.GetValue("ads_interval").HasValue());
        }
    }
}

TEST(LocalRemoteConfig, AFailedFetchKeepsTheActiveValues) {
    TempDir dir;
    dir.Write("remote_config.json", R"({"ads_interval": 45})");
    LocalRemoteConfig remote(dir.Path());
    remote.FetchAsync(0s, nullptr);
    remote.ActivateAsync(nullptr);
    dir.Write("remote_config.json", "oops");
    remote.FetchAsync(0s, nullptr);
    // Starts true, so only a callback that reports false passes.
    bool changed = true;
    remote.ActivateAsync([&](bool c) { changed = c; });
    EXPECT_FALSE(changed);
    EXPECT_EQ(remote.GetValue("ads_interval").text, "45");
}

TEST(LocalRemoteConfig, ThrottlesFrequentFetches) {
    TempDir dir;
    dir.Write("remote_config.json", "{}");
    auto now = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + 0s;
    Sdk().now = [&] { return now; };
    // At most 2 fetches within 60 s. The calls at 0 s and 10 s use them up and the one at 20 s is
    // refused.
    LocalRemoteConfig remote(dir.Path(), {}, LocalRemoteConfig::Throttle{2, 60s});
    remote.FetchAsync(0s, nullptr);
    now += 10s;
    remote.FetchAsync(0s, nullptr);
    now += 10s;
    remote.FetchAsync(0s, nullptr);
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(remote.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The block ends 60 s after the first counted fetch, not after the refused one.
    EXPECT_EQ(remote.Info().throttledEndTime, std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + 60s);
    // 20 s + 41 s = 61 s, just past the end of the block.
    now += 41s;
    remote.FetchAsync(0s, nullptr);
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Success);
    // A fetch within the cache expiration reads nothing and counts nothing.
    remote.FetchAsync(3600s, nullptr);
    // If these two calls counted, they would make three with the fetch at 61 s, over the limit of
    // 2, and the status would turn to Failure.
    remote.FetchAsync(3600s, nullptr);
    EXPECT_EQ(remote.Info().lastFetchStatus, LastFetchStatus::Success);
    // The clock lambda refers to the local variable now, so it must not be called once this test
    // has returned.
    ResetGlobalState();
}

TEST(LocalRemoteConfig, TheCommandLineFileWins) {
    TempDir dir;
    dir.Write("remote_config.json", R"({"ads_interval": 1})");
    dir.Write("elsewhere/mine.json", R"({"ads_interval": 2})");
    // The folder holds a usable file as well, so reading 2 and not 1 proves which path is
    // preferred.
    LocalRemoteConfig remote(dir.Path(), dir.Path() / "elsewhere/mine.json");
    remote.FetchAsync(0s, nullptr);
    remote.ActivateAsync(nullptr);
    EXPECT_EQ(remote.GetValue("ads_interval").text, "2");
}

TEST(LocalRemoteConfig, AMalformedFileLeavesTheGameOnItsDefaults) {
    SdkWorld w;
    // The error comes after a well-formed ads_interval of 12. Reading 30 below shows that nothing
    // before the error is used either.
    w.resources.Write("remote_config.json", R"({"ads_interval": 12, "resume_ads": fals})");
    LocalRemoteConfig remote(w.resources.Path());
    // Has to be in place before StartSdk, because the start-up steps that follow do the fetch.
    Sdk().remoteConfig = &remote;
    w.StartSdk();
    w.Step(6);
    EXPECT_TRUE(w.log.HasAt(err, "remote_config.json is not usable (parse error"));
    EXPECT_TRUE(w.log.HasAt(warn, "Fetch failed for unknown reason"));
    EXPECT_EQ(TK_Data::GetIntData("ads_interval"), 30);
    EXPECT_TRUE(TK_Data::GetBoolData("resume_ads"));
    EXPECT_EQ(w.host.backgroundConfigs, std::vector<std::string>{""}) << "the hub goes on with its own";
}
