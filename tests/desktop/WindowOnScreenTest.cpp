/*
 * Checks how a remembered window rectangle is fitted to the displays present now. A table of cases
 * runs through PlaceOnDisplays, which works on rectangles alone, and two further tests go through
 * RestoreWindow, which also carries the maximized and full-screen flags into the window
 * description.
 */
#include "desktop/WindowOnScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mirvane {
namespace {

using sw::WindowRect;

// Two monitors side by side, the second one to the right and a little lower.
const WindowRect kLeft{0, 0, 1920, 1080};
// Covers x from 1920 to 3200 and y from 200 to 1224.
const WindowRect kRight{1920, 200, 1280, 1024};

// One row of the table; what is printed when the row fails.
struct Case {
    std::string what;
    WindowRect saved;
    std::vector<WindowRect> displays;
    WindowRect expected;
};

class PlaceOnDisplaysTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlaceOnDisplaysTest, OpensWhereThePlayerCanSeeIt) {
    const Case& c = GetParam();
    EXPECT_EQ(PlaceOnDisplays(c.saved, c.displays), c.expected) << c.what;
}

// Rectangles are x, y, width, height. In the straddling case the window spans x 1800 to 2340: 120
// of its columns lie on kLeft and 420 on kRight, so it moves to x = 1920. In the too-tall case the
// height is cut from 1900 to 1024, which fits only with the top at y = 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceOnDisplaysTest,
    ::testing::Values(
        Case{"on the first display it stays",
             {100, 80, 540, 960},
             {kLeft, kRight},
             {100, 80, 540, 960}},
        Case{"on the second display it stays",
             {2000, 250, 540, 700},
             {kLeft, kRight},
             {2000, 250, 540, 700}},
        Case{"the second display was removed: it comes onto the first, at its right edge",
             {2000, 250, 540, 700},
             {kLeft},
             {1380, 250, 540, 700}},
        Case{"far off every display (left and up): onto the first, in its corner",
             {-5000, -3000, 540, 960},
             {kLeft, kRight},
             {0, 0, 540, 960}},
        Case{"below the desktop: back up to the bottom edge",
             {300, 1500, 540, 960},
             {kLeft},
             {300, 120, 540, 960}},
        Case{"hanging off the first display's top: pushed down onto it",
             {100, -40, 540, 960},
             {kLeft},
             {100, 0, 540, 960}},
        Case{"straddling both: onto the display showing most of it",
             {1800, 300, 540, 700},
             {kLeft, kRight},
             {1920, 300, 540, 700}},
        Case{"taller than the display it lands on: shrunk to fit",
             {2000, 250, 540, 1900},
             {kLeft, kRight},
             {2000, 200, 540, 1024}},
        Case{"no display known: left for the desktop to place",
             {-5000, -3000, 540, 960},
             {},
             {-5000, -3000, 540, 960}}));

TEST(RestoreWindow, OpensAsItWasLeftOnADisplayThatIsStillThere) {
    sw::WindowDesc desc;
    sw::WindowPlacement left{{2000, 250, 600, 800}, true, true};
    // Only x has to change: 1920 - 600 = 1320, while 250 + 800 = 1050 still fits within 1080. Both
    // flags must survive the move.
    RestoreWindow(desc, left, {kLeft});  // the right-hand monitor is gone
    EXPECT_EQ(desc.x, 1320);
    EXPECT_EQ(desc.y, 250);
    EXPECT_EQ(desc.width, 600);
    EXPECT_EQ(desc.height, 800);
    EXPECT_TRUE(desc.maximized);
    EXPECT_TRUE(desc.fullscreen);
}

TEST(RestoreWindow, NothingRememberedKeepsTheDefaultCentredWindow) {
    sw::WindowDesc desc;
    RestoreWindow(desc, std::nullopt, {kLeft});
    EXPECT_FALSE(desc.x);
    EXPECT_FALSE(desc.y);
    // Compared with a fresh WindowDesc, so the test holds if the default width changes.
    EXPECT_EQ(desc.width, sw::WindowDesc{}.width);
    EXPECT_FALSE(desc.maximized);
    EXPECT_FALSE(desc.fullscreen);
}

}  // namespace
}  // namespace Mirvane
