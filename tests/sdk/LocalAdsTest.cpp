/*
 * Runs the real facade over the local ad network, which shows house ads through HouseAdView, and
 * follows an ad from load to show, countdown, close and callback. The settings tests come first
 * and need no scene: they check that bad input falls back to defaults. LocalAdsWorld then puts the
 * network into Sdk() before the SDK starts and sends taps through the UI. Sdk() holds plain
 * pointers to the local services, so the scene has to be dropped while they are still alive.
 */
#include <gtest/gtest.h>

#include "sdk/AppOpenAdManager.h"
#include "sdk/Interstitials.h"
#include "sdk/MediationManager.h"
#include "sdk/local/AdNetworkSettings.h"
#include "sdk/local/HouseAdView.h"
#include "sdk/local/LocalAdNetwork.h"
#include "sdk/local/LocalAppOpenAds.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/ScriptedHost.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

using namespace sdktest;
using spdlog::level::err;
using spdlog::level::warn;

TEST(AdNetworkSettings, NonsenseIsLoggedAndDefaultsKept) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    // The last row looks like one bad field, but 1e400 does not fit in a double, so the parser
    // rejects the whole text. An array is valid JSON and gets its own message.
    const Case cases[] = {
        {"not JSON", "fill everything!!", "are not JSON"},
        {"not an object", "[0.5, 1]", "must be a JSON object of settings, not array"},
        {"empty", "", "are not JSON"},
        {"a number past double", R"({"fill_rate": 1e400})", "are not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const AdNetworkSettings s = AdNetworkSettings::Parse(c.text, "ad_network.json");
        // Text that cannot be used at all is logged as an error; single bad fields, in the next
        // test, are warnings.
        EXPECT_TRUE(log.HasAt(err, c.logged));
        EXPECT_TRUE(log.Has("using the default settings"));
        EXPECT_EQ(s.interstitial.fillRate, 1);
        EXPECT_EQ(s.rewarded.seconds, 15);
        EXPECT_FALSE(s.autoClose);
        EXPECT_EQ(s.networkType, "custom");
    }
}

TEST(AdNetworkSettings, BadFieldsAreSkippedOneByOne) {
    LogCapture log;
    // Good and bad values are mixed in one text to show that a bad one costs only itself. The
    // top-level fill_rate of 2 is refused, so rewarded stays at 1, while the interstitial's own
    // 0.5 is taken.
    const AdNetworkSettings s = AdNetworkSettings::Parse(R"({
        "fill_rate": 2, "load_latency_seconds": "fast", "seconds": 0, "show_failure_rate": 0.25, "bogus": 1,
        "interstitial": {"fill_rate": 0.5, "revenue_usd": -1}, "rewarded": 3, "auto_close": "yes", "seed": -1,
        "network_type": "Some Network/../x"
    })",
                                                         "ad_network.json");
    // A nested setting is named with its format, as in "interstitial.revenue_usd", so the log
    // tells it from a top-level one.
    const std::pair<const char*, bool> warnings[] = {
        {"\"fill_rate\" must be a number from 0 to 1, not 2", true},
        {"\"load_latency_seconds\" must be a number from 0 to 3600, not \"fast\"", true},
        {"\"seconds\" must be a number above 0, up to 3600, not 0", true},
        {"unknown setting \"bogus\" ignored", true},
        {"\"interstitial.revenue_usd\" must be a number from 0 to 1000, not -1", true},
        {"\"rewarded\" must be an object of settings", true},
        {"\"auto_close\" must be true or false", true},
        {"\"seed\" must be a whole number", true},
        {"\"network_type\" must be 1 to 32 of a-z, 0-9 and _, not \"Some Network/../x\"; kept \"custom\"",
         true},
    };
    for (const auto& [text, expected] : warnings) EXPECT_EQ(log.HasAt(warn, text), expected) << text;
    EXPECT_EQ(s.interstitial.fillRate, 0.5) << "a format's own value";
    EXPECT_EQ(s.rewarded.fillRate, 1);
    EXPECT_EQ(s.banner.showFailureRate, 0.25) << "good top-level values apply to every format";
    // The -1 was refused, so the format keeps its default.
    EXPECT_EQ(s.interstitial.revenueUsd, 0.012);
    EXPECT_EQ(s.appOpen.loadLatencySeconds, 1);
    EXPECT_FALSE(s.autoClose);
    EXPECT_EQ(s.seed, 0u);
    EXPECT_EQ(s.networkType, "custom");
}

