// The archives grid, its three actions and the delete confirmation, on the real scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "doll/CharacterController.h"
#include "foundation/Config.h"
#include "tests/screens/ArchivesWorld.h"
#include "tests/support/ForwardingStore.h"
#include "tests/support/LogCapture.h"
#include "ui/RectTransform.h"
#include "ui/RecyclingListView.h"

namespace {

using savelook::World;
namespace fs = std::filesystem;
using Rows = std::vector<std::pair<int, int>>;

// One grid to set up and the rows it must show. The ids run from 1 to `saved`, and a 0 in `rows`
// stands for a slot with no look showing, as World::Rows reports it.
struct GridCase {
    int saved;
    std::vector<int> deleted;
    std::vector<int> withoutThumbnail;
    Rows rows;
};

// The case's test name, also what a failure prints.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.saved << "Saved" << c.deleted.size() << "Deleted" << c.withoutThumbnail.size()
        << "WithoutThumbnail";
}

// A deleted look closes the gap, while a look without a thumbnail keeps its place and shows an
// empty slot. With 5 saved and 3 deleted, 5, 4, 2, 1 pair up as {5,4} and {2,1}. With 4's
// thumbnail missing the pairs stay (5,4), (3,2), (1,-), and hiding 4 gives {5,0}, {3,2}, {1,0}.
const GridCase kGrids[] = {
    {0, {}, {}, {}},
    {5, {3}, {}, {{5, 4}, {2, 1}}},
    {5, {3, 1}, {}, {{5, 4}, {2, 0}}},
    {5, {}, {4}, {{5, 0}, {3, 2}, {1, 0}}},
    {2, {1, 2}, {}, {}},
};

class ArchivesGrid : public testing::TestWithParam<GridCase> {};

TEST_P(ArchivesGrid, RowsPairTheVisibleLooksNewestFirst) {
    const GridCase& c = GetParam();
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.SeedLooks(c.saved);
    for (int id : c.deleted) w.Db().SetDeleteArchivesId(id);
    // The id stays undeleted in the database while its file is gone. This has to happen before the
    // archives open, because the rows are read from the screen as it first appears.
    for (int id : c.withoutThumbnail) fs::remove(w.Hub().GetThumbnailPath(id));
    ASSERT_TRUE(w.OpenArchivesFromHome());
    EXPECT_EQ(w.Rows(), c.rows);
    // Rows() skips inactive rows, so on its own it could not tell an empty list from one with
    // hidden rows. The scroller's own count has to agree, down to 0 cells when every look is
    // deleted.
    EXPECT_EQ(w.Archives()->archivesScroll->scroller->NumberOfCells(), static_cast<int>((c.rows.size())));
}

// PrintTo supplies the test names, for example 5Saved1Deleted0WithoutThumbnail. They must be
// unique, so a new case cannot repeat the three counts of an existing one.
INSTANTIATE_TEST_SUITE_P(Looks, ArchivesGrid, testing::ValuesIn(kGrids), testing::PrintToStringParamName());

