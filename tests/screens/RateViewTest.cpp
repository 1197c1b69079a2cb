/*
 * Drives the rating popup inside a running game: the tests bring a SettingsWorld to a settled home
 * screen, open the popup, tap its stars or close button by node name and step the clock past the
 * zoom-out. What happened is then read from the popup's own nodes, from the rate status in the
 * database and from the list of links the world recorded as opened. The platform choice and the
 * link builder are static, so they are also checked on tables of inputs without a world. A test
 * has to reach home before it opens the popup, and has to step time after a tap before it looks
 * for the closed state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Openers.h"
#include "tests/screens/SettingsWorld.h"

using settingstest::SettingsWorld;

namespace {

// Each active star adds 1. The total does not say which stars are lit, so a caller that cares
// about their order must also check the positions.
int LitStars(const RateView& rate) {
    int lit = 0;
    for (const auto& star : rate._stars) lit += star->ActiveSelf();
    return lit;
}

class RateViewStar : public testing::TestWithParam<int> {};

}  // namespace

// Star k (from 1) lights stars 1 to k and closes the popup; only the fifth opens the store page.
TEST_P(RateViewStar, EachStarLightsUpToItselfAndOnlyTheFifthOpensTheStore) {
    const int star = GetParam();
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    // Starting from 0 shows that the 1 read after opening was written by the opening itself.
    ASSERT_EQ(w.Db().GetRateViewStatus(), 0);
    RateView* rate = w.OpenRateView();
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(w.Db().GetRateViewStatus(), 1) << "stored as soon as it shows";
    EXPECT_EQ(LitStars(*rate), 0);

    // Node names count from 1 while _stars counts from 0, so a tap on "RateStar3" should light
    // indices 0, 1 and 2.
    ASSERT_TRUE(w.game.Tap("RateStar" + std::to_string(star)));
    EXPECT_EQ(LitStars(*rate), star);
    // Together with the count above this fixes the exact set: three lit in all, with 0 to 2 among
    // them, leaves none lit further right.
    for (int i = 0; i < star; ++i) EXPECT_TRUE(rate->_stars[static_cast<size_t>(i)]->ActiveSelf()) << i;
    w.game.StepSeconds(0.3);
    EXPECT_FALSE(rate->GetNode().ActiveSelf());
    if (star == 5) {
        ASSERT_EQ(w.urls.opened.size(), 1u);
        // The expected link is built for the platform running the test, because the address
        // differs between platforms. The dereference relies on the default identifier being one
        // that StoreUrl accepts.
        EXPECT_EQ(w.urls.opened[0], *RateView::StoreUrl(SDL_GetPlatform(), RateView::kDefaultPackageId));
    } else {
        EXPECT_TRUE(w.urls.opened.empty());
    }
}

// Range leaves out its end value, so the + 1 is what includes the last star.
INSTANTIATE_TEST_SUITE_P(Stars, RateViewStar, testing::Range(1, RateView::kStarCount + 1),
                         [](const auto& p) { return "Star" + std::to_string(p.param); });

// Whatever ends it, the flag stays stored; a second opening starts with every star dark again; taps
// while it zooms (a second tap on the fifth star, say) do nothing.
TEST(RateView, ClosingKeepsTheFlagAndRepeatedTapsOpenTheStoreOnce) {
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    RateView* rate = w.OpenRateView();
    ASSERT_NE(rate, nullptr);
    ASSERT_TRUE(w.game.Tap("RateViewCloseBtn"));
    w.game.StepSeconds(0.3);
    EXPECT_FALSE(rate->GetNode().ActiveSelf());
    EXPECT_EQ(w.Db().GetRateViewStatus(), 1);
    EXPECT_TRUE(w.urls.opened.empty());

    // The same pointer comes back, so the popup is reused and its stars must be darkened on
    // opening rather than by being built anew.
    ASSERT_EQ(w.OpenRateView(), rate);
    // Closes with three stars lit, which gives the next opening something to clear.
    ASSERT_TRUE(w.game.Tap("RateStar3"));
    w.game.StepSeconds(0.3);
    ASSERT_EQ(w.OpenRateView(), rate);
    EXPECT_EQ(LitStars(*rate), 0);

    ASSERT_TRUE(w.game.Tap("RateStar5"));
    rate->OnClickStars(RateView::kStoreStar);  // as a second tap during the zoom-out would
    w.game.StepSeconds(0.3);
    EXPECT_EQ(w.urls.opened.size(), 1u);
    EXPECT_EQ(w.Db().GetRateViewStatus(), 1);
}

TEST(RateView, LayoutFollowsThePlatform) {
    struct Case {
        const char* platform;
        bool android;
    };
    // Linux and Windows share the Android layout; only the two Apple platforms in this table get
    // the other one.
    for (const Case c : {Case{"Android", true}, Case{"Linux", true}, Case{"Windows", true},
                         Case{"iOS", false}, Case{"Mac OS X", false}}) {
        EXPECT_EQ(RateView::IsAndroidLayoutPlatform(c.platform), c.android) << c.platform;
    }
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    RateView* rate = w.OpenRateView();
    ASSERT_NE(rate, nullptr);
    const bool android = RateView::IsAndroidLayoutPlatform(SDL_GetPlatform());
    EXPECT_EQ(rate->_isAndroid, android);
    EXPECT_EQ(rate->_androidLayout->ActiveSelf(), android);
    EXPECT_EQ(rate->_iosLayout->ActiveSelf(), !android);
}

// The link is built from a setting: only a real application identifier makes one, and what it makes
// is a link the platform's opener accepts.
TEST(RateView, StoreLinkIsMadeOnlyFromAnApplicationIdentifier) {
    struct Case {
        const char* platform;
        const char* package;
        const char* url;  // null: refused
    };
    // The first two rows show one identifier giving a market link on Android and a web link on
    // Linux. The refused rows cover an empty name, a single segment, an empty segment, a trailing
    // dot, a segment starting with a digit, and characters that would alter the query or path.
    const Case cases[] = {
        {"Android", "com.velmora.dressup", "market://details?id=com.velmora.dressup"},
        {"Linux", "com.velmora.dressup", "https://play.google.com/store/apps/details?id=com.velmora.dressup"},
        {"Android", "com.a_b.c2", "market://details?id=com.a_b.c2"},
        {"Android", "", nullptr},
        {"Android", "velmora", nullptr},
        {"Android", "com..velmora", nullptr},
        {"Android", "com.velmora.", nullptr},
        {"Android", "com.1velmora", nullptr},
        {"Android", "com.velmora&referrer=x", nullptr},
        {"Linux", "com.velmora/../../etc", nullptr},
        {"Linux", "com.velmora dressup", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const std::optional<std::string> url = RateView::StoreUrl(c.platform, c.package);
        // Must stop the test on a mismatch: otherwise a link made for a refused row would be
        // compared with a null string below.
        ASSERT_EQ(url.has_value(), c.url != nullptr);
        if (url) {
            EXPECT_EQ(*url, c.url);
            EXPECT_TRUE(platform::IsOpenableUrl(*url));
        }
    }

    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    RateView* rate = w.OpenRateView();
    ASSERT_NE(rate, nullptr);
    // Changed after the popup is already open, so this also relies on the identifier being read at
    // the tap.
    rate->packageId = "com.velmora&x=1";
    ASSERT_TRUE(w.game.Tap("RateStar5"));
    w.game.StepSeconds(0.3);
    EXPECT_TRUE(w.urls.opened.empty());
    EXPECT_FALSE(rate->GetNode().ActiveSelf()) << "it still closes";
}