TEST(AdNetworkSettings, ReadFromTheDataFolder) {
    TempDir dir;
    {
        LogCapture log;
        // A missing file is not a failure: the defaults are used and a log line says so.
        EXPECT_EQ(AdNetworkSettings::Load(dir.Path()).interstitial.fillRate, 1);
        EXPECT_TRUE(log.Has("no settings at"));
    }
    dir.Write("ad_network.json",
              R"({"fill_rate": 0.25, "banner": {"revenue_usd": 0.5}, "auto_close": true, "seed": 7,
                  "network_type": "house_mediation_2"})");
    const AdNetworkSettings s = AdNetworkSettings::Load(dir.Path());
    // The app-open format has no section of its own in the file and takes the top-level value.
    EXPECT_EQ(s.appOpen.fillRate, 0.25);
    EXPECT_EQ(s.banner.revenueUsd, 0.5);
    EXPECT_EQ(s.rewarded.revenueUsd, 0.02);
    EXPECT_TRUE(s.autoClose);
    EXPECT_EQ(s.seed, 7u);
    EXPECT_EQ(s.networkType, "house_mediation_2");
}

namespace {

// The real facade over the local ad network; analytics and attribution stay scripted fakes.
struct LocalAdsWorld : SdkWorld {
    // Owned here; Sdk().mediation gets only the raw pointer.
    std::unique_ptr<LocalAdNetwork> ads;
    testsupport::ScriptedHost input;
    std::vector<bool> heard;

    explicit LocalAdsWorld(const char* settings = "{}") {
        ads = std::make_unique<LocalAdNetwork>(AdNetworkSettings::Parse(settings, "test"));
        // Replaces the scripted fake. This has to come before StartSdk, which sets the facade to
        // work on whatever is registered.
        Sdk().mediation = ads.get();
        scene->SetHost(&input);
        PlayerPastTheGates();
        // Without an interval a test can show an ad about a second after the start.
        prefs.SetInt("ads_interval", 0);
        StartSdk();
        Step(3);
    }
    // Members of this struct are destroyed before the SdkWorld base that holds the scene. Dropping
    // the scene here lets its managers go down while `ads` and `input` still exist.
    ~LocalAdsWorld() { DropScene(); }
    HouseAdView& View() { return *HouseAdView::Instance(); }
    std::function<void(bool)> Listener() {
        return [this](bool v) { heard.push_back(v); };
    }
    // A real tap on the middle of a button, through the event system.
    void Tap(ui::Button* button) {
        // A null button ends the tap but not the calling test.
        ASSERT_NE(button, nullptr);
        const engine::Rect r = button->GetNode().GetComponent<ui::RectTransform>()->WorldRect();
        const engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        // The rectangle is in canvas units and the input wants pixels. The conversion uses the ad
        // view's canvas, so Tap suits buttons of HouseAdView, not those of another canvas.
        input.Tap(View().GetCanvas()->CanvasToPixels().Apply(centre));
        testsupport::RunScript(*scene, input, 1);
    }
};

}  // namespace

TEST(LocalAds, InterstitialHouseAdCountsDownThenCloses) {
    LocalAdsWorld w;
    w.Seconds(1);
    ASSERT_TRUE(w.ads->IsInterstitialReady()) << "loaded after the 1 s latency";
    EXPECT_EQ(w.attribution.Count("af_inters_api_called"), 1);

    w.Facade().ShowInterstitials(false, w.Listener());
    EXPECT_TRUE(w.View().IsShowingFullScreen());
    EXPECT_TRUE(MediationManager::IsShowingAds());
    EXPECT_EQ(w.View().CountdownText(), "Close in 5s");
    EXPECT_FALSE(w.View().CloseButton()->GetNode().ActiveSelf()) << "no way out before the countdown ends";
    // The view opens within the show call, but the displayed event and the impression are checked
    // after a frame has delivered them.
    w.Step(1);
    EXPECT_EQ(w.attribution.Count("af_inters_displayed"), 1);
    ASSERT_EQ(w.attribution.revenues.size(), 1u);
    EXPECT_DOUBLE_EQ(w.attribution.revenues[0].revenue, 0.012);
    EXPECT_EQ(w.attribution.revenues[0].type, "custom");
    EXPECT_EQ(w.attribution.revenues[0].parameters.at("ad_unit"), "house-interstitial");

    w.Seconds(2.5);
    // About 2.5 s of the 5 are left, so the text rounds up: "Close in 3s" and not 2.
    EXPECT_EQ(w.View().CountdownText(), "Close in 3s");
    w.Seconds(2.5);
    EXPECT_TRUE(w.View().CloseButton()->GetNode().ActiveSelf());
    // The end of the countdown only offers the close button; the callback waits for the close
    // itself.
    EXPECT_TRUE(w.heard.empty());
    w.Tap(w.View().CloseButton());
    EXPECT_FALSE(w.View().IsShowingFullScreen());
    EXPECT_EQ(w.heard, std::vector<bool>{true});
    EXPECT_FALSE(MediationManager::IsShowingAds());
    // The interval clock restarts at the close; 0.05 s allows for the frames run by the tap.
    EXPECT_NEAR(w.Facade().InterAd()->TimeInter(), 0, 0.05);
    w.Seconds(1.1);
    EXPECT_TRUE(w.ads->IsInterstitialReady()) << "the next one loads after a close";
}

