// The battle's result on the real scene and the fixed clock, spawned from home as the scoring screen
// spawns it: the outcome's values and rank, claims by tap and by ad, what is paid when, and the final
// buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/Node.h"
#include "foundation/Config.h"
#include "screens/battle/PKCompletedScreen.h"
#include "screens/battle/RandomThemeScreen.h"
#include "screens/battle/RewardEffectController.h"
#include "screens/common/ScreenWiring.h"
#include "shell/DoubleVFXController.h"
#include "shell/HeartUIController.h"
#include "shell/MoneyUIController.h"
#include "tests/screens/ArchivesWorld.h"
#include "tests/support/ForwardingStore.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using CoreUI::PKCompletedScreen;
using engine::Vec2;

// Starting balances that are not zero, so a reward that overwrites instead of adding is noticed. A
// plain win must end on 140 hearts and 1200 money.
constexpr int kHearts = 40, kMoney = 700;

// Adds to the shared world what the result tests need: opening the screen with known balances, a
// clock that starts at its Show, and checks on what is shown and what is stored. Shown and stored
// values are read separately because the counters run behind the database.
struct ResultWorld : savelook::World {
    using World::World;
    // Game time at which Open found the screen live; Since and StepTo mean nothing before that.
    double shownAt = 0;

    PKCompletedScreen* Screen() { return dynamic_cast<PKCompletedScreen*>(Hub().pkCompletedScr.Get()); }
    // Home settled, then the result of a battle as scoring opens it; game time 0 is its Show.
    PKCompletedScreen* Open(bool win) {
        if (!ReachHome())
            return nullptr;
        // Written before the spawn, so the screen's counters start from these values. Open
        // overwrites hearts and money, while the rank and the process count stay as the test set
        // them beforehand.
        Db().SetUserHeart(kHearts);
        Db().SetMoney(kMoney);
        Hub().SpawnPKCompletedScreen(win);
        if (!game.StepUntil([this] { return Live(Screen()); }, 1))
            return nullptr;
        shownAt = game.Time();
        return Screen();
    }
    double Since() const { return game.Time() - shownAt; }
    // Takes a time since the Show, not a duration: StepTo(0.9) followed by StepTo(1.6) steps 0.7 s
    // the second time. Times must therefore be given in rising order.
    void StepTo(double t) { game.StepSeconds(t - Since()); }
    // The claim bar has risen (the reward has been open half a second).
    bool ClaimBarIn() { return At(Screen()->rewardBottomRect.Get()) == PKCompletedScreen::kClaimBarIn; }
    // Polled while screens change, so it answers false when there is no result screen.
    bool FinalBarIn() { return Screen() && At(Screen()->bottomRect.Get()) == PKCompletedScreen::kFinalBarIn; }
    static Vec2 At(const ui::RectTransform* rect) { return rect->AnchoredPosition(); }
    std::string HeartShown() { return Screen()->heartUI->heartTxt->text; }
    std::string MoneyShown() { return Screen()->moneyUI->moneyTxt->text; }
    // Compares the stored balances exactly with the starting ones plus the reward, so paying too
    // much fails as well as paying too little. Paid(0, 0) means that nothing has been stored.
    bool Paid(int hearts, int money) {
        return Db().GetUserHeart() == kHearts + hearts && Db().GetMoney() == kMoney + money;
    }
};

bool Interactable(const engine::Ref<ui::Button>& b) {
    return b->Interactable();
}

