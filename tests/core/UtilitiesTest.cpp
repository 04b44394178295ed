/*
 * Covers small independent helpers: colour parsing, icon names, array filling and shuffling,
 * wall-clock timing, vibration and the choice of language from a locale name. Most are checked
 * through tables of inputs and expected results. The timing tests use a virtual wall clock or
 * plain numbers, so they never wait, and only the vibration test needs a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/Colors.h"
#include "core/ExtendTool.h"
#include "core/IconTool.h"
#include "core/TimeTool.h"

namespace Mirvane {
namespace {

TEST(Utilities, HexToColor) {
    // The leading # is optional, and six digits mean full opacity while eight end with the alpha.
    // Hex 80 is 128, so it becomes 128/255, slightly more than a half.
    const std::pair<const char*, sw::Color> cases[] = {
        {"#FF8000", {1, 128 / 255.0f, 0, 1}},
        {"FF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
        {"#FF800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
        {"00ff00", {0, 1, 0, 1}},
    };
    for (auto [text, expected] : cases) {
        sw::Color c = HexToColor(text);
        EXPECT_NEAR(c.r, expected.r, 1e-4) << text;
        EXPECT_NEAR(c.g, expected.g, 1e-4) << text;
        EXPECT_NEAR(c.b, expected.b, 1e-4) << text;
        EXPECT_NEAR(c.a, expected.a, 1e-4) << text;
    }
}

TEST(Utilities, IconNames) {
    // The atlas selects the family of names and the flag selects the green or the grey one within
    // it.
    EXPECT_EQ(IconTool::GetBntIconName(false, AtlasType::MainUIAtlas), "Img_zy_grey");
    EXPECT_EQ(IconTool::GetBntIconName(true, AtlasType::MainUIAtlas), "Bt_zy_green");
    EXPECT_EQ(IconTool::GetBntIconName(true, AtlasType::TaskAtlas), "Bt_ty_green1");
    EXPECT_EQ(IconTool::GetBntIconName(false, AtlasType::TaskAtlas), "Bt_ty_grey1");
    EXPECT_EQ(IconTool::GetBntLockName(), "Bt_ty_red1");
    EXPECT_EQ(IconTool::GetMoneyIconName(false), "Img_ty_cash2grey");
}

TEST(Utilities, OrderArrayAndShuffleKeepEveryElement) {
    EXPECT_EQ(ExtendTool::OrderArray(3, 5), (std::vector<int>{5, 6, 7}));
    std::vector<int> v = ExtendTool::OrderArray(50, 0);
    ExtendTool::Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, ExtendTool::OrderArray(50, 0));
    // A shuffle could in principle return the original order, but with 50 elements the chance is
    // negligible.
    EXPECT_NE(v, sorted);
}

TEST(Utilities, TimeStampsAgeWithTheWallClock) {
    sw::Time time;
    auto wall = std::make_shared<sw::VirtualWallClock>();
    time.SetWallClock(wall);
    double stamp = TimeTool::NowTime2Double(time);
    wall->Advance(90.5);
    EXPECT_NEAR(TimeTool::Sub2DateTime(time, stamp), 90.5, 1e-3);
    // The stamp is now 90.5 - 200 = -109.5 s old. This plain difference is allowed to go negative,
    // unlike WallElapsed in the next test.
    wall->Advance(-200);  // the player set the clock back
    EXPECT_LT(TimeTool::Sub2DateTime(time, stamp), 0);
}

TEST(Utilities, TheClockRuleNeverLetsAWallClockTimerRunBackwards) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The start is both input and output: keptStart is what it must hold after the call, because a
    // start that cannot be used is replaced by now.
    struct Case {
        double now, start;
        double elapsed, keptStart;
    };
    const Case cases[] = {
        {1000, 910, 90, 910},           // the ordinary case
        {1000, 1000, 0, 1000},          // started this instant
        {1000, 87400, 0, 1000},         // the clock went back a day: runs on from now
        {1000, nan, 0, 1000},           // no time at all: from now
        {1e9, 1000, 1e9 - 1000, 1000},  // a clock set forward simply counts
    };
    for (const Case& c : cases) {
        // WallElapsed may rewrite its start, so it gets a copy of the constant case. With now 1000
        // and start 87400 the difference would be -86400; instead it returns 0 and moves the start
        // to 1000.
        double start = c.start;
        EXPECT_DOUBLE_EQ(TimeTool::WallElapsed(c.now, start), c.elapsed) << c.start;
        EXPECT_DOUBLE_EQ(start, c.keptStart) << c.start;
    }
}

}  // namespace
}  // namespace Mirvane

#include "core/Util.h"
#include "platform/device/Device.h"

namespace Mirvane {
namespace {

TEST(Vibration, FollowsTheSetting) {
    sw::World world;
    Util& util = Util::Instance();
    EXPECT_TRUE(util.IsEnableVibrate());
    // The counter is compared with its value before the calls, so requests made earlier in the
    // same process do not matter.
    int before = sw::device::VibrationsRequested();
    util.Vibrate(VibrateType::POP);
    // Only the first request may count; the one after this line must be dropped.
    util.SetEnableVibrate(false);
    util.Vibrate(VibrateType::POP);
    EXPECT_EQ(sw::device::VibrationsRequested(), before + 1);
}

}  // namespace
}  // namespace Mirvane

#include "core/Language.h"

namespace Mirvane {
namespace {

TEST(Language, FromTheLocaleName) {
    // Chinese is split by region, so TW and HK give the traditional script. The encoding suffix is
    // optional, and an unknown or empty name falls back to English.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"de_DE.UTF-8", SystemLanguage::German},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"en_US.UTF-8", SystemLanguage::English},
        {"nl_NL.UTF-8", SystemLanguage::Dutch},
        {"xx_YY", SystemLanguage::English},
        {"", SystemLanguage::English},
    };
    for (auto [locale, language] : cases)
        EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

}  // namespace
}  // namespace Mirvane