TEST(ArchivesGrid, TheLayoutFollowsTheCanvasWidth) {
    struct Case {
        int width, height;
        float canvasW, canvasH;
    };
    // Both windows give a canvas 1920 high: 270x480 scales by 4 to 1080 wide, 400x640 by 3 to
    // 1200. Only the width factor k differs, 1 against 1200/1080.
    for (const Case& c : {Case{270, 480, 1080, 1920}, Case{400, 640, 1200, 1920}}) {
        SCOPED_TRACE(c.width);
        testsupport::HarnessOptions options;
        options.width = c.width;
        options.height = c.height;
        World w(options);
        ASSERT_TRUE(w.booted) << w.game.Error();
        w.SeedLooks(3);
        ASSERT_TRUE(w.OpenArchivesFromHome());
        CoreUI::ArchivesScreen* screen = w.Archives();
        ASSERT_EQ(w.Hub().UI_Width, c.canvasW);
        const float k = c.canvasW / 1080;
        EXPECT_FLOAT_EQ(screen->GetCellSize(), 366 * k);
        // The height taken off is a fixed 330, not scaled by k, so both canvases give 1590.
        EXPECT_FLOAT_EQ(screen->archivesHei, c.canvasH - 330);
        const ui::RecyclingListView* list = screen->archivesScroll->scroller.Get();
        EXPECT_FLOAT_EQ(list->spacing, 150 * k);
        // Two cells and a 90-unit allowance, all scaled by k, are centred and the remainder is cut
        // to an int. At 1080 that is (1080 - 732 - 90) / 2 = 129; at 1200 it is (1200 - 813.33 -
        // 100) / 2 = 143.33, so 143.
        EXPECT_EQ(list->padding.left, static_cast<int>((c.canvasW - 2 * 366 * k - 90 * k) / 2));
        EXPECT_EQ(list->padding.top, 40);
        EXPECT_EQ(list->padding.bottom, 150);
        EXPECT_EQ(screen->archivesRect->AnchoredPosition(), (engine::Vec2{0, 0}))
            << "the entrance has settled";
        EXPECT_EQ(screen->bannerRect->AnchoredPosition(), (engine::Vec2{0, -250}));
        EXPECT_EQ(w.Rows(), (Rows{{3, 2}, {1, 0}}));
    }
}

TEST(ArchivesDelete, YesMarksTheIdDeletedBeforeItsPicturesGoAndNoKeepsIt) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.SeedLooks(3);
    ASSERT_TRUE(w.OpenArchivesFromHome());

    // Three looks give the rows {3,2} and {1,0}, so the right slot of the top row is look 2.
    ASSERT_TRUE(w.game.Tap("Cell 0/ArchivesRight/ArchivesDeleteBtn"));
    w.game.StepSeconds(0.5);
    ASSERT_TRUE(w.Live(w.Confirm()));
    EXPECT_EQ(w.Confirm()->deleteId, 2);
    ASSERT_TRUE(w.game.Tap("ConfirmNoBtn"));
    w.game.StepSeconds(0.5);
    EXPECT_FALSE(w.Live(w.Confirm()));
    EXPECT_EQ(w.Rows(), (Rows{{3, 2}, {1, 0}}));

    ASSERT_TRUE(w.game.Tap("Cell 0/ArchivesRight/ArchivesDeleteBtn"));
    w.game.StepSeconds(0.5);
    // The picture is still there at the moment the id is stored as deleted.
    const std::string thumbnail = w.Hub().GetThumbnailPath(2);
    // Sits in front of the real preferences and, at each note of the deleted-ids key, records
    // whether the picture file exists. Checking afterwards could not show the order, since by then
    // both the mark and the removal are done.
    struct Watch : testsupport::ForwardingStore {
        std::string file;
        std::vector<bool> pictureThereWhenMarked;
        Watch(platform::PreferenceStore& s, std::string f) : ForwardingStore(s), file(std::move(f)) {}
        void Note(std::string_view k) override {
            if (k == CONFIG::KEY_DELETE_ARCHIVES_ID)
                pictureThereWhenMarked.push_back(fs::exists(file));
        }
    } watch(w.game.Prefs(), thumbnail);
    // The watch goes in just before Yes is tapped, so the earlier No cannot add an entry to it.
    Services().prefs = &watch;
    ASSERT_TRUE(w.game.Tap("ConfirmYesBtn"));
    w.game.StepFrames(3);
    // The watch is declared after the world and is destroyed first, so the services must point
    // back at the harness's own store before the test ends.
    Services().prefs = &w.game.Prefs();
    // One element means the key was noted once, and true means the picture was still on disk at
    // that moment.
    EXPECT_EQ(watch.pictureThereWhenMarked, std::vector<bool>{true});
    EXPECT_FALSE(fs::exists(thumbnail));
    EXPECT_EQ(w.Rows(), (Rows{{3, 1}})) << "the grid is rebuilt at once";
    w.game.StepSeconds(0.5);
    EXPECT_FALSE(w.Live(w.Confirm()));

    // A look saved after the deletion takes a new id; 2 is never listed again.
    EXPECT_EQ(w.Db().GetAmountSavedArchives(), 3);
}