TEST(PKCompleted, TheOutcomeSetsValuesArtLightsAndRankAtShow) {
    struct Case {
        bool win;
        int rankBefore, rankMin, rankMax;
        const char* claim;
        const char* ad;
    };
    // A win gains 4000 to 4999 places, so 20000 becomes 15001 to 16000, and 3000 would fall below
    // the top and stops at 1. A loss still gains 1000 to 1999 places. The ad figure is three times
    // the claim, 300 for 100 and 60 for 20.
    for (const Case& c : {Case{true, 3000, 1, 1, "100", "300"}, Case{true, 20000, 15001, 16000, "100", "300"},
                          Case{false, 20000, 18001, 19000, "20", "60"}}) {
        SCOPED_TRACE(testing::Message() << (c.win ? "win" : "loss") << " from rank " << c.rankBefore);
        ResultWorld w;
        ASSERT_TRUE(w.ReachHome()) << w.game.Error();
        // Has to be stored before Open, because the new rank is worked out when the screen shows.
        w.Db().SetUserRank(c.rankBefore);
        PKCompletedScreen* s = w.Open(c.win);
        ASSERT_TRUE(s);
        EXPECT_GE(w.Db().GetUserRank(), c.rankMin);
        EXPECT_LE(w.Db().GetUserRank(), c.rankMax);
        EXPECT_EQ(s->claimHeartTxt->text, c.claim);
        EXPECT_EQ(s->adsHeartTxt->text, c.ad);
        EXPECT_EQ(s->labelImg->sprite.texture, (c.win ? s->winLbl : s->loseLbl).texture);
        EXPECT_EQ(s->rewardLabel->sprite.texture, (c.win ? s->winReward : s->loseReward).texture);
        // Without this, both outcomes sharing one picture would let the label check pass whatever
        // was chosen.
        EXPECT_NE(s->winLbl.texture, s->loseLbl.texture);
        for (const auto& light : {s->light1, s->light2, s->light3}) EXPECT_EQ(light->ActiveSelf(), c.win);
        EXPECT_TRUE(s->adsBtn->GetNode().ActiveSelf());
        // The opponent doll left with the opening; the doll stands on the result background.
        EXPECT_FALSE(w.Hub().opponent);
        EXPECT_EQ(w.Hub().gameBG->sprite.texture, w.Hub().pkCompletedSp.texture);

        // Nothing of the reward yet; a second later it opens and the claims rise.
        EXPECT_FALSE(s->rewardGO->ActiveSelf());
        // 0.9 s is just before the reward opens at one second; 1.6 s leaves the half second the
        // claim bar needs to rise, and a little more.
        w.StepTo(0.9);
        EXPECT_FALSE(s->rewardGO->ActiveSelf());
        w.StepTo(1.6);
        EXPECT_TRUE(s->rewardGO->ActiveSelf());
        EXPECT_TRUE(w.ClaimBarIn());
        // The outcome label has shrunk away by the time the reward label stands at full size.
        EXPECT_FLOAT_EQ(s->labelImg->GetNode().LocalScale().x, 0);
        EXPECT_FLOAT_EQ(s->rewardLabel->GetNode().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(s->giftArea->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(s->rewardBg->color.a, PKCompletedScreen::kBackdropAlpha);
        EXPECT_EQ(ResultWorld::At(CoreUI::RectOf(s->heartUI.Get())), PKCompletedScreen::kCounterIn);
        EXPECT_EQ(s->confettiVFX->GetNode().ActiveSelf(), c.win);
        EXPECT_TRUE(w.Paid(0, 0));
    }
}

TEST(PKCompleted, AWinClaimStoresHeartsAndMoneyAtTheTapWhileTheCountersCountLater) {
    ResultWorld w;
    PKCompletedScreen* s = w.Open(true);
    ASSERT_TRUE(s) << w.game.Error();
    // Taken before the claim so that the count can be seen to rise by exactly one, and only at the
    // end.
    const int processes = w.Db().GetCountCompletedProcess();
    w.StepTo(1.6);
    ASSERT_TRUE(w.game.Tap("PKCompletedClaimBtn"));
    w.game.StepFrames(2);
    ASSERT_TRUE(s->IsClaimed());
    // Both stored at once, before a single icon has flown: a game closed now keeps the reward.
    EXPECT_TRUE(w.Paid(CONFIG::WIN_HEART_VALUE, CONFIG::WIN_MONEY_VALUE));
    // The counters still show the starting values although the reward is already stored; they
    // catch up as the icons arrive.
    EXPECT_EQ(w.HeartShown(), std::to_string(kHearts));
    EXPECT_EQ(w.MoneyShown(), std::to_string(kMoney));
    EXPECT_FALSE(s->rewardHeart->GetNode().ActiveSelf());
    EXPECT_FALSE(Interactable(s->claimBtn));
    EXPECT_FALSE(Interactable(s->adsBtn));

    // The lid pops, the hearts fly and count, then the money follows a second after they land.
    ASSERT_TRUE(w.game.StepUntil([&] { return s->rewardHeart->GetNode().ActiveSelf(); }, 1));
    // The heart node is active only during the flight, so seeing it go on and then off marks the
    // landing.
    ASSERT_TRUE(w.game.StepUntil([&] { return !s->rewardHeart->GetNode().ActiveSelf(); }, 3));
    const double heartsDone = w.game.Time();
    // The count ends on the stored value within a few frames of the last arrival (its steps are
    // whole frames), well before the money starts.
    EXPECT_TRUE(w.game.StepUntil(
        [&] { return w.HeartShown() == std::to_string(kHearts + CONFIG::WIN_HEART_VALUE); }, 0.5));
    EXPECT_EQ(w.MoneyShown(), std::to_string(kMoney));
    // The hearts alone do not finish the process; that is counted after the money as well.
    EXPECT_EQ(w.Db().GetCountCompletedProcess(), processes);
    ASSERT_TRUE(w.game.StepUntil([&] { return s->rewardMoney->GetNode().ActiveSelf(); }, 2));
    // Both moments are seen only at frame boundaries, so two and a half frames of difference are
    // accepted.
    EXPECT_NEAR(w.game.Time() - heartsDone, PKCompletedScreen::kMoneyAfter, 2.5 / 60);
    ASSERT_TRUE(w.game.StepUntil([&] { return !s->rewardMoney->GetNode().ActiveSelf(); }, 3));
    EXPECT_TRUE(w.game.StepUntil(
        [&] { return w.MoneyShown() == std::to_string(kMoney + CONFIG::WIN_MONEY_VALUE); }, 0.5));

    // The final buttons slide in; the battle counts as a finished process; nothing more is paid.
    EXPECT_TRUE(w.game.StepUntil([&] { return w.FinalBarIn(); }, 1));
    EXPECT_EQ(w.Db().GetCountCompletedProcess(), processes + 1);
    w.game.StepSeconds(2);
    // Two more seconds let late callbacks run; the balances must not have moved since the tap.
    EXPECT_TRUE(w.Paid(CONFIG::WIN_HEART_VALUE, CONFIG::WIN_MONEY_VALUE));
    EXPECT_EQ(ResultWorld::At(CoreUI::RectOf(s->moneyUI.Get())), PKCompletedScreen::kCounterAway);
    EXPECT_TRUE(w.game.CanTap("PKCompletedHomeBtn"));
}

TEST(PKCompleted, ALossClaimedWithAWatchedAdPaysThreeTimesTheHeartsAndTheSameMoney) {
    ResultWorld w;
    PKCompletedScreen* s = w.Open(false);
    ASSERT_TRUE(s) << w.game.Error();
    w.StepTo(1.6);
    ASSERT_TRUE(w.game.Tap("PKCompletedAdsBtn"));
    w.game.StepFrames(2);
    EXPECT_EQ(w.ads.rewardedShows, 1);
    EXPECT_FALSE(Interactable(s->claimBtn));
    // While the ad is up the claim is locked but not yet earned, so the database must be
    // untouched.
    EXPECT_TRUE(w.Paid(0, 0)) << "nothing before the ad has paid";
    w.FinishAd(true);
    // Only the hearts are multiplied: 20 becomes 60, while the money stays at the loss's 250.
    EXPECT_TRUE(w.Paid(CONFIG::LOSE_HEART_VALUE * 3, CONFIG::LOSE_MONEY_VALUE));
    EXPECT_FALSE(w.Hub().noadsGO->ActiveSelf());
    EXPECT_TRUE(w.game.StepUntil([&] { return w.FinalBarIn(); }, 8));
    // The counters end on the stored balances, 40 + 60 = 100 hearts and 700 + 250 = 950 money.
    EXPECT_EQ(w.HeartShown(), std::to_string(kHearts + 60));
    EXPECT_EQ(w.MoneyShown(), std::to_string(kMoney + 250));
    EXPECT_FALSE(s->confettiVFX->GetNode().ActiveSelf());
}

// Covers both ways an ad can fail: it is shown but closed early, or there is none to show. In the
// second case no ad is open, so FinishAd is not called.
TEST(PKCompleted, AFailedAdBringsTheClaimsBackWithTheNoAdsNoticeAndPaysNothing) {
    for (bool available : {true, false}) {
        SCOPED_TRACE(available ? "ad not watched to the end" : "no ad to show");
        ResultWorld w;
        PKCompletedScreen* s = w.Open(true);
        ASSERT_TRUE(s) << w.game.Error();
        w.ads.rewardedAvailable = available;
        w.StepTo(1.6);
        ASSERT_TRUE(w.game.Tap("PKCompletedAdsBtn"));
        w.game.StepFrames(2);
        if (available)
            w.FinishAd(false);
        EXPECT_TRUE(Interactable(s->claimBtn));
        EXPECT_TRUE(Interactable(s->adsBtn));
        EXPECT_TRUE(w.Hub().noadsGO->ActiveSelf());
        EXPECT_FALSE(s->IsClaimed());
        // Three seconds are enough to show that no payment follows late and that the reward does
        // not close by itself.
        w.game.StepSeconds(3);
        EXPECT_TRUE(w.Paid(0, 0));
        EXPECT_TRUE(w.ClaimBarIn()) << "the reward waits open";
        // The claim still works afterwards.
        ASSERT_TRUE(w.game.Tap("PKCompletedClaimBtn"));
        w.game.StepFrames(2);
        EXPECT_TRUE(w.Paid(CONFIG::WIN_HEART_VALUE, CONFIG::WIN_MONEY_VALUE));
    }
}

struct ShowingCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // world and the screen as arguments.
    void (*act)(ResultWorld&, PKCompletedScreen&);
    int hearts;  // paid, as multiples of the win's claim
};

// The case's test name, also what a failure prints.
void PrintTo(const ShowingCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row is a different order of taps and ad answers within one showing. Whichever payment comes
// first settles the hearts, one or three times 100, and anything after it must add nothing.
const ShowingCase kShowings[] = {
    {"ClaimTappedTwice",
     [](ResultWorld& w, PKCompletedScreen& s) {
         s.claimBtn->Click();
         // Calling the handler directly goes past the button's interactable state, so the screen's
         // own check has to refuse the second claim.
         s.OnClickClaimButton();
         w.game.Tap("PKCompletedClaimBtn");  // no longer interactable
         w.game.StepFrames(2);
     },
     1},
    {"AdTappedTwiceThenWatched",
     [](ResultWorld& w, PKCompletedScreen& s) {
         s.OnClickAdsButton();
         s.OnClickAdsButton();
         // The plain claim is refused too while an ad is pending; otherwise the showing would pay
         // both ways.
         s.OnClickClaimButton();
         EXPECT_EQ(w.ads.rewardedShows, 1);
         w.FinishAd(true);
     },
     3},
    {"RewardEventTwice",
     [](ResultWorld& w, PKCompletedScreen& s) {
         s.OnClickAdsButton();
         // The reward event arrives twice and the ad is then finished as watched, yet the hearts
         // are paid once, 300 in all.
         w.ads.rewarded.onAdRewarded();
         w.ads.rewarded.onAdRewarded();
         w.FinishAd(true);
     },
     3},
    {"ClosedClaimedThenTheLateReward",
     [](ResultWorld& w, PKCompletedScreen& s) {
         s.OnClickAdsButton();
         w.FinishAd(false);
         // Closing the ad unpaid frees the claims, so this one pays 100 hearts. The reward
         // arriving afterwards finds the showing already paid.
         s.OnClickClaimButton();
         w.ads.rewarded.onAdRewarded();
         w.game.StepFrames(2);
     },
     1},
    {"ClosedUnpaidThenTheLateReward",
     [](ResultWorld& w, PKCompletedScreen& s) {
         s.OnClickAdsButton();
         w.FinishAd(false);
         // Here the late reward comes before any other claim and still pays three times; the tap
         // that follows must then do nothing.
         w.ads.rewarded.onAdRewarded();
         w.game.StepFrames(2);
         s.OnClickClaimButton();
     },
     3},
    {"PaidThenTheHeartRewardAskedForAgain",
     [](ResultWorld& w, PKCompletedScreen& s) {
         s.OnClickClaimButton();
         // Asks for 300 hearts after 100 have been paid; the balance must stay at the first
         // amount.
         s.OnRewardHeart(s.claimHeartValue * 3);
         w.game.StepFrames(2);
     },
     1},
};

// Its cases run as "Showings/PKCompleted", apart from the plain PKCompleted tests in this file.
class PKCompleted : public testing::TestWithParam<ShowingCase> {};

TEST_P(PKCompleted, EveryShowingPaysOnceWhateverTapsAndAdAnswersArrive) {
    const ShowingCase& c = GetParam();
    ResultWorld w;
    PKCompletedScreen* s = w.Open(true);
    ASSERT_TRUE(s) << w.game.Error();
    w.StepTo(1.6);
    c.act(w, *s);
    // Checked straight after the taps and again once everything has flown and two seconds have
    // passed, so neither a missing nor a delayed second payment goes unnoticed.
    EXPECT_TRUE(w.Paid(CONFIG::WIN_HEART_VALUE * c.hearts, CONFIG::WIN_MONEY_VALUE));
    ASSERT_TRUE(w.game.StepUntil([&] { return w.FinalBarIn(); }, 8));
    w.game.StepSeconds(2);
    EXPECT_TRUE(w.Paid(CONFIG::WIN_HEART_VALUE * c.hearts, CONFIG::WIN_MONEY_VALUE));
    EXPECT_EQ(w.HeartShown(), std::to_string(kHearts + CONFIG::WIN_HEART_VALUE * c.hearts));
}

INSTANTIATE_TEST_SUITE_P(Showings, PKCompleted, testing::ValuesIn(kShowings),
                         testing::PrintToStringParamName());

TEST(PKCompleted, LeavingByHomeBeforeClaimingPaysNothingButKeepsTheRank) {
    for (bool adPending : {false, true}) {
        SCOPED_TRACE(adPending ? "with an ad still showing" : "before any claim");
        ResultWorld w;
        ASSERT_TRUE(w.ReachHome()) << w.game.Error();
        w.Db().SetUserRank(20000);
        PKCompletedScreen* s = w.Open(true);
        ASSERT_TRUE(s);
        const int rank = w.Db().GetUserRank();
        // The rank moves when the screen shows, before any claim, which is why it survives leaving
        // without one.
        ASSERT_LT(rank, 20000);
        w.StepTo(1.6);
        if (adPending)
            s->OnClickAdsButton();
        // Earlier steps may have asked for an interstitial already, so only a rise above this
        // count is credited to the home button.
        const int interstitials = w.ads.interstitialReadyChecks;
        // Clicked directly, since the bar with this button slides in only after a claim.
        s->homeBtn->Click();
        ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Hub().homeScr.Get()) && !w.Covered(); }, 4));
        EXPECT_FALSE(w.Live(w.Screen()));
        EXPECT_GT(w.ads.interstitialReadyChecks, interstitials) << "an interstitial is asked for";
        if (adPending)
            w.FinishAd(true);  // the ad's answer after the player has left
        // The ad's answer now reaches a game whose result screen is no longer live; it must
        // neither pay nor disturb home.
        w.game.StepSeconds(3);
        EXPECT_TRUE(w.Paid(0, 0));
        EXPECT_EQ(w.Db().GetUserRank(), rank);
    }
}