TEST(LocalAds, RewardedPaysOnlyWhenWatchedToTheEnd) {
    LocalAdsWorld w;
    w.Seconds(1);
    ASSERT_TRUE(w.ads->IsRewardedVideoAvailable());
    w.Facade().ShowRewarded(w.Listener());
    EXPECT_EQ(w.View().CountdownText(), "Reward in 15s");
    EXPECT_TRUE(w.View().CloseButton()->GetNode().ActiveSelf()) << "a rewarded ad may be left at any time";
    w.Seconds(3);
    w.Tap(w.View().CloseButton());
    EXPECT_EQ(w.heard, std::vector<bool>{false});
    EXPECT_FALSE(w.View().IsShowingFullScreen());

    // Removes the false from the first ad, so the second starts with an empty record.
    w.heard.clear();
    w.Seconds(1.1);
    ASSERT_TRUE(w.ads->IsRewardedVideoAvailable()) << "reloaded after the close";
    w.Facade().ShowRewarded(w.Listener());
    w.Seconds(14.5);
    EXPECT_TRUE(w.heard.empty());
    // 14.5 + 1 = 15.5 s passes the 15 s mark. The reward is reported there, before the ad is
    // closed.
    w.Seconds(1);
    EXPECT_EQ(w.View().CountdownText(), "Reward earned!");
    EXPECT_EQ(w.heard, std::vector<bool>{true});
    w.Tap(w.View().CloseButton());
    EXPECT_EQ(w.heard, std::vector<bool>{true}) << "the close after the reward adds nothing";
    // The ad that was left early counts as displayed too.
    EXPECT_EQ(w.attribution.Count("af_rewarded_ad_displayed"), 2);
}

TEST(LocalAds, TheAdCoversTheGame) {
    LocalAdsWorld w;
    auto* canvas = w.scene->CreateNode("GameCanvas")->AddComponent<ui::Canvas>();
    auto* node = w.scene->CreateNode("Play", &canvas->Root()->GetNode());
    // Anchors from corner to corner make the button fill the game canvas, so a tap that passed
    // through the ad would land on it.
    node->AddComponent<ui::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    node->AddComponent<ui::Image>();
    int gameTaps = 0;
    node->AddComponent<ui::Button>()->onClick.AddListener([&] { ++gameTaps; });
    w.Seconds(1);
    w.Facade().ShowInterstitials(false, nullptr);
    w.Tap(w.View().AdButton());
    EXPECT_EQ(gameTaps, 0) << "taps go to the ad, not the game below";
    // Shows that the tap reached the ad; the zero above could also mean that it hit nothing.
    EXPECT_TRUE(w.log.Has("Interstitial clicked"));
}

TEST(LocalAds, NoFillAndOfflineLoadsFailAndBackOff) {
    {
        LocalAdsWorld w(R"({"interstitial": {"fill_rate": 0}})");
        w.Seconds(1.1);
        EXPECT_TRUE(w.log.Has("Interstitial load failed (509: No fill); next load in 2 s"));
        // The first load fails after 1 s of latency. The retry starts 2 s later and takes another
        // 1 s, so the second failure comes at 4 s, within the 1.1 + 3.1 = 4.2 s run here.
        w.Seconds(3.1);
        EXPECT_TRUE(w.log.Has("next load in 4 s"));
        EXPECT_TRUE(w.ads->IsRewardedVideoAvailable()) << "other formats still fill";
    }
    {
        LocalAdsWorld w;
        // The connection drops after the first loads have begun, and they still fail when their
        // latency is over.
        w.network.SetReachable(false);
        w.Seconds(1.1);
        EXPECT_TRUE(w.log.Has("Interstitial load failed (520: No internet connection)"));
        std::vector<bool> heard;
        // With no ad loaded the callback hears false during the call, without a frame in between.
        w.Facade().ShowRewarded([&](bool v) { heard.push_back(v); });
        EXPECT_EQ(heard, std::vector<bool>{false});
    }
}

