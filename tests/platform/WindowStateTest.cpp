/*
 * Covers storing a window's geometry and adapting it to the displays present. The fixture tests
 * fill a JSON file in a fresh temporary directory, through WriteWindowState or as raw text, and
 * read it back; a missing and a damaged file both give no state, but only damage is logged. The
 * fit test touches no file and runs a table of stored states through FitToDisplays and
 * DisplayUnderTitle.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/WindowState.h"
#include "tests/support/LogCapture.h"

namespace fs = std::filesystem;
using platform::FitToDisplays;
using platform::ReadWindowState;
using platform::ScreenRect;
using platform::WindowState;
using platform::WriteWindowState;

namespace {

class WindowStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string and holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "velmora-window-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "window.json";
    }
    void TearDown() override {
        // With an error code, a failed clean-up does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The temporary stream closes at the end of the statement, so the text is complete before the
    // next read; opening truncates whatever was there.
    void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

    fs::path dir_, file_;
};

TEST_F(WindowStateTest, StoredStateReadsBackAsWritten) {
    const std::vector<WindowState> states = {
        {800, 600, 120, -40, false}, {540, 960, std::nullopt, std::nullopt, true},  // centred, full screen
    };
    // Both states go to the same file, so the second write also replaces an existing one, and the
    // first position must not survive into the state that has none.
    for (const WindowState& state : states) {
        ASSERT_TRUE(WriteWindowState(file_, state));
        EXPECT_EQ(ReadWindowState(file_), state);
    }
    // Replaced whole: no temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(WindowStateTest, MissingFileIsNoStateAndSaysNothing) {
    testsupport::LogCapture log;
    EXPECT_EQ(ReadWindowState(file_), std::nullopt);
    EXPECT_FALSE(log.Has("window:"));
}

TEST_F(WindowStateTest, DamagedFileIsIgnoredWithALogLine) {
    const char* damaged[] = {
        "{\"width\": 800, \"height\"",            // cut short
        "[800, 600]",                             // not an object
        "{\"width\": \"800\", \"height\": 600}",  // a number as text
        "{\"width\": 800, \"height\": 600, \"fullscreen\": 1}",
        "{\"width\": 10, \"height\": 600}",             // too small to use
        "{\"height\": 600}",                            // no width
        "{\"width\": 800, \"height\": 600, \"x\": 5}",  // half a position
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        Write(text);
        // A new capture for each text, so that a warning from an earlier one cannot satisfy the
        // check.
        testsupport::LogCapture log;
        EXPECT_EQ(ReadWindowState(file_), std::nullopt);
        EXPECT_TRUE(
            log.HasAt(spdlog::level::warn, "window: ignoring the stored window state in " + file_.string()));
    }
}

TEST(WindowFit, PositionsAndSizesAgainstTheDisplays) {
    // A primary 1920x1080 display (less a 40-point panel) and a second one to its right.
    const std::vector<ScreenRect> displays = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowState stored;
        WindowState expected;
        std::optional<size_t> display;  // the one under its title strip, as stored
    };
    // The displays meet at x = 1920 and end at 3200. A 540-wide window at 1700 has 220 points on
    // the primary and 320 on the second, hence index 1; at 1500 it is 420 against 120, hence 0. At
    // 3190 only 10 points show, so the position is dropped. Empty braces in a position mean
    // centred, and in the last column no display.
    const Case cases[] = {
        {"on the primary: kept", {540, 960, 100, 50, false}, {540, 960, 100, 50, false}, 0},
        {"on the second display: kept", {540, 900, 2000, 10, true}, {540, 900, 2000, 10, true}, 1},
        {"left of every display: centred", {540, 960, -3000, 50, false}, {540, 960, {}, {}, false}, {}},
        {"below every display: centred", {540, 960, 100, 1500, false}, {540, 960, {}, {}, false}, {}},
        {"only a sliver showing: centred", {540, 960, 3190, 50, false}, {540, 960, {}, {}, false}, {}},
        {"title strip above the top: centred", {540, 960, 100, -40, false}, {540, 960, {}, {}, false}, {}},
        {"partly off but grabbable: kept", {540, 960, 1700, 400, false}, {540, 960, 1700, 400, false}, 1},
        {"across both, mostly on the primary", {540, 960, 1500, 0, false}, {540, 960, 1500, 0, false}, 0},
        {"taller than the second display: clamped to it",
         {600, 1400, 2000, 0, false},
         {600, 1024, 2000, 0, false},
         1},
        {"centred and too big: clamped to the primary",
         {4000, 3000, {}, {}, false},
         {1920, 1040, {}, {}, false},
         {}},
        {"off every display and too big: centred, clamped",
         {2500, 2000, 9000, 9000, false},
         {1920, 1040, {}, {}, false},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitToDisplays(c.stored, displays), c.expected);
        EXPECT_EQ(platform::DisplayUnderTitle(c.stored, displays), c.display);
    }
    // No display known (a driver without any): left as it is.
    EXPECT_EQ(FitToDisplays({540, 960, -3000, 0, false}, {}), (WindowState{540, 960, -3000, 0, false}));
}

}  // namespace
