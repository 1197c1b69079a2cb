// The daily bonus calendar: card states by open day, selection, claims by tap and by ad, unlocks,
// and when it opens by itself.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "doll/CategoryController.h"
#include "foundation/Config.h"
#include "screens/dailybonus/DailyBonusItem.h"
#include "screens/dailybonus/DailyBonusPopupController.h"
#include "tests/screens/ArchivesWorld.h"
#include "ui/Text.h"

namespace {

using CoreUI::DailyBonusItem;
using CoreUI::DailyBonusPopupController;
using CoreUI::DailyBonusType;
using savelook::World;

// A player who has opened the game on `days` days, today counted already.
std::function<void(World&)> OpenedOn(int days) {
    // The day count is copied into the returned function, which runs after OpenedOn itself has
    // returned; a captured reference would dangle by then.
    return [days](World& w) {
        w.game.Prefs().SetInt(CONFIG::KEY_OPEN_DAY, days);
        // The date goes with the count: storing today marks it as the day already included in the
        // number above.
        w.game.Prefs().SetString(std::string(CONFIG::KEY_OPEN_DAY) + "_DATE",
                                 DataCore::DataBaseManager::ConvertDateTimeToSring(Services().Today()));
    };
}

// Null when the hub holds no daily popup, or one of another type, so tests assert the result
// before using it.
DailyBonusPopupController* Popup(World& w) {
    return dynamic_cast<DailyBonusPopupController*>(w.Hub().dailyPop.Get());
}

// Home settled, then the daily button; the popup once it has zoomed in.
DailyBonusPopupController* Open(World& w) {
    // The tap is tried only once home has been reached; either failure gives null, which the
    // callers' ASSERT_TRUE turns into a stop.
    if (!w.ReachHome() || !w.game.Tap("HomeDailyBtn"))
        return nullptr;
    w.game.StepSeconds(0.5);
    return Popup(w);
}

// One letter per card in the order of popup.items: R received, C can be received, L anything else.
// "RCRCLLL" reads as days 1 and 3 claimed, 2 and 4 open to claim, 5 to 7 locked.
std::string States(DailyBonusPopupController& popup) {
    std::string s;
    for (const auto& card : popup.items)
        s += card->type == DailyBonusType::Received     ? 'R'
             : card->type == DailyBonusType::CanReceive ? 'C'
                                                        : 'L';
    return s;
}

// Gives a day only if exactly one card carries the selection mark. No mark gives 0 and two marks
// give -2, so neither can pass for a day number in a comparison.
int Selected(DailyBonusPopupController& popup) {
    int day = 0, count = 0;
    for (const auto& card : popup.items)
        if (card->selectionGO->ActiveSelf()) {
            day = card->myDay;
            ++count;
        }
    return count == 1 ? day : -count;
}

bool ClaimShown(DailyBonusPopupController& popup) {
    return popup.receiveBtn->GetNode().ActiveSelf();
}
bool AdShown(DailyBonusPopupController& popup) {
    return popup.adsGO->ActiveSelf();
}

TEST(DailyBonus, CardsFollowTheOpenDayAndTheClaimsStored) {
    struct Case {
        int openDay;
        std::vector<int> claimed;
        const char* states;
        int selected;
        bool claim, ad;
    };
    // On open day 4 with days 1 and 3 claimed, the missed day 2 can still be received beside day
    // 4, and the latest one is selected. Open day 9 lies past the seven cards, so all are open and
    // the selection stops at 7.
    for (const Case& c : {Case{1, {}, "CLLLLLL", 1, true, false}, Case{4, {1, 3}, "RCRCLLL", 4, true, true},
                          Case{9, {}, "CCCCCCC", 7, true, true},
                          Case{9, {1, 2, 3, 4, 5, 6, 7}, "RRRRRRR", 7, false, false}}) {
        SCOPED_TRACE(c.openDay);
        World w({}, OpenedOn(c.openDay));
        ASSERT_TRUE(w.booted) << w.game.Error();
        // The claims go into the store before the popup opens, so that its cards are built from
        // them.
        for (int day : c.claimed) w.Db().SetDailyBonusReceived(day);
        DailyBonusPopupController* popup = Open(w);
        ASSERT_TRUE(popup);
        EXPECT_EQ(States(*popup), c.states);
        EXPECT_EQ(popup->choosedDay, c.selected);
        EXPECT_EQ(Selected(*popup), c.selected);
        EXPECT_EQ(ClaimShown(*popup), c.claim);
        // The ad marker matters only beside a visible claim button, so the fully claimed calendar
        // leaves it unchecked.
        if (c.claim) {
            EXPECT_EQ(AdShown(*popup), c.ad);
        }
        // Tick and lock each belong to one state, which means a card that can be received shows
        // neither.
        for (const auto& card : popup->items) {
            EXPECT_EQ(card->checkGO->ActiveSelf(), card->type == DailyBonusType::Received);
            EXPECT_EQ(card->lockGO->ActiveSelf(), card->type == DailyBonusType::Locked);
            EXPECT_EQ(card->title->text, DailyBonusItem::GetTitle(card->myDay));
        }
    }
    EXPECT_EQ(DailyBonusItem::GetTitle(1), "1st day");
    EXPECT_EQ(DailyBonusItem::GetTitle(2), "2nd day");
    EXPECT_EQ(DailyBonusItem::GetTitle(3), "3rd day");
    EXPECT_EQ(DailyBonusItem::GetTitle(7), "7th day");
}

TEST(DailyBonus, DayOneIsClaimedWithATapAndItsPricedRewardBecomesFreeWithoutSpending) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.Db().SetMoney(5000);
    DailyBonusPopupController* popup = Open(w);
    ASSERT_TRUE(popup);
    const std::string reward = popup->items[0]->myName;
    // The reward has to start out locked, or finding it unlocked after the claim would prove
    // nothing.
    ASSERT_EQ(w.Db().GetUnlockedItemUI(reward), 0);
    ASSERT_TRUE(w.game.Tap("DailyClaimBtn"));
    w.game.StepFrames(3);
    EXPECT_EQ(w.ads.rewardedShows, 0);
    EXPECT_FALSE(ClaimShown(*popup));
    EXPECT_EQ(States(*popup), "RLLLLLL");
    EXPECT_EQ(w.Db().GetDailyBonusReceived(1), 1);
    EXPECT_EQ(w.Db().GetUnlockedItemUI(reward), 1);
    EXPECT_EQ(w.Db().GetMoney(), 5000);
    EXPECT_TRUE(w.Live(popup)) << "the popup stays open";
}