TEST(PKCompleted, PlayAgainOpensTheThemeDraw) {
    ResultWorld w;
    PKCompletedScreen* s = w.Open(false);
    ASSERT_TRUE(s) << w.game.Error();
    // Claims at once, without waiting for the claim bar; the eight seconds below cover the whole
    // sequence up to the final buttons.
    s->OnClickClaimButton();
    ASSERT_TRUE(w.game.StepUntil([&] { return w.FinalBarIn(); }, 8));
    ASSERT_TRUE(w.game.Tap("PKCompletedUndoBtn"));
    EXPECT_TRUE(w.game.StepUntil(
        [&] { return w.Live(dynamic_cast<CoreUI::RandomThemeScreen*>(w.Hub().randThemeScr.Get())); }, 4));
    EXPECT_FALSE(w.Screen());
}

struct RatingCase {
    int processesBefore;
    bool remoteOn;
    bool opens;
};

void PrintTo(const RatingCase& c, std::ostream* os) {
    *os << c.processesBefore << "ProcessesBeforeRemote" << (c.remoteOn ? "On" : "Off");
}

// The battle itself counts as one process, so 2 before makes 3 and opens the popup, while 1 makes
// only 2. Starting from 5 shows that any count from three up will do, and the last row that the
// remote switch overrides the count.
const RatingCase kRatings[] = {{2, true, true}, {1, true, false}, {5, true, true}, {2, false, false}};

