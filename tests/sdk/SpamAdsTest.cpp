/*
 * Checks the countdown that warns of an interstitial, from its first text to the ad request or to
 * an early stop. AdBreakWorld brings the game to the point where an ad is due; the tests then show
 * the countdown and step frame by frame, reading its text and horizontal position. The request is
 * seen from outside, through the attribution event and the count of shown interstitials. Hiding
 * runs through the host callback, so the facade and the countdown meet only there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sdk/Interstitials.h"
#include "sdk/MediationManager.h"
#include "sdk/SpamAdsController.h"
#include "tests/sdk/SdkFixture.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace sdktest;
using SpamAds::SpamAdsController;

namespace {

// The facade started with an interstitial ready and due, and the countdown on a canvas, hidden by
// the hub whenever the facade asks.
struct AdBreakWorld : SdkWorld {
    SpamAdsController* spam = nullptr;

    AdBreakWorld() {
        auto* canvas = scene->CreateNode("Canvas")->AddComponent<ui::Canvas>();
        spam = SpamAdsController::Create(*scene, canvas->Root());
        // The guard matters because the facade may ask for hiding when no countdown is up.
        host.onHideSpamAds = [this] {
            if (spam->IsShown())
                spam->Hide();
        };
        // The gates and the ready ad are set before the managers start, so their first frames
        // already see them.
        PlayerPastTheGates();
        mediation.interstitialReady = true;
        StartSdk();
        Step(3);
        // One second more than the 30 s of ads_interval in the defaults asset, so the interval has
        // just passed.
        Seconds(31);
    }
    std::string Text() const { return spam->myTxt->text; }
    float X() const { return spam->myRect->AnchoredPosition().x; }
};

}  // namespace

TEST(AdBreak, CountsDownThenRequestsTheInterstitial) {
    AdBreakWorld w;
    w.spam->Show(3);
    EXPECT_TRUE(w.log.Has("__________________________SPAM ADS: 3s"));
    EXPECT_TRUE(w.spam->IsShown());
    EXPECT_FALSE(w.spam->icon->ActiveSelf());
    const double shownAt = w.Time();
    std::vector<std::pair<std::string, double>> texts{{w.Text(), 0}};
    // -1 means not seen yet. Each moment is stored once, and the slide moments only in order: in,
    // starting out, fully out.
    double slidIn = -1, slideOutStarted = -1, slidOut = -1, requested = -1;
    while (w.Time() < shownAt + 5) {
        w.Step(1);
        const double t = w.Time() - shownAt;
        if (w.spam->IsShown() && w.Text() != texts.back().first)
            texts.emplace_back(w.Text(), t);
        // An exact comparison: the slide has to end on -20 itself, not merely near it.
        if (slidIn < 0 && w.X() == -20)
            slidIn = t;
        if (slidIn >= 0 && slideOutStarted < 0 && w.X() < -20)
            slideOutStarted = t;
        if (slideOutStarted >= 0 && slidOut < 0 && w.X() == -225)
            slidOut = t;
        // The first eligible event marks the moment of the request.
        if (requested < 0 && w.attribution.Count("af_inters_ad_eligible") > 0)
            requested = t;
    }
    const std::vector<std::pair<std::string, double>> expected = {
        {"Ads in 3s", 0}, {"Ads in 2s", 1}, {"Ads in 1s", 2}, {"Ads in 0s", 3}};
    ASSERT_EQ(texts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(texts[i].first, expected[i].first);
        EXPECT_NEAR(texts[i].second, expected[i].second, 1.5 / 60) << texts[i].first;
    }
    // One and a half frames, 0.025 s, since a change can only be noticed at a frame end.
    const double frame = 1.5 / 60;
    EXPECT_NEAR(slidIn, 0.25, frame);
    EXPECT_NEAR(slideOutStarted, 3.0, frame);
    EXPECT_NEAR(slidOut, 3.25, frame);
    // Three seconds of countdown plus half a second, which leaves 0.25 s after the slide out has
    // finished at 3.25.
    EXPECT_NEAR(requested, 3.5, frame);
    EXPECT_EQ(w.mediation.interstitialShows, 1);
    EXPECT_FALSE(w.spam->IsShown()) << "the facade hides it once the request is eligible";
}

TEST(AdBreak, ShowZeroRequestsHalfASecondLater) {
    AdBreakWorld w;
    w.spam->Show(0);
    EXPECT_EQ(w.Text(), "Ads in 0s");
    EXPECT_TRUE(w.spam->icon->ActiveSelf());
    const double shownAt = w.Time();
    while (w.attribution.Count("af_inters_ad_eligible") == 0 && w.Time() < shownAt + 2) w.Step(1);
    // The loop gives up after 2 s, so a request that never comes fails here instead of hanging the
    // test.
    EXPECT_NEAR(w.Time() - shownAt, 0.5, 1.5 / 60);
}

TEST(AdBreak, ShownOnlyWhenAnInterstitialIsDue) {
    struct Case {
        const char* name;
        std::function<void(AdBreakWorld&)> arrange;
        bool shown;
    };
    // Each case after the first spoils a single condition of a world that is otherwise due, so a
    // wrong result points at that condition.
    const Case cases[] = {
        {"due and ready", [](AdBreakWorld&) {}, true},
        {"first loading", [](AdBreakWorld& w) { w.host.firstLoading = true; }, false},
        {"one tab change", [](AdBreakWorld& w) { w.prefs.SetInt("NUMBER_CLICK_TABHC1", 1); }, false},
        {"interval not passed", [](AdBreakWorld& w) { w.prefs.SetInt("ads_interval", 90); }, false},
        {"nothing loaded", [](AdBreakWorld& w) { w.mediation.interstitialReady = false; }, false},
    };
    // A fresh world per case keeps one case's preferences and flags out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdBreakWorld w;
        c.arrange(w);
        w.spam->ShowIfDue(3);
        EXPECT_EQ(w.spam->IsShown(), c.shown);
    }
}

TEST(AdBreak, ATabChangeDuringTheCountdownDoesNotRestartIt) {
    AdBreakWorld w;
    w.spam->ShowIfDue(3);
    w.Seconds(1.5);
    EXPECT_EQ(w.Text(), "Ads in 2s");
    w.spam->ShowIfDue(3);
    w.Seconds(1);
    // 2.5 s after the first call. A restart at 1.5 s would be only one second in and still read
    // 2s.
    EXPECT_EQ(w.Text(), "Ads in 1s");
}

TEST(AdBreak, StaysSlidOutWhenTheRequestStopsEarly) {
    AdBreakWorld w;
    w.spam->ShowIfDue(3);
    w.Seconds(1);
    // About 35 s will have passed when the request comes at 3.5 s, short of the new 90.
    w.prefs.SetInt("ads_interval", 90);  // the interval grows while the countdown runs
    w.Seconds(3);
    EXPECT_TRUE(w.log.Has("Interstitial threshold not reacherd"));
    EXPECT_EQ(w.mediation.interstitialShows, 0);
    EXPECT_TRUE(w.spam->IsShown()) << "nothing hid it";
    EXPECT_EQ(w.X(), -225);
    // The ad is due again from here, so only the countdown still being shown can hold back a new
    // one.
    w.prefs.SetInt("ads_interval", 30);
    w.spam->ShowIfDue(3);
    EXPECT_EQ(w.Text(), "Ads in 0s") << "no new ad break while it is shown";
    w.mediation.rewardedAvailable = true;
    w.Facade().ShowRewarded(nullptr);  // any ad event hides it
    EXPECT_FALSE(w.spam->IsShown());
}

TEST(AdBreak, HideStopsTheCountdown) {
    AdBreakWorld w;
    w.spam->Show(3);
    w.Seconds(1.1);
    w.spam->Hide();
    EXPECT_FALSE(w.spam->IsShown());
    // Well past the 3.5 s at which the request would have come.
    w.Seconds(5);
    EXPECT_EQ(w.attribution.Count("af_inters_ad_eligible"), 0);
}
