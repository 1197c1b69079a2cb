/*
 * Exercises a folding list of poses and its items. Unfolding sets the ad badges and the selection
 * mark from the stored unlocks and the tab's current pose, then grows the list to full height over
 * a fixed time. Tapping an item plays its pose, and a locked one needs an earned ad reward first.
 * Ad events are fired by hand, and frames are stepped before their results are checked.
 */
#include <gtest/gtest.h>

#include "foundation/DataBaseManager.h"
#include "screens/dressup/PoseItemController.h"
#include "screens/dressup/PoseTab.h"
#include "tests/screens/HomeFixture.h"
#include "ui/Button.h"

using CoreUI::PoseItemController;
using CoreUI::PoseTab;
using DataCore::DataBaseManager;

namespace {

// The tab is built by a member initializer, which runs after the base is constructed, so the root
// it hangs under already exists.
struct PoseWorld : hometest::PartsWorld {
    PoseTab* tab = CoreUI::BuildPoseTab(*root, "TestPose");

    // Pose ids start at 1 and the container at 0, so pose 3 is index 2.
    PoseItemController& Item(int id) { return *tab->items.at(static_cast<size_t>(id - 1)).Get(); }
    float Height() const { return tab->myRect->SizeDelta().y; }
    bool Badge(int id) { return Item(id).adsGO->ActiveSelf(); }
    bool Mark(int id) { return Item(id).selectedGO->ActiveSelf(); }
    void Tap(int id) { Item(id).myBtn->Click(); }
    DataBaseManager& Db() { return *DataBaseManager::Instance(); }
};

}  // namespace

// The unlock and the current pose are set before ScaleUp, which has to bring badges and mark up to
// date itself. The tab counts as open at once, though its height is still 0.
TEST(PoseTab, UnfoldsToFullHeightWithFreshBadgesAndTheMark) {
    PoseWorld w;
    w.Db().SetUnlockedPose(3);
    w.tab->currentPoseId = 2;
    ASSERT_FALSE(w.tab->IsOpen());
    w.tab->ScaleUp();
    EXPECT_TRUE(w.tab->IsOpen());
    EXPECT_FLOAT_EQ(w.Height(), 0);
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(w.Item(id).id, id);
    EXPECT_FALSE(w.Badge(1));  // always free
    EXPECT_TRUE(w.Badge(2));
    EXPECT_FALSE(w.Badge(3));  // unlocked before
    EXPECT_FALSE(w.Mark(1));
    EXPECT_TRUE(w.Mark(2));
    w.Seconds(PoseTab::duration);
    EXPECT_FLOAT_EQ(w.Height(), PoseTab::maxHei);
    EXPECT_FLOAT_EQ(w.tab->myRect->SizeDelta().x, PoseTab::wid);
}

TEST(PoseTab, FoldTimeIsProportionalToTheOpenHeight) {
    struct Case {
        const char* name;
        bool half;
    };
    for (const Case c : {Case{"fully open", false}, Case{"half open", true}}) {
        SCOPED_TRACE(c.name);
        PoseWorld w;
        w.tab->ScaleUp();
        if (c.half) {
            while (w.Height() < PoseTab::maxHei / 2) w.Steps(1);
        } else {
            w.Seconds(PoseTab::duration);
        }
        const float h = w.Height();
        // Folding takes the same share of the duration as the height is of the maximum. Full
        // height gives all 21 frames; 0.6 of it gives 12.6, plus 0.5 and cut to 13, still below
        // the bound of 14.
        const int frames = static_cast<int>(h / PoseTab::maxHei * PoseTab::duration * 60 + 0.5);
        if (c.half) {
            EXPECT_LT(frames, 14);  // well under the full 21 frames
        }
        w.tab->ScaleDown();
        // One frame short of the estimate the list must still be open, and two frames later
        // closed, which leaves one frame of slack on either side.
        w.Steps(frames - 1);
        EXPECT_TRUE(w.tab->IsOpen());
        EXPECT_GT(w.Height(), 0);
        w.Steps(2);
        EXPECT_FALSE(w.tab->IsOpen());
        EXPECT_FLOAT_EQ(w.Height(), 0);
    }
}

