// Background selection over the dressing screen: locks, choosing, the pose list and the two saves
// with their guards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/SoundManager.h"
#include "screens/dressup/PoseTab.h"
#include "tests/screens/ArchivesWorld.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

namespace {

using savelook::World;
namespace fs = std::filesystem;

// The texture on stage, or null without a stage image. The tests compare the pointer, which is
// enough to tell whether the background changed.
const engine::Texture* StageTexture(World& w) {
    return w.Hub().gameBG ? w.Hub().gameBG->sprite.texture.get() : nullptr;
}

TEST(BGSelection, OpensOverDressingWithHomeChosenAndOnlyBackgroundsFromTwoLocked) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.OpenBackgrounds());
    CoreUI::BGSelectionScreen* bg = w.BG();
    EXPECT_TRUE(w.Live(w.Hub().gameScr.Get())) << "dressing stays alive underneath";
    ASSERT_EQ(bg->items.size(), 11u);
    ASSERT_TRUE(bg->currentItem);
    EXPECT_EQ(bg->currentItem->id, 0);
    for (int id = 0; id < 11; ++id) {
        SCOPED_TRACE(id);
        // Item() indexes the list by position, so the check that follows also proves that position
        // and id agree. The other tests here rely on that when they ask for an item by id.
        CoreUI::BGSelectionItem* item = w.Item(id);
        EXPECT_EQ(item->id, id);
        // Ids 0 and 1 are open; 2 to 10 carry the ad mark.
        EXPECT_EQ(item->adsGO->ActiveSelf(), id >= 2);
        EXPECT_EQ(item->selectedGO->ActiveSelf(), id == 0);
        EXPECT_EQ(item->border->color, id == 0 ? item->greenCol : item->purpleCol);
    }
    EXPECT_FALSE(bg->poseTab->IsOpen());
    // The entrance has settled: the strip spans the canvas and the buttons stand on it.
    auto* strip = bg->bgScroll->GetNode().GetComponent<ui::RectTransform>();
    EXPECT_EQ(strip->AnchoredPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(strip->SizeDelta(), (engine::Vec2{w.Hub().UI_Width, 262}));
    EXPECT_EQ(bg->saveBtn->GetNode().GetComponent<ui::RectTransform>()->AnchoredPosition(),
              (engine::Vec2{180, -7}));

    ASSERT_TRUE(w.game.Tap("BGPoseBtn"));
    w.game.StepSeconds(0.5);
    EXPECT_TRUE(bg->poseTab->IsOpen());
    // The same button closes the list again, so each tap is followed by half a second before the
    // state is read.
    ASSERT_TRUE(w.game.Tap("BGPoseBtn"));
    w.game.StepSeconds(0.5);
    EXPECT_FALSE(bg->poseTab->IsOpen());
}

TEST(BGSelection, ChoosingPutsTheBackgroundOnStageWithAVoiceAndTheChosenOneDoesNothing) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.OpenBackgrounds());
    CoreUI::BGSelectionScreen* bg = w.BG();
    const engine::Texture* home = StageTexture(w);

    // Background 0 is already chosen on opening, so this tap must change neither the stage nor the
    // voice name.
    ASSERT_TRUE(w.game.Tap("BGItem0Picture"));
    w.game.StepFrames(2);
    EXPECT_EQ(StageTexture(w), home) << "the chosen background: no change";
    EXPECT_TRUE(bg->currentVoicce.empty()) << "and no voice";

    // Background 1 needs no ad, so the tap chooses it directly. The wait polls for a new texture
    // and does not count frames, because the moment of loading is not fixed.
    ASSERT_TRUE(w.game.Tap("BGItem1Picture"));
    EXPECT_TRUE(w.game.StepUntil([&] { return StageTexture(w) != home; }, 1))
        << "the picture loads in a later frame";
    EXPECT_FALSE(w.Hub().characterDark->ActiveSelf());
    EXPECT_EQ(w.Hub().selectedThemeId, 1);
    EXPECT_EQ(bg->currentItem->id, 1);
    EXPECT_TRUE(w.Item(1)->selectedGO->ActiveSelf());
    EXPECT_FALSE(w.Item(0)->selectedGO->ActiveSelf());
    ASSERT_FALSE(bg->currentVoicce.empty());
    EXPECT_TRUE(CoreSound::SoundManager::Instance()->CheckPlayingSound(bg->currentVoicce));

    // With the sound off, choosing is silent.
    const std::string voice = bg->currentVoicce;
    // Background 1 is current by now, so tapping 0 is a real choice and not the ignored tap from
    // above. The voice name staying as it was shows that no new voice was picked.
    w.Db().SetSoundStatus(0);
    ASSERT_TRUE(w.game.Tap("BGItem0Picture"));
    w.game.StepFrames(2);
    EXPECT_EQ(bg->currentItem->id, 0);
    EXPECT_EQ(bg->currentVoicce, voice);
}