TEST(LocalAds, ShowFailuresAreReported) {
    // At rate 1 each show fails, while loads are not affected.
    LocalAdsWorld w(R"({"show_failure_rate": 1})");
    w.Seconds(1);
    w.Facade().ShowInterstitials(false, w.Listener());
    // The failure reaches the facade in the next frame, not inside the show call.
    w.Step(1);
    EXPECT_EQ(w.heard, std::vector<bool>{false});
    EXPECT_FALSE(w.View().IsShowingFullScreen());
    EXPECT_FALSE(MediationManager::IsShowingAds());
    w.Seconds(1.1);
    EXPECT_TRUE(w.ads->IsInterstitialReady()) << "loaded again after the failed show";
}

TEST(LocalAds, BannerStripWithItsImpression) {
    LocalAdsWorld w(R"({"banner": {"revenue_usd": 0.0005}, "network_type": "house_channel"})");
    // The request is remembered: the strip appears when the load finishes, with no second call.
    w.Facade().ShowBanner(true);
    EXPECT_FALSE(w.View().IsBannerShown()) << "not loaded yet";
    w.Seconds(1.1);
    EXPECT_TRUE(w.View().IsBannerShown());
    ASSERT_EQ(w.attribution.revenues.size(), 1u);
    EXPECT_DOUBLE_EQ(w.attribution.revenues[0].revenue, 0.0005);
    EXPECT_EQ(w.attribution.revenues[0].type, "house_channel") << "filed under the configured channel";
    // Cleared so that the check after the tap proves the click sets it.
    MediationManager::IsSkipResumeAds = false;
    w.Tap(w.View().BannerButton());
    EXPECT_TRUE(MediationManager::IsSkipResumeAds) << "a banner click brings no resume ad";
    w.Facade().ShowBanner(false);
    EXPECT_FALSE(w.View().IsBannerShown());
}

TEST(LocalAds, AutoCloseForHeadlessRuns) {
    LocalAdsWorld w(R"({"auto_close": true, "interstitial": {"seconds": 2}})");
    w.Seconds(1);
    w.Facade().ShowInterstitials(false, w.Listener());
    // Nothing is tapped. The ad closes by itself after its 2 s, and the callback hears true as it
    // does after a tap on the close button.
    w.Seconds(2.1);
    EXPECT_FALSE(w.View().IsShowingFullScreen());
    EXPECT_EQ(w.heard, std::vector<bool>{true});
}

TEST(LocalAppOpenAds, EndsTheFirstLoadingWhenItOpens) {
    SdkWorld w;
    LocalAppOpenAds local(
        AdNetworkSettings::Parse(R"({"app_open": {"revenue_usd": 0.0015, "seconds": 3}})", "t"));
    // `local` is declared after w and so is destroyed first; the scene must be gone by then, hence
    // DropScene at the end.
    Sdk().appOpen = &local;
    w.host.firstLoading = true;
    auto* aoa = w.scene->CreateNode("AppOpenAds")->AddComponent<AppOpenAdManager>();
    w.StartSdk();
    w.Step(3);
    EXPECT_TRUE(aoa->IsForeground()) << "the game starts in the foreground";
    // Nothing asks for the ad here: it shows by itself once the load's 1 s latency is over,
    // because the game is in the foreground and still in its first loading.
    w.Seconds(1.1);
    EXPECT_TRUE(HouseAdView::Instance()->IsShowingFullScreen());
    EXPECT_EQ(w.host.endFirstLoading, 1);
    EXPECT_TRUE(aoa->IsDisplayed());
    ASSERT_EQ(w.analytics.events.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<double>(w.analytics.events[0].parameters[4].value), 0.0015);
    // The revenue travels in micros: 0.0015 * 1000000 = 1500. The analytics event above carries it
    // turned back into 0.0015.
    EXPECT_TRUE(w.log.Has("!===> AOA: App open ad paid 1500 USD."));
    w.Seconds(3.1);
    // Closed directly, since this world has no scripted input for a tap; the close event is
    // delivered in the Step below.
    HouseAdView::Instance()->Close();
    EXPECT_FALSE(HouseAdView::Instance()->IsShowingFullScreen());
    w.Step(1);
    EXPECT_TRUE(w.log.Has(" AOA: App open ad full screen content closed."));

    // With the local service, a pause of the application is what moves the manager to the
    // background.
    w.scene->BroadcastApplicationPause(true);
    w.Step(1);
    EXPECT_FALSE(aoa->IsForeground());
    w.DropScene();
}
