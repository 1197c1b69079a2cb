#include <gtest/gtest.h>

#include <spdlog/spdlog.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "TestSkeleton.h"
#include "engine/Texture.h"
#include "skeleton/SkeletonData.h"

using namespace skeleton;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Parses a new copy for each call, so edits never carry over from one case to the next. The
// ordered JSON type keeps keys in their written order through the dump. The name "test.json" is
// what the errors begin with, and without a loader the pages get no textures.
SkeletonData::LoadResult LoadEdited(const std::function<void(Json&)>& edit,
                                    const SkeletonData::TextureLoader& loader = {}) {
    Json j = Json::parse(kTestSkeletonJson);
    edit(j);
    return SkeletonData::LoadFromText(j.dump(2), ".", loader, "test.json");
}

// A texture of that size with nothing behind it: enough for loading, not for drawing.
std::shared_ptr<engine::Texture> FakeTexture(int w, int h) {
    return std::make_shared<engine::Texture>(nullptr, w, h, "fake");
}

// Every value of the document, as JSON pointers.
void CollectPointers(const Json& j, const Json::json_pointer& at, std::vector<Json::json_pointer>& out) {
    out.push_back(at);
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) CollectPointers(value, at / key, out);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) CollectPointers(j[i], at / i, out);
    }
}

// A folder that lives as long as the object. It is named after the running test, so tests don't
// share files, and it can be built only inside a test because current_test_info() is null
// elsewhere.
class TempFolder {
  public:
    TempFolder() {
        path_ = fs::path(::testing::TempDir()) /
                ("skeleton-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, which could otherwise make a
        // missing file seem present.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // remove_all deletes a symbolic link itself rather than following it, so the link made in one
    // of the tests is no obstacle.
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }
    void Write(const fs::path& relative, std::string_view text) const {
        // Creates the folders on the way first, since opening a file stream does not. The stream
        // is a temporary, so the text is flushed and the file closed when the statement ends.
        fs::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << text;
    }

  private:
    fs::path path_;
};

}  // namespace

TEST(SkeletonDataTest, LoadsTheTestSkeleton) {
    auto data = LoadTestSkeleton();
    ASSERT_TRUE(data);
    // The counts are fatal checks because the lines below index into these lists.
    ASSERT_EQ(data->Bones().size(), 4u);
    EXPECT_EQ(data->Bones()[3].name, "hand");
    // A parent is held as an index into the same list, not as a name or pointer.
    EXPECT_EQ(data->Bones()[3].parent, data->FindBoneIndex("arm"));
    EXPECT_FLOAT_EQ(data->Bones()[2].rotation, 90);
    EXPECT_FLOAT_EQ(data->Bones()[1].scaleX, 1) << "scale defaults to 1";

    ASSERT_EQ(data->Slots().size(), 5u);
    const SlotData& hair = data->Slots()[data->FindSlotIndex("hair")];
    EXPECT_EQ(hair.bone, data->FindBoneIndex("body"));
    EXPECT_EQ(hair.color, engine::Color::FromBytes(255, 128, 128, 255)) << "hex colour";
    EXPECT_EQ(data->Slots()[3].color, engine::Color::White()) << "three numbers: alpha 1";
    // The slot holds a key for its attachment rather than the text; AttachmentName turns it back
    // into the name.
    EXPECT_EQ(data->AttachmentName(hair.attachment), "hair");

    EXPECT_EQ(data->Skins().size(), 5u);
    ASSERT_TRUE(data->DefaultSkin());
    EXPECT_EQ(data->DefaultSkin()->Name(), "default");
    ASSERT_TRUE(data->FindSkin("02_Hair/01"));
    EXPECT_FALSE(data->FindSkin("02_Hair/99"));

    const AtlasRegion* yellow = data->FindRegion("yellow");
    ASSERT_TRUE(yellow);
    EXPECT_EQ(yellow->page, 1);
    EXPECT_EQ(data->Pages()[1].file, "parts/extra.png");
    // Loading without a loader still succeeds and keeps the page entries, which is what lets the
    // error tests run without pictures.
    EXPECT_FALSE(data->Pages()[0].texture) << "no loader, no textures";

    const Animation* move = data->FindAnimation("move");
    ASSERT_TRUE(move);
    EXPECT_FLOAT_EQ(move->duration, 2) << "the last key of any timeline";
    EXPECT_EQ(move->timelines.size(), 4u);
    EXPECT_FALSE(data->FindAnimation("walk"));
}

