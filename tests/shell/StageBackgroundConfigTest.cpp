// The remote background configuration: reading it, keeping this version's entries, the preload it
// releases, and names from it that would leave their folder.
#include <gtest/gtest.h>

#include "shell/BackgroundConfigJson.h"
#include "tests/shell/StageFixture.h"

namespace stagetest {
namespace {

using CoreUI::BackgroundConfigParse;
using CoreUI::ParseBackgroundConfigJson;
using Status = BackgroundConfigParse::Status;

// The first entry sets each member that is checked and the second sets only id, so one document
// covers both the mapping by name and the defaults.
TEST(StageConfigJsonTest, FillsEveryMemberByName) {
    const auto parsed = ParseBackgroundConfigJson(R"({"data":[
        {"version":"1.2","id":4,"rate":0.25,"isReplace":true,
         "replaceData":{"name":"Neon club","description":"Lights!","itemNames":["07_Dress_02","13_Shoes_01"]}},
        {"id":7}]})");
    // These stop the test at once, because data[0] and data[1] are indexed below and a shorter
    // list would be read out of bounds.
    ASSERT_EQ(parsed.status, Status::Parsed) << parsed.error;
    ASSERT_EQ(parsed.value.data.size(), 2u);
    const BackgroundConfigData& e = parsed.value.data[0];
    EXPECT_EQ(e.version, "1.2");
    EXPECT_EQ(e.id, 4);
    EXPECT_FLOAT_EQ(e.rate, 0.25f);
    EXPECT_TRUE(e.isReplace);
    EXPECT_EQ(e.replaceData.name, "Neon club");
    EXPECT_EQ(e.replaceData.description, "Lights!");
    EXPECT_EQ(e.replaceData.itemNames, (std::vector<std::string>{"07_Dress_02", "13_Shoes_01"}));
    // Missing members keep their defaults.
    const BackgroundConfigData& d = parsed.value.data[1];
    EXPECT_EQ(d.version, "");
    EXPECT_EQ(d.rate, 0);
    EXPECT_FALSE(d.isReplace);
    EXPECT_TRUE(d.replaceData.itemNames.empty());
}

// Only a bare null counts as absent; an object without data still parses. A wrong type at any
// depth shown here fails the whole document, and values are not converted: "3" or 3.5 for id and 1
// for isReplace are failures.
TEST(StageConfigJsonTest, TellsMalformedFromAbsent) {
    struct {
        const char* json;
        Status status;
    } const cases[] = {
        {"null", Status::Absent},
        {"{}", Status::Parsed},
        {R"({"data":[]})", Status::Parsed},
        {R"({"data":[)", Status::Failed},
        {"[1,2]", Status::Failed},
        {R"({"data":null})", Status::Failed},
        {R"({"data":[null]})", Status::Failed},
        {R"({"data":{"id":1}})", Status::Failed},
        {R"({"data":[{"id":"3"}]})", Status::Failed},
        {R"({"data":[{"id":3.5}]})", Status::Failed},
        {R"({"data":[{"isReplace":1}]})", Status::Failed},
        {R"({"data":[{"replaceData":{"itemNames":"07_Dress_02"}}]})", Status::Failed},
        {R"({"data":[{"replaceData":{"itemNames":[7]}}]})", Status::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ParseBackgroundConfigJson(c.json).status, c.status);
    }
}

// Refusal works name by name and does not fail the document: six names go in, the four holding a
// slash, a backslash or ".." are dropped, and the other two keep their order. In the raw string
// x\\y is a JSON escape, so the parsed name is x\y with one backslash.
TEST(StageConfigJsonTest, ItemNamesThatCouldLeaveAFolderAreRefused) {
    testsupport::LogCapture log;
    const auto parsed = ParseBackgroundConfigJson(
        R"({"data":[{"replaceData":{"itemNames":["07_Dress_02","../../etc/passwd","a/b","..","x\\y","13_Shoes_01"]}}]})");
    ASSERT_EQ(parsed.status, Status::Parsed);
    EXPECT_EQ(parsed.value.data[0].replaceData.itemNames,
              (std::vector<std::string>{"07_Dress_02", "13_Shoes_01"}));
    EXPECT_TRUE(log.Has("refused item name"));
}

