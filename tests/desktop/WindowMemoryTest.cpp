/*
 * Checks that a window placement written to a JSON file reads back equal, and that a missing or
 * damaged file gives no placement. The fixture supplies a path under a test folder and deletes
 * that folder after each test. Tests fill the file through WriteWindowMemory or with raw text,
 * then read it back, once passing the result on to RestoreWindow. The last test works without the
 * fixture, on the process's environment variables.
 */
#include "desktop/WindowMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/WindowOnScreen.h"
#include "platform/base/Log.h"
#include "support/TestData.h"

namespace Mirvane {
namespace {

namespace fs = std::filesystem;

struct WindowMemoryTest : ::testing::Test {
    // Must stay declared before file, whose initializer uses it.
    fs::path folder = test::TestFolder("window-memory");
    fs::path file = folder / "scratchworks" / "window.json";
    void TearDown() override { fs::remove_all(folder); }
    void WriteText(const std::string& text) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test reads it.
        std::ofstream(file) << text;
    }
};

TEST_F(WindowMemoryTest, TheWindowComesBackAsItWasLeft) {
    const sw::WindowPlacement cases[] = {
        {{120, 64, 540, 960}, false, false},
        {{2200, 300, 720, 1280}, true, false},   // maximised on a second monitor
        {{-1500, -900, 540, 960}, false, true},  // full screen on one left of and above it
    };
    for (const auto& left : cases) {
        ASSERT_TRUE(WriteWindowMemory(file, left));
        EXPECT_EQ(ReadWindowMemory(file), left) << left.normal.x << "," << left.normal.y;
    }
    // The += works on a temporary copy, so file keeps its own name.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".partial"));
}

TEST_F(WindowMemoryTest, AWindowLeftOnAMonitorSinceUnpluggedOpensOnTheOneLeft) {
    ASSERT_TRUE(WriteWindowMemory(file, {{2200, 300, 540, 960}, false, false}));
    sw::WindowDesc desc;
    RestoreWindow(desc, ReadWindowMemory(file), {{0, 0, 1920, 1080}});
    // The right edge fits at 1920 - 540 = 1380 and the bottom at 1080 - 960 = 120, so both
    // coordinates move while the size stays.
    EXPECT_EQ(desc.x, 1380);
    EXPECT_EQ(desc.y, 120);
    EXPECT_EQ(desc.width, 540);
    EXPECT_EQ(desc.height, 960);
}

TEST_F(WindowMemoryTest, NoFileIsTheFirstLaunchAndSaysNothing) {
    sw::LogCapture log;
    EXPECT_FALSE(ReadWindowMemory(file));
    EXPECT_EQ(log.Count(sw::LogLevel::Warning), 0u);
}

TEST_F(WindowMemoryTest, ADamagedFileOpensTheDefaultWindowWithOneWarning) {
    const char* damaged[] = {
        "{\"x\": 1, \"y\": 2, \"width\": 540",  // cut off while written by hand
        "[1, 2, 540, 960]",
        "{\"x\": 1, \"y\": 2, \"width\": 540, \"height\": 960, \"maximized\": false}",
        "{\"x\": 1, \"y\": 2, \"width\": 0, \"height\": 960, \"maximized\": false, "
        "\"fullscreen\": false}",
        "{\"x\": 1, \"y\": 2, \"width\": 540, \"height\": 99999999, \"maximized\": false, "
        "\"fullscreen\": false}",
        "{\"x\": 1.5, \"y\": 2, \"width\": 540, \"height\": 960, \"maximized\": false, "
        "\"fullscreen\": false}",
        "{\"x\": 4000000000, \"y\": 2, \"width\": 540, \"height\": 960, \"maximized\": false, "
        "\"fullscreen\": false}",
    };
    for (const char* text : damaged) {
        WriteText(text);
        // A new capture for each text keeps the count at one per damaged file instead of adding up
        // over the loop.
        sw::LogCapture log;
        EXPECT_FALSE(ReadWindowMemory(file)) << text;
        EXPECT_EQ(log.Count(sw::LogLevel::Warning), 1u) << text;
        EXPECT_TRUE(log.Contains(file.string())) << text;
    }
}

TEST(WindowMemoryFile, LivesInTheXdgConfigFolderElseInHomeConfig) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv and unsetenv may invalidate the pointer getenv returned; afterwards
    // the pointer only tells whether the variable was set.
    const std::string savedXdg = xdg ? xdg : "";
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/home/player/settings", 1);
    EXPECT_EQ(DefaultWindowMemoryFile(), "/home/player/settings/scratchworks/window.json");
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ(DefaultWindowMemoryFile(), "/home/player/.config/scratchworks/window.json");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(DefaultWindowMemoryFile(), "/home/player/.config/scratchworks/window.json");
    // No else is needed: the variable is already unset here. HOME was overwritten, so it needs
    // both branches.
    if (xdg)
        setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    if (home)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
}  // namespace Mirvane
