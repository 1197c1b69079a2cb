// Saving a look from end to end: dress, take a shot, pick a background, save, and the archives;
// then editing a saved look in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "engine/ImageCodec.h"
#include "tests/screens/ArchivesWorld.h"

namespace {

using savelook::World;
namespace fs = std::filesystem;

bool Has(const std::vector<std::string>& events, const std::string& name) {
    return std::find(events.begin(), events.end(), name) != events.end();
}

TEST(SaveLook, ANewLookIsSavedAsIdOneWithItsFileOutfitBackgroundAndEvents) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.OpenBackgrounds());
    ASSERT_TRUE(w.game.Tap("BGItem1Picture"));
    w.game.StepSeconds(0.5);
    const std::string outfit = w.Hub().GetDataAllItem();
    const int asksBefore = w.ads.interstitialReadyChecks;

    ASSERT_TRUE(w.Save());
    EXPECT_EQ(w.Db().GetAmountSavedArchives(), 1);
    EXPECT_EQ(w.Db().GetArchivesFullItem(1), outfit);
    EXPECT_EQ(w.Db().GetArchivesBackgroundId(1), 1);
    EXPECT_EQ(w.Db().GetCountCompletedProcess(), 1);
    EXPECT_EQ(w.Db().GetAmountCharacterCreated(), 1);
    const fs::path thumbnail = w.game.DataDir() / "Thumbnails" / "screenshot_1.png";
    engine::SurfacePtr picture(engine::LoadImageFile(thumbnail));
    ASSERT_TRUE(picture) << thumbnail;
    EXPECT_EQ(picture->w, 400);
    EXPECT_EQ(picture->h, 400);
    EXPECT_TRUE(Has(w.attribution.events, "completed_level_1"));
    EXPECT_TRUE(Has(TavrickSDK::AnalyticsManager::Instance()->PendingEvents(), "finish_doll_0"));
    EXPECT_EQ(w.ads.interstitialReadyChecks, asksBefore + 1) << "one interstitial asked for after the save";

    // The archives replaced both dressing screens and list the new look.
    EXPECT_FALSE(w.Hub().bgSelectionScr);
    EXPECT_FALSE(w.Hub().gameScr);
    EXPECT_EQ(w.Rows(), (std::vector<std::pair<int, int>>{{1, 0}}));
    w.Screenshot("save-look-archives");
}

TEST(SaveLook, EditingLookThreeAndSavingKeepsItsIdAndItsPlace) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.SeedLooks(5);
    ASSERT_TRUE(w.OpenArchivesFromHome());
    const std::vector<std::pair<int, int>> rows = {{5, 4}, {3, 2}, {1, 0}};
    ASSERT_EQ(w.Rows(), rows);

    ASSERT_TRUE(w.game.Tap("Cell 1/ArchivesLeft/ArchivesEditBtn"));
    ASSERT_TRUE(w.DressedToBackgrounds());
    EXPECT_EQ(w.BG()->currentItem->id, 3) << "look 3 was saved on background 3";
    ASSERT_TRUE(w.game.Tap("BGItem1Picture"));
    w.game.StepSeconds(0.5);
    ASSERT_TRUE(w.Save());
    EXPECT_EQ(w.Db().GetAmountSavedArchives(), 5) << "no new id";
    EXPECT_EQ(w.Db().GetArchivesBackgroundId(3), 1);
    EXPECT_EQ(w.Rows(), rows);
}

}  // namespace

namespace {

// The scene's own snapshot cameras photograph the doll on the stage background: the square picture
// and the full-screen one both come back, and neither is the cameras' bare clear colour at the edge
// (where only the background can be) or the background alone in the middle (where the doll stands).
TEST(SaveLook, TheScenesCamerasPhotographTheDollOnItsBackground) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.OpenBackgrounds());
    ASSERT_TRUE(w.game.Tap("BGItem1Picture"));
    w.game.StepSeconds(0.5);
    SimpleDoll::CharacterController* doll = w.Hub().player.Get();
    ASSERT_NE(doll, nullptr);

    struct Shot {
        const char* name;
        bool full;
    };
    for (const Shot& shot : {Shot{"square", false}, Shot{"full screen", true}}) {
        SCOPED_TRACE(shot.name);
        std::optional<engine::Picture> picture;
        bool failed = false;
        auto got = [&](engine::Picture p) { picture = std::move(p); };
        auto fail = [&] { failed = true; };
        if (shot.full)
            doll->ScreenShootFullBody(got, fail);
        else
            doll->ScreenShoot(got, fail);
        w.game.StepFrames(2);
        ASSERT_FALSE(failed);
        ASSERT_TRUE(picture);
        if (!shot.full) {
            EXPECT_EQ(picture->width, 400);
        }
        auto at = [&](int x, int y) {
            const size_t i = (static_cast<size_t>(y) * picture->width + x) * 3;
            return std::array<int, 3>{picture->rgb[i], picture->rgb[i + 1], picture->rgb[i + 2]};
        };
        const std::array<int, 3> clear{255, 240, 246};
        EXPECT_NE(at(2, 2), clear) << "the background is missing from the corner";
        EXPECT_NE(at(picture->width / 2, picture->height / 2), at(2, 2)) << "the doll is missing";
    }
}

}  // namespace