class PKCompletedRating : public testing::TestWithParam<RatingCase> {};

TEST_P(PKCompletedRating, TheRatingPopupOpensAfterTheMoneyOfTheThirdProcessAndOnlyOnce) {
    const RatingCase& c = GetParam();
    ResultWorld w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    // Sets the required number of processes to 3, and the next line the switch; both are in place
    // before the screen opens.
    w.game.Prefs().SetInt("rating_location", 3);
    w.game.Prefs().SetInt("rating_popup", c.remoteOn ? 1 : 0);
    w.Db().SetCountCompletedProcess(c.processesBefore);
    PKCompletedScreen* s = w.Open(true);
    ASSERT_TRUE(s);
    w.StepTo(1.6);
    s->OnClickClaimButton();
    ASSERT_TRUE(w.game.StepUntil([&] { return s->rewardMoney->GetNode().ActiveSelf(); }, 5));
    // Waits for whichever comes first, the popup or the landing of the money. A popup that came
    // too early would end the wait with the money still flying, and the next check would fail.
    ASSERT_TRUE(w.game.StepUntil(
        [&] { return w.Live(w.Hub().rateView.Get()) || !s->rewardMoney->GetNode().ActiveSelf(); }, 3));
    EXPECT_FALSE(s->rewardMoney->GetNode().ActiveSelf()) << "not before the money has landed";
    w.game.StepFrames(1);
    EXPECT_EQ(w.Live(w.Hub().rateView.Get()), c.opens);
    if (!c.opens)
        return;
    // This stored mark has to keep the popup shut after the second battle, although the process
    // count is then still high enough.
    EXPECT_EQ(w.Db().GetRateViewStatus(), 1);

    // Closed once it has zoomed in, then another battle: never again.
    w.game.StepSeconds(0.5);
    w.Hub().rateView->closeBtn->Click();
    w.game.StepSeconds(0.5);
    ASSERT_FALSE(w.Live(w.Hub().rateView.Get()));
    w.Hub().SpawnPKCompletedScreen(false);
    // Waiting for a live screen without its final buttons tells the new result from the one
    // before, whose buttons may already be in.
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Screen()) && !w.FinalBarIn(); }, 1));
    // A plain step, because shownAt still belongs to the first showing and StepTo would measure
    // from there.
    w.game.StepSeconds(1.6);
    w.Screen()->OnClickClaimButton();
    ASSERT_TRUE(w.game.StepUntil([&] { return w.FinalBarIn(); }, 8));
    w.game.StepSeconds(1);
    EXPECT_FALSE(w.Live(w.Hub().rateView.Get()));
    // Both battles count as processes, whether or not the popup opened.
    EXPECT_EQ(w.Db().GetCountCompletedProcess(), c.processesBefore + 2);
}