TEST(SkeletonDataTest, AttachmentsDefaultToTheirRegionByNameAndSize) {
    // The attachment object is empty on purpose: its key "r" has to serve as the region name, and
    // the region's 10 by 20 pixels as its size.
    const char* text = R"({
      "atlas": [{"file": "a.png", "regions": {"r": [4, 8, 10, 20]}}],
      "bones": [{"name": "root"}],
      "slots": [{"name": "s", "bone": "root", "attachment": "r"}],
      "skins": {"default": {"s": {"r": {}}}}
    })";
    auto result = SkeletonData::LoadFromText(text, ".", [](const fs::path&) { return FakeTexture(40, 40); });
    ASSERT_TRUE(result) << result.error;
    auto* a = static_cast<RegionAttachment*>(result.data->DefaultSkin()->GetAttachment(0, "r"));
    ASSERT_TRUE(a);
    EXPECT_FLOAT_EQ(a->width, 10);
    EXPECT_FLOAT_EQ(a->height, 20);
    EXPECT_EQ(a->color, engine::Color::White());
    // Centred on the bone; the top edge takes the region's top rows (smaller v).
    EXPECT_EQ(a->corners[0], (engine::Vec2{-5, 10}));
    // Corner 0 is the top left and corner 2 the bottom right, with y pointing up: half of 10 by 20
    // on each side of the bone gives (-5, 10) and (5, -10).
    EXPECT_EQ(a->corners[2], (engine::Vec2{5, -10}));
    // Texture coordinates are region pixels divided by the page size. The region starts at (4, 8)
    // on a 40 by 40 page, giving 0.1 and 0.2; its far corner is (4 + 10, 8 + 20), giving 14/40 and
    // 28/40.
    EXPECT_EQ(a->uvs[0], (engine::Vec2{0.1f, 0.2f}));
    EXPECT_EQ(a->uvs[2], (engine::Vec2{14 / 40.0f, 28 / 40.0f}));
}

