// The game on a damaged copy of the generated folders: one file missing or cut short per case. Each
// gives one log line naming the file, and the game plays on without it (or refuses to boot, saying
// why); it never crashes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/UIManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/harness/GameHarness.h"

namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Truncated, Empty };

struct BrokenCase {
    const char* name;
    const char* folder;  // "assets" or "resources"
    const char* file;    // inside it
    Damage damage;
    int lines = 1;  // warnings naming the file
};

std::ostream& operator<<(std::ostream& out, const BrokenCase& c) {
    return out << c.name;
}

// A copy of the build's generated folders made of hard links (cheap), with one file damaged: that
// file alone is replaced, so the build's own copy stays whole.
class DamagedFolders {
  public:
    explicit DamagedFolders(const BrokenCase& c) {
        const fs::path build = testsupport::GameHarness::BuildDir();
        root_ = build / "broken-assets" / (std::string(c.name) + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        for (const char* folder : {"assets", "resources"}) {
            fs::create_directories(root_ / folder);
            fs::copy(build / folder, root_ / folder,
                     fs::copy_options::recursive | fs::copy_options::create_hard_links);
        }
        const fs::path target = root_ / c.folder / c.file;
        std::string bytes;
        {
            std::ifstream in(target, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        valid_ = !bytes.empty();
        fs::remove(target);
        if (c.damage == Damage::Truncated)
            std::ofstream(target, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
        else if (c.damage == Damage::Empty)
            std::ofstream(target, std::ios::binary).flush();
    }
    ~DamagedFolders() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path Folder(const char* name) const { return root_ / name; }
    bool Valid() const { return valid_; }

  private:
    fs::path root_;
    bool valid_ = false;
};

class BrokenAssetsTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenAssetsTest, OneLineNamesTheFileAndTheGamePlaysOn) {
    const BrokenCase& c = GetParam();
    DamagedFolders folders(c);
    ASSERT_TRUE(folders.Valid()) << c.file << " is not among the generated files";
    testsupport::HarnessOptions options;
    options.assetDir = folders.Folder("assets");
    options.resourceDir = folders.Folder("resources");
    testsupport::LogCapture log;
    {
        testsupport::GameHarness game(options);
        if (game.Boot()) {
            // Through the first loading to home and a little play there.
            game.StepSeconds(7);
            EXPECT_TRUE(game.Hub().homeScr && game.Hub().homeScr->GetNode().ActiveInHierarchy());
            // One whole frame drawn, so the text opens its fonts.
            std::vector<uint8_t> rgb;
            int width = 0, height = 0;
            EXPECT_TRUE(game.ReadScreen(rgb, width, height));
        } else {
            EXPECT_FALSE(game.Error().empty());
        }
    }
    // Named with its folder, with or without its extension (the game names resources without).
    const fs::path file(c.file);
    const std::string name = (file.parent_path().filename() / file.stem()).generic_string();
    int naming = 0;
    std::string lines;
    for (const auto& line : log.Lines()) {
        if (line.level < spdlog::level::warn)
            continue;
        lines += "\n  " + line.text;
        naming += line.text.find(name) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(naming, c.lines) << "warnings naming " << name << "; all warnings:" << lines;
}

const BrokenCase kCases[] = {
    {"BackgroundMissing", "assets", "Background/home.jpg", Damage::Missing},
    {"BackgroundTruncated", "assets", "Background/home.jpg", Damage::Truncated},
    {"LoadingPictureTruncated", "assets", "Background/loading.jpg", Damage::Truncated},
    {"UiPictureMissing", "resources", "UI/Loading/logo.png", Damage::Missing},
    {"UiPictureTruncated", "resources", "UI/Button/round_lilac.png", Damage::Truncated},
    // A missing page: the skeleton's line (it does not load). A damaged one is found when it is
    // uploaded: the picture's line and the skeleton's (the page's parts are not drawn).
    {"AtlasPageMissing", "resources", "Doll/Doll.png", Damage::Missing},
    {"AtlasPageTruncated", "resources", "Doll/Doll.png", Damage::Truncated, 2},
    {"SkeletonMissing", "resources", "Doll/Doll.json", Damage::Missing},
    {"SkeletonTruncated", "resources", "Doll/Doll.json", Damage::Truncated},
    {"ItemDataMissing", "resources", "Data/ItemData.json", Damage::Missing},
    {"ItemDataTruncated", "resources", "Data/ItemData.json", Damage::Truncated},
    {"FontMissing", "assets", "fonts/DejaVuSans-Bold.ttf", Damage::Missing},
    {"FontTruncated", "assets", "fonts/DejaVuSans-Bold.ttf", Damage::Truncated},
    {"MusicMissing", "resources", "Sounds/BGM.wav", Damage::Missing},
    {"MusicTruncated", "resources", "Sounds/BGM.wav", Damage::Truncated},
    {"MusicEmpty", "resources", "Sounds/BGM.wav", Damage::Empty},
};

INSTANTIATE_TEST_SUITE_P(Files, BrokenAssetsTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
