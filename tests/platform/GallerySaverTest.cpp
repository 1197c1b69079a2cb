/*
 * Tests where pictures are saved on a desktop that follows the XDG conventions, and how saving
 * fails. PicturesDir reads the pictures entry of user-dirs.dirs and falls back to the Pictures
 * folder in the home folder when that entry is missing or unusable. XdgGallerySaver puts an album
 * folder below that place and writes the image there, reporting failure as false. Each GalleryTest
 * gets its own root with a made-up home in it, passed in as a UserEnvironment, so the real home
 * folder is not touched.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/GallerySaver.h"

namespace fs = std::filesystem;
using platform::PicturesDir;
using platform::UserEnvironment;
using platform::XdgGallerySaver;

namespace {

class GalleryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-gallery-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // The resolved form is used so that expected paths match even if the temporary folder is
        // reached through a link.
        root_ = fs::canonical(pattern);
        home_ = root_ / "home";
        fs::create_directories(home_ / ".config");
    }
    void TearDown() override {
        std::error_code ec;
        // Most tests have no such folder, and the error code lets this call fail quietly for them.
        fs::permissions(home_ / "Pictures", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_);
    }
    // The home folder comes first and the XDG configuration folder second.
    UserEnvironment Environment() const { return {home_.string(), ""}; }
    static void Write(const fs::path& file, const std::string& text) {
        // Creates missing parent folders, so a test can name a deep path directly.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<fs::path> FilesUnderRoot() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            // Folders are left out, so a check on this list tells nothing about empty folders that
            // were created.
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    fs::path root_;
    fs::path home_;
};

// --- Finding the pictures folder ------------------------------------------------------------------------

struct UserDirsCase {
    const char* name;
    std::optional<std::string> userDirs;  // content of <config>/user-dirs.dirs; nullopt: no file
    std::string xdgConfigHome;            // "<root>" is replaced by the test's folder
    std::string expected;                 // "<home>" is replaced by the home folder
};

void PrintTo(const UserDirsCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the folders of GalleryTest with a table of cases, which the plain fixture does not take.
class PicturesDirTest : public GalleryTest, public ::testing::WithParamInterface<UserDirsCase> {
  protected:
    // The cases are written before the temporary folder has a name, so they hold placeholders.
    // "<home>/Bilder" becomes the Bilder folder in this test's home; only the first occurrence of
    // each token is replaced, and text without one comes back unchanged.
    std::string Expand(std::string text) const {
        for (auto [token, value] :
             {std::pair{"<home>", home_.string()}, std::pair{"<root>", root_.string()}}) {
            if (size_t at = text.find(token); at != std::string::npos) {
                text.replace(at, std::string(token).size(), value);
            }
        }
        return text;
    }
};

TEST_P(PicturesDirTest, ReadsUserDirsOrFallsBackToHomePictures) {
    const UserDirsCase& c = GetParam();
    const std::string config = Expand(c.xdgConfigHome);
    // Mirrors the rule under test: only an absolute configuration folder counts. For "cfg" the
    // file is written to .config in the home folder, and the entry must be found there.
    const fs::path configDir = fs::path(config).is_absolute() ? fs::path(config) : home_ / ".config";
    if (c.userDirs) {
        Write(configDir / "user-dirs.dirs", *c.userDirs);
    }
    // A decoy in the default place, for the cases that must read elsewhere.
    if (configDir != home_ / ".config") {
        Write(home_ / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Decoy\"\n");
    }
    EXPECT_EQ(PicturesDir({home_.string(), config}), fs::path(Expand(c.expected)));
}

const char* kTypical =
    "# This file is written by xdg-user-dirs-update\n"
    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
    "XDG_VIDEOS_DIR=\"$HOME/Videos\"\n";

// In EscapedQuotes each backslash is dropped and its quote kept, and the entry is read although no
// newline ends it. DisabledAsHome names the home folder itself, the convention for a folder that
// is switched off, so the default is used. OtherVariable shows that $HOME must be followed by a
// slash, and LastEntryWins puts a second entry after the one in kTypical, giving Later instead of
// Bilder.
INSTANTIATE_TEST_SUITE_P(
    UserDirs, PicturesDirTest,
    ::testing::Values(
        UserDirsCase{"HomeRelative", kTypical, "", "<home>/Bilder"},
        UserDirsCase{"Absolute", "XDG_PICTURES_DIR=\"/srv/shared pics\"\n", "", "/srv/shared pics"},
        UserDirsCase{"EscapedQuotes", "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"", "", "<home>/My \"Pics\""},
        UserDirsCase{"Indented", "  XDG_PICTURES_DIR=\"$HOME/Pics\"\n", "", "<home>/Pics"},
        UserDirsCase{"MissingFile", std::nullopt, "", "<home>/Pictures"},
        UserDirsCase{"NoPicturesEntry", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "", "<home>/Pictures"},
        UserDirsCase{"CommentedOut", "#XDG_PICTURES_DIR=\"$HOME/Old\"\n", "", "<home>/Pictures"},
        UserDirsCase{"DisabledAsHome", "XDG_PICTURES_DIR=\"$HOME/\"\n", "", "<home>/Pictures"},
        UserDirsCase{"Unquoted", "XDG_PICTURES_DIR=$HOME/Raw\n", "", "<home>/Pictures"},
        UserDirsCase{"Unterminated", "XDG_PICTURES_DIR=\"$HOME/Open\n", "", "<home>/Pictures"},
        UserDirsCase{"RelativeValue", "XDG_PICTURES_DIR=\"Pictures2\"\n", "", "<home>/Pictures"},
        UserDirsCase{"OtherVariable", "XDG_PICTURES_DIR=\"$HOMEX/p\"\n", "", "<home>/Pictures"},
        UserDirsCase{"LastEntryWins", std::string(kTypical) + "XDG_PICTURES_DIR=\"$HOME/Later\"\n", "",
                     "<home>/Later"},
        UserDirsCase{"XdgConfigHome", "XDG_PICTURES_DIR=\"$HOME/Shots\"\n", "<root>/cfg", "<home>/Shots"},
        UserDirsCase{"RelativeXdgConfigHomeIgnored", "XDG_PICTURES_DIR=\"$HOME/Shots\"\n", "cfg",
                     "<home>/Shots"}),
    [](const ::testing::TestParamInfo<UserDirsCase>& c) { return std::string(c.param.name); });

TEST(PicturesDirHomeTest, NoHomeMeansNoPicturesFolder) {
    EXPECT_EQ(PicturesDir({"", ""}), std::nullopt);
}

// --- Saving ---------------------------------------------------------------------------------------------

TEST_F(GalleryTest, SaveLandsInTheAlbumWithTheExactBytes) {
    Write(home_ / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    // Neither Bilder nor the album exists yet, so the saver has to create both.
    XdgGallerySaver saver(Environment());
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    const std::string jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0 and the rest\xFF\xD9", 24);
    ASSERT_TRUE(saver.SaveJpeg("Velmora", "look-1.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.end())));
    EXPECT_EQ(Read(home_ / "Bilder" / "Velmora" / "look-1.jpg"), jpeg);

    // Saving under the same name replaces the picture. The new content is shorter, so any rest of
    // the first one would show in the comparison.
    const std::string second = "\xFF\xD8 second \xFF\xD9";
    ASSERT_TRUE(saver.SaveJpeg("Velmora", "look-1.jpg", std::vector<uint8_t>(second.begin(), second.end())));
    EXPECT_EQ(Read(home_ / "Bilder" / "Velmora" / "look-1.jpg"), second);
}

TEST_F(GalleryTest, EscapingOrEmptyNamesAreRefusedAndWriteNothing) {
    XdgGallerySaver saver(Environment());
    // Not empty, so a refusal in the loop can only come from the names.
    const std::vector<uint8_t> jpeg{0xFF, 0xD8, 0xFF, 0xD9};
    struct Names {
        std::string album, file;
    };
    // "sub/a.jpg" would stay inside the album but is refused as well: the file name must be a
    // single component. The last name is built with its length, 6, to keep the zero byte after the
    // "a".
    for (const Names& n : std::vector<Names>{{"../x", "a.jpg"},
                                             {"/tmp", "a.jpg"},
                                             {"", "a.jpg"},
                                             {"Velmora", "../a.jpg"},
                                             {"Velmora", "sub/a.jpg"},
                                             {"Velmora", ""},
                                             {"Velmora", std::string("a\0.jpg", 6)}}) {
        SCOPED_TRACE(n.album + " / " + n.file);
        EXPECT_FALSE(saver.SaveJpeg(n.album, n.file, jpeg));
    }
    // Both names are fine here; it is the missing image data that is refused.
    EXPECT_FALSE(saver.SaveJpeg("Velmora", "empty.jpg", {}));
    EXPECT_TRUE(FilesUnderRoot().empty());
    // Looks for the folder itself, since the list above holds only regular files: a refused save
    // must not leave an empty album behind.
    EXPECT_FALSE(fs::exists(home_ / "Pictures" / "Velmora"));
}

TEST_F(GalleryTest, AlbumThatIsAFileReportsFailure) {
    // A regular file takes the place where the album folder would have to be, so the folder cannot
    // be created.
    Write(home_ / "Pictures" / "Velmora", "not a folder");
    XdgGallerySaver saver(Environment());
    EXPECT_FALSE(saver.SaveJpeg("Velmora", "a.jpg", std::vector<uint8_t>{0xFF, 0xD8}));
}

TEST_F(GalleryTest, UnwritablePicturesFolderReportsFailure) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root: permissions do not stop root from writing";
    }
    fs::create_directories(home_ / "Pictures" / "Velmora");
    // Read and execute let the saver enter the existing album but not create a file in it.
    fs::permissions(home_ / "Pictures" / "Velmora", fs::perms::owner_read | fs::perms::owner_exec);
    XdgGallerySaver saver(Environment());
    EXPECT_FALSE(saver.SaveJpeg("Velmora", "a.jpg", std::vector<uint8_t>{0xFF, 0xD8}));
    // TearDown opens only Pictures itself, so the album gets its permissions back here and can be
    // emptied and removed.
    fs::permissions(home_ / "Pictures" / "Velmora", fs::perms::owner_all);
}

TEST(GalleryNoHomeTest, WithoutAHomeNothingIsSaved) {
    // Building the saver works without a pictures folder; the lack shows only when SaveJpeg
    // returns false.
    XdgGallerySaver saver(UserEnvironment{"", ""});
    EXPECT_FALSE(saver.SaveJpeg("Velmora", "a.jpg", std::vector<uint8_t>{0xFF, 0xD8}));
}

}  // namespace