TEST(DailyBonus, ALaterDayIsClaimedByAWatchedAdAndOnlyThatDayIsTicked) {
    // Day 4 with 1 and 3 claimed offers each kind of card to tap: claimed, open to claim, and
    // still locked.
    World w({}, OpenedOn(4));
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.Db().SetDailyBonusReceived(1);
    w.Db().SetDailyBonusReceived(3);
    DailyBonusPopupController* popup = Open(w);
    ASSERT_TRUE(popup);

    ASSERT_TRUE(w.game.Tap("DailyCard6"));
    w.game.StepFrames(3);
    EXPECT_EQ(popup->choosedDay, 6);
    EXPECT_FALSE(ClaimShown(*popup)) << "a future day cannot be claimed";
    EXPECT_EQ(Selected(*popup), 6);
    ASSERT_TRUE(w.game.Tap("DailyCard3"));
    w.game.StepFrames(3);
    EXPECT_FALSE(ClaimShown(*popup)) << "a claimed day has nothing to claim";
    ASSERT_TRUE(w.game.Tap("DailyCard2"));
    w.game.StepFrames(3);
    EXPECT_EQ(Selected(*popup), 2);
    ASSERT_TRUE(ClaimShown(*popup));
    EXPECT_TRUE(AdShown(*popup));
    ASSERT_TRUE(w.game.Tap("DailyCard2"));
    w.game.StepFrames(3);
    EXPECT_EQ(Selected(*popup), 2) << "the selected card again: nothing changes";

    ASSERT_TRUE(w.game.Tap("DailyClaimBtn"));
    w.game.StepFrames(2);
    EXPECT_EQ(w.ads.rewardedShows, 1);
    // The failed ad comes first, so the second attempt also shows that day 2 stayed selected and
    // claimable after it.
    w.FinishAd(false);
    EXPECT_EQ(States(*popup), "RCRCLLL") << "a failed ad claims nothing";
    EXPECT_TRUE(w.Hub().noadsGO->ActiveSelf());

    ASSERT_TRUE(w.game.Tap("DailyClaimBtn"));
    w.game.StepFrames(2);
    w.FinishAd(true);
    EXPECT_EQ(States(*popup), "RRRCLLL");
    // Days 1 and 3 were stored by the setup and day 2 by the ad. Day 4 could be received as well
    // and must stay at 0.
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(w.Db().GetDailyBonusReceived(day), day <= 3 ? 1 : 0) << day;
    // The cards are indexed from 0, so items[1] is day 2, just claimed, and items[3] is day 4,
    // left alone.
    EXPECT_EQ(w.Db().GetUnlockedItemUI(popup->items[1]->myName), 1);
    EXPECT_EQ(w.Db().GetUnlockedItemUI(popup->items[3]->myName), 0);
    EXPECT_FALSE(ClaimShown(*popup));
}

