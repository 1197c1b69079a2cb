// The archives grid, its three actions and the delete confirmation, on the real scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "foundation/Config.h"
#include "tests/screens/ArchivesWorld.h"
#include "ui/RectTransform.h"
#include "ui/RecyclingListView.h"

namespace {

using savelook::World;
namespace fs = std::filesystem;
using Rows = std::vector<std::pair<int, int>>;

TEST(ArchivesGrid, RowsPairTheVisibleLooksNewestFirst) {
    struct Case {
        int saved;
        std::vector<int> deleted;
        std::vector<int> withoutThumbnail;
        Rows rows;
    };
    const std::vector<Case> cases = {
        {0, {}, {}, {}},
        {5, {3}, {}, {{5, 4}, {2, 1}}},
        {5, {3, 1}, {}, {{5, 4}, {2, 0}}},
        {5, {}, {4}, {{5, 0}, {3, 2}, {1, 0}}},
        {2, {1, 2}, {}, {}},
    };
    for (const Case& c : cases) {
        std::ostringstream trace;
        trace << c.saved << " saved, " << c.deleted.size() << " deleted, " << c.withoutThumbnail.size()
              << " without thumbnail";
        SCOPED_TRACE(trace.str());
        World w;
        ASSERT_TRUE(w.booted) << w.game.Error();
        w.SeedLooks(c.saved);
        for (int id : c.deleted) w.Db().SetDeleteArchivesId(id);
        for (int id : c.withoutThumbnail) fs::remove(w.Hub().GetThumbnailPath(id));
        ASSERT_TRUE(w.OpenArchivesFromHome());
        EXPECT_EQ(w.Rows(), c.rows);
        EXPECT_EQ(w.Archives()->archivesScroll->scroller->NumberOfCells(), static_cast<int>((c.rows.size())));
    }
}

TEST(ArchivesGrid, TheLayoutFollowsTheCanvasWidth) {
    struct Case {
        int width, height;
        float canvasW, canvasH;
    };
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
        EXPECT_FLOAT_EQ(screen->archivesHei, c.canvasH - 330);
        const ui::RecyclingListView* list = screen->archivesScroll->scroller.Get();
        EXPECT_FLOAT_EQ(list->spacing, 150 * k);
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
    struct Watch : platform::PreferenceStore {
        platform::PreferenceStore& inner;
        std::string file;
        std::vector<bool> pictureThereWhenMarked;
        Watch(platform::PreferenceStore& s, std::string f) : inner(s), file(std::move(f)) {}
        int GetInt(std::string_view k, int d) const override { return inner.GetInt(k, d); }
        bool SetInt(std::string_view k, int v) override { return inner.SetInt(k, v); }
        float GetFloat(std::string_view k, float d) const override { return inner.GetFloat(k, d); }
        bool SetFloat(std::string_view k, float v) override { return inner.SetFloat(k, v); }
        std::string GetString(std::string_view k, std::string_view d) const override {
            return inner.GetString(k, d);
        }
        bool SetString(std::string_view k, std::string_view v) override {
            if (k == CONFIG::KEY_DELETE_ARCHIVES_ID)
                pictureThereWhenMarked.push_back(fs::exists(file));
            return inner.SetString(k, v);
        }
        bool HasKey(std::string_view k) const override { return inner.HasKey(k); }
        bool DeleteKey(std::string_view k) override { return inner.DeleteKey(k); }
    } watch(w.game.Prefs(), thumbnail);
    Services().prefs = &watch;
    ASSERT_TRUE(w.game.Tap("ConfirmYesBtn"));
    w.game.StepFrames(3);
    Services().prefs = &w.game.Prefs();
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
    w.Db().SetItemCharacter(look);
    w.Db().SetChoosedOutfitId(1);
    ASSERT_TRUE(w.OpenArchivesFromHome());

    ASSERT_TRUE(w.game.Tap("Cell 0/ArchivesRight/ArchivesDeleteBtn"));
    w.game.StepSeconds(0.5);
    ASSERT_TRUE(w.game.Tap("ConfirmYesBtn"));
    w.game.StepSeconds(0.5);
    EXPECT_EQ(w.Db().GetItemCharacter(), "");
    EXPECT_EQ(w.Db().GetChoosedOutfitId(), -1);

    ASSERT_TRUE(w.game.Tap("ArchivesBackBtn"));
    ASSERT_TRUE(w.ReachHome());
    std::vector<std::string> defaults;
    std::istringstream lines(w.Hub().defaultItems);
    for (std::string line; std::getline(lines, line);) defaults.push_back(line);
    const std::string worn = w.Hub().GetDataAllItem();
    EXPECT_NE(std::find(defaults.begin(), defaults.end(), worn), defaults.end()) << worn;
}

TEST(ArchivesActions, OkPutsTheLookOnTheHomeDollAndKeepsItAfterARestart) {
    std::string look, stored;
    {
        World w;
        ASSERT_TRUE(w.booted) << w.game.Error();
        ASSERT_TRUE(w.ReachHome());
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
    World again({}, [&](World& w) {
        w.game.Prefs().SetString(CONFIG::KEY_ITEM_CHARACTER, stored);
        w.game.Prefs().SetInt(CONFIG::KEY_CHOOSED_OUTFIT_ID, 2);
    });
    ASSERT_TRUE(again.booted) << again.game.Error();
    ASSERT_TRUE(again.ReachHome());
    EXPECT_EQ(again.Hub().GetDataAllItem(), look);
}

TEST(ArchivesActions, EditOpensDressingForThatLookOnItsBackground) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.SeedLooks(3);
    ASSERT_TRUE(w.OpenArchivesFromHome());
    ASSERT_TRUE(w.game.Tap("Cell 1/ArchivesLeft/ArchivesEditBtn"));
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Hub().gameScr.Get()) && !w.Covered(); }, 4));
    EXPECT_EQ(w.Hub().editArchiveId, 1);
    EXPECT_EQ(w.Hub().themeId, -1);
    EXPECT_FALSE(w.Hub().archivesScr) << "released";
    w.game.StepSeconds(1);
    ASSERT_TRUE(w.game.Tap("GameTakeAShotBtn"));
    w.game.StepSeconds(1);
    ASSERT_TRUE(w.Live(w.BG()));
    EXPECT_EQ(w.BG()->currentItem->id, 1) << "look 1 was saved on background 1";
}

}  // namespace