class StageConfigTest : public StageFixture {
  protected:
    // Ids come back in stored order with repeats kept, so comparing the vector checks order and
    // count as well as membership.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& e : hub->bgConfigData.data) ids.push_back(e.id);
        return ids;
    }
};

// The version must match exactly: a trailing space ("1.4 ") or a prefix ("V1.4") is enough to drop
// an entry. The second call adds 9 behind 2 and 6 instead of starting a new list.
TEST_F(StageConfigTest, KeepsOnlyThisVersionsEntriesInOrderAndAppends) {
    // Set before the call, since entries are filtered against it. The tests below leave it alone
    // and use "0.1" for entries that should be kept.
    hub->appVersion = "1.4";
    hub->BackgroundRemoteConfigHandle(R"({"data":[{"version":"1.4","id":2},{"version":"1.4 ","id":3},
        {"version":"V1.4","id":4},{"version":"1.3","id":5},{"version":"1.4","id":6}]})");
    EXPECT_EQ(Ids(), (std::vector<int>{2, 6}));
    EXPECT_TRUE(hub->isLoadBgConfigCompleted);
    hub->BackgroundRemoteConfigHandle(R"({"data":[{"version":"1.4","id":9}]})");
    EXPECT_EQ(Ids(), (std::vector<int>{2, 6, 9}));
}

// Whatever arrives, the completed flag ends up set, because the preload waits for it. A lone "{"
// is handled like empty text and keeps the earlier entry, while longer broken text empties the
// list, even when a good entry for this version comes before the break.
TEST_F(StageConfigTest, EmptyShortAbsentAndMalformedStillReleaseThePreload) {
    struct {
        const char* json;
        bool nullLine;
        bool failureLine;
        std::vector<int> kept;  // after one earlier good entry (id 1)
    } const cases[] = {
        {"", true, false, {1}},
        {"{", true, false, {1}},
        {"null", false, false, {1}},
        {R"({"data":[{"version":"9.9","id":4}]})", false, false, {1}},
        {R"({"data":[{"version":"0.1","id":4},)",
         false,
         true,
         {}},  // malformed: the configuration is emptied
        {R"({"data":[{"version":"0.1","id":4},null]})", false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Entries are appended across calls, so without this reset the second row would start from
        // what the first one left and hold id 1 twice.
        hub->bgConfigData = {};
        hub->BackgroundRemoteConfigHandle(R"({"data":[{"version":"0.1","id":1}]})");
        // The good call above has already set the flag; clearing it makes the check below speak
        // for the call under test alone.
        hub->isLoadBgConfigCompleted = false;
        // Capturing starts after the good call, so lines logged by that call cannot satisfy or
        // spoil the checks.
        testsupport::LogCapture log;
        hub->BackgroundRemoteConfigHandle(c.json);
        EXPECT_TRUE(hub->isLoadBgConfigCompleted);
        EXPECT_EQ(log.Has("Background remote config null!!!"), c.nullLine);
        EXPECT_EQ(log.Has("Background remote config: "), c.failureLine);
        EXPECT_EQ(Ids(), c.kept);
    }
}

// No configuration means no pictures, even after 120 frames. Once one arrives the ids 1 to 10 are
// loaded, and later calls leave the stored pictures alone.
TEST_F(StageConfigTest, PreloadWaitsForTheConfigurationAndRunsOnce) {
    Steps(120);  // start-up asked for the preload two frames in
    EXPECT_TRUE(hub->dicBackground.empty());

    // The file has to go before the configuration arrives, since that call releases the preload
    // which would read it.
    fs::remove(files().assetDir / "Background" / "7.jpg");
    // Two replacing entries for 2: the first wins (both replace, so the picture is the same).
    hub->BackgroundRemoteConfigHandle(R"({"data":[
        {"version":"0.1","id":2,"isReplace":true,"replaceData":{"name":"first"}},
        {"version":"0.1","id":2,"isReplace":true,"replaceData":{"name":"second"}},
        {"version":"0.1","id":5,"isReplace":false}]})");
    // Nine is the ten ids less the missing 7. The test stops here on failure, as the loop below
    // would otherwise look at pictures that never came.
    ASSERT_TRUE(StepUntil([&] { return hub->dicBackground.size() == 9; }));
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        // Id 7 is tested with contains and then skipped, because indexing the map would itself
        // create an entry for it.
        if (id == 7) {
            EXPECT_FALSE(hub->dicBackground.contains(7));  // missing file: nothing stored
            continue;
        }
        // Only id 2 has an entry with isReplace true. Id 5 has one with false and the rest have
        // none, and both cases take the ordinary folder.
        const std::string folder = id == 2 ? "ReplaceBg/" : "Background/";
        EXPECT_EQ(Source(hub->dicBackground[id]), folder + std::to_string(id) + ".jpg");
        EXPECT_EQ(hub->dicBackground[id].pivot.x, hub->dicBackground[id].rect.width / 2);
        EXPECT_EQ(hub->dicBackground[id].pixelsPerUnit, 100);
    }

    // A second configuration call or request replaces nothing: the pictures are the same objects.
    std::map<int, engine::Texture*> before;
    // Comparing texture addresses shows that nothing was loaded again; equal file names could not
    // tell a reload from the first load.
    for (auto& [id, sprite] : hub->dicBackground) before[id] = sprite.texture.get();
    // This entry would move id 1 to ReplaceBg if the preload ran again, so a second run would show
    // up in the comparison below.
    hub->BackgroundRemoteConfigHandle(R"({"data":[{"version":"0.1","id":1,"isReplace":true}]})");
    hub->PreloadBackground();
    // The condition is never true, so this simply runs 120 frames, giving an unwanted load time to
    // finish and be noticed.
    StepUntil([] { return false; }, 120);
    ASSERT_EQ(hub->dicBackground.size(), before.size());
    for (auto& [id, sprite] : hub->dicBackground) EXPECT_EQ(sprite.texture.get(), before[id]) << id;
}

