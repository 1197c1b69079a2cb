/*
 * Plays the part of the ad service: a test asks for an ad through the facade, fires the service's
 * callbacks by hand and steps the world so that they take effect. It then checks what the caller's
 * listener heard, whether an ad still counts as showing, and which attribution events and hub
 * calls followed. The banner test also measures the wait before each new load.
 */
#include <gtest/gtest.h>

#include "sdk/Banner.h"
#include "sdk/Interstitials.h"
#include "sdk/MediationManager.h"
#include "sdk/Rewarded.h"
#include "tests/sdk/SdkFixture.h"

using namespace sdktest;

namespace {

struct AdsWorld : SdkWorld {
    // Answers in the order they came, so a repeated or late answer shows up as well.
    std::vector<bool> heard;
    AdsWorld() {
        StartSdk();
        Step(3);
    }
    // The listener holds a pointer to this world, so it must not be called after the world is
    // gone.
    std::function<void(bool)> Listener() {
        return [this](bool v) { heard.push_back(v); };
    }
};

}  // namespace

TEST(RewardedCallbacks, TheOrdersOfEvents) {
    struct Case {
        const char* name;
        std::vector<const char*> events;  // after a successful show
        std::vector<bool> heard;
    };
    // A close without a reward answers false at once. If the reward arrives after that, the
    // listener is called again with true, so callers must cope with two answers.
    const Case cases[] = {
        {"reward then close", {"opened", "rewarded", "closed"}, {true}},
        {"closed before the reward", {"opened", "closed"}, {false}},
        {"close reported before the reward", {"opened", "closed", "rewarded"}, {false, true}},
        {"show failed", {"failed"}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        w.mediation.rewardedAvailable = true;
        w.Facade().ShowRewarded(w.Listener());
        EXPECT_EQ(w.mediation.rewardedShows, 1);
        // The flag is up from the request on, before the service reports the ad as opened.
        EXPECT_TRUE(MediationManager::IsShowingAds());
        for (const char* e : c.events) {
            const std::string event = e;
            if (event == "opened")
                w.mediation.rewarded.onAdOpened();
            else if (event == "rewarded")
                w.mediation.rewarded.onAdRewarded();
            else if (event == "closed")
                w.mediation.rewarded.onAdClosed();
            else
                w.mediation.rewarded.onAdShowFailed(AdError{1, "x"});
            // One step per event makes each take effect before the next one is fired.
            w.Step(1);
        }
        EXPECT_EQ(w.heard, c.heard);
        EXPECT_FALSE(MediationManager::IsShowingAds());
        // Counted per request, so the failed show has one too.
        EXPECT_EQ(w.attribution.Count("af_rewarded_ad_eligible"), 1);
    }
}

TEST(RewardedCallbacks, UnavailableSaysFalseAtOnce) {
    AdsWorld w;
    w.mediation.rewardedAvailable = false;
    w.Facade().ShowRewarded(w.Listener());
    // No step comes before this check: the answer is given inside ShowRewarded.
    EXPECT_EQ(w.heard, std::vector<bool>{false});
    EXPECT_TRUE(w.log.Has("Rewarded Ad not ready"));
    EXPECT_EQ(w.mediation.rewardedShows, 0);
    EXPECT_FALSE(MediationManager::IsShowingAds());
    EXPECT_EQ(w.attribution.Count("af_rewarded_ad_eligible"), 1);
}

TEST(RewardedEvents, AttributionAndTheAdBreak) {
    AdsWorld w;
    w.mediation.rewarded.onAdAvailable();
    w.Step(1);
    EXPECT_EQ(w.attribution.Count("af_rewarded_api_called"), 1);
    w.mediation.rewardedAvailable = true;
    // Start-up may already have hidden the ad break, so the checks count from here: one hide on
    // the request and a second when the ad opens.
    const int hides = w.host.hideSpamAds;
    // Without a listener, the reward below must still be handled and logged.
    w.Facade().ShowRewarded(nullptr);
    EXPECT_EQ(w.host.hideSpamAds, hides + 1);
    w.mediation.rewarded.onAdOpened();
    w.Step(1);
    EXPECT_EQ(w.attribution.Count("af_rewarded_ad_displayed"), 1);
    EXPECT_EQ(w.host.hideSpamAds, hides + 2);
    w.mediation.rewarded.onAdRewarded();
    w.Step(1);
    EXPECT_TRUE(w.log.Has("On Reward Received"));
}

TEST(AdBreakHiding, AFailingHubIsIgnored) {
    AdsWorld w;
    w.PlayerPastTheGates();
    w.Seconds(31);
    // The hub now throws when asked to hide the ad break. The exception must be caught and logged,
    // or the interstitial would not be shown.
    w.host.throwOnHide = true;
    w.mediation.interstitialReady = true;
    w.Facade().ShowInterstitials(false, nullptr);
    EXPECT_EQ(w.mediation.interstitialShows, 1) << "the show goes on";
    w.mediation.inter.onAdClosed();
    w.Step(1);
    EXPECT_FALSE(MediationManager::IsShowingAds());
    EXPECT_TRUE(w.log.Has("Hiding the ad break failed: no banner"));
}

TEST(BannerAds, LoadsWithBackOffAndShowsOnRequest) {
    AdsWorld w;
    Banner& banner = *w.Facade().BannerAd();
    EXPECT_EQ(w.mediation.bannerLoads, 1);
    std::vector<double> delays;
    for (int failure = 0; failure < 7; ++failure) {
        const int loads = w.mediation.bannerLoads;
        w.mediation.banner.onAdLoadFailed(AdError{509, "No fill"});
        w.Step(1);
        // The wait runs from here until the load count rises. The 100 s limit turns a retry that
        // never comes into a wrong delay instead of an endless loop.
        const double failedAt = w.Time();
        while (w.mediation.bannerLoads == loads && w.Time() < failedAt + 100) w.Step(1);
        // Time moves in steps, so the measured wait is rounded to whole seconds.
        delays.push_back(std::round(w.Time() - failedAt));
    }
    // The wait doubles with each failure and stops at 64 s: the sixth failure gives 64, and the
    // seventh gives 64 again, not 128.
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    w.mediation.banner.onAdLoaded();
    w.Step(1);
    EXPECT_EQ(banner.RetryAttempt(), 0);

    w.Facade().ShowBanner(true);
    w.Facade().ShowBanner(false);
    EXPECT_EQ(w.mediation.bannerDisplays, 1);
    EXPECT_EQ(w.mediation.bannerHides, 1);

    // Cleared first, so that a true afterwards can only come from leaving the application.
    MediationManager::IsSkipResumeAds = false;
    w.mediation.banner.onAdLeftApplication();
    w.Step(1);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds);
}
