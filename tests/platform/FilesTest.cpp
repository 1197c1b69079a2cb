/*
 * Tests the file helpers on real temporary folders: resolving a name inside a base folder,
 * reading, replacing a file atomically and finding a resource by trying extensions. Tables of
 * cases feed the parameterized tests, whose fixtures build the folders and links the names refer
 * to. Refused names and failed reads are reported as an empty optional, failed writes as false.
 * Some tests change state of the whole process, such as the working directory or the file size
 * limit, and put it back before they check anything.
 */
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Files.h"

namespace fs = std::filesystem;
using platform::FindResource;
using platform::ReadFileBytes;
using platform::ReadTextFile;
using platform::ResolveInside;
using platform::WriteFileAtomic;

namespace {

// Owns a new folder for one test and removes it with its content at the end.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "velmora-files-XXXXXX").string();
        // mkdtemp fills in the X characters of the string in place, so pattern then holds the real
        // name. The canonical form matters because the tests compare it with resolved paths, which
        // would differ if the system's temporary folder were itself reached through a link.
        path_ = ::mkdtemp(pattern.data()) ? fs::canonical(pattern) : fs::path();
    }
    ~TempDir() {
        std::error_code ec;
        // A test may have made the folder read-only, and its entries could not be deleted then.
        // The error code overloads keep the destructor from throwing.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

void WriteText(const fs::path& file, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends.
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted to compare with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

// --- ResolveInside ---------------------------------------------------------------------------------------

struct NameCase {
    // A std::string and not a C string, because one case holds a zero byte inside the name.
    std::string name;
    std::optional<std::string> inside;  // expected result relative to the base; nullopt: refused
};

// GoogleTest finds this overload by argument type and uses it to show the case; PrintToString
// quotes the name and escapes unprintable bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.name);
}

class ResolveInsideTest : public ::testing::TestWithParam<NameCase> {
  protected:
    // base/ sub/file.txt, inner -> sub (inside), out -> a folder beside base, dangling -> missing outside,
    // sub/up -> .. (back to base, still inside), loop -> loop
    void SetUp() override {
        base_ = root_.Path() / "base";
        fs::create_directories(base_ / "sub");
        fs::create_directories(root_.Path() / "outside");
        WriteText(base_ / "sub" / "file.txt", "x");
        WriteText(root_.Path() / "outside" / "secret", "s");
        // A relative link target is read from the folder that holds the link, so this leads to
        // base/sub, and the ".." link below, placed in sub, leads back to base.
        fs::create_directory_symlink("sub", base_ / "inner");
        fs::create_directory_symlink(root_.Path() / "outside", base_ / "out");
        fs::create_symlink(root_.Path() / "outside" / "missing", base_ / "dangling");
        fs::create_directory_symlink("..", base_ / "sub" / "up");
        // Points to itself, so following it can never end and the system reports an error.
        fs::create_symlink("loop", base_ / "loop");
    }

    TempDir root_;
    fs::path base_;
};

TEST_P(ResolveInsideTest, AcceptsOnlyNamesThatStayInside) {
    const NameCase& c = GetParam();
    std::optional<fs::path> resolved = ResolveInside(base_, c.name);
    if (c.inside) {
        ASSERT_TRUE(resolved.has_value());
        // The result has its links already followed: "inner/file.txt" must come back as
        // base/sub/file.txt, not as base/inner/file.txt.
        EXPECT_EQ(*resolved, base_ / *c.inside);
    } else {
        // The message is only evaluated when the check fails, and then the optional holds a value.
        EXPECT_FALSE(resolved.has_value()) << *resolved;
    }
}

// "sub/up/sub" goes into sub, back to base through the link and into sub again, so it resolves to
// "sub". "sub/../file.txt" would also end inside the base, yet it is refused because ".." is not
// accepted in a name, whereas a link that leads upwards is judged by where it ends.
INSTANTIATE_TEST_SUITE_P(Names, ResolveInsideTest,
                         ::testing::Values(NameCase{"file.txt", "file.txt"},          // need not exist
                                           NameCase{"sub/file.txt", "sub/file.txt"},  //
                                           NameCase{"./sub/./file.txt", "sub/file.txt"},
                                           NameCase{"new/deeper/x.png", "new/deeper/x.png"},
                                           NameCase{"inner/file.txt", "sub/file.txt"},  // link staying inside
                                           NameCase{"sub/up/sub", "sub"},               //
                                           NameCase{"", std::nullopt},                  //
                                           NameCase{".", std::nullopt},                 // the folder itself
                                           NameCase{"sub/up", std::nullopt},     // ditto, through a link
                                           NameCase{"../x", std::nullopt},       //
                                           NameCase{"a/../../x", std::nullopt},  //
                                           NameCase{"sub/../file.txt", std::nullopt},  // any ".." at all
                                           NameCase{"/etc/passwd", std::nullopt},      //
                                           NameCase{std::string("a\0b", 3), std::nullopt},
                                           NameCase{"out", std::nullopt},         // link leading out
                                           NameCase{"out/secret", std::nullopt},  //
                                           NameCase{"dangling", std::nullopt},    // would be created outside
                                           NameCase{"loop", std::nullopt}));

TEST(ResolveInsideBaseTest, BaseGivenRelativeOrWithTrailingSeparatorStillWorks) {
    TempDir dir;
    const fs::path previous = fs::current_path();
    // The working directory belongs to the whole process. It is restored before the assertions,
    // since a failing ASSERT leaves the function at once and TempDir is about to remove this
    // folder.
    fs::current_path(dir.Path());
    fs::create_directory("data");
    auto relative = ResolveInside("data", "a.txt");
    auto trailing = ResolveInside(dir.Path().string() + "/data/", "a.txt");
    fs::current_path(previous);
    ASSERT_TRUE(relative && trailing);
    // A relative base still yields an absolute path, which stays valid after the working directory
    // has changed back.
    EXPECT_EQ(*relative, dir.Path() / "data" / "a.txt");
    EXPECT_EQ(*trailing, dir.Path() / "data" / "a.txt");
}

// --- Reading and atomic writing ---------------------------------------------------------------------------

TEST(FilesTest, WriteThenReadRoundTripsBinaryAndReplacesOldContent) {
    TempDir dir;
    const fs::path file = dir.Path() / "data.bin";
    // The length is given because the text holds a zero byte: 3 + 1 + 7 = 11 bytes. Without it the
    // string would end after "old".
    const std::string first("old\0content", 11);
    const std::string second(200'000, '\x7f');
    ASSERT_TRUE(WriteFileAtomic(file, Bytes(first)));
    EXPECT_EQ(ReadFileBytes(file), Bytes(first));
    ASSERT_TRUE(WriteFileAtomic(file, Bytes(second)));
    EXPECT_EQ(ReadTextFile(file), second);
    // Empty content is a valid write that leaves an empty file, and reading it gives an empty
    // string, not an empty optional.
    ASSERT_TRUE(WriteFileAtomic(file, {}));
    EXPECT_EQ(ReadTextFile(file), "");
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"data.bin"});  // no temporary left behind
}