class StageRefusedPathTest : public StageFixture {};

// Covers a path that climbs at once, an absolute path, and one that enters a real subfolder first:
// "Background/../../outside.jpg" goes down one level and up two, ending at the same outside.jpg.
TEST_F(StageRefusedPathTest, PathsThatLeaveTheirFolderAreRefusedAndLogged) {
    // A real picture just outside each folder, so only the check stops the load.
    WritePicture(files().assetDir.parent_path() / "outside.jpg", 200);
    // Resources are asked for without an extension, so this PNG is what "../outside" would reach.
    WritePicture(files().resourceDir.parent_path() / "outside.png", 200, true);
    ui::Image* img =
        ui::CreateUiElement<ui::Image>(scene, "Target", gameBG->GetNode().GetComponent<ui::RectTransform>());
    engine::SpriteRenderer* sprite = scene.CreateNode("Sprite")->AddComponent<engine::SpriteRenderer>();
    int calls = 0;
    testsupport::LogCapture log;
    EXPECT_EQ(hub->GetFileLocationAssetFolder("../outside.jpg"), "");
    EXPECT_EQ(hub->GetFileLocationAssetFolder("/etc/passwd"), "");
    hub->LoadImageAssetFolder(img, "../outside.jpg", [&] { ++calls; });
    hub->LoadImageAssetFolder(sprite, "Background/../../outside.jpg", [&] { ++calls; });
    hub->LoadImageResources(img, "../outside", [&] { ++calls; });
    hub->LoadImageResources(sprite, "Thumbnails/../../outside", [&] { ++calls; });
    // Loads finish in later frames, so a count of zero means something only after some frames have
    // run.
    StepUntil([] { return false; }, 60);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(img->sprite.texture);
    EXPECT_FALSE(sprite->sprite.texture);
    EXPECT_TRUE(log.Has("refusing"));

    // The same loaders inside their folders work, for both kinds of target.
    hub->LoadImageAssetFolder(sprite, "ReplaceBg/4.jpg", [&] { ++calls; });
    hub->LoadImageResources(img, "Avatars/2", [&] { ++calls; });
    // The count was still zero after the refused calls, so two means that both of these loads
    // called back.
    ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
    EXPECT_EQ(Source(sprite->sprite), "ReplaceBg/4.jpg");
    EXPECT_EQ(Source(img->sprite), "Avatars/2.png");
}

}  // namespace
}  // namespace stagetest
