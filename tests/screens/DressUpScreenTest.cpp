/*
 * Runs the dressing screen inside the whole game, booted headless, and checks its grid, tabs,
 * shuffles, purchases, saved looks and battle flow. DressUpWorld owns the game and a scripted ad
 * SDK; a test enters through OpenFromHome or OpenBattle, which both end in Settle, then taps nodes
 * by name and steps the clock. Results are read from three sides: the nodes on screen, the doll's
 * outfit text and the stored data. The screens that follow this one are replaced by probes whose
 * static fields record what they were handed. Those fields outlive a world, so each new world
 * resets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "doll/CategoryController.h"
#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "screens/dressup/BodyTabItem.h"
#include "screens/dressup/BodyTypeItem.h"
#include "screens/dressup/BodyTypeScroller.h"
#include "screens/dressup/BuyItemPopup.h"
#include "screens/dressup/GameScreen.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/MediationManager.h"
#include "sdk/SdkServices.h"
#include "shell/MoneyUIController.h"
#include "shell/SpawnManager.h"
#include "shell/UIManager.h"
#include "tests/screens/HomeFixture.h"
#include "tests/support/ForwardingStore.h"
#include "tests/support/harness/GameHarness.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using CoreUI::GameScreen;
using CoreUI::SpawnKind;
using DataCore::DataBaseManager;
using SimpleDoll::Tool::CategoryData;
using SimpleDoll::Tool::ItemPtr;

namespace {

// Stand-ins for the screens the dressing screen hands over to, so the flows can be followed without
// the spawner falling back to home.
class ProbeHint : public CoreUI::HintPopupBase {
  public:
    // Static because the spawner creates the instance and the tests hold no pointer to it. 0 means
    // no hint was shown since the last reset.
    static inline int shownTheme = 0;
    void Show(int themeId) override { shownTheme = themeId; }
};
class ProbeScoring : public CoreUI::ScoringScreenBase {
  public:
    // Starts at -1 rather than 0, since 0 could be a real bonus and would hide a scoring screen
    // that was not shown.
    static inline int bonus = -1;
    void Show(int bonusPoint) override { bonus = bonusPoint; }
};
class ProbeBGSelection : public CoreUI::BGSelectionScreenBase {
  public:
    // A count rather than a flag, so that one tap opening the screen twice would be noticed.
    static inline int shows = 0;
    void Show() override { ++shows; }
};

// Makes a spawner template that builds an empty UI node under the given parent and puts the probe
// T on it. The name is kept as a bare pointer and read at each spawn, so it must outlive the
// template; string literals do.
template <class T>
CoreUI::TemplateFn Probe(const char* name) {
    return [name](engine::Node* parent) -> engine::Node* {
        ui::RectTransform* root =
            ui::CreateUiNode(parent->GetScene(), name, parent->GetComponent<ui::RectTransform>());
        root->GetNode().AddComponent<T>();
        return &root->GetNode();
    };
}

// The whole game booted headless with the dressing screen and its popup registered, and a scripted
// mediation SDK behind the real ad facade.
struct DressUpWorld {
    // Members are destroyed in reverse order, so standing before game keeps it alive while the
    // game shuts down. The SDK services hold a plain pointer to it.
    testsupport::FakeMediation ads;  // outlives the game
    testsupport::GameHarness game;
    // A constructor cannot report failure by a result, so this stays false after a failed boot.
    // Both ways of opening the screen check it and return false instead of touching a half-started
    // game.
    bool booted = false;

    explicit DressUpWorld(testsupport::HarnessOptions options = {}) : game(options) {
        booted = game.Boot();
        if (!booted)
            return;
        CoreUI::SpawnManager* spawner = CoreUI::SpawnManager::Instance();
        // The screens of later versions, as probes that record what they are handed.
        spawner->SetTemplate(SpawnKind::Hint, Probe<ProbeHint>("ProbeHint"));
        spawner->SetTemplate(SpawnKind::Scoring, Probe<ProbeScoring>("ProbeScoring"));
        spawner->SetTemplate(SpawnKind::BGSelection, Probe<ProbeBGSelection>("ProbeBGSelection"));
        // A test may build several worlds in one process, so values recorded in an earlier one
        // have to be cleared here.
        ProbeHint::shownTheme = 0;
        ProbeScoring::bonus = -1;
        ProbeBGSelection::shows = 0;
        // The fake is in place before the manager is first asked for here, so a manager created by
        // this call already finds it.
        TavrickSDK::Sdk().mediation = &ads;
        TavrickSDK::MediationManager::Instance();
        // With the tutorial done and the daily bonus marked as seen today, the bonus popup does
        // not open by itself over home and take the taps meant for its buttons.
        Db().SetTutId(2);
        Db().SetShowedDailyBosnus(Services().Today());
    }

    DataBaseManager& Db() { return *DataBaseManager::Instance(); }
    CoreUI::UIManager& Hub() { return game.Hub(); }
    // Null before the screen is first spawned and again after home has released it; the test of
    // the back button relies on the latter.
    GameScreen* Screen() { return dynamic_cast<GameScreen*>(Hub().gameScr.Get()); }
    CoreUI::BuyItemPopup* Popup() { return dynamic_cast<CoreUI::BuyItemPopup*>(Hub().buyItemPop.Get()); }
    engine::Node* Find(const std::string& name) { return game.Scene().FindNode(name); }
    // Looks at the whole chain of parents, so an active node under a hidden panel counts as not
    // shown, as does a name that finds nothing.
    bool Shown(const std::string& name) {
        engine::Node* n = Find(name);
        return n && n->ActiveInHierarchy();
    }
    const std::vector<std::string>& Events() {
        return TavrickSDK::AnalyticsManager::Instance()->PendingEvents();
    }
    // Matches whole event names. Events() returns a reference, which is what makes both iterators
    // belong to the same vector.
    int Count(const std::string& event) {
        return static_cast<int>(std::count(Events().begin(), Events().end(), event));
    }

    // Home, settled, then the "Dress Up" button; true once the grid is built and the cover gone.
    bool OpenFromHome(const std::function<void()>& beforeTap = {}) {
        if (!booted ||
            !game.StepUntil([this] { return Hub().homeScr && Hub().homeScr->GetNode().ActiveInHierarchy(); },
                            12))
            return false;
        game.StepSeconds(3);
        // The hook runs with home settled and the button not yet tapped, the moment to change the
        // doll or the store as if home had done it.
        if (beforeTap)
            beforeTap();
        if (!game.Tap("HomeAvatarBtn"))
            return false;
        return Settle();
    }
    // A battle of `theme` (the versus intro's hand-over).
    bool OpenBattle(int theme) {
        if (!booted ||
            !game.StepUntil([this] { return Hub().homeScr && Hub().homeScr->GetNode().ActiveInHierarchy(); },
                            12))
            return false;
        game.StepSeconds(3);
        // The theme draw released home before the versus intro handed over; the doll starts a battle in
        // the default outfit.
        CoreUI::SpawnManager::Instance()->ReleaseAllScreen();
        Hub().ResetItem();
        // SpawnGameScreen receives only -1, where editing a saved look passes its number, so the
        // theme has to be on the hub before the call.
        Hub().themeId = theme;
        Hub().SpawnGameScreen(-1);
        return Settle();
    }
    // Waits up to six seconds for an active screen, a grid with rows and the skin colour tab. The
    // two extra seconds pass even after a timeout, and the result tells whether the three
    // conditions were met.
    bool Settle() {
        const bool built = game.StepUntil(
            [this] {
                GameScreen* s = Screen();
                return s && s->GetNode().ActiveInHierarchy() && !s->bodyTypeScroll->rows.empty() &&
                       Shown("GameTab_18_SkinColor");
            },
            6);
        game.StepSeconds(2);  // the cover slides out, the buttons arrive
        return built;
    }
    // The item cell on screen showing `key`, or null.
    CoreUI::BodyTypeItem* Cell(const std::string& key) {
        // Also null for an item whose tab is not open. Cells belong to the current grid, so fetch
        // them again after a tab change rather than keep the pointer.
        engine::Node* n = Find("GameItem_" + key);
        return n && n->ActiveInHierarchy() ? n->GetComponent<CoreUI::BodyTypeItem>() : nullptr;
    }
    // Asks for both the cell's flag and its visible mark, so the two cannot drift apart unnoticed.
    // It is false for a cell that is not on screen too; when expecting false, check that the cell
    // exists.
    bool Worn(const std::string& key) {
        CoreUI::BodyTypeItem* c = Cell(key);
        return c && c->isChoosed && c->selectionGO->ActiveSelf();
    }
    // Wholly inside the canvas (taps by name do not look at that).
    bool OnScreen(const std::string& name) {
        engine::Node* n = Find(name);
        if (!n || !n->ActiveInHierarchy())
            return false;
        const engine::Rect r = n->GetComponent<ui::RectTransform>()->WorldRect();
        const engine::Rect canvas = Find("ScreenCanvas")->GetComponent<ui::RectTransform>()->WorldRect();
        // Half a unit of slack absorbs float rounding, so a panel lying flush with the canvas edge
        // still counts as inside.
        return r.x >= canvas.x - 0.5f && r.y >= canvas.y - 0.5f && r.xMax() <= canvas.xMax() + 0.5f &&
               r.yMax() <= canvas.yMax() + 0.5f;
    }
    // Clicks the tab's button directly, which works for tabs outside the visible strip as well. An
    // unknown category clicks nothing and raises no error, so a typo shows up only in later
    // checks. The three frames let the grid rebuild.
    void ChangeTab(const std::string& category) {
        for (const auto& tab : Screen()->tabs)
            if (tab && tab->myData.categoryName == category)
                tab->myBtn->Click();
        game.StepFrames(3);
    }
    // Leaves out the inactive spare tabs, so the list can be compared directly with the shown
    // categories.
    std::vector<std::string> TabNames() {
        std::vector<std::string> names;
        for (const auto& tab : Screen()->tabs)
            if (tab && tab->GetNode().ActiveSelf())
                names.push_back(tab->myData.categoryName);
        return names;
    }
    void Screenshot(const std::string& name) {
        EXPECT_TRUE(game.Screenshot(testsupport::GameHarness::BuildDir() / "test-output" / (name + ".png")));
    }
    // The rewarded ad the game asked for ends, paid or not; its callback arrives on the main thread.
    void FinishAd(bool earned) {
        // A paid ad reports its reward and then closes; an unpaid one just closes. Closing without
        // a reward before it is what the tests call a failed ad.
        if (earned)
            ads.rewarded.onAdRewarded();
        ads.rewarded.onAdClosed();
        game.StepFrames(2);
    }
};

ItemPtr Item(const std::string& category, const std::string& name) {
    return SimpleDoll::CategoryController::GetItemData(category, name);
}

// Joins "07_Dress" and "01" into "07_Dress_01", the form shared by cell names, unlock records and
// recommendations. The item must not be null.
std::string Key(const ItemPtr& item) {
    return item->categoryName + "_" + item->itemName;
}

}  // namespace

TEST(DressUpScreen, FreeDressingFromHomeShowsEveryShownCategoryAndTheFirstTabsItems) {
    struct Case {
        const char* name;
        int width, height;
    };
    // The names give device pixels and the numbers the harness's smaller canvas in the same
    // proportions: 540 by 960 is half of 1080 by 1920, and 600 by 960 keeps the 0.625 of 1600 by
    // 2560.
    const Case cases[] = {{"1080x1920", 540, 960}, {"1080x2400", 540, 1200}, {"1600x2560", 600, 960}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DressUpWorld w({c.width, c.height});
        ASSERT_TRUE(w.booted) << w.game.Error();
        ASSERT_TRUE(w.OpenFromHome());
        GameScreen& s = *w.Screen();

        // Taken from the category data itself, in its order, so showing or hiding a category there
        // needs no change in this test.
        std::vector<std::string> expected;
        for (const auto& cat : SimpleDoll::CategoryController::CategoryData())
            if (cat->isShow)
                expected.push_back(cat->categoryName);
        EXPECT_EQ(w.TabNames(), expected);
        EXPECT_EQ(s.currentTab.categoryName, expected.front());
        EXPECT_TRUE(s.tabs.front()->IsChoosed());
        EXPECT_FALSE(s.tabs.back()->GetNode().ActiveSelf()) << "more tabs than categories stay hidden";
        EXPECT_EQ(w.Db().GetFirstShowGamePlay(), 1);

        // Free dressing: take a shot, no tick; the panel and cells follow the canvas width.
        EXPECT_TRUE(w.Shown("GameTakeAShotBtn"));
        EXPECT_FALSE(w.Shown("GameTickBtn"));
        // A cell is 137 units wide on a 1080 wide canvas and scales with the width; a UI width of
        // 1200 would give about 152.2.
        EXPECT_FLOAT_EQ(s.cellSize, w.Hub().UI_Width / 1080 * 137);
        // The panel scales with the height instead: 490 units at 1920, so 612.5 at 2400.
        EXPECT_FLOAT_EQ(s.bottomHei, w.Hub().UI_Height / 1920 * 490);
        EXPECT_EQ(s.bottomRect->SizeDelta(), (engine::Vec2{w.Hub().UI_Width, s.bottomHei}));
        for (const char* name : {"GameBackBtn", "GameUndoBtn", "GameShuffleBtn", "GameTakeAShotBtn",
                                 "GameTab_02_Hair", "GameItem_02_Hair_01"})
            EXPECT_TRUE(w.game.CanTap(name)) << name;
        EXPECT_FALSE(w.OnScreen("GameSubmitBtn")) << "below the bottom edge";
        for (const char* name : {"GameBackBtn", "GameUndoBtn", "GameShuffleBtn", "GameTakeAShotBtn",
                                 "GameMoneyCounter", "GameBottom"})
            EXPECT_TRUE(w.OnScreen(name)) << name;
        w.Screenshot(std::string("dressup-") + c.name);
    }
}

TEST(DressUpGrid, RowsHoldTheVisibleItemsColumnsAtATime) {
    auto tab = [](int shown, int hidden) {
        // Hidden items spread among the shown ones: every second place, from the second on.
        std::vector<bool> visible(static_cast<size_t>(shown), true);
        // Six shown and three hidden items put the hidden ones at places 1, 3 and 5. The minimum
        // keeps the position inside the vector when few or no items are shown: with none shown,
        // two hidden ones land at 0 and 1.
        for (int k = 0; k < hidden; ++k)
            visible.insert(visible.begin() + std::min<size_t>(visible.size(), 2 * static_cast<size_t>(k) + 1),
                           false);
        CategoryData data("07_Dress");
        for (size_t k = 0; k < visible.size(); ++k) {
            auto item = std::make_shared<SimpleDoll::Tool::ItemData>(std::to_string(k), "07_Dress");
            item->isShow = visible[k];
            data.listItem.push_back(item);
        }
        return data;
    };
    struct Case {
        int shown, hidden, columns;
        std::vector<size_t> rows;
    };
    // Seven items over three columns make rows of 3, 3 and 1. Six shown among three hidden make
    // two full rows, so hidden items leave no gaps. A tab with nothing to show still yields one
    // empty row, not an empty list.
    for (const Case& c : {Case{0, 0, 3, {0}}, Case{0, 2, 3, {0}}, Case{7, 0, 3, {3, 3, 1}},
                          Case{6, 3, 3, {3, 3}}, Case{13, 0, 6, {6, 6, 1}}}) {
        SCOPED_TRACE(std::to_string(c.shown) + " shown, " + std::to_string(c.hidden) + " hidden");
        const CategoryData data = tab(c.shown, c.hidden);
        const auto rows = CoreUI::BodyTypeScroller::MakeRows(data, c.columns);
        std::vector<size_t> sizes;
        for (const auto& r : rows) {
            sizes.push_back(r.data.size());
            EXPECT_EQ(r.type.categoryName, "07_Dress");
            for (const ItemPtr& item : r.data) EXPECT_TRUE(item->isShow);
        }
        EXPECT_EQ(sizes, c.rows);
    }
}

TEST(DressUpGrid, ATabWithoutVisibleItemsShowsNoCellAndAShortRowHidesItsSpareSlots) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    // Sixteen hair styles over six columns: the third row shows four and hides two.
    const auto& active = s.bodyTypeScroll->scroller->ActiveCellViews();
    // This is a reference to the scroller's own list, which is why the same variable shows the
    // rebuilt views after Init below.
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[2]->GetNode().Name(), "Cell 2");
    auto* last = dynamic_cast<CoreUI::BodyTypeRowItem*>(active[2]);
    int shown = 0;
    for (const auto& slot : last->items) shown += slot->GetNode().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);

    CategoryData empty("17_Back");
    // Init builds the grid from currentTab. Setting it directly tries an empty category without
    // needing one in the game's data.
    s.currentTab = empty;
    s.bodyTypeScroll->Init();
    ASSERT_EQ(s.bodyTypeScroll->rows.size(), 1u);
    ASSERT_EQ(active.size(), 1u);
    EXPECT_FALSE(active[0]->GetNode().ActiveSelf()) << "the one empty row shows nothing";
}

TEST(DressUpScreen, TappingAnItemPutsItOnAndTappingItAgainTakesItOff) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    w.ChangeTab("08_Shirt");
    const std::string shirt = "08_Shirt_02";  // free
    ASSERT_NE(w.Cell(shirt), nullptr);
    // The shirt has to start off the doll, since a tap on a worn item would take it off.
    ASSERT_FALSE(w.Worn(shirt));

    ASSERT_TRUE(w.game.Tap("GameItem_" + shirt));
    EXPECT_TRUE(w.Worn(shirt));
    // The outfit text separates category and item with a slash, "08_Shirt/02", whereas keys and
    // node names use an underscore.
    EXPECT_NE(w.Hub().GetDataAllItem().find("08_Shirt/02"), std::string::npos);
    ASSERT_TRUE(s.currentItem);
    EXPECT_EQ(Key(s.currentItem), shirt);
    w.Screenshot("dressup-worn");

    ASSERT_TRUE(w.game.Tap("GameItem_" + shirt));
    EXPECT_FALSE(w.Worn(shirt));
    EXPECT_EQ(w.Hub().GetDataAllItem().find("08_Shirt/02"), std::string::npos);
    EXPECT_FALSE(s.currentItem) << "taking off clears the favourite candidate";
}

TEST(DressUpScreen, UndoPutsTheDefaultOutfitBackAndRedrawsTheMarks) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    // Puts the doll into the default outfit first, so the text saved next is known to be what undo
    // should bring back.
    w.Hub().ResetItem();
    const std::string defaults = w.Hub().GetDataAllItem();
    ASSERT_TRUE(w.game.Tap("GameItem_02_Hair_02"));
    ASSERT_TRUE(w.Worn("02_Hair_02"));
    // Makes sure the tap changed the outfit; otherwise undo would pass without doing anything.
    ASSERT_NE(w.Hub().GetDataAllItem(), defaults);

    ASSERT_TRUE(w.game.Tap("GameUndoBtn"));
    EXPECT_EQ(w.Hub().GetDataAllItem(), defaults);
    EXPECT_FALSE(w.Worn("02_Hair_02"));
    EXPECT_TRUE(w.Worn("02_Hair_01"));
    EXPECT_FALSE(s.currentItem);
}

TEST(DressUpScreen, ThreeFreeShufflesThenEachCostsARewardedAd) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    ASSERT_EQ(s.amountShuffle, 3);
    EXPECT_EQ(s.amountShuffleTxt->text, "3");
    for (int left : {2, 1, 0}) {
        ASSERT_TRUE(w.game.Tap("GameShuffleBtn"));
        EXPECT_EQ(w.Db().GetAmountShuffleCharacter(), left) << "stored at once";
        // The count and the ad marker trade places at the third shuffle: with 2 or 1 left the
        // number shows, with 0 the ad marker does.
        EXPECT_EQ(w.Shown("GameShuffleCount"), left > 0);
        EXPECT_EQ(w.Shown("GameShuffleAd"), left == 0);
        if (left > 0) {
            EXPECT_EQ(s.amountShuffleTxt->text, std::to_string(left));
        }
    }
    EXPECT_EQ(w.ads.rewardedShows, 0) << "free shuffles ask for no ad";
    w.Screenshot("dressup-shuffle-ad");

    // No ad to show: the notice, and nothing else changes.
    w.Hub().ResetItem();
    // The default outfit serves as the reference for the next steps: a refused tap and an unpaid
    // ad must leave it as it is, and a paid one must change it.
    const std::string before = w.Hub().GetDataAllItem();
    ASSERT_TRUE(w.game.Tap("GameShuffleBtn"));
    EXPECT_TRUE(w.Hub().noadsGO->ActiveSelf());
    EXPECT_EQ(w.Hub().GetDataAllItem(), before);
    EXPECT_EQ(w.Db().GetAmountShuffleCharacter(), 0);

    // A watched ad shuffles; a closed one does not.
    w.ads.rewardedAvailable = true;
    ASSERT_TRUE(w.game.Tap("GameShuffleBtn"));
    ASSERT_EQ(w.ads.rewardedShows, 1);
    w.FinishAd(false);
    EXPECT_EQ(w.Hub().GetDataAllItem(), before);
    ASSERT_TRUE(w.game.Tap("GameShuffleBtn"));
    w.FinishAd(true);
    EXPECT_NE(w.Hub().GetDataAllItem(), before);
    EXPECT_FALSE(w.Hub().noadsGO->ActiveSelf());
    EXPECT_EQ(w.Db().GetAmountShuffleCharacter(), 0) << "ads never refill the free shuffles";

    // The count holds over the next visit.
    s.Show();
    // The screen reads the stored count on each visit, so coming back does not hand out three new
    // free shuffles.
    EXPECT_EQ(s.amountShuffle, 0);
    EXPECT_TRUE(s.adsShuffleGO->ActiveSelf());
}

TEST(DressUpTabs, ChangingTabRebuildsTheGridAndCountsTowardsAdBreaks) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    // Measured while a head tab is open, as the size to compare with after moving to the dresses.
    const float doll = w.Hub().player->GetNode().LocalScale().x;

    // The current tab again: nothing happens.
    ASSERT_TRUE(w.game.Tap("GameTab_02_Hair"));
    EXPECT_EQ(w.Db().GetAmountClickTab(), 0);
    EXPECT_EQ(w.Count("finish_head"), 0);

    ASSERT_TRUE(w.game.Tap("GameItem_02_Hair_02"));
    ASSERT_TRUE(w.Worn("02_Hair_02"));
    ASSERT_TRUE(w.game.Tap("GameTab_07_Dress"));
    w.game.StepSeconds(0.6);
    EXPECT_EQ(s.currentTab.categoryName, "07_Dress");
    // Tab 0 is 02_Hair, so 07_Dress stands at index 5. The grid, the tab marks and currentTab must
    // all agree on the change.
    EXPECT_TRUE(s.tabs[5]->IsChoosed());
    EXPECT_FALSE(s.tabs[0]->IsChoosed());
    EXPECT_EQ(s.bodyTypeScroll->rows.front().type.categoryName, "07_Dress");
    EXPECT_NE(w.Cell("07_Dress_01"), nullptr);
    EXPECT_EQ(w.Cell("02_Hair_02"), nullptr);
    EXPECT_LT(w.Hub().player->GetNode().LocalScale().x, doll) << "leaving the head tabs zooms out";
    EXPECT_EQ(w.Count("finish_head"), 1);
    // The hair was the last item put on, and leaving its tab reports it as the favourite. The
    // function that lists the events runs only if the check fails.
    EXPECT_EQ(w.Count("Favorite_02_Hair_02"), 1) << "the hair put on last; events: " << [&] {
        std::string all;
        for (const std::string& e : w.Events()) all += e + " ";
        return all;
    }();
    EXPECT_EQ(w.Db().GetAmountClickTab(), 1);

    w.ChangeTab("08_Shirt");
    w.ChangeTab("05_Eyes");
    w.ChangeTab("02_Hair");
    EXPECT_EQ(w.Count("finish_body"), 1) << "leaving the dresses";
    EXPECT_EQ(w.Count("finish_head"), 1) << "once per install";
    // Four changes were made in all: the first two raise the counter to 2, the third and fourth
    // leave it there.
    EXPECT_EQ(w.Db().GetAmountClickTab(), 2) << "from the third change on, ad breaks instead of counting";
}

TEST(DressUpItems, BadgesFollowPriceMoneyUnlocksAndTheme) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    w.ChangeTab("07_Dress");
    const ItemPtr dress = Item("07_Dress", "01");
    ASSERT_TRUE(dress && dress->cost > 0);
    struct Case {
        const char* name;
        int money;
        bool unlocked;
        bool ad, coin;
    };
    // One coin short gives the ad badge, the exact price already gives the coin badge, and an
    // unlocked item shows neither even with no money. The unlocked case must stay last, because
    // the loop does not lock the dress again.
    for (const Case& c :
         {Case{"money short", dress->cost - 1, false, true, false},
          Case{"money exact", dress->cost, false, false, true},
          Case{"rich", dress->cost * 10, false, false, true}, Case{"unlocked", 0, true, false, false}}) {
        SCOPED_TRACE(c.name);
        w.Db().SetMoney(c.money);
        if (c.unlocked)
            w.Db().SetUnlockedItemUI(Key(dress));
        // The money was changed directly in the store, so the cells are redrawn by hand; otherwise
        // the badges of the previous case could still be showing.
        s.bodyTypeScroll->RefreshActiveCells();
        CoreUI::BodyTypeItem* cell = w.Cell(Key(dress));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->adsGO->ActiveSelf(), c.ad);
        EXPECT_EQ(cell->coinGO->ActiveSelf(), c.coin);
        if (c.coin) {
            EXPECT_EQ(cell->costTxt->text, std::to_string(dress->cost));
        }
    }
    // Free items never carry a badge, however poor the player.
    w.Db().SetMoney(0);
    w.ChangeTab("08_Shirt");
    CoreUI::BodyTypeItem* free = w.Cell("08_Shirt_01");
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->adsGO->ActiveSelf() || free->coinGO->ActiveSelf() || free->likeGO->ActiveSelf());

    // Hair colour halves carry their marker; no other tab shows one.
    EXPECT_FALSE(free->hairpartImg->GetNode().ActiveSelf());
    w.ChangeTab("03_HairColor");
    CoreUI::BodyTypeItem* up = w.Cell("03_HairColor_00_L");
    CoreUI::BodyTypeItem* down = w.Cell("03_HairColor_00_R");
    ASSERT_TRUE(up && down);
    EXPECT_TRUE(up->hairpartImg->GetNode().ActiveSelf());
    // The half whose name ends in _L carries the up marker and the one ending in _R the down
    // marker. Textures are compared because the cell copies one of its two sprites into the image.
    EXPECT_EQ(up->hairpartImg->sprite.texture, up->hairpartUp.texture);
    EXPECT_EQ(down->hairpartImg->sprite.texture, down->hairpartDown.texture);
    // Colour cells use their own icon in place of the normal one, so exactly one of the two may be
    // active.
    EXPECT_TRUE(up->colorIcon->GetNode().ActiveSelf());
    EXPECT_FALSE(up->normalIcon->GetNode().ActiveSelf());
    w.Screenshot("dressup-haircolor");
}

TEST(DressUpPurchase, MoneyBuysTheItemDownToZeroAndItStaysUnlocked) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    w.ChangeTab("07_Dress");
    const ItemPtr dress = Item("07_Dress", "02");
    // Exactly the price, the smallest sum that can buy the dress; the balance must then come out
    // at 0.
    w.Db().SetMoney(dress->cost);
    s.bodyTypeScroll->RefreshActiveCells();
    ASSERT_TRUE(w.game.Tap("GameItem_" + Key(dress)));
    w.game.StepSeconds(0.4);
    CoreUI::BuyItemPopup* popup = w.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetNode().ActiveSelf());
    EXPECT_EQ(popup->questionTxt->text, "This item cost " + std::to_string(dress->cost));
    EXPECT_TRUE(popup->coinBtn->Interactable());
    w.Screenshot("dressup-buy");

    ASSERT_TRUE(w.game.Tap("BuyItemCoinBtn"));
    // This tap lands while the popup is still closing. It must not run the purchase again: the
    // balance, the worn mark and the single entry in the visit's list below would each reveal
    // that.
    ASSERT_TRUE(w.game.Tap("BuyItemCoinBtn")) << "still on screen while it closes";
    EXPECT_EQ(w.Db().GetMoney(), 0) << "paid once";
    EXPECT_EQ(w.Db().GetUnlockedItemUI(Key(dress)), 1);
    EXPECT_TRUE(w.Worn(Key(dress)));
    EXPECT_FALSE(w.Cell(Key(dress))->coinGO->ActiveSelf());
    // The list gathers what was unlocked during this visit, by coins as well as by ads, despite
    // its name.
    EXPECT_EQ(s.lstAdsItemName, std::vector<std::string>{Key(dress)});
    // Long enough for the popup to close and for the money counter to run down to its final value.
    w.game.StepSeconds(1.5);
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
    EXPECT_EQ(s.moneyUI->moneyTxt->text, "0") << "the counter ran down";

    // Unlocked for good: a tap now just takes it off.
    ASSERT_TRUE(w.game.Tap("GameItem_" + Key(dress)));
    EXPECT_FALSE(w.Worn(Key(dress)));
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
}

// A purchase is one commit: a store that dies after any number of commits holds the money and the
// unlock both as before or both as after, never the money paid for a locked item.
TEST(DressUpPurchase, AStopDuringAPurchaseNeverTakesTheMoneyWithoutTheItem) {
    // With 0 commits allowed nothing may change; with 1 the whole purchase must already be stored.
    // If money and unlock were written separately, the case of 1 would hold one without the other.
    for (int commits : {0, 1, 2}) {
        SCOPED_TRACE(commits);
        DressUpWorld w;
        ASSERT_TRUE(w.OpenFromHome());
        w.ChangeTab("08_Shirt");
        const ItemPtr shirt = Item("08_Shirt", "03");
        ASSERT_GT(shirt->cost, 0);
        w.Db().SetMoney(100000);
        w.Screen()->bodyTypeScroll->RefreshActiveCells();
        ASSERT_TRUE(w.game.Tap("GameItem_" + Key(shirt)));
        w.game.StepSeconds(0.4);
        ASSERT_NE(w.Popup(), nullptr);

        testsupport::DyingStore dying(w.game.Prefs(), commits);
        // Swapped in just for the purchase tap, so the writes made while setting up use none of
        // the allowed commits.
        Services().prefs = &dying;
        ASSERT_TRUE(w.game.Tap("BuyItemCoinBtn"));
        // The real store goes back before anything else runs, because dying is destroyed at the
        // end of this round and the services would be left pointing at it.
        Services().prefs = &w.game.Prefs();
        // Reads the underlying store directly, since what counts is what was kept there, not what
        // the running game believes it bought.
        const bool paid = w.game.Prefs().GetInt(CONFIG::KEY_MONEY, 0) == 100000 - shirt->cost;
        const bool unlocked =
            w.game.Prefs().GetInt(std::string(CONFIG::KEY_UNLOCKED_ITEM_UI) + Key(shirt), 0) == 1;
        EXPECT_EQ(paid, unlocked) << "money " << w.game.Prefs().GetInt(CONFIG::KEY_MONEY, 0);
        EXPECT_EQ(paid, commits > 0);
    }
}

TEST(DressUpPurchase, TheAdInThePopupUnlocksWithoutMoneyAndAFailedAdKeepsItOpen) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    w.ChangeTab("07_Dress");
    const ItemPtr dress = Item("07_Dress", "03");
    // More than the price, so the tap opens the purchase popup rather than an ad. The 7 left over
    // makes any coin charge visible, because the balance must come out unchanged.
    w.Db().SetMoney(dress->cost + 7);
    s.bodyTypeScroll->RefreshActiveCells();
    ASSERT_TRUE(w.game.Tap("GameItem_" + Key(dress)));
    w.game.StepSeconds(0.4);
    CoreUI::BuyItemPopup* popup = w.Popup();
    ASSERT_NE(popup, nullptr);

    ASSERT_TRUE(w.game.Tap("BuyItemAdsBtn"));
    EXPECT_TRUE(w.Hub().noadsGO->ActiveSelf()) << "no ad ready";
    EXPECT_TRUE(popup->GetNode().ActiveSelf());

    w.ads.rewardedAvailable = true;
    // The same popup is used again after the refused attempt, which shows that a missing ad leaves
    // it working.
    ASSERT_TRUE(w.game.Tap("BuyItemAdsBtn"));
    w.FinishAd(true);
    EXPECT_EQ(w.Db().GetMoney(), dress->cost + 7);
    EXPECT_EQ(w.Db().GetUnlockedItemUI(Key(dress)), 1);
    EXPECT_TRUE(w.Worn(Key(dress)));
    EXPECT_EQ(s.lstAdsItemName, std::vector<std::string>{Key(dress)});
    EXPECT_FALSE(w.Hub().noadsGO->ActiveSelf());
    w.game.StepSeconds(0.4);
    EXPECT_FALSE(popup->GetNode().ActiveSelf());

    // Short of money: the coin button cannot be used; the close button cancels.
    const ItemPtr gown = Item("07_Dress", "04");
    w.Db().SetMoney(gown->cost - 1);
    // Leaving the tab and coming back rebuilds the cells, so the gown's badge reflects the reduced
    // money.
    w.ChangeTab("08_Shirt");
    w.ChangeTab("07_Dress");
    CoreUI::BodyTypeItem* cell = w.Cell(Key(gown));
    ASSERT_TRUE(cell && cell->adsGO->ActiveSelf());
    s.Show();  // a fresh visit; the popup is opened straight from the hub
    w.game.StepSeconds(1);
    // The callback stands for the purchase going through. Here the popup is cancelled, so any call
    // to it fails the test.
    w.Hub().SpawnBuyItemPopup(gown->cost, [] { ADD_FAILURE() << "cancelled"; });
    w.game.StepSeconds(0.4);
    EXPECT_FALSE(popup->coinBtn->Interactable());
    EXPECT_EQ(popup->coinImg->color, engine::Color::FromBytes(97, 87, 87, 155));
    // Clicks the button itself, past the hit testing a tap goes through, to show that it refuses
    // while it is not interactable.
    popup->coinBtn->Click();
    EXPECT_EQ(w.Db().GetMoney(), gown->cost - 1);
    ASSERT_TRUE(w.game.Tap("BuyItemCloseBtn"));
    w.game.StepSeconds(0.4);
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
    // The fresh visit started a new list and the cancelled purchase added nothing, so the dress
    // unlocked earlier is gone from it too.
    EXPECT_TRUE(s.lstAdsItemName.empty());
}

TEST(DressUpItems, AnAdBadgeUnlocksByARewardedAdOnlyWhenWatched) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    w.Db().SetMoney(0);
    w.ChangeTab("07_Dress");
    const ItemPtr dress = Item("07_Dress", "01");
    // With no money the cell carries the ad badge, and a tap on it asks for the ad directly,
    // without the purchase popup in between.
    ASSERT_TRUE(w.Cell(Key(dress))->adsGO->ActiveSelf());

    w.ads.rewardedAvailable = true;
    ASSERT_TRUE(w.game.Tap("GameItem_" + Key(dress)));
    w.FinishAd(false);
    EXPECT_EQ(w.Db().GetUnlockedItemUI(Key(dress)), 0);
    EXPECT_FALSE(w.Worn(Key(dress)));
    EXPECT_TRUE(w.Hub().noadsGO->ActiveSelf());

    // A failed ad leaves the item locked but the cell usable, so the next tap asks for another ad.
    ASSERT_TRUE(w.game.Tap("GameItem_" + Key(dress)));
    w.FinishAd(true);
    EXPECT_EQ(w.Db().GetUnlockedItemUI(Key(dress)), 1);
    EXPECT_TRUE(w.Worn(Key(dress)));
    EXPECT_FALSE(w.Cell(Key(dress))->adsGO->ActiveSelf());
    EXPECT_EQ(s.lstAdsItemName, std::vector<std::string>{Key(dress)});
    EXPECT_FALSE(w.Hub().noadsGO->ActiveSelf());
    EXPECT_EQ(w.Db().GetMoney(), 0);
}

TEST(DressUpScreen, BackLeavesForHomeWithTheSavedHomeOutfit) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    w.Hub().ResetItem();
    // Saves the default outfit as home's own before the hair is changed. Going back must then drop
    // the change and put on the saved outfit.
    w.Hub().SaveDataMain();
    const std::string home = w.Db().GetItemCharacter();
    ASSERT_TRUE(w.game.Tap("GameItem_02_Hair_02"));
    ASSERT_TRUE(w.game.Tap("GameBackBtn"));
    ASSERT_TRUE(
        w.game.StepUntil([&] { return w.Hub().homeScr && w.Hub().homeScr->GetNode().ActiveSelf(); }, 3));
    EXPECT_EQ(w.Hub().GetDataAllItem(), home);
    EXPECT_FALSE(w.Screen()) << "home releases the dressing screen";
}

TEST(DressUpScreen, TakeAShotSlidesTheDressingUIOutAndOpensBackgroundSelection) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenFromHome());
    GameScreen& s = *w.Screen();
    ASSERT_TRUE(w.game.Tap("GameTakeAShotBtn"));
    EXPECT_EQ(ProbeBGSelection::shows, 1);
    w.game.StepSeconds(0.6);
    // The panel ends 50 units beyond its own height below its resting place: a height of 490 puts
    // it at -540.
    EXPECT_EQ(s.bottomRect->AnchoredPosition(), (engine::Vec2{0, -50 - s.bottomHei}));
    for (const char* name : {"GameUndoBtn", "GameShuffleBtn", "GameTakeAShotBtn", "GameMoneyCounter"})
        EXPECT_FALSE(w.OnScreen(name)) << name;
    EXPECT_TRUE(w.OnScreen("GameBackBtn"));
    EXPECT_TRUE(s.GetNode().ActiveSelf()) << "stays under background selection";
}

TEST(DressUpScreen, EditingASavedLookRestoresItsBackgroundAndKeepsTakeAShot) {
    DressUpWorld w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    // Saved look 2 gets background 5. Two different numbers, so mixing up the look and its
    // background would show.
    w.Db().SetArchivesBackgroundId(2, 5);
    ASSERT_TRUE(w.OpenFromHome());
    w.Hub().SpawnGameScreen(2);  // as the saved-looks screen's edit button does
    ASSERT_TRUE(w.Settle());
    EXPECT_EQ(w.Hub().editArchiveId, 2);
    EXPECT_TRUE(w.Shown("GameTakeAShotBtn"));
    EXPECT_FALSE(w.Shown("GameTickBtn"));
    EXPECT_FALSE(w.Hub().characterDark->ActiveSelf());
    // Waits for background 5 to be in the hub's map and on the stage. The lookup uses find because
    // operator[] would add an empty entry while the background is not there yet.
    ASSERT_TRUE(w.game.StepUntil(
        [&] {
            auto it = w.Hub().dicBackground.find(5);
            return it != w.Hub().dicBackground.end() && w.Hub().gameBG->sprite.texture == it->second.texture;
        },
        3))
        << "the look's own background is back on the stage";
    w.Screenshot("dressup-edit");
}

namespace {

// remote adds a configuration entry for the theme; replace is that entry's isReplace flag and has
// no effect without remote.
struct HintSource {
    const char* name;
    bool remote, replace;
};

// The case's test name, also what a failure prints.
void PrintTo(const HintSource& c, std::ostream* os) {
    *os << c.name;
}

// The third case has an entry with item names that does not ask to replace, so the shipped hints
// must stand. The names become test names and so must be unique and made of letters, digits or
// underscores.
const HintSource kHintSources[] = {{"ShippedHints", false, false},
                                   {"RemoteReplacement", true, true},
                                   {"RemoteEntryNotReplacing", true, false}};

// The parameterized tests run as Hints/DressUpBattle, which keeps them apart from the plain
// DressUpBattle test further down.
class DressUpBattle : public testing::TestWithParam<HintSource> {};

}  // namespace

TEST_P(DressUpBattle, RecommendedItemsComeFirstFromTheThemeOrItsRemoteReplacement) {
    const HintSource c = GetParam();
    DressUpWorld w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    // Dress 05 stands before 03 to show that the list's order counts, not the catalogue's. The
    // name in the middle matches no item and has to be passed over when the grid is sorted.
    const std::vector<std::string> remoteNames = {"07_Dress_05", "99_Nothing_01", "07_Dress_03"};
    if (c.remote) {
        BackgroundConfigData entry;
        entry.id = 1;
        entry.isReplace = c.replace;
        entry.replaceData.itemNames = remoteNames;
        // A blank entry comes first, so the theme's entry must be found by its id and not by its
        // position.
        w.Hub().bgConfigData.data = {BackgroundConfigData{}, entry};
    }
    ASSERT_TRUE(w.OpenBattle(1));
    GameScreen& s = *w.Screen();
    ASSERT_GE(s.hintData.size(), 1u);
    // hintData[0] holds the shipped hints of theme 1, the theme opened here.
    const std::vector<std::string> expected = c.replace ? remoteNames : s.hintData[0].items;
    EXPECT_EQ(s.lstHintItemName, expected);
    EXPECT_EQ(ProbeHint::shownTheme, 1) << "the theme's hint popup opens by itself";
    EXPECT_TRUE(w.Shown("GameTickBtn"));
    EXPECT_FALSE(w.Shown("GameTakeAShotBtn"));

    w.ChangeTab("07_Dress");
    std::vector<std::string> first;  // the dresses recommended, in the list's order
    // rfind with position 0 tests for the prefix, and substr(9) cuts off "07_Dress_", leaving "05"
    // from "07_Dress_05". Names without an item are dropped, so the remote list becomes dresses 05
    // and 03.
    for (const std::string& name : expected)
        if (name.rfind("07_Dress_", 0) == 0 &&
            SimpleDoll::CategoryController::GetItemData("07_Dress", name.substr(9)))
            first.push_back(name);
    ASSERT_FALSE(first.empty());
    std::vector<std::string> got;
    for (size_t k = 0; k < first.size(); ++k) got.push_back(Key(s.currentTab.listItem[k]));
    EXPECT_EQ(got, first);
    for (const auto& cat : SimpleDoll::CategoryController::CategoryData())
        if (cat->categoryName == "07_Dress") {
            // Recommended items are moved to the front, not copied there, so the tab keeps its
            // number of items.
            EXPECT_EQ(s.currentTab.listItem.size(), cat->listItem.size()) << "nothing lost or added";
        }
    EXPECT_TRUE(w.Cell(first.front())->likeGO->ActiveSelf());
    EXPECT_FALSE(w.Cell("07_Dress_01")->likeGO->ActiveSelf()) << "not recommended in any case";
    // Each case runs in its own process, maybe at the same moment: one picture file each.
    if (!c.replace)
        w.Screenshot(c.remote ? "dressup-battle-remote-kept" : "dressup-battle");
}

INSTANTIATE_TEST_SUITE_P(Hints, DressUpBattle, testing::ValuesIn(kHintSources),
                         testing::PrintToStringParamName());

TEST(DressUpBattle, TickAndBackCanRepeatAndSubmitPaysTheBonusOnce) {
    DressUpWorld w;
    ASSERT_TRUE(w.OpenBattle(1));
    GameScreen& s = *w.Screen();
    // Two of the theme's recommended items worn (owned from before, so not unlocked on this visit),
    // one item bought during this visit.
    w.Db().SetMoney(1000);
    for (const char* owned : {"14_HeadAccs_19", "06_Mouth_10"}) w.Db().SetUnlockedItemUI(owned);
    w.ChangeTab("14_HeadAccs");
    ASSERT_TRUE(w.game.Tap("GameItem_14_HeadAccs_19"));
    w.ChangeTab("06_Mouth");
    ASSERT_TRUE(w.game.Tap("GameItem_06_Mouth_10"));
    w.ChangeTab("08_Shirt");
    ASSERT_TRUE(w.game.Tap("GameItem_08_Shirt_03"));
    w.game.StepSeconds(0.4);
    ASSERT_TRUE(w.game.Tap("BuyItemCoinBtn"));
    w.game.StepSeconds(0.5);
    ASSERT_TRUE(w.Worn("08_Shirt_03"));
    // The bonus depends on what the doll wears, so all three items must be on her before the
    // review starts.
    for (const char* skin : {"14_HeadAccs/19", "06_Mouth/10", "08_Shirt/03"})
        ASSERT_NE(w.Hub().GetDataAllItem().find(skin), std::string::npos) << skin;

    // The first round returns from review to dressing, and the second ticks again and stays in
    // review, where submit is possible.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(w.game.Tap("GameTickBtn"));
        EXPECT_TRUE(s.isSubmit);
        w.game.StepSeconds(0.6);
        // In review the submit button rests 120 units up, while the dressing panel has left the
        // canvas.
        EXPECT_EQ(s.submitBtn->GetNode().GetComponent<ui::RectTransform>()->AnchoredPosition(),
                  (engine::Vec2{0, 120}));
        EXPECT_FALSE(w.OnScreen("GameBottom"));
        EXPECT_FLOAT_EQ(w.Hub().player->GetNode().LocalScale().x, 1.3f)
            << "the doll is shown whole for review";
        if (round == 0) {
            w.Screenshot("dressup-review");
            ASSERT_TRUE(w.game.Tap("GameBackBtn"));
            EXPECT_FALSE(s.isSubmit);
            w.game.StepSeconds(0.6);
            EXPECT_TRUE(w.OnScreen("GameBottom"));
            EXPECT_FALSE(w.OnScreen("GameSubmitBtn"));
            EXPECT_TRUE(s.GetNode().ActiveSelf()) << "back in review returns to dressing, not home";
        }
    }
    EXPECT_EQ(s.bonusPlayerPoint, 0) << "nothing is paid before submit";
    ASSERT_TRUE(w.game.Tap("GameSubmitBtn"));
    EXPECT_FALSE(w.OnScreen("GameBackBtn")) << "no way back to dressing while the judging runs";
    // Two recommended items worn and one item unlocked on this visit. The scoring probe must be
    // handed the same sum, 25; the two items owned from before bring no unlock bonus.
    EXPECT_EQ(s.bonusPlayerPoint, 2 * GameScreen::kBonusHint + GameScreen::kBonusUnlocked);
    EXPECT_EQ(ProbeScoring::bonus, 25);
    EXPECT_FALSE(s.submitBtn->GetNode().ActiveSelf());
    EXPECT_EQ(w.Db().GetAmountCharacterCreated(), 1);
    EXPECT_EQ(w.Count("finish_doll_0"), 1);
}

TEST(DressUpScreen, TheGridMarksWhatTheDollWearsOnceHomeHasResetItUnderTheCover) {
    DressUpWorld w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    // Home shows a preset outfit; free dressing starts from the default one.
    ASSERT_TRUE(w.OpenFromHome([&] {
        // Edits the outfit text to swap the hair style and dresses the doll in the result. A
        // failed ASSERT inside leaves just this function, not the test.
        std::string outfit = w.Hub().GetDataAllItem();
        const size_t hair = outfit.find("02_Hair/");
        ASSERT_NE(hair, std::string::npos);
        outfit.replace(hair, std::string("02_Hair/01").size(), "02_Hair/02");
        w.Hub().QuickSetItem(outfit);
    }));
    // The doll is back in hair 01 by now. A grid drawn from the outfit before the reset would
    // still mark 02.
    ASSERT_NE(w.Hub().GetDataAllItem().find("02_Hair/01"), std::string::npos);
    EXPECT_TRUE(w.Worn("02_Hair_01"));
    EXPECT_FALSE(w.Worn("02_Hair_02"));
    // Tapping 02 must put it on; if the cell still took it for worn, the same tap would take it
    // off.
    ASSERT_TRUE(w.game.Tap("GameItem_02_Hair_02"));
    EXPECT_TRUE(w.Worn("02_Hair_02"));
}