TEST(FilesTest, ReadingWhatIsNotAReadableFileGivesNothing) {
    TempDir dir;
    EXPECT_FALSE(ReadFileBytes(dir.Path() / "missing"));
    EXPECT_FALSE(ReadTextFile(dir.Path() / "missing"));
    // Opening a folder for reading can succeed on POSIX systems, so it is checked apart from a
    // missing path.
    EXPECT_FALSE(ReadFileBytes(dir.Path()));  // a folder
}

// One way to make a write fail: arrange sets it up once the old file exists, and restore undoes
// whatever would outlast the test's folder.
struct WriteFailure {
    const char* name;
    bool needsPermissions;  // root ignores permissions
    std::function<void(const fs::path& dir)> arrange;
    std::function<void()> restore;
};

void PrintTo(const WriteFailure& c, std::ostream* os) {
    *os << c.name;
}

class AtomicWriteFailureTest : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(AtomicWriteFailureTest, FailedWriteLeavesOldFileIntact) {
    const WriteFailure& failure = GetParam();
    if (failure.needsPermissions && ::geteuid() == 0) {
        GTEST_SKIP() << "running as root: permissions do not stop root from writing";
    }
    TempDir dir;
    const fs::path file = dir.Path() / "save.dat";
    const std::string old = "the old, complete content";
    // The old content has to be in place before arrange runs, as the same call is expected to fail
    // afterwards.
    ASSERT_TRUE(WriteFileAtomic(file, Bytes(old)));
    failure.arrange(dir.Path());
    // 256 KiB is four times the 64 KiB limit of the second case, so that write breaks off with
    // part of the data already out.
    bool written = WriteFileAtomic(file, std::vector<uint8_t>(256 * 1024, 0xAB));
    // Runs before the checks, so the lowered limit does not affect anything but the write under
    // test.
    failure.restore();
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadTextFile(file), old);
    // A leftover temporary file from the failed attempt would show up here as a second entry.
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"save.dat"});
}

// Shared by the arrange and restore functions of the size limit case, which capture nothing and so
// have no other place to pass the old limit on.
rlimit savedFileSizeLimit{};