TEST(BGSelection, ALockedBackgroundOpensForGoodOnlyAfterAWatchedAd) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.OpenBackgrounds());
    CoreUI::BGSelectionScreen* bg = w.BG();
    engine::Node* noAds = w.Hub().noadsGO.Get();
    ASSERT_TRUE(noAds);

    ASSERT_TRUE(w.game.Tap("BGItem2Picture"));
    w.game.StepFrames(2);
    EXPECT_EQ(w.ads.rewardedShows, 1);
    // FinishAd(false) sends just the closed callback, as when a player leaves the video early.
    // FinishAd(true) sends the reward first and then the close, so the unlock has to hang on the
    // reward.
    w.FinishAd(false);
    EXPECT_TRUE(w.Item(2)->IsLocked());
    EXPECT_EQ(w.Db().GetUnlockedBackground(2), 0);
    EXPECT_EQ(bg->currentItem->id, 0) << "a failed ad chooses nothing";
    EXPECT_TRUE(noAds->ActiveSelf()) << "and says so";

    // The failed attempt must leave the item ready to ask again: this second tap requests a second
    // video.
    ASSERT_TRUE(w.game.Tap("BGItem2Picture"));
    w.game.StepFrames(2);
    w.FinishAd(true);
    EXPECT_FALSE(w.Item(2)->IsLocked());
    EXPECT_EQ(w.Db().GetUnlockedBackground(2), 1);
    EXPECT_EQ(bg->currentItem->id, 2);
    EXPECT_EQ(w.Hub().selectedThemeId, 2);
    EXPECT_FALSE(noAds->ActiveSelf());

    // Back to dressing and in again: still open, the rest still locked, the choice kept.
    ASSERT_TRUE(w.game.Tap("BGBackBtn"));
    w.game.StepSeconds(1.5);
    EXPECT_FALSE(w.Live(bg));
    // The walk starts from dressing and not from home, since Back returned there. The `bg` pointer
    // is still used after this, which holds because the screen is hidden and reused, not rebuilt.
    ASSERT_TRUE(w.DressedToBackgrounds());
    EXPECT_EQ(w.BG(), bg) << "the live screen is reused";
    EXPECT_FALSE(w.Item(2)->IsLocked());
    EXPECT_TRUE(w.Item(3)->IsLocked());
    EXPECT_EQ(bg->currentItem->id, 2);
    // Two shows in all, one failed and one watched: coming back to an unlocked background asks for
    // no further ad.
    EXPECT_EQ(w.ads.rewardedShows, 2);
}