TEST(ArchivesDelete, DeletingTheHomeOutfitLeavesHomeOnARandomDefaultOutfit) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.SeedLooks(2);
    ASSERT_TRUE(w.ReachHome());
    const std::string look = w.Db().GetArchivesFullItem(1);
    // Look 1 becomes the home outfit through both stored values, the outfit string and the chosen
    // id. The deletion below has to clear both.
    w.Db().SetItemCharacter(look);
    w.Db().SetChoosedOutfitId(1);
    ASSERT_TRUE(w.OpenArchivesFromHome());

    // With two looks the top row is {2,1}, so the right slot is look 1, the one worn at home.
    ASSERT_TRUE(w.game.Tap("Cell 0/ArchivesRight/ArchivesDeleteBtn"));
    w.game.StepSeconds(0.5);
    ASSERT_TRUE(w.game.Tap("ConfirmYesBtn"));
    w.game.StepSeconds(0.5);
    EXPECT_EQ(w.Db().GetItemCharacter(), "");
    EXPECT_EQ(w.Db().GetChoosedOutfitId(), -1);

    ASSERT_TRUE(w.game.Tap("ArchivesBackBtn"));
    ASSERT_TRUE(w.ReachHome());
    std::vector<std::string> defaults;
    // The hub keeps its default outfits as text, one per line. The pick is random, so the test
    // asks whether the worn outfit is among them and does not expect a particular one.
    std::istringstream lines(w.Hub().defaultItems);
    for (std::string line; std::getline(lines, line);) defaults.push_back(line);
    const std::string worn = w.Hub().GetDataAllItem();
    EXPECT_NE(std::find(defaults.begin(), defaults.end(), worn), defaults.end()) << worn;
}

TEST(ArchivesActions, OkPutsTheLookOnTheHomeDollAndKeepsItAfterARestart) {
    std::string look, stored;
    {
        // The first run lives in this block, so its game is destroyed before the second one is
        // built. The two strings are declared outside to carry the result across.
        World w;
        ASSERT_TRUE(w.booted) << w.game.Error();
        ASSERT_TRUE(w.ReachHome());
        // The doll is dressed before the looks are seeded, because SeedLooks stores whatever it
        // wears at that moment. The reset further down comes after seeding, so the match at home
        // has to come from the stored look.
        w.Hub().QuickSetItem(w.Hub().DrawDefaultItem());
        w.game.StepFrames(2);
        w.SeedLooks(2);
        look = w.Db().GetArchivesFullItem(2);
        w.Hub().ResetItem();
        ASSERT_TRUE(w.OpenArchivesFromHome());
        ASSERT_TRUE(w.game.Tap("Cell 0/ArchivesLeft/ArchivesOkBtn"));
        ASSERT_TRUE(w.ReachHome());
        EXPECT_EQ(w.Hub().GetDataAllItem(), look);
        EXPECT_EQ(w.Db().GetChoosedOutfitId(), 2);
        stored = w.Db().GetItemCharacter();
        EXPECT_EQ(stored, look);
    }
    // A restart is played by copying the stored values into a new world. The callback runs before
    // Boot, so the game finds them at startup as it would after a real relaunch.
    World again({}, [&](World& w) {
        w.game.Prefs().SetString(CONFIG::KEY_ITEM_CHARACTER, stored);
        w.game.Prefs().SetInt(CONFIG::KEY_CHOOSED_OUTFIT_ID, 2);
    });
    ASSERT_TRUE(again.booted) << again.game.Error();
    ASSERT_TRUE(again.ReachHome());
    EXPECT_EQ(again.Hub().GetDataAllItem(), look);
}

// Twenty entries the doll can wear.
const std::string kTwenty =
    "01_Pose/01,02_Hair/03,default,04_Eyebrows/01,05_Eyes/02,06_Mouth/01,default,"
    "08_Shirt/01,default,default,11_Pants/01,default,default,default,default,"
    "default,default,18_SkinColor/01,19_HairUpColor/01_L,20_HairDownColor/01_R";

