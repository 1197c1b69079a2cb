/*
 * Checks how saved looks, their thumbnails and gallery pictures are written, numbered and deleted,
 * on a real temporary folder with in-memory preferences. The fixture installs its members in the
 * global services, and its Save helper takes an id and starts the write routine on a scene
 * component. The tests then step the scene until the reply lambdas have recorded toasts and
 * answers. Beyond plain success they cover the order of file and preference writes, the remains of
 * interrupted saves, and paths that would leave the data folder.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/ImageCodec.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GlobalState.h"
#include "platform/Files.h"
#include "platform/GallerySaver.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"
#include "sdk/AttributionSdk.h"
#include "sdk/SdkServices.h"
#include "shell/ArchiveFiles.h"
#include "tests/support/ForwardingStore.h"

namespace fs = std::filesystem;
using CoreUI::ArchiveFiles;
using CoreUI::ArchiveReply;

namespace {

// Has no behaviour of its own; it is there because routines are started on a component.
class ArchiveHost : public engine::Component {};

// Keeps event names only, which is enough to count the level events sent on saves.
struct ArchiveFakeAttribution : TavrickSDK::AttributionSdk {
    std::vector<std::string> events;
    void SetHost(const std::string&, const std::string&) override {}
    void SendEvent(const std::string& name, const TavrickSDK::StringMap&) override { events.push_back(name); }
    void StartAdRevenue() override {}
    void LogAdRevenue(const std::string&, const std::string&, double, const std::string&,
                      const TavrickSDK::StringMap&) override {}
};

struct ArchiveFakeGallery : platform::GallerySaver {
    enum class Answer { Saved, Refused, Throws } answer = Answer::Saved;
    struct Call {
        std::string album, fileName;
        // Only the size is kept: the span is a view of the caller's buffer, which may be gone when
        // the test looks.
        size_t bytes;
    };
    std::vector<Call> calls;
    bool SaveJpeg(std::string_view album, std::string_view fileName, std::span<const uint8_t> jpeg) override {
        // Recorded before answering, so a refused or throwing save still counts as a hand-over.
        calls.push_back({std::string(album), std::string(fileName), jpeg.size()});
        if (answer == Answer::Throws)
            throw std::runtime_error("no permission");
        return answer == Answer::Saved;
    }
};

// Three bytes per pixel, all the same grey: 40 by 30 gives 3600 bytes.
engine::Picture Solid(int w, int h, uint8_t value) {
    engine::Picture p;
    p.width = w;
    p.height = h;
    p.rgb.assign(static_cast<size_t>(w * h * 3), value);
    return p;
}

// A file that can't be read gives an empty vector, so callers check the size before indexing.
std::vector<uint8_t> Bytes(const fs::path& path) {
    return platform::ReadFileBytes(path).value_or(std::vector<uint8_t>{});
}

// A data folder of its own, the store, a scene to run the save routines, and recorded answers.
struct ArchiveFixture : ::testing::Test {
    platform::MemoryPreferenceStore prefs;
    platform::FixedReachability online{true};
    ArchiveFakeAttribution attribution;
    ArchiveFakeGallery gallery;
    engine::Scene scene;
    ArchiveHost* host = nullptr;
    fs::path root;
    fs::path data;
    std::vector<std::string> toasts;
    std::vector<bool> answers;

    void SetUp() override {
        // The process id separates test programs running side by side, and the counter separates
        // fixtures within one program.
        static std::atomic<int> counter{0};
        root = fs::temp_directory_path() /
               ("velmora-archive-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // The data folder sits one level below root, so a test can place files outside it that are
        // still removed at the end.
        data = root / "data";
        fs::create_directories(data);
        // The services keep plain pointers to fixture members, so TearDown has to clear them
        // before the fixture is destroyed.
        Services().prefs = &prefs;
        Services().reachability = &online;
        Services().files.dataDir = data;
        TavrickSDK::Sdk().attribution = &attribution;
        CoreUI::SetGallerySaver(&gallery);
        engine::Scene::SetCurrent(&scene);
        host = scene.CreateNode("Host")->AddComponent<ArchiveHost>();
    }
    void TearDown() override {
        // Cleared on its own, apart from the global state, so no saver pointer outlives the
        // gallery member.
        CoreUI::SetGallerySaver(nullptr);
        ResetGlobalState();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    DataCore::DataBaseManager& Db() { return *DataCore::DataBaseManager::Instance(); }
    // The lambdas hold the fixture's address, so routines given this reply must not outlive it.
    // Replies pile up in order over several saves.
    ArchiveReply Reply() {
        return {[this](const std::string& t) { toasts.push_back(t); },
                [this](bool ok) { answers.push_back(ok); }};
    }
    void Steps(int n) {
        // One step is one frame. Replies arrive after two frame ends, so the tests' usual three
        // steps leave one to spare.
        for (int i = 0; i < n; ++i) scene.Step(1.0 / 60);
    }
    void Save(int editId, int bgId, std::optional<engine::Picture> picture, const std::string& outfit) {
        // An edit id of 0 asks for a new id, any other id is kept. It is taken before the routine
        // starts, as the routine needs it for the file name and the keys.
        const int id = CoreUI::NumberArchiveSave(editId);
        host->StartRoutine(
            CoreUI::WriteArchiveRoutine(ArchiveFiles(data), id, bgId, std::move(picture), outfit, Reply()));
    }
};

TEST_F(ArchiveFixture, FirstSaveOfANewInstallTakesIdOneAndWritesItsThumbnail) {
    Save(0, 4, Solid(40, 30, 120), "outfit-a");
    EXPECT_TRUE(answers.empty()) << "the answer waits for two frame ends";
    Steps(3);
    ASSERT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(toasts.empty());

    // The -1 fallback tells a key that was never written from a stored zero.
    EXPECT_EQ(prefs.GetInt("AMOUNT_SAVED_ARCHIVES_VELMORAHC1", -1), 1);
    EXPECT_EQ(prefs.GetInt("NUMBER_CHARACTER_CREATEDHC1", -1), 1);
    EXPECT_EQ(prefs.GetInt("ARCHIVES_BG_ID_VELMORAHC1_1", -1), 4);
    EXPECT_EQ(prefs.GetString("ARCHIVES_FULL_ITEM_VELMORAHC1_1", ""), "outfit-a");
    EXPECT_EQ(attribution.events, std::vector<std::string>{"completed_level_1"});

    const fs::path file = data / "Thumbnails" / "screenshot_1.png";
    EXPECT_EQ(ArchiveFiles(data).ThumbnailPath(1), file.string());
    const auto bytes = Bytes(file);
    // Stops the test here if the file is missing or too short, before the first two bytes are
    // read.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF) << "JPEG content despite the name";
    EXPECT_EQ(bytes[1], 0xD8);
    // Decoding with the engine's own loader shows that the .png name does not stop the JPEG from
    // being read back.
    engine::SurfacePtr decoded(engine::LoadImageFile(file));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->w, 40);
    EXPECT_EQ(decoded->h, 30);
}

TEST_F(ArchiveFixture, EditingALookReusesItsIdAndOverwritesItsFileAndValues) {
    // Five looks exist and seven saves were counted. Two edits of look 3 must leave the 5 alone
    // and bring the 7 to 9.
    prefs.SetInt("AMOUNT_SAVED_ARCHIVES_VELMORAHC1", 5);
    prefs.SetInt("NUMBER_CHARACTER_CREATEDHC1", 7);
    Save(3, 1, Solid(20, 20, 10), "first");
    Steps(3);
    const auto before = Bytes(data / "Thumbnails" / "screenshot_3.png");

    // Grey 240 after grey 10, so an overwritten file is sure to differ in its bytes.
    Save(3, 2, Solid(20, 20, 240), "second");
    Steps(3);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(prefs.GetInt("AMOUNT_SAVED_ARCHIVES_VELMORAHC1", -1), 5) << "no new id for an edited look";
    EXPECT_EQ(prefs.GetInt("NUMBER_CHARACTER_CREATEDHC1", -1), 9) << "every save is counted";
    EXPECT_EQ(prefs.GetInt("ARCHIVES_BG_ID_VELMORAHC1_3", -1), 2);
    EXPECT_EQ(prefs.GetString("ARCHIVES_FULL_ITEM_VELMORAHC1_3", ""), "second");
    EXPECT_NE(Bytes(data / "Thumbnails" / "screenshot_3.png"), before);
    // Id 6 is what a new look would have taken after five, so this key would betray an edit stored
    // as a new one.
    EXPECT_FALSE(prefs.HasKey("ARCHIVES_FULL_ITEM_VELMORAHC1_6"));
}

TEST_F(ArchiveFixture, NewLooksNumberOnPastDeletedOnesAndEventsStopAfterTwenty) {
    for (int i = 0; i < 22; ++i) {
        Save(0, 1, Solid(4, 4, 1), "x");
        // No frame has been stepped, so the count has to move as soon as the routine is started.
        // The next save depends on it for its id.
        EXPECT_EQ(prefs.GetInt("AMOUNT_SAVED_ARCHIVES_VELMORAHC1", -1), i + 1);
    }
    // Removes the newest look. The next id still comes from the stored count, 22 + 1 = 23, and not
    // from the files that remain.
    ArchiveFiles(data).DeleteArchive(22);
    // 22 new looks send 20 events: looks 21 and 22 are saved without one.
    ASSERT_EQ(attribution.events.size(), 20u);
    EXPECT_EQ(CoreUI::NumberArchiveSave(0), 23) << "ids are never handed out twice";
    EXPECT_EQ(CoreUI::NumberArchiveSave(4), 4) << "an edited look keeps its id";
    EXPECT_EQ(attribution.events.front(), "completed_level_1");
    EXPECT_EQ(attribution.events.back(), "completed_level_20");
}

TEST_F(ArchiveFixture, AFailedWriteAnswersFalseAndKeepsTheEarlierOutfit) {
    Save(0, 1, Solid(8, 8, 50), "kept");
    Steps(3);
    // The thumbnail folder turns into a file: nothing can be written below it.
    fs::remove_all(data / "Thumbnails");
    std::ofstream(data / "Thumbnails") << "not a folder";

    // An edit of look 1, so the outfit key at risk is the one that already holds "kept".
    Save(1, 1, Solid(8, 8, 60), "lost");
    Steps(3);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(toasts, std::vector<std::string>{"Save Unsuccessful"});
    EXPECT_EQ(prefs.GetString("ARCHIVES_FULL_ITEM_VELMORAHC1_1", ""), "kept");
}

TEST_F(ArchiveFixture, ALookWithoutAPictureAnswersFalseButHasUsedItsId) {
    // Two ways to have no picture: no value at all, and a Picture without pixels. Both must fail
    // alike.
    for (auto picture :
         {std::optional<engine::Picture>{}, std::optional<engine::Picture>{engine::Picture{}}}) {
        // Cleared each round so that the comparisons below see one save only.
        answers.clear();
        toasts.clear();
        Save(0, 9, picture, "x");
        Steps(3);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(toasts, std::vector<std::string>{"Save Unsuccessful"});
    }
    // Both failed saves used up an id, so the count goes from 0 to 2 although no look was stored.
    EXPECT_EQ(prefs.GetInt("AMOUNT_SAVED_ARCHIVES_VELMORAHC1", -1), 2);
    EXPECT_FALSE(fs::exists(data / "Thumbnails" / "screenshot_1.png"));
    EXPECT_FALSE(prefs.HasKey("ARCHIVES_FULL_ITEM_VELMORAHC1_1"));
}

// Forwards to the fixture's store and notes, for each value of a look written, whether that look's
// thumbnail was already whole on disk.
struct WatchingStore : testsupport::ForwardingStore {
    fs::path thumbnails;
    std::vector<std::string> written;  // "key: whole" or "key: missing"

    WatchingStore(platform::PreferenceStore& s, fs::path t) : ForwardingStore(s), thumbnails(std::move(t)) {}
    void Note(std::string_view key) override {
        // Other preferences, such as the counter of created characters, say nothing about a look's
        // picture and are skipped.
        if (!key.starts_with("ARCHIVES_") && !key.starts_with("AMOUNT_SAVED_ARCHIVES"))
            return;
        // The two kinds of key give the id differently. A value key ends in it:
        // ARCHIVES_BG_ID_VELMORAHC1_1 gives 1. The count is read from the inner store before the
        // new value gets there, so a stored 0 gives id 1, the look about to be listed.
        const std::string id = key.starts_with("AMOUNT") ? std::to_string(inner.GetInt(key, 0) + 1)
                                                         : std::string(key.substr(key.rfind('_') + 1));
        // The picture is decoded, not just looked up, so a file that does not load is noted as
        // missing.
        engine::SurfacePtr decoded(engine::LoadImageFile(thumbnails / ("screenshot_" + id + ".png")));
        written.push_back(std::string(key) + (decoded ? ": whole" : ": missing"));
    }
};

TEST_F(ArchiveFixture, ALookIsRecordedOnlyOnceItsPictureIsWholeOnDisk) {
    WatchingStore watching(prefs, data / "Thumbnails");
    // Installed before the first save so that the routine's writes pass through Note.
    Services().prefs = &watching;
    Save(0, 6, Solid(24, 24, 77), "new look");
    // Started before any frame has run: look 1 is edited straight after it was created, and the
    // list below shows the two saves' writes one after the other.
    Save(1, 7, Solid(24, 24, 99), "edited");
    Steps(3);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(watching.written,
              (std::vector<std::string>{
                  "ARCHIVES_FULL_ITEM_VELMORAHC1_1: whole", "ARCHIVES_BG_ID_VELMORAHC1_1: whole",
                  "AMOUNT_SAVED_ARCHIVES_VELMORAHC1: whole", "ARCHIVES_FULL_ITEM_VELMORAHC1_1: whole",
                  "ARCHIVES_BG_ID_VELMORAHC1_1: whole"}))
        << "the count, which lists a new look, comes last; an edit does not touch it";
    // The real store goes back before watching leaves scope; otherwise the services would point at
    // a destroyed object during TearDown.
    Services().prefs = &prefs;
}

TEST_F(ArchiveFixture, WhatASaveCutShortLeftIsNeitherListedNorInheritedByTheNextLook) {
    // Looks 1 and 2 are listed, so the next new look gets id 3, where the stray picture lies.
    prefs.SetInt("AMOUNT_SAVED_ARCHIVES_VELMORAHC1", 2);
    ArchiveFiles files(data);
    // Cut short after its picture was renamed into place, and another in the middle of writing.
    ASSERT_TRUE(files.WriteJpeg(files.ThumbnailPath(3), Solid(8, 8, 5)));
    // Named for look 4, not 3: the next new save is expected to clear leftover temporary files
    // beyond its own id.
    const fs::path temp = data / "Thumbnails" / ".screenshot_4.png.999-0.tmp";
    std::ofstream(temp) << "half";
    EXPECT_EQ(prefs.GetInt("AMOUNT_SAVED_ARCHIVES_VELMORAHC1", -1), 2) << "id 3 is not listed";
    EXPECT_FALSE(prefs.HasKey("ARCHIVES_FULL_ITEM_VELMORAHC1_3"));

    // The next new look takes id 3 and fails: the id is used up with no picture under it.
    Save(0, 1, std::nullopt, "x");
    Steps(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(prefs.GetInt("AMOUNT_SAVED_ARCHIVES_VELMORAHC1", -1), 3);
    EXPECT_FALSE(fs::exists(data / "Thumbnails" / "screenshot_3.png")) << "no stray picture listed as look 3";
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_FALSE(prefs.HasKey("ARCHIVES_BG_ID_VELMORAHC1_3")) << "a failed save records no background";

    // An edit never clears: its own picture is what it overwrites.
    ASSERT_TRUE(files.WriteJpeg(files.ThumbnailPath(2), Solid(8, 8, 5)));
    // The same failure as above but on an existing look. Clearing first would lose a good picture
    // that nothing replaces.
    Save(2, 1, std::nullopt, "x");
    Steps(3);
    EXPECT_TRUE(fs::exists(data / "Thumbnails" / "screenshot_2.png"));
}

TEST_F(ArchiveFixture, DeleteRemovesOnlyThePicturesThatExist) {
    ArchiveFiles files(data);
    // Look 2 gets a thumbnail only and look 3 a screenshot as well, so deletion meets both a
    // partial and a full set.
    ASSERT_TRUE(files.WriteJpeg(files.ThumbnailPath(2), Solid(4, 4, 1)));
    ASSERT_TRUE(files.WriteJpeg(files.ThumbnailPath(3), Solid(4, 4, 1)));
    ASSERT_TRUE(files.WriteJpeg(files.ScreenshotPath(3), Solid(4, 4, 1)));
    prefs.SetString("ARCHIVES_FULL_ITEM_VELMORAHC1_2", "stays");

    files.DeleteArchive(2);  // no screenshot ever written
    files.DeleteArchive(3);
    files.DeleteArchive(99);  // nothing at all
    EXPECT_FALSE(files.Exists("Thumbnails", "screenshot_2.png"));
    EXPECT_FALSE(files.Exists("Thumbnails", "screenshot_3.png"));
    EXPECT_FALSE(files.Exists("Screenshots", "screenshot_3.png"));
    // Deleting touches files only; the outfit text of a deleted look stays in the preferences.
    EXPECT_EQ(prefs.GetString("ARCHIVES_FULL_ITEM_VELMORAHC1_2", ""), "stays");
}

TEST_F(ArchiveFixture, NamesThatWouldLeaveTheDataFolderAreRefused) {
    // Lies in root, just above the data folder, where a single ".." would reach it.
    const fs::path victim = root / "victim.txt";
    std::ofstream(victim) << "keep";
    ArchiveFiles files(data);
    struct Case {
        const char* folder;
        const char* file;
    };
    // The cases climb out through the folder, through the file name, with an absolute folder and
    // from within a valid folder; the last two leave one part empty.
    for (const Case& c :
         {Case{"..", "victim.txt"}, Case{"Thumbnails", "../../victim.txt"}, Case{"/tmp", "victim.txt"},
          Case{"Thumbnails/../..", "victim.txt"}, Case{"", "victim.txt"}, Case{"Thumbnails", ""}}) {
        SCOPED_TRACE(std::string(c.folder) + " | " + c.file);
        // Locating, testing and deleting must all refuse, since each takes the same pair of names.
        // Delete has no result to check, so the surviving victim is the proof.
        EXPECT_FALSE(files.Locate(c.folder, c.file));
        EXPECT_FALSE(files.Exists(c.folder, c.file));
        files.Delete(c.folder, c.file);
        EXPECT_TRUE(fs::exists(victim));
    }
    EXPECT_FALSE(fs::exists(root / "tmp"));
    EXPECT_TRUE(files.Locate("Thumbnails", "a.png"));
    // Locate has a side effect: for an accepted name it creates the folder, though not the file.
    EXPECT_TRUE(fs::is_directory(data / "Thumbnails")) << "the folder is made when a path in it is asked for";

    EXPECT_EQ(ArchiveFiles(fs::path()).ThumbnailPath(1), "") << "no data folder: no path at the root";
}

TEST_F(ArchiveFixture, GallerySavesAreNumberedOnlyWhenTheSaverReallySaved) {
    // All three are started before any frame runs, so their numbers have to be taken in starting
    // order, without two sharing one.
    for (int i = 0; i < 3; ++i)
        host->StartRoutine(CoreUI::GalleryRoutine(&gallery, Solid(16, 16, 200), Reply()));
    EXPECT_TRUE(answers.empty()) << "success is told two frame ends later";
    Steps(3);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(toasts, std::vector<std::string>(3, "Saved To Library"));
    ASSERT_EQ(gallery.calls.size(), 3u);
    // Numbers start at 1 while the recorded calls start at index 0.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(gallery.calls[n - 1].album, "Velmora");
        EXPECT_EQ(gallery.calls[n - 1].fileName, "VelmoraSS" + std::to_string(n) + ".jpg");
        EXPECT_GT(gallery.calls[n - 1].bytes, 0u);
    }
    EXPECT_EQ(prefs.GetInt("GALLERY_ID_VELMORAHC1", -1), 3);

    using Answer = ArchiveFakeGallery::Answer;
    struct Case {
        Answer answer;
        std::optional<engine::Picture> picture;
        // A refusal or an exception happens inside the saver and counts 1; a missing or empty
        // picture must be stopped before it and counts 0.
        size_t calls;  // hand-overs expected
    };
    for (const Case& c :
         {Case{Answer::Refused, Solid(16, 16, 1), 1}, Case{Answer::Throws, Solid(16, 16, 1), 1},
          Case{Answer::Saved, std::nullopt, 0}, Case{Answer::Saved, engine::Picture{}, 0}}) {
        gallery.answer = c.answer;
        gallery.calls.clear();
        answers.clear();
        toasts.clear();
        // In the throwing case the routine has to turn the exception into a false answer, as
        // nothing here catches it.
        host->StartRoutine(CoreUI::GalleryRoutine(&gallery, c.picture, Reply()));
        Steps(3);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(toasts, std::vector<std::string>{"Unable To Save"});
        EXPECT_EQ(gallery.calls.size(), c.calls);
        // Still 3 from the successful saves above, so the next good save would be number 4.
        EXPECT_EQ(prefs.GetInt("GALLERY_ID_VELMORAHC1", -1), 3) << "a failed save takes no number";
    }
}

TEST_F(ArchiveFixture, ThumbnailsReadBackAtFullSizeOnlyFromTheDataFolder) {
    // A plain 64 by 64 surface lets the renderer run without a window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    {
        // The inner block ends before the surface is freed, so the renderer, sprite and textures
        // that depend on it go first.
        auto renderer = engine::Renderer::CreateForSurface(surface);
        ArchiveFiles files(data);
        ASSERT_TRUE(files.WriteJpeg(files.ThumbnailPath(1), Solid(48, 36, 90)));
        const engine::Sprite sprite = files.LoadSprite(files.ThumbnailPath(1));
        ASSERT_TRUE(sprite.texture);
        EXPECT_EQ(sprite.rect.width, 48);
        EXPECT_EQ(sprite.rect.height, 36);
        EXPECT_EQ(sprite.pixelsPerUnit, 100);
        // Half of the 48 pixel width: the pivot is in pixels and lies at the centre.
        EXPECT_EQ(sprite.pivot.x, 24);

        // A valid JPEG, so only its place outside the data folder can be the reason for refusing
        // it.
        const fs::path outside = root / "outside.jpg";
        ASSERT_TRUE(platform::WriteFileAtomic(outside, CoreUI::EncodeArchiveJpeg(Solid(8, 8, 1))));
        EXPECT_FALSE(files.LoadSprite(outside.string()).texture);
        // The path text starts with the data folder but steps out of it, so comparing prefixes
        // alone would let it through.
        EXPECT_FALSE(files.LoadSprite((data / ".." / "outside.jpg").string()).texture);
        EXPECT_FALSE(files.LoadSprite(files.ThumbnailPath(7)).texture) << "missing file";

        // The fallback picture goes through a render target and back at its own size.
        auto texture = CoreUI::UploadPicture(Solid(10, 6, 200));
        ASSERT_TRUE(texture);
        auto copy = CoreUI::ResizeToPicture(texture, texture->Width(), texture->Height());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->width, 10);
        EXPECT_EQ(copy->height, 6);
        // A tolerance of 2 allows for rounding on the way through the render target; the size must
        // match exactly.
        EXPECT_NEAR(copy->rgb[0], 200, 2);
    }
    SDL_FreeSurface(surface);
}

}  // namespace