TEST(BGSelection, DoubleTapsStartOneSaveAndOneGallerySave) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.OpenBackgrounds());
    CoreUI::BGSelectionScreen* bg = w.BG();

    // A second tap in the same frame and one a frame later, while the first is still at work.
    bg->downloadBtn->Click();
    // The button has to be off as soon as the first click returns. If that waited for a later
    // frame, the second click below would start another save.
    EXPECT_FALSE(bg->downloadBtn->Interactable());
    bg->downloadBtn->Click();
    w.game.StepFrames(1);
    bg->downloadBtn->Click();
    // The button coming back marks the end of the work, so the count that follows is final for
    // these three clicks.
    ASSERT_TRUE(w.game.StepUntil([&] { return bg->downloadBtn->Interactable(); }, 1));
    EXPECT_EQ(w.gallery.saves, 1);

    // The same three clicks on the other save, where a repeat would show as a second look, a
    // second created character or a second completed process.
    bg->saveBtn->Click();
    EXPECT_FALSE(bg->saveBtn->Interactable());
    bg->saveBtn->Click();
    w.game.StepFrames(1);
    bg->saveBtn->Click();
    w.game.StepSeconds(2);
    EXPECT_EQ(w.Db().GetAmountSavedArchives(), 1);
    EXPECT_EQ(w.Db().GetAmountCharacterCreated(), 1);
    EXPECT_EQ(w.Db().GetCountCompletedProcess(), 1);
    EXPECT_TRUE(w.Live(w.Archives()));
    EXPECT_EQ(w.Db().GetAmountSavedArchives(), 1);
    EXPECT_EQ(w.Db().GetAmountCharacterCreated(), 1);
    EXPECT_EQ(w.Db().GetCountCompletedProcess(), 1);
}

TEST(BGSelection, AFailedSaveReenablesSaveAndStays) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.OpenBackgrounds());
    // No thumbnail can be written: the folder is a file.
    const fs::path folder = w.game.DataDir() / "Thumbnails";
    fs::remove_all(folder);
    // The temporary stream closes at the end of this statement, so a plain file already stands
    // where the folder belongs before Save is tapped.
    std::ofstream(folder) << "in the way";

    ASSERT_TRUE(w.game.Tap("BGSaveBtn"));
    w.game.StepSeconds(2);
    EXPECT_TRUE(w.BG()->saveBtn->Interactable());
    EXPECT_TRUE(w.Live(w.BG()));
    EXPECT_FALSE(w.Hub().archivesScr) << "no archives after a failure";
    EXPECT_EQ(w.Db().GetCountCompletedProcess(), 0);
    // World makes interstitials due at once, so a save that got as far as the ad would have
    // checked for one. Zero checks show that the failure stopped the flow before it.
    EXPECT_EQ(w.ads.interstitialReadyChecks, 0);
    EXPECT_EQ(w.Hub().notiTxt->text, "Save Unsuccessful");
}

TEST(BGSelection, RatingOpensASecondAfterTheThirdCompletedLookAndNeverAgain) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.game.Prefs().SetInt("rating_location", 3);
    ASSERT_TRUE(w.ReachHome());
    for (int look = 1; look <= 4; ++look) {
        SCOPED_TRACE(look);
        // Each round ends on the archives, so the later ones first go home through a transition.
        // ReachHome waits until the cover is gone.
        if (look > 1) {
            w.Hub().ShowTransition([] { CoreUI::UIManager::Instance()->SpawnHomeScreen(); }, nullptr, 0.75f);
            ASSERT_TRUE(w.ReachHome());
        }
        ASSERT_TRUE(w.game.Tap("HomeAvatarBtn"));
        ASSERT_TRUE(w.DressedToBackgrounds());
        ASSERT_TRUE(w.game.Tap("BGSaveBtn"));
        // The one-second delay is measured from the moment the archives become live. World::Save()
        // would not do here: it also waits for the cover to lift and then 0.6 s more, which would
        // shift the checks below.
        ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Archives()); }, 2));
        // The two checks bracket the delay: nothing at 0.9 s, and at 1.1 s the rating view is up
        // for look 3 alone. Looks 1 and 2 test the counts below the limit, look 4 the count past
        // it.
        w.game.StepSeconds(0.9);
        EXPECT_FALSE(w.Live(w.Hub().rateView.Get()));
        w.game.StepSeconds(0.2);
        EXPECT_EQ(w.Live(w.Hub().rateView.Get()), look == 3);
        w.game.StepSeconds(1);
    }
    // Four completions show that the last save really counted, so the missing popup on look 4 was
    // not due to a failed save.
    EXPECT_EQ(w.Db().GetCountCompletedProcess(), 4);
}

}  // namespace
