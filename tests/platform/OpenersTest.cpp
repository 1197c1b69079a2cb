/*
 * Checks which links may be handed to the system and which settings program gets started. The URL
 * suite compares the filter's verdict with the expected one and confirms that the opener refuses
 * the same strings. The settings suite fills a temporary folder with fake shell programs, puts it
 * last on the opener's search path, and polls for the marker file that a started script leaves
 * beside itself.
 */
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Openers.h"

namespace fs = std::filesystem;
using platform::DesktopNetworkSettingsOpener;
using platform::IsOpenableUrl;
using platform::SdlUrlOpener;

namespace {

struct UrlCase {
    // Held as a std::string, not a C string, so a case can carry a NUL byte in the middle.
    std::string url;
    bool openable;
};

void PrintTo(const UrlCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.url);
}

class UrlFilterTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlFilterTest, OnlyWebAndStorePagesAreOpened) {
    const UrlCase& c = GetParam();
    EXPECT_EQ(IsOpenableUrl(c.url), c.openable);
    if (!c.openable) {
        SdlUrlOpener opener;  // refused ones never reach SDL, so this opens nothing
        EXPECT_FALSE(opener.OpenUrl(c.url));
    }
}

// Letter case in the scheme does not matter, but something must follow the slashes, and a space,
// line break or NUL gets the URL refused. The explicit length 11 counts 8 characters of scheme and
// slashes plus a, NUL and b; without it the string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Urls, UrlFilterTest,
    ::testing::Values(UrlCase{"https://example.com/privacy", true}, UrlCase{"http://example.com", true},
                      UrlCase{"HTTPS://EXAMPLE.COM", true},
                      UrlCase{"market://details?id=com.example.game", true}, UrlCase{"", false},  //
                      UrlCase{"https://", false},                                                 //
                      UrlCase{"https:/example.com", false}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"ftp://example.com", false},
                      UrlCase{"intent://scan#Intent;end", false}, UrlCase{" https://example.com", false},
                      UrlCase{"https://example.com/a b", false},
                      UrlCase{"https://example.com/\n--flag", false},
                      UrlCase{std::string("https://a\0b", 11), false},
                      UrlCase{"httpsx://example.com", false}));

// --- Network settings ----------------------------------------------------------------------------------

struct SettingsCase {
    const char* name;
    std::vector<std::string> executables;  // fake programs on the search path
    std::vector<std::string> notExecutable;
    // Empty when nothing suitable is on the path; the opener must then return false.
    std::optional<std::string> started;  // the program expected to run
    std::string arguments;               // what it is given, each followed by '|'
};

void PrintTo(const SettingsCase& c, std::ostream* os) {
    *os << c.name;
}

class NetworkSettingsOpenerTest : public ::testing::TestWithParam<SettingsCase> {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-open-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        bin_ = pattern;
    }
    void TearDown() override { fs::remove_all(bin_); }

    // A program that records its arguments in `<itself>.ran`, written whole through a rename.
    void AddProgram(const std::string& name, bool executable) {
        const fs::path file = bin_ / name;
        // The temporary stream closes at the end of this statement, before the file is made
        // executable and run. The redirection wraps the whole loop, so a call without arguments
        // still leaves an empty marker.
        std::ofstream(file) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\"; done > \"$0.tmp\"\n"
                               "mv \"$0.tmp\" \"$0.ran\"\n";
        fs::permissions(file,
                        executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }

    // Polls for up to 1000 x 10 ms, about ten seconds. The rename makes the marker appear
    // complete, so it can be read as soon as it is seen. No value means no marker in time, unlike
    // an empty string, which is a run without arguments.
    static std::optional<std::string> WaitForRun(const fs::path& marker) {
        for (int i = 0; i < 1000; ++i) {
            if (fs::exists(marker)) {
                std::ifstream in(marker);
                return std::string(std::istreambuf_iterator<char>(in), {});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

    fs::path bin_;
};

TEST_P(NetworkSettingsOpenerTest, StartsTheFirstKnownProgramOnThePath) {
    const SettingsCase& c = GetParam();
    for (const std::string& name : c.executables) {
        AddProgram(name, true);
    }
    for (const std::string& name : c.notExecutable) {
        AddProgram(name, false);
    }
    // Relative and missing entries are passed over.
    DesktopNetworkSettingsOpener opener("relative/bin::/nonexistent:" + bin_.string());
    EXPECT_EQ(opener.OpenNetworkSettings(), c.started.has_value());
    if (c.started) {
        // A timeout gives nullopt, which is unequal even to the empty arguments expected of
        // nm-connection-editor.
        EXPECT_EQ(WaitForRun(bin_ / (*c.started + ".ran")), c.arguments);
    }
    for (const std::string& name : c.executables) {
        // An empty optional differs from every name, so in NoneFound the unused xdg-open is
        // checked as well.
        if (name != c.started) {
            EXPECT_FALSE(fs::exists(bin_ / (name + ".ran"))) << name << " ran too";
        }
    }
}

// The cases fix the order of preference: gnome-control-center, then nm-connection-editor, then
// systemsettings. The lambda makes name part of the test's name, so it must be unique and hold
// just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, NetworkSettingsOpenerTest,
    ::testing::Values(SettingsCase{"GnomePreferred",
                                   {"gnome-control-center", "nm-connection-editor"},
                                   {},
                                   "gnome-control-center",
                                   "wifi|"},
                      SettingsCase{"NetworkManagerEditor",
                                   {"nm-connection-editor", "systemsettings"},
                                   {},
                                   "nm-connection-editor",
                                   ""},
                      SettingsCase{"Kde", {"systemsettings"}, {}, "systemsettings", "kcm_networkmanagement|"},
                      SettingsCase{"SkipsNonExecutable",
                                   {"systemsettings"},
                                   {"gnome-control-center"},
                                   "systemsettings",
                                   "kcm_networkmanagement|"},
                      SettingsCase{"NoneFound", {"xdg-open"}, {"nm-connection-editor"}, std::nullopt, ""}),
    [](const ::testing::TestParamInfo<SettingsCase>& c) { return std::string(c.param.name); });

}  // namespace