INSTANTIATE_TEST_SUITE_P(
    Failures, AtomicWriteFailureTest,
    ::testing::Values(WriteFailure{"ReadOnlyFolder", true,
                                   [](const fs::path& dir) {
                                       // Read and execute still allow listing the folder and
                                       // opening the old file, but no entry can be created or
                                       // renamed in it. TempDir gives the permission back, so
                                       // restore has nothing to do.
                                       fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
                                   },
                                   [] {}},
                      // The write itself fails part way (EFBIG), which also holds for root.
                      WriteFailure{"FileSizeLimit", false,
                                   [](const fs::path&) {
                                       ::signal(SIGXFSZ, SIG_IGN);
                                       ::getrlimit(RLIMIT_FSIZE, &savedFileSizeLimit);
                                       // SIGXFSZ is ignored first because its default action ends
                                       // the process; ignored, the write returns an error instead.
                                       // Starting from the saved limit keeps the hard limit
                                       // unchanged, so the soft one can be raised again without
                                       // privileges.
                                       rlimit limit = savedFileSizeLimit;
                                       limit.rlim_cur = 64 * 1024;
                                       ::setrlimit(RLIMIT_FSIZE, &limit);
                                   },
                                   [] {
                                       ::setrlimit(RLIMIT_FSIZE, &savedFileSizeLimit);
                                       ::signal(SIGXFSZ, SIG_DFL);
                                   }}),
    [](const ::testing::TestParamInfo<WriteFailure>& failure) { return std::string(failure.param.name); });

TEST(FilesTest, WriteIntoMissingFolderFails) {
    TempDir dir;
    EXPECT_FALSE(WriteFileAtomic(dir.Path() / "no" / "such.txt", Bytes("x")));
    // The missing parent must not be created as a side effect of the failed write.
    EXPECT_FALSE(fs::exists(dir.Path() / "no"));
}

// --- Resources by path without extension -----------------------------------------------------------------

struct ResourceCase {
    std::string path;
    std::vector<std::string> extensions;
    // Expected path relative to the resource folder; nullopt means that nothing may be found.
    std::optional<std::string> found;
};

void PrintTo(const ResourceCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.path);
}

class FindResourceTest : public ::testing::TestWithParam<ResourceCase> {
  protected:
    void SetUp() override {
        dir_ = root_.Path() / "resources";
        fs::create_directories(dir_ / "ui" / "folder.png");  // a folder, not a resource
        for (const char* name : {"ui/icon.png", "both.json", "both.png"}) {
            WriteText(dir_ / name, "r");
        }
        WriteText(root_.Path() / "secret.png", "s");
        // The link has a fitting name inside the folder, but its target lies outside, so finding
        // it would mean leaving the folder.
        fs::create_symlink(root_.Path() / "secret.png", dir_ / "evil.png");
    }

    TempDir root_;
    fs::path dir_;
};

TEST_P(FindResourceTest, TriesExtensionsInOrderInsideTheFolder) {
    const ResourceCase& c = GetParam();
    std::optional<fs::path> found;
    // The extensions are passed as a braced list, whose length is fixed in the source, so each
    // size a case may use needs its own branch.
    switch (c.extensions.size()) {
        case 1:
            found = FindResource(dir_, c.path, {c.extensions[0]});
            break;
        case 2:
            found = FindResource(dir_, c.path, {c.extensions[0], c.extensions[1]});
            break;
        default:
            FAIL() << "cases use one or two extensions";
    }
    if (c.found) {
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, dir_ / *c.found);
    } else {
        EXPECT_FALSE(found.has_value()) << *found;
    }
}

// For "ui/icon" the first try, ui/icon.json, does not exist, so ui/icon.png is found. "both"
// exists with both extensions, and swapping their order swaps the result. "ui/folder" matches only
// a directory, which does not count as a resource.
INSTANTIATE_TEST_SUITE_P(Resources, FindResourceTest,
                         ::testing::Values(ResourceCase{"ui/icon", {".json", ".png"}, "ui/icon.png"},
                                           ResourceCase{"both", {".json", ".png"}, "both.json"},
                                           ResourceCase{"both", {".png", ".json"}, "both.png"},
                                           ResourceCase{"both", {"png"}, "both.png"},  // dot added
                                           ResourceCase{"missing", {".png", ".json"}, std::nullopt},
                                           ResourceCase{"ui/folder", {".png"}, std::nullopt},
                                           ResourceCase{"evil", {".png"}, std::nullopt},
                                           ResourceCase{"../secret", {".png"}, std::nullopt},
                                           ResourceCase{"/etc/passwd", {""}, std::nullopt}));

}  // namespace