struct BrokenOutfit {
    const char* name;
    std::string stored;
};

void PrintTo(const BrokenOutfit& c, std::ostream* os) {
    *os << c.name;
}

// Each string breaks one thing: 25 commas make 26 empty entries, cutting at the last comma leaves
// 19 of the twenty, "hat" has no slash, and "05_Eyes/" has nothing after it. kTwenty must stay
// defined above, since these initializers read it.
const BrokenOutfit kBrokenOutfits[] = {
    {"Garbage", "garbage"},
    {"CommasOnly", std::string(25, ',')},
    {"TooFewEntries", kTwenty.substr(0, kTwenty.rfind(','))},
    {"AnEntryWithoutACategory", kTwenty + ",hat"},
    {"ACategoryWithoutAnItem", "05_Eyes/," + kTwenty},
};

class ArchivesHomeOutfit : public testing::TestWithParam<BrokenOutfit> {};

// A stored home outfit the doll cannot wear is read as none: cleared (logged once) at the first start,
// so home dresses the doll in a preset outfit as for a new player, and later runs find nothing to repair.
TEST_P(ArchivesHomeOutfit, AStoredOutfitThatDoesNotParseIsClearedOnce) {
    const BrokenOutfit& c = GetParam();
    // The unbroken string has to pass first; otherwise a check that rejects everything would
    // satisfy the next line too.
    ASSERT_TRUE(SimpleDoll::CharacterController::IsOutfitString(kTwenty));
    EXPECT_FALSE(SimpleDoll::CharacterController::IsOutfitString(c.stored));
    // Created before the world, so messages logged during boot are counted as well.
    testsupport::LogCapture log;
    World w({}, [&](World& world) { world.game.Prefs().SetString(CONFIG::KEY_ITEM_CHARACTER, c.stored); });
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.ReachHome());
    w.game.StepSeconds(1);
    // The fallback "?" tells a missing key from a cleared one: an empty result means that an empty
    // string is really stored.
    EXPECT_EQ(w.game.Prefs().GetString(CONFIG::KEY_ITEM_CHARACTER, "?"), "") << "repaired as none";
    EXPECT_EQ(log.Count("stored home outfit"), 1);
    const std::string worn = w.Hub().GetDataAllItem();
    // This also protects the search below, because an empty outfit would be found in any text.
    EXPECT_TRUE(SimpleDoll::CharacterController::IsOutfitString(worn)) << worn;
    EXPECT_NE(w.Hub().defaultItems.find(worn), std::string::npos) << "a preset outfit: " << worn;
}

INSTANTIATE_TEST_SUITE_P(Stored, ArchivesHomeOutfit, testing::ValuesIn(kBrokenOutfits),
                         testing::PrintToStringParamName());

TEST(ArchivesActions, EditOpensDressingForThatLookOnItsBackground) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.SeedLooks(3);
    ASSERT_TRUE(w.OpenArchivesFromHome());
    // With three looks the second row is {1,0}, so its left slot is look 1.
    ASSERT_TRUE(w.game.Tap("Cell 1/ArchivesLeft/ArchivesEditBtn"));
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Hub().gameScr.Get()) && !w.Covered(); }, 4));
    EXPECT_EQ(w.Hub().editArchiveId, 1);
    EXPECT_EQ(w.Hub().themeId, -1);
    EXPECT_FALSE(w.Hub().archivesScr) << "released";
    w.game.StepSeconds(1);
    // The look's background can be checked once the shot has opened background selection, which is
    // why the test goes on past the dressing screen.
    ASSERT_TRUE(w.game.Tap("GameTakeAShotBtn"));
    w.game.StepSeconds(1);
    ASSERT_TRUE(w.Live(w.BG()));
    EXPECT_EQ(w.BG()->currentItem->id, 1) << "look 1 was saved on background 1";
}

}  // namespace