TEST(DailyBonus, EveryRewardIsAPricedWardrobeItem) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    const std::vector<std::string>& rewards = CoreUI::DailyBonusRewards();
    ASSERT_EQ(rewards.size(), 7u);
    for (const std::string& key : rewards) {
        SCOPED_TRACE(key);
        bool found = false;
        // Rebuilds each key as category, underscore, item name, the form the rewards use. A
        // misspelt reward matches no item and leaves found false.
        for (const auto& category : SimpleDoll::CategoryController::CategoryData())
            for (const auto& item : category->listItem)
                if (item && category->categoryName + "_" + item->itemName == key) {
                    found = true;
                    EXPECT_GT(item->cost, 0);
                    EXPECT_TRUE(item->isShow);
                }
        EXPECT_TRUE(found);
    }
}

struct OpeningCase {
    int tut, openDay;
    std::vector<int> claimed;
    bool shownToday;
    bool opens;
};

// The case's test name, also what a failure prints.
void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << "Tutorial" << c.tut << "Day" << c.openDay << "Claimed" << c.claimed.size()
        << (c.shownToday ? "Seen" : "");
}

// The third and fourth rows differ in one open day: with days 1 and 2 claimed, open day 3 leaves a
// card to take and open day 2 leaves none. The rows must also print differently, because the
// printed text names the test; "Seen" keeps the last row apart from the first.
const OpeningCase kOpenings[] = {{2, 1, {}, false, true},
                                 {1, 1, {}, false, false},
                                 {2, 3, {1, 2}, false, true},
                                 {2, 2, {1, 2}, false, false},
                                 {2, 9, {1, 2, 3, 4, 5, 6, 7}, false, false},
                                 {2, 1, {}, true, false}};

// The plain tests above run as suite DailyBonus and these as Openings/DailyBonus, so the shared
// name causes no clash between the fixtures.
class DailyBonus : public testing::TestWithParam<OpeningCase> {};

TEST_P(DailyBonus, OpensByItselfOnceADayAfterTheTutorialWhileACardIsReachable) {
    const OpeningCase& c = GetParam();
    World w({}, OpenedOn(c.openDay));
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.Db().SetTutId(c.tut);
    for (int day : c.claimed) w.Db().SetDailyBonusReceived(day);
    // The key ends in today's date, so deleting it makes the popup count as not yet shown today.
    // The shownToday case leaves the stored state as the world set it up.
    if (!c.shownToday)
        w.game.Prefs().DeleteKey(std::string(CONFIG::KEY_SHOWED_DAILY_BONUS) +
                                 DataCore::DataBaseManager::ConvertDateTimeToSring(Services().Today()));
    // Home uncovered (a popup over it may already take the taps).
    auto homeUp = [&] { return w.Live(w.Hub().homeScr.Get()) && !w.Covered(); };
    ASSERT_TRUE(w.game.StepUntil(homeUp, 12));
    // Gives the popup time to open by itself; without the wait, its absence in the closed cases
    // would mean little.
    w.game.StepSeconds(1.5);
    EXPECT_EQ(w.Live(Popup(w)), c.opens);
    if (!c.opens)
        return;
    // Closed, then home again: not a second time today.
    Popup(w)->closeBtn->Click();
    w.game.StepSeconds(0.5);
    ASSERT_FALSE(w.Live(Popup(w)));
    w.Hub().ShowTransition([] { CoreUI::UIManager::Instance()->SpawnHomeScreen(); }, nullptr, 0.75f);
    // Lets the transition get under way first, since homeUp could otherwise hold at once for the
    // home that is being replaced.
    w.game.StepSeconds(1);
    ASSERT_TRUE(w.game.StepUntil(homeUp, 4));
    w.game.StepSeconds(1.5);
    EXPECT_FALSE(w.Live(Popup(w)));
}

INSTANTIATE_TEST_SUITE_P(Openings, DailyBonus, testing::ValuesIn(kOpenings),
                         testing::PrintToStringParamName());

}  // namespace
