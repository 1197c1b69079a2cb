/*
 * Checks how a remote config value reaches the game. A fetched text is converted by the type its
 * entry in the defaults asset declares and is cached in the prefs; a read takes the cached value
 * first, then the asset's default, then 0, false or no string. The tests build a world with a
 * chosen asset, set the prefs or remote values, and read through TK_Data, with StartSdk and some
 * steps in between where a fetch is wanted. The last test loads the asset that the build itself
 * generated.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "sdk/AnalyticsManager.h"
#include "sdk/RemoteConfigData.h"
#include "sdk/TK_Data.h"
#include "sdk/TK_Utils.h"
#include "tests/sdk/SdkFixture.h"

using namespace sdktest;
using spdlog::level::err;
using spdlog::level::warn;

namespace {

// A world whose analytics service cannot start: nothing is fetched, reads come from the cache and
// the defaults asset.
struct OfflineWorld : SdkWorld {
    // Does not call StartSdk; tests that only need the asset and the prefs read straight after
    // construction.
    explicit OfflineWorld(const char* asset = kDefaultsAsset) : SdkWorld(asset) {
        analytics.autoStatus = DependencyStatus::UnavailableOther;
    }
};

}  // namespace

// Only the integer 1 converts to true, so 2 is false. Text is true only for the whole word "true"
// in whatever case; it is not trimmed, so a leading space makes it false.
TEST(TK_Utils, ConversionsAndLogLevels) {
    EXPECT_TRUE(TK_Utils::IntToBool(1));
    EXPECT_FALSE(TK_Utils::IntToBool(2));
    EXPECT_EQ(TK_Utils::BoolToInt(true), 1);
    EXPECT_EQ(TK_Utils::BoolToInt(false), 0);
    struct Case {
        const char* text;
        bool value;
    };
    for (const Case& c : {Case{"true", true}, Case{"TRUE", true}, Case{"tRuE", true}, Case{"1", false},
                          Case{"yes", false}, Case{" true", false}, Case{"", false}})
        EXPECT_EQ(TK_Utils::StringToBool(c.text), c.value) << c.text;

    LogCapture log;
    TK_Utils::Log("plain");
    TK_Utils::Log("careful", LogType::Warning);
    // Exceptions have no log level of their own and come out as errors.
    TK_Utils::Log("broken", LogType::Exception);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "====> Tavrick SDK: plain");
    EXPECT_EQ(log.Lines()[0].level, spdlog::level::info);
    EXPECT_EQ(log.Lines()[1].level, warn);
    EXPECT_EQ(log.Lines()[2].level, err);
}

TEST(RemoteValues, FreshInstallOfflineReadsTheAssetDefaults) {
    OfflineWorld w;
    w.StartSdk();
    w.Step(3);
    EXPECT_FALSE(AnalyticsManager::IsReady());
    EXPECT_TRUE(w.log.HasAt(warn, "UnavailableOther"));
    EXPECT_EQ(TK_Data::GetIntData("ads_interval"), 30);
    EXPECT_EQ(TK_Data::GetIntData("rating_location"), 3);
    EXPECT_TRUE(TK_Data::GetBoolData("resume_ads"));
    EXPECT_EQ(TK_Data::GetStringData("greeting"), "hello");
    // With analytics unavailable the remote service is not even asked.
    EXPECT_EQ(w.remote.fetches, 0);
    // The hub still hears about the background configuration, so its preload does not wait forever.
    EXPECT_EQ(w.host.backgroundConfigs, std::vector<std::string>{""});
    EXPECT_TRUE(w.host.catalogs.empty());

    // A key the asset does not list.
    EXPECT_EQ(TK_Data::GetIntData("draw_theme"), 0);
    EXPECT_FALSE(TK_Data::GetBoolData("nope"));
    EXPECT_EQ(TK_Data::GetStringData("nope"), std::nullopt);
    EXPECT_TRUE(w.log.HasAt(warn, "Fetching Remote Config Data Key draw_theme not found!"));
}

TEST(RemoteValues, BooleanDefaultsAreTrueOnlyForTheWordTrue) {
    struct Case {
        const char* defaultValue;
        bool expected;
    };
    const Case cases[] = {{"true", true}, {"True", true},   {"TRUE", true}, {"1", false},
                          {"yes", false}, {"false", false}, {"", false},    {"on", false}};
    for (const Case& c : cases) {
        // The default is placed inside quotes, so the asset holds it as a string: the first row
        // gives "DefaultValue":"true".
        const std::string asset =
            std::string(R"({"Data":[{"VariableName":"flag","Type":"BOOLEAN","DefaultValue":")") +
            c.defaultValue + "\"}]}";
        OfflineWorld w(asset.c_str());
        // Has to be checked before the prefs are written, since from then on the cached value
        // hides the default.
        EXPECT_EQ(TK_Data::GetBoolData("flag"), c.expected) << '"' << c.defaultValue << '"';
        w.prefs.SetInt("flag", 1);  // a cached value wins over the default
        EXPECT_TRUE(TK_Data::GetBoolData("flag"));
        // With the default "true" this still reads false, so a cached number other than 1 counts
        // as false and does not fall back to the default.
        w.prefs.SetInt("flag", 2);  // only 1 is true
        EXPECT_FALSE(TK_Data::GetBoolData("flag"));
    }
}

TEST(RemoteValues, FetchedValuesAreCachedAndUsedOnTheNextRunOffline) {
    SdkWorld w;
    // The service delivers text whatever the type; the conversion happens on the SDK's side.
    w.remote.values = {{"ads_interval", "60"},
                       {"resume_ads", "false"},
                       {"greeting", "hi there"},
                       {"rating_location", "7.9"}};
    w.StartSdk();
    w.Step(6);
    EXPECT_TRUE(AnalyticsManager::IsReady());
    EXPECT_EQ(w.prefs.GetInt("ads_interval", -1), 60);
    // Booleans are cached as 0 or 1. The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(w.prefs.GetInt("resume_ads", -1), 0);
    EXPECT_EQ(w.prefs.GetString("greeting", ""), "hi there");
    EXPECT_EQ(w.prefs.GetInt("rating_location", -1), 7) << "a number is cut toward zero";
    // Writing a 0 here would hide the asset's default of true, which the offline run below relies
    // on.
    EXPECT_FALSE(w.prefs.HasKey("show_open_ads")) << "a key the service never delivered is not written";
    EXPECT_TRUE(w.log.Has("Remote Config fetch success! variable: ads_interval, value: 60, type Number"));
    EXPECT_TRUE(w.log.Has("Remote Config fetch success! variable: resume_ads, value: False, type Boolean"));
    EXPECT_TRUE(w.log.Has("Remote Config fetch success! variable: greeting, value: hi there, type String"));

    // Next run, offline: the cached values are read before (and without) any fetch.
    w.NewScene();
    w.analytics.autoStatus = DependencyStatus::UnavailableOther;
    w.StartSdk();
    // Read without a single step after StartSdk, so the cache has to be usable at once.
    EXPECT_EQ(TK_Data::GetIntData("ads_interval"), 60);
    EXPECT_FALSE(TK_Data::GetBoolData("resume_ads"));
    EXPECT_TRUE(TK_Data::GetBoolData("show_open_ads")) << "never fetched: the asset's default";
    EXPECT_EQ(TK_Data::GetStringData("greeting"), "hi there");
}

TEST(RemoteValues, ValuesThatDoNotFitTheirTypeKeepTheCachedValue) {
    SdkWorld w;
    // Values left by an earlier run; they must survive the unusable ones fetched below.
    w.prefs.SetInt("ads_interval", 45);
    w.prefs.SetInt("resume_ads", 1);
    // "1e12" is a number but does not fit a 32-bit int, so it is refused rather than wrapped.
    // Nothing was cached for rating_location, so it reads the asset's 3. A fetched "0" is accepted
    // as false, while "maybe" is an error.
    w.remote.values = {{"ads_interval", "soon"},         {"resume_ads", "maybe"},
                       {"rating_location", "1e12"},      {"show_open_ads", "0"},
                       {"data_item", R"({"items":[]})"}, {"bg_remote_config", "{}"}};
    w.StartSdk();
    w.Step(6);
    EXPECT_EQ(TK_Data::GetIntData("ads_interval"), 45);
    EXPECT_TRUE(TK_Data::GetBoolData("resume_ads"));
    EXPECT_EQ(TK_Data::GetIntData("rating_location"), 3);
    EXPECT_FALSE(TK_Data::GetBoolData("show_open_ads")) << "the entries after a bad one are still applied";
    EXPECT_TRUE(w.log.HasAt(err, "Remote Config value of ads_interval is not a number"));
    EXPECT_TRUE(w.log.HasAt(err, "Remote Config value of resume_ads is not a boolean: \"maybe\""));
    EXPECT_TRUE(w.log.HasAt(err, "Remote Config value of rating_location is not a number"));
    EXPECT_EQ(w.host.catalogs, std::vector<std::string>{R"({"items":[]})"});
    EXPECT_EQ(w.host.backgroundConfigs, std::vector<std::string>{"{}"});
}

TEST(RemoteValues, MissingDefaultsAssetIsLoggedAndTheGameGoesOn) {
    // A null asset means that no defaults file exists.
    SdkWorld w(nullptr);
    w.remote.values = {{"ads_interval", "60"}, {"bg_remote_config", R"({"version":2})"}};
    w.StartSdk();
    EXPECT_TRUE(
        w.log.HasAt(warn, "Remote Config not set: no defaults asset RemoteConfig/RemoteConfigData.json"));
    w.Step(6);
    EXPECT_TRUE(AnalyticsManager::IsReady());
    // Reads 0 although 60 was fetched: the asset lists the keys and their types, and without it no
    // fetched value is stored.
    EXPECT_EQ(TK_Data::GetIntData("ads_interval"), 0);
    EXPECT_FALSE(TK_Data::GetBoolData("resume_ads"));
    EXPECT_EQ(TK_Data::GetStringData("greeting"), std::nullopt);
    EXPECT_FALSE(w.prefs.HasKey("ads_interval")) << "fetched values are not stored without the asset";
    EXPECT_TRUE(w.log.HasAt(warn, "Remote Config not set"));
    // The hand-overs do not depend on the asset.
    EXPECT_EQ(w.host.backgroundConfigs, std::vector<std::string>{R"({"version":2})"});
}

TEST(RemoteValues, DamagedDefaultsAssets) {
    struct Case {
        const char* name;
        const char* asset;
        const char* logged;
        int adsInterval;  // what the game reads
    };
    // A bad NUMBER default is refused whole: "30s" does not become 30, nor "2.5" become 2,
    // although a fetched 7.9 is cut to 7. The last row is an accepted variation: a list without
    // the "Data" wrapper, type 0 for NUMBER and an unquoted 25.
    const Case cases[] = {
        {"not JSON", "{\"Data\": [", "is not valid JSON", 0},
        {"no list", R"({"Entries": []})", "has no \"Data\" list", 0},
        {"number default not an integer",
         R"({"Data":[{"VariableName":"ads_interval","Type":"NUMBER","DefaultValue":"30s"}]})",
         "the NUMBER default of \"ads_interval\" is not an integer: \"30s\"", 0},
        {"fractional default",
         R"({"Data":[{"VariableName":"ads_interval","Type":"NUMBER","DefaultValue":"2.5"}]})",
         "is not an integer", 0},
        {"unknown type", R"({"Data":[{"VariableName":"ads_interval","Type":"DATE","DefaultValue":"1"}]})",
         "entry 0 skipped: Type is not NUMBER, BOOLEAN or STRING", 0},
        {"bare list, numeric type and unquoted default",
         R"([{"VariableName":"ads_interval","Type":0,"DefaultValue":25}])", "", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfflineWorld w(c.asset);
        EXPECT_EQ(TK_Data::GetIntData("ads_interval"), c.adsInterval);
        // An empty text means that the row expects no particular message.
        if (*c.logged) {
            EXPECT_TRUE(w.log.HasAt(err, c.logged));
        }
    }
}

// The bad default costs the entry its default but not its place in the list: it reads 0 until the
// fetch, and its NUMBER type then lets "40" through.
TEST(RemoteValues, ANonIntegerDefaultStillTakesAFetchedValue) {
    SdkWorld w(R"({"Data":[{"VariableName":"ads_interval","Type":"NUMBER","DefaultValue":"thirty"}]})");
    w.remote.values = {{"ads_interval", "40"}};
    EXPECT_EQ(TK_Data::GetIntData("ads_interval"), 0);
    w.StartSdk();
    w.Step(6);
    EXPECT_EQ(TK_Data::GetIntData("ads_interval"), 40);
}

TEST(RemoteValues, TheBuildsDefaultsAssetListsEveryKeyTheGameReads) {
    const char* build = std::getenv("VELMORA_BUILD_DIR");
    if (!build)
        GTEST_SKIP() << "VELMORA_BUILD_DIR is set by the test registration";
    // Created before the load, so the counts at the end cover the messages the load writes.
    LogCapture log;
    const std::optional<TK_RemoteConfig> asset =
        TK_RemoteConfig::Load(std::filesystem::path(build) / "resources");
    ASSERT_TRUE(asset) << "the generator writes resources/RemoteConfig/RemoteConfigData.json";
    // Kept by hand: a key that the game starts to read has to be added here with its type to be
    // covered.
    const std::pair<const char*, DATA_TYPE> keys[] = {{"ads_interval", DATA_TYPE::NUMBER},
                                                      {"resume_ads", DATA_TYPE::BOOLEAN},
                                                      {"show_open_ads", DATA_TYPE::BOOLEAN},
                                                      {"rating_popup", DATA_TYPE::BOOLEAN},
                                                      {"rating_location", DATA_TYPE::NUMBER}};
    for (const auto& [key, type] : keys) {
        const RemoteConfigData* entry = asset->Find(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(entry->Type, type) << key;
    }
    // Both texts are what a damaged asset logs, so zero means that no entry was dropped and no
    // number default was refused.
    EXPECT_EQ(log.Count("skipped"), 0);
    EXPECT_EQ(log.Count("is not an integer"), 0);
}