TEST(PoseTab, UnfoldingDuringAFoldKeepsTheListOpen) {
    PoseWorld w;
    w.tab->ScaleUp();
    w.Seconds(PoseTab::duration);
    w.tab->ScaleDown();
    w.Steps(3);
    w.tab->ScaleUp();
    // Half a second outlasts a whole fold, so a fold still running beside the new unfold would
    // have closed the list by now.
    w.Seconds(0.5);
    EXPECT_TRUE(w.tab->IsOpen());
    EXPECT_FLOAT_EQ(w.Height(), PoseTab::maxHei);
}

TEST(PoseTab, SelectionMovesOnlyToAnotherValidPose) {
    PoseWorld w;
    w.tab->ScaleUp();
    w.tab->UpdateSelected(3);
    EXPECT_EQ(w.tab->currentPoseId, 3);
    EXPECT_FALSE(w.Mark(1));
    EXPECT_TRUE(w.Mark(3));
    for (int ignored : {0, -2}) {
        w.tab->UpdateSelected(ignored);
        EXPECT_EQ(w.tab->currentPoseId, 3);
        EXPECT_TRUE(w.Mark(3));
    }
}

TEST(PoseItem, AFreePosePlaysIsRememberedAndReplays) {
    PoseWorld w;
    w.tab->ScaleUp();
    w.Steps(1);
    w.Tap(1);
    EXPECT_EQ(w.Current(), "pose1");
    EXPECT_EQ(w.Db().GetUnlockedPose(1), 1);  // stored even though it was free
    EXPECT_TRUE(w.Mark(1));

    // Choosing it again plays it from the start; the mark stays.
    w.Seconds(0.3);
    // The track must be well past its start here, or the low time after the second tap would not
    // prove a restart.
    ASSERT_GT(w.renderer->GetAnimationState().GetCurrent(0)->TrackTime(), 0.2f);
    w.Tap(1);
    EXPECT_EQ(w.Current(), "pose1");
    EXPECT_LT(w.renderer->GetAnimationState().GetCurrent(0)->TrackTime(), 0.05f);
    EXPECT_EQ(w.tab->currentPoseId, 1);
    EXPECT_TRUE(w.Mark(1));
}

TEST(PoseItem, ALockedPoseUnlocksOnlyForAnEarnedReward) {
    struct Case {
        const char* name;
        bool available;
        std::vector<const char*> events;
        bool unlocked;
    };
    const Case cases[] = {
        {"reward earned", true, {"rewarded", "closed"}, true},
        {"closed before the reward", true, {"closed"}, false},
        {"no ad to show", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PoseWorld w;
        w.ads.rewardedAvailable = c.available;
        w.tab->ScaleUp();
        w.Steps(1);
        ASSERT_TRUE(w.Badge(2));
        w.Tap(2);
        EXPECT_EQ(w.ads.rewardedShows, c.available ? 1 : 0);
        // Turning each event into a std::string makes the comparison below go by characters; plain
        // pointers would be compared by address.
        for (const std::string e : c.events) {
            if (e == "rewarded")
                w.ads.rewarded.onAdRewarded();
            else
                w.ads.rewarded.onAdClosed();
        }
        w.Steps(2);  // the SDK's events reach the main thread
        EXPECT_EQ(w.Db().GetUnlockedPose(2), c.unlocked ? 1 : 0);
        EXPECT_EQ(w.Badge(2), !c.unlocked);
        EXPECT_EQ(w.tab->currentPoseId, c.unlocked ? 2 : 1);
        EXPECT_EQ(w.Current(), c.unlocked ? "pose2" : "idle");
        EXPECT_EQ(w.NoAdsShown(), !c.unlocked);
        w.Seconds(1.1);
        EXPECT_FALSE(w.NoAdsShown());  // the notice goes by itself
    }
}

TEST(PoseItem, AnUnlockShowsInEveryPoseList) {
    PoseWorld w;
    PoseTab* other = CoreUI::BuildPoseTab(*w.root, "OtherPose");
    w.ads.rewardedAvailable = true;
    w.tab->ScaleUp();
    other->ScaleUp();
    w.Steps(1);
    ASSERT_TRUE(other->items[2]->adsGO->ActiveSelf());
    w.Tap(3);
    w.ads.rewarded.onAdRewarded();
    w.Steps(2);
    // The second list was already open during the unlock, so it is unfolded anew before its badges
    // are read. Index 2 is pose 3; index 1 is pose 2, still locked.
    other->ScaleDown();
    w.Seconds(0.5);
    other->ScaleUp();
    EXPECT_FALSE(other->items[2]->adsGO->ActiveSelf());
    EXPECT_TRUE(other->items[1]->adsGO->ActiveSelf());
}