TEST(SkeletonDataTest, BadDataGivesAnErrorNamingWhatAndWhere) {
    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        const char* error;
    };
    // Each edit breaks one thing in an otherwise valid document, and the error names the file, the
    // place and the rule. Edits index arrays from 0 while messages count keys from 1, so a change
    // to rotate[1] is reported as key 2. Lists of numbers in braces become JSON arrays.
    const Case cases[] = {
        {"slot on an unknown bone", [](Json& j) { j["slots"][2]["bone"] = "heda"; },
         R"(test.json: slot "hair": unknown bone "heda")"},
        {"slot without a bone", [](Json& j) { j["slots"][2].erase("bone"); },
         R"(test.json: slot "hair": "bone" is missing)"},
        {"bone with an unknown parent", [](Json& j) { j["bones"][3]["parent"] = "elbow"; },
         R"(test.json: bone "hand": unknown parent "elbow" (parents are listed before their children))"},
        {"child listed before its parent", [](Json& j) { std::swap(j["bones"][2], j["bones"][3]); },
         R"(test.json: bone "hand": unknown parent "arm" (parents are listed before their children))"},
        {"region in no page", [](Json& j) { j["skins"]["02_Hair/01"]["hair"]["hair"]["region"] = "hair01"; },
         R"(test.json: skin "02_Hair/01" slot "hair": region "hair01" not in any atlas page)"},
        {"skin of an unknown slot", [](Json& j) { j["skins"]["02_Hair/01"]["hiar"] = Json::object(); },
         R"(test.json: skin "02_Hair/01": unknown slot "hiar")"},
        {"page escaping with ..", [](Json& j) { j["atlas"][0]["file"] = "../atlas.png"; },
         R"(test.json: atlas page "../atlas.png": ".." leaves the skeleton's folder)"},
        {"page escaping from a subfolder", [](Json& j) { j["atlas"][1]["file"] = "parts/../../x.png"; },
         R"(test.json: atlas page "parts/../../x.png": ".." leaves the skeleton's folder)"},
        {"absolute page", [](Json& j) { j["atlas"][0]["file"] = "/etc/passwd"; },
         R"(test.json: atlas page "/etc/passwd": an absolute path leaves the skeleton's folder)"},
        {"backslashes", [](Json& j) { j["atlas"][0]["file"] = "..\\atlas.png"; },
         R"(test.json: atlas page "..\\atlas.png": folders are separated by '/', not '\')"},
        {"page naming a folder", [](Json& j) { j["atlas"][0]["file"] = "parts/"; },
         R"(test.json: atlas page "parts/": it names a folder, not a file)"},
        {"number of the wrong type", [](Json& j) { j["bones"][1]["y"] = "fifty"; },
         R"(test.json: bone "body": "y" must be a number, not string)"},
        {"short hex colour", [](Json& j) { j["slots"][2]["color"] = "FF00"; },
         R"(test.json: slot "hair": a colour is "RRGGBB" or "RRGGBBAA" in hex, or [r, g, b] or [r, g, b, a] from 0 to 1)"},
        {"colour number above 1",
         [](Json& j) {
             // The second of three components is the one out of range; one bad component is enough
             // to refuse the whole colour.
             j["slots"][3]["color"] = {1, 2, 1};
         },
         R"(test.json: slot "hat": a colour is "RRGGBB" or "RRGGBBAA" in hex, or [r, g, b] or [r, g, b, a] from 0 to 1)"},
        {"bezier bending back in time",
         [](Json& j) {
             // The first and third numbers are the control points' times. With 1.5 the curve would
             // run past the next key and come back, leaving more than one value for a moment in
             // time.
             j["animations"]["bezier"]["bones"]["arm"]["rotate"][0]["curve"] = {1.5, 0, 0.5, 1};
         },
         R"(test.json: animation "bezier" bone "arm" rotate key 1: "curve" is "linear", "stepped" or [cx1, cy1, cx2, cy2] with cx1 and cx2 from 0 to 1)"},
        {"unknown curve name",
         [](Json& j) { j["animations"]["linear"]["bones"]["arm"]["rotate"][1]["curve"] = "smooth"; },
         R"(test.json: animation "linear" bone "arm" rotate key 2: "curve" is "linear", "stepped" or [cx1, cy1, cx2, cy2] with cx1 and cx2 from 0 to 1)"},
        {"negative key time",
         [](Json& j) { j["animations"]["linear"]["bones"]["arm"]["rotate"][1]["time"] = -1; },
         R"(test.json: animation "linear" bone "arm" rotate key 2: "time" must not be negative)"},
        {"key before the previous one",
         [](Json& j) { j["animations"]["late"]["bones"]["arm"]["rotate"][1]["time"] = 0.25; },
         R"(test.json: animation "late" bone "arm" rotate key 2: time 0.25 comes before the previous key's 0.5)"},
        {"unknown bone timeline",
         [](Json& j) { j["animations"]["linear"]["bones"]["arm"]["rotation"] = Json::array(); },
         R"(test.json: animation "linear" bone "arm": unknown timeline "rotation" ("rotate", "translate" or "scale"))"},
        {"animation of an unknown slot",
         [](Json& j) { j["animations"]["move"]["slots"]["tail"] = Json::object(); },
         R"(test.json: animation "move": unknown slot "tail")"},
        {"attachment key without a name",
         [](Json& j) { j["animations"]["move"]["slots"]["body"]["attachment"][0].erase("name"); },
         R"(test.json: animation "move" slot "body" attachment key 1: "name" is missing (null hides the slot))"},
        {"duplicate slot", [](Json& j) { j["slots"][4]["name"] = "hair"; },
         R"(test.json: slot "hair": another slot has that name)"},
        {"duplicate region",
         [](Json& j) {
             // The first page already has a region called "red". Attachments name a region without
             // its page, so names must be unique across pages and not just within one.
             j["atlas"][1]["regions"]["red"] = {0, 0, 1, 1};
         },
         R"(test.json: atlas page "parts/extra.png" region "red": another region has that name)"},
        {"mesh attachment", [](Json& j) { j["skins"]["default"]["body"]["body"]["type"] = "mesh"; },
         R"(test.json: skin "default" slot "body" attachment "body": mesh attachments are not supported; use a region attachment)"},
        {"empty region",
         [](Json& j) {
             // A width of zero is refused even though the height is fine.
             j["atlas"][0]["regions"]["red"] = {0, 0, 0, 16};
         },
         R"(test.json: atlas page "atlas.png" region "red": needs x and y of 0 or more and a positive width and height)"},
        {"page size in fractions",
         [](Json& j) {
             j["atlas"][0]["size"] = {32.5, 32};
         },
         R"(test.json: atlas page "atlas.png": "size" is [width, height] in whole pixels)"},
        {"page size of nothing",
         [](Json& j) {
             // Zero lies just below the accepted range of 1 to 16384, and the message repeats the
             // size as given.
             j["atlas"][0]["size"] = {0, 32};
         },
         R"(test.json: atlas page "atlas.png": a size of 0x32 (1 to 16384 pixels each way))"},
        {"region outside the stated page size",
         [](Json& j) {
             // Region "green" starts at x 16 and is 16 wide, so it ends at 32, beyond the stated
             // 24. The stated size is enough to find this, with no texture loaded.
             j["atlas"][0]["size"] = {24, 24};
         },
         R"(test.json: atlas page "atlas.png" region "green": 16x16 at 16,0 lies outside the 24x24 page)"},
        {"no bones", [](Json& j) { j["bones"] = Json::array(); },
         R"(test.json: "bones" must be an array holding at least the root bone)"},
        {"top level not an object",
         [](Json& j) {
             j = Json::array({1, 2});
         },
         R"(test.json: the top level must be an object, not array)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edited document is loaded without a texture loader, so the errors come from the text
        // alone and no picture has to exist.
        SkeletonData::LoadResult result = LoadEdited(c.edit);
        EXPECT_FALSE(result.data);
        // Compared in full, so a case also fails when a different problem is reported first.
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(SkeletonDataTest, MalformedJsonNamesLineAndColumn) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Positions count from 1. An error at the end of the input points one past the last character:
    // the unfinished array text is 15 characters long and the error is at column 16.
    const Case cases[] = {
        {"{\n  \"bones\": [\n    {\"name\": \"root\"},\n  ]\n}",
         "test.json: parse error at line 4, column 3: syntax error while parsing value - unexpected ']'; "
         "expected '[', '{', or a literal"},
        {"",
         "test.json: parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal"},
        {"{\"bones\": [1, 2",
         "test.json: parse error at line 1, column 16: syntax error while parsing array - unexpected end of "
         "input; expected ']'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SkeletonData::LoadResult result = SkeletonData::LoadFromText(c.text, ".", {}, "test.json");
        EXPECT_FALSE(result.data);
        EXPECT_EQ(result.error, c.error);
    }
}

// Whatever the file holds, loading returns data or an error: every cut of the text, and every value
// swapped for each other kind of JSON value.
TEST(SkeletonDataTest, DamagedFilesNeverCrash) {
    // Thousands of damaged files: their warnings would bury the test's own output.
    const spdlog::level::level_enum level = spdlog::get_level();
    // The level is global to the process. The checks below are non-fatal ones, so a failed check
    // does not skip the line that restores it at the end.
    spdlog::set_level(spdlog::level::err);
    // The compact form has no trailing whitespace, so even a cut of the last character removes the
    // closing brace and leaves invalid JSON.
    const std::string text = Json::parse(kTestSkeletonJson).dump();
    int failures = 0;
    for (size_t cut = 0; cut < text.size(); ++cut) {
        // The view ends in the middle of a longer buffer, with no terminator at the cut, so the
        // loader has to go by the view's length.
        SkeletonData::LoadResult r = SkeletonData::LoadFromText(std::string_view(text).substr(0, cut), ".");
        EXPECT_FALSE(r.data) << "a cut document cannot load, cut at " << cut;
        EXPECT_FALSE(r.error.empty());
        failures += r.data ? 0 : 1;
    }
    // Counts the refused cuts: there must be one for each length from zero up to one less than the
    // whole text.
    EXPECT_EQ(failures, static_cast<int>(text.size()));

    const Json original = Json::parse(kTestSkeletonJson);
    std::vector<Json::json_pointer> pointers;
    // Pointers are gathered from the untouched document and used on copies of it, so each of them
    // leads to an existing value. The root's pointer is among them and replaces the whole
    // document.
    CollectPointers(original, Json::json_pointer(), pointers);
    const Json replacements[] = {nullptr, -1, 1e30, "x", Json::array(), Json::object(), Json::array({1})};
    for (const auto& pointer : pointers) {
        for (const Json& replacement : replacements) {
            Json j = original;
            j[pointer] = replacement;
            SkeletonData::LoadResult r = SkeletonData::LoadFromText(j.dump(), ".", {}, "test.json");
            // Exactly one of data and error must be present. Success is allowed, since some
            // replacements are still valid values; data together with an error, or neither of
            // them, fails.
            EXPECT_NE(r.data == nullptr, r.error.empty())
                << pointer.to_string() << " = " << replacement.dump();
        }
    }
    spdlog::set_level(level);
}

TEST(SkeletonDataTest, PagesAreLoadedFromTheSkeletonsFolder) {
    TempFolder folder;
    folder.Write("doll/doll.json", kTestSkeletonJson);
    std::vector<fs::path> asked;
    // Records the paths it is asked for and returns a texture of the right size without touching
    // the disk, so the pages need not exist in the folder.
    auto loader = [&](const fs::path& p) {
        asked.push_back(p);
        return FakeTexture(32, 32);
    };
    SkeletonData::LoadResult result = SkeletonData::Load(folder.Path() / "doll/doll.json", loader);
    ASSERT_TRUE(result) << result.error;
    ASSERT_EQ(asked.size(), 2u);
    // Page names are resolved against the folder of the JSON file, not the working directory, and
    // asked for in the order the atlas lists them.
    EXPECT_EQ(asked[0], folder.Path() / "doll/atlas.png");
    EXPECT_EQ(asked[1], folder.Path() / "doll/parts/extra.png");
    EXPECT_EQ(result.data->Pages()[1].texture->Width(), 32);

    // Slot index 2 is "hair". The cast relies on this skin's attachment being a region attachment.
    auto* red = static_cast<RegionAttachment*>(result.data->FindSkin("02_Hair/01")->GetAttachment(2, "hair"));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->uvs[0], (engine::Vec2{0, 0}));
    // The region begins at the page's origin and ends at pixel 16 of 32, hence 0.5 both ways.
    EXPECT_EQ(red->uvs[2], (engine::Vec2{0.5f, 0.5f}));
}

TEST(SkeletonDataTest, PageFailuresAreErrors) {
    TempFolder folder;
    folder.Write("doll/doll.json", kTestSkeletonJson);
    const fs::path file = folder.Path() / "doll/doll.json";
    const std::string source = file.generic_string();

    // The loader was called and came back with nothing. That is an error, unlike having no loader
    // at all.
    SkeletonData::LoadResult missing = SkeletonData::Load(file, [](const fs::path&) { return nullptr; });
    EXPECT_FALSE(missing.data);
    EXPECT_EQ(missing.error, source + ": atlas page \"atlas.png\": no texture could be loaded from \"" +
                                 (folder.Path() / "doll/atlas.png").generic_string() + "\"");

    SkeletonData::LoadResult small =
        SkeletonData::Load(file, [](const fs::path&) { return FakeTexture(24, 24); });
    // Here the limit comes from the texture that was loaded rather than from a size in the file,
    // yet the check and its message are the same.
    EXPECT_FALSE(small.data);
    EXPECT_EQ(
        small.error,
        source + ": atlas page \"atlas.png\" region \"green\": 16x16 at 16,0 lies outside the 24x24 page");

    // A page of stated size is uploaded later, but its file must be there now.
    SkeletonData::LoadResult later = LoadEdited(
        [](Json& j) {
            // With a stated size the file is looked for on disk, so the loader's willingness to
            // give a texture does not help. The folder is ".", which means the test counts on no
            // atlas.png in the working directory.
            j["atlas"][0]["size"] = {32, 32};
        },
        [](const fs::path&) { return FakeTexture(32, 32); });
    EXPECT_FALSE(later.data);
    EXPECT_EQ(later.error, R"(test.json: atlas page "atlas.png": no picture at "./atlas.png")");

    SkeletonData::LoadResult noFile = SkeletonData::Load(folder.Path() / "doll/none.json");
    EXPECT_FALSE(noFile.data);
    EXPECT_EQ(noFile.error, (folder.Path() / "doll/none.json").generic_string() +
                                ": cannot be read: No such file or directory");

    // A link inside the folder that leads out of it is refused like "..".
    fs::create_directories(folder.Path() / "outside");
    // The JSON file alone was written, so "doll/parts" does not exist yet and can be created as a
    // link. Its target lies inside the temporary folder but outside "doll", the folder that
    // counts.
    fs::create_directory_symlink(folder.Path() / "outside", folder.Path() / "doll/parts");
    // No loader is given, so the refusal comes from checking where the path leads, not from
    // failing to read a picture. The first page, which lies in the folder itself, passes.
    SkeletonData::LoadResult linked = SkeletonData::Load(file);
    EXPECT_FALSE(linked.data);
    EXPECT_EQ(
        linked.error,
        source + ": atlas page \"parts/extra.png\": it leads out of the skeleton's folder through a link");
}
