/*
 * Checks when an interstitial request is let through, what its callback hears and how loading
 * recovers from failures, with a fake mediation SDK behind the facade. The gates depend on the
 * host's first-loading flag, on stored preferences and on the game time since the last close, so
 * tests set these before they ask for an ad. SDK events are raised by hand and take effect in the
 * next Step. Resume ads come in another way, through the scene's focus broadcasts, and show after
 * a delay.
 */
#include <gtest/gtest.h>

#include "sdk/Interstitials.h"
#include "sdk/MediationManager.h"
#include "sdk/TK_Data.h"
#include "tests/sdk/SdkFixture.h"

using namespace sdktest;

namespace {

// The SDK started, the mediation initialised, the analytics service ready.
struct AdsWorld : SdkWorld {
    // Callback results in the order they came. Empty means the callback was not called, which the
    // tests keep apart from a single false.
    std::vector<bool> heard;

    AdsWorld() {
        StartSdk();
        Step(3);
    }
    Interstitials& Inter() { return *Facade().InterAd(); }
    std::function<void(bool)> Listener() {
        // Captures the world by pointer, and Interstitials may keep the callback after a false, so
        // the listener must not be called once the world is gone.
        return [this](bool v) { heard.push_back(v); };
    }
    // Raises an SDK event the way a vendor thread would, then lets the frame deliver it.
    void Raise(const std::function<void()>& event) {
        event();
        Step(1);
    }
    // Closes an interstitial and steps until exactly `seconds` of game time have passed since.
    void ClosedSecondsAgo(double seconds) {
        // The close restarts TimeInter. The small margin in the loop keeps rounding in the summed
        // frame times from adding one frame too many.
        Raise(mediation.inter.onAdClosed);
        while (Inter().TimeInter() < seconds - 1e-6) Step(1);
    }
};

}  // namespace