INSTANTIATE_TEST_SUITE_P(Processes, PKCompletedRating, testing::ValuesIn(kRatings),
                         testing::PrintToStringParamName());

TEST(PKCompleted, TakeAShotSavesToTheGalleryAndComesBackAfterItsAnswer) {
    // Stands in for the device's gallery: it counts the saves and gives the answer the case asks
    // for, without writing a picture.
    struct Gallery final : platform::GallerySaver {
        bool ok = true;
        int saves = 0;
        bool SaveJpeg(std::string_view, std::string_view, std::span<const uint8_t>) override {
            ++saves;
            return ok;
        }
    };
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "saved" : "the save failed");
        ResultWorld w;
        Gallery gallery;
        gallery.ok = ok;
        CoreUI::SetGallerySaver(&gallery);
        PKCompletedScreen* s = w.Open(true);
        ASSERT_TRUE(s) << w.game.Error();
        s->OnClickClaimButton();
        ASSERT_TRUE(w.game.StepUntil([&] { return w.FinalBarIn(); }, 8));
        ASSERT_TRUE(w.game.CanTap("PKCompletedTakeAShotBtn"));
        s->takeashotBtn->Click();
        EXPECT_FALSE(Interactable(s->takeashotBtn)) << "one save at a time";
        // Pressed again while the first save is under way; the count of one below shows that this
        // press was dropped.
        s->takeashotBtn->Click();
        // The button has to come back after a failed save just as after a good one.
        EXPECT_TRUE(w.game.StepUntil([&] { return Interactable(s->takeashotBtn); }, 3));
        EXPECT_EQ(gallery.saves, 1);
        w.game.StepSeconds(1);
        EXPECT_EQ(gallery.saves, 1);
        // The setter was given a pointer to the local gallery, so the world's own is put back
        // before the local one goes out of scope.
        CoreUI::SetGallerySaver(&w.gallery);
    }
}

}  // namespace

namespace {

TEST(PKCompleted, AClaimTheStoreRefusesPaysNothingAndKeepsTheClaims) {
    ResultWorld w;
    PKCompletedScreen* s = w.Open(true);
    ASSERT_TRUE(s) << w.game.Error();
    w.StepTo(1.6);
    testsupport::DyingStore dying(w.game.Prefs(), 0);  // the disk refuses every write from here
    // Only the tap runs against the refusing store. The real one returns before the balances are
    // read, and before the local store goes out of scope.
    Services().prefs = &dying;
    ASSERT_TRUE(w.game.Tap("PKCompletedClaimBtn"));
    Services().prefs = &w.game.Prefs();
    EXPECT_TRUE(w.Paid(0, 0));
    // A refused write must leave the screen unclaimed with both buttons usable; marking it claimed
    // first would lose the reward for good.
    EXPECT_FALSE(s->IsClaimed());
    EXPECT_TRUE(Interactable(s->claimBtn));
    EXPECT_TRUE(Interactable(s->adsBtn));
    // Once the store takes writes again, the same claim pays.
    ASSERT_TRUE(w.game.Tap("PKCompletedClaimBtn"));
    EXPECT_TRUE(w.Paid(100, 500));
}

}  // namespace