TEST(InterstitialGates, RequestsThatAreRefused) {
    struct Case {
        const char* name;
        bool firstLoading;
        int tabChanges;
        int dressUpShown;
        bool isResume;
    };
    // Each row breaks one gate and passes the others, so the refusal can have just one cause. The
    // dress-up gate is tested with a resume request, the tab gate with a normal one.
    const Case cases[] = {
        {"during the first loading", true, 2, 1, false},
        {"resume during the first loading", true, 2, 1, true},
        {"fewer than two tab changes", false, 1, 1, false},
        {"no tab change yet", false, 0, 1, false},
        {"resume before the dress-up screen was shown", false, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        // With an ad ready and the interval over, neither of these can explain a refusal.
        w.mediation.interstitialReady = true;
        w.Seconds(40);  // well past the interval
        w.host.firstLoading = c.firstLoading;
        w.prefs.SetInt("NUMBER_CLICK_TABHC1", c.tabChanges);
        w.prefs.SetInt("FIRST_SHOW_GAMEPLAY_VELMORAHC1", c.dressUpShown);
        w.Facade().ShowInterstitials(c.isResume, w.Listener());
        EXPECT_EQ(w.heard, std::vector<bool>{false});
        EXPECT_EQ(w.mediation.interstitialShows, 0);
        // The refusal comes before the request is counted as eligible.
        EXPECT_EQ(w.attribution.Count("af_inters_ad_eligible"), 0);
    }
}

TEST(InterstitialGates, IntervalAndResume) {
    AdsWorld w;
    w.PlayerPastTheGates();
    w.mediation.interstitialReady = true;
    // With the default interval of 30 s, a close 10 s ago leaves 30 - 10 = 20 s.
    w.ClosedSecondsAgo(10);
    w.log.Clear();
    w.Facade().ShowInterstitials(false, w.Listener());
    EXPECT_TRUE(w.log.Has("====> Tavrick SDK: Interstitial threshold not reacherd 20 sec left"));
    EXPECT_TRUE(w.heard.empty()) << "within the interval the callback is not called";
    EXPECT_EQ(w.mediation.interstitialShows, 0);

    // A resume request ignores the interval.
    w.Facade().ShowInterstitials(true, w.Listener());
    EXPECT_EQ(w.mediation.interstitialShows, 1);
    EXPECT_TRUE(MediationManager::IsShowingAds());
    EXPECT_EQ(w.attribution.Count("af_inters_ad_eligible"), 1);
    EXPECT_GE(w.host.hideSpamAds, 1) << "the ad break is hidden when the request is eligible";

    // 30 s after the close a normal request passes.
    w.ClosedSecondsAgo(30);
    w.Facade().ShowInterstitials(false, nullptr);
    EXPECT_EQ(w.mediation.interstitialShows, 2);
}

TEST(InterstitialGates, TheIntervalComesFromRemoteConfiguration) {
    AdsWorld w;
    w.PlayerPastTheGates();
    w.mediation.interstitialReady = true;
    // Set after the SDK has started and still honoured, so a value changed during the run takes
    // effect. A close 45 s ago leaves 60 - 45 = 15 s.
    w.prefs.SetInt("ads_interval", 60);
    w.ClosedSecondsAgo(45);
    w.Facade().ShowInterstitials(false, nullptr);
    EXPECT_TRUE(w.log.Has("Interstitial threshold not reacherd 15 sec left"));
    EXPECT_EQ(w.mediation.interstitialShows, 0);
}

TEST(InterstitialCallbacks, FalseKeepsTrueForgets) {
    AdsWorld w;
    w.PlayerPastTheGates();
    // Gets past the 30 s interval, so the false below comes from the ad not being ready.
    w.Seconds(31);
    w.mediation.interstitialReady = false;
    w.Facade().ShowInterstitials(false, w.Listener());
    EXPECT_EQ(w.heard, std::vector<bool>{false});
    EXPECT_TRUE(w.log.Has("Interstitial Ad not ready"));
    EXPECT_TRUE(w.Inter().HasCallBack()) << "a false leaves the callback stored";
    EXPECT_FALSE(MediationManager::IsShowingAds());

    // The stored callback hears the next result too; a true forgets it.
    w.Raise(w.mediation.inter.onAdClosed);
    EXPECT_EQ(w.heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(w.Inter().HasCallBack());
    // A second close finds no stored callback, so the count stays at two.
    w.Raise(w.mediation.inter.onAdClosed);
    EXPECT_EQ(w.heard.size(), 2u);
}

TEST(InterstitialCallbacks, ShowFailureReportsFalseAndLoadsAgain) {
    AdsWorld w;
    w.PlayerPastTheGates();
    w.Seconds(31);
    w.mediation.interstitialReady = true;
    bool stateHeard = false;
    // Latches the first true, so that a later false cannot hide that the show was announced.
    auto id = MediationManager::onAdsStateChange.AddListener(
        [&](bool showing) { stateHeard = stateHeard || showing; });
    w.Facade().ShowInterstitials(false, w.Listener());
    EXPECT_TRUE(stateHeard);
    // Counted after the show, so the one extra load below belongs to the failure.
    const int loads = w.mediation.interstitialLoads;
    w.mediation.inter.onAdShowFailed(AdError{520, "boom"});
    w.Step(1);
    EXPECT_EQ(w.heard, std::vector<bool>{false});
    EXPECT_FALSE(MediationManager::IsShowingAds());
    EXPECT_EQ(w.mediation.interstitialLoads, loads + 1)
        << "a failed show must not end interstitials for the run";
    // The event is static and the lambda refers to a local. stateHeard is destroyed before w, so a
    // state change raised while the world goes down would write to a dead variable.
    MediationManager::onAdsStateChange.RemoveListener(id);
}

TEST(InterstitialCallbacks, NotInitialisedCallsNothing) {
    SdkWorld w;
    // Clears the other reasons for a refusal, which leaves the missing start as the cause.
    w.PlayerPastTheGates();
    MediationManager::Instance();  // created, not yet started
    std::vector<bool> heard;
    w.Facade().InterAd()->ShowInterstitial(true, [&](bool v) { heard.push_back(v); });
    w.Facade().ShowRewarded([&](bool v) { heard.push_back(v); });
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(w.mediation.interstitialShows, 0);
}

TEST(InterstitialLoading, BacksOffTwoFourUpToSixtyFour) {
    AdsWorld w;
    ASSERT_EQ(w.mediation.interstitialLoads, 1) << "the first load at initialisation";
    std::vector<double> delays;
    // The delay doubles with each failure: 2, 4, 8, 16, 32, then 64 at the sixth. The seventh and
    // eighth stay at that cap, while RetryAttempt goes on counting to 8.
    for (int failure = 0; failure < 8; ++failure) {
        const int loads = w.mediation.interstitialLoads;
        w.mediation.inter.onAdLoadFailed(AdError{509, "No fill"});
        w.Step(1);
        // Timed from the frame that delivers the failure. The loop gives up after 100 s, well
        // above the longest delay, so a missing retry fails the test instead of hanging it.
        const double failedAt = w.Time();
        while (w.mediation.interstitialLoads == loads && w.Time() < failedAt + 100) w.Step(1);
        delays.push_back(std::round(w.Time() - failedAt));
    }
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
    EXPECT_EQ(w.Inter().RetryAttempt(), 8);
    w.Raise(w.mediation.inter.onAdReady);
    // A successful load starts the count again, so the next failure would wait 2 s.
    EXPECT_EQ(w.Inter().RetryAttempt(), 0);
    EXPECT_EQ(w.attribution.Count("af_inters_api_called"), 1);
}

TEST(InterstitialCounters, DisplayedCountAndNumberedEventsUpToTwenty) {
    AdsWorld w;
    w.prefs.SetInt("af_inters_displayed_times", 0);
    // All 21 events are raised before one Step, which shows that events waiting for the same frame
    // are delivered one by one and not merged.
    for (int i = 1; i <= 21; ++i) w.mediation.inter.onAdOpened();
    w.Step(1);
    EXPECT_EQ(TK_Data::AFInterDisplayedTime(), 21);
    EXPECT_EQ(w.prefs.GetInt("af_inters_displayed_times", 0), 21);
    EXPECT_EQ(w.attribution.Count("af_inters_displayed"), 21);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(w.attribution.Count("af_inters_displayed_" + std::to_string(n) + "_times"), 1) << n;
    // The twenty-first show still adds to the total and to the plain event, but has no numbered
    // event.
    EXPECT_EQ(w.attribution.Count("af_inters_displayed_21_times"), 0);
    EXPECT_TRUE(w.log.Has("ads inters displayed count 21"));
}

TEST(ResumeAds, HalfASecondAfterFocusWhenAllowed) {
    struct Case {
        const char* name;
        bool skip;         // IsSkipResumeAds before focus
        bool resumeAds;    // remote "resume_ads"
        bool dressUpSeen;  // the dress-up screen was shown once
        bool shown;
    };
    const Case cases[] = {
        {"normal return", false, true, true, true},
        {"after an ad click", true, true, true, false},
        {"resume ads off", false, false, true, false},
        {"dress-up screen never shown", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        w.mediation.interstitialReady = true;
        w.prefs.SetInt("resume_ads", c.resumeAds ? 1 : 0);
        w.prefs.SetInt("FIRST_SHOW_GAMEPLAY_VELMORAHC1", c.dressUpSeen ? 1 : 0);
        // Must be set before focus returns, since the return both reads and clears it.
        MediationManager::IsSkipResumeAds = c.skip;
        w.scene->BroadcastApplicationFocus(false);
        w.scene->BroadcastApplicationFocus(true);
        EXPECT_EQ(w.mediation.pauses, (std::vector<bool>{true, false}));
        // At 60 frames a second, 29 frames are about 0.48 s and 31 about 0.52 s, so the two checks
        // lie on either side of the half second.
        w.Step(29);
        EXPECT_EQ(w.mediation.interstitialShows, 0);
        w.Step(2);
        EXPECT_EQ(w.mediation.interstitialShows, c.shown ? 1 : 0);
        EXPECT_FALSE(MediationManager::IsSkipResumeAds) << "cleared in every case";
    }
}

TEST(ResumeAds, TheFirstFocusAfterStartAndABannerClickBringNone) {
    AdsWorld w;
    w.PlayerPastTheGates();
    w.mediation.interstitialReady = true;
    // No loss of focus came before this, so it does not count as a return to the game.
    w.scene->BroadcastApplicationFocus(true);  // the app's first focus
    w.Seconds(1);
    EXPECT_EQ(w.mediation.interstitialShows, 0);

    w.Raise(w.mediation.banner.onAdClicked);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds);
    // This return uses up the skip mark left by the click, which is why the next one can show an
    // ad.
    w.scene->BroadcastApplicationFocus(false);
    w.scene->BroadcastApplicationFocus(true);
    w.Seconds(1);
    EXPECT_EQ(w.mediation.interstitialShows, 0);

    w.scene->BroadcastApplicationFocus(false);
    w.scene->BroadcastApplicationFocus(true);
    w.Seconds(1);
    EXPECT_EQ(w.mediation.interstitialShows, 1) << "the next ordinary return does";
}

TEST(MediationStart, InitialisesTheSdkInOrder) {
    AdsWorld w;
    // The whole list is compared, so a missing, extra or reordered call fails. Consent and the
    // privacy flags have to be set before init.
    EXPECT_EQ(w.mediation.calls,
              (std::vector<std::string>{"validate", "consent=true", "do_not_sell=false",
                                        "is_child_directed=false", "init velmora-local", "track=true"}));
    EXPECT_EQ(w.mediation.interstitialLoads, 1);
    EXPECT_EQ(w.mediation.bannerLoads, 1);
    EXPECT_TRUE(w.log.Has("Initialize Mediation"));
    EXPECT_TRUE(w.log.Has("Initialize InterstitialAds"));
    EXPECT_TRUE(w.log.Has("Initialize RewardedAds"));
    EXPECT_TRUE(w.log.Has("Initialize BannerAds"));
    w.Raise(w.mediation.sdk.onInitCompleted);
    EXPECT_TRUE(w.log.Has("Init Mediation Completed"));
}
