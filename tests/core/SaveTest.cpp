/*
 * Checks how doubles become text and come back, and how the key-value save store treats typed
 * reads, absent keys and deletions. Stored doubles pass through that same text form, so the
 * rounding rules in the first tests explain the values the store tests expect. The store fixture
 * builds a new world before it fetches the store, and the last test covers how compound key names
 * are put together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DoubleText.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "platform/base/Log.h"

namespace Mirvane {
namespace {

struct SaveStore : ::testing::Test {
    sw::World world;
    GameDataManager& data = GameDataManager::Instance();
};

TEST(DoubleText, FifteenSignificantDigitsInEveryLocale) {
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {200, "200"},
        {-7, "-7"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.00001, "1E-05"},
        {0.0001, "0.0001"},
        {1234567.891, "1234567.891"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(DoubleToText(value), text);
        // What must survive the round trip is the text, not the double: 0.1 + 0.2 prints as "0.3",
        // which reads back as a slightly different number but prints as "0.3" again.
        EXPECT_EQ(DoubleToText(*TextToDouble(text)), text) << text;
    }
}

TEST(DoubleText, TheLargestDoubleReadsBackAsInfinityNotAsGarbage) {
    // Rounding to fifteen digits goes upwards here, from 1.7976931348623157E+308 to a value just
    // above the largest double, so reading it overflows to infinity.
    std::string text = DoubleToText(std::numeric_limits<double>::max());
    EXPECT_EQ(text, "1.79769313486232E+308");
    EXPECT_TRUE(std::isinf(*TextToDouble(text)));
    EXPECT_FALSE(TextToDouble("12abc"));
    EXPECT_FALSE(TextToDouble(""));
}

TEST_F(SaveStore, BoolsAreOneOrNothing) {
    data.SetInt("A", 2);
    EXPECT_FALSE(data.GetBool("A", true));  // 2 is not true
    EXPECT_TRUE(data.GetBool("Absent", true));
    data.SetBool("B", true);
    EXPECT_EQ(data.GetInt("B"), 1);
    SetTrueFlag("GetOff");
    EXPECT_TRUE(IsFlagTrue("GetOff"));
    EXPECT_FALSE(IsFlagTrue("ReachDoor"));
}

TEST_F(SaveStore, DoublesRoundTripThroughTheirText) {
    EXPECT_DOUBLE_EQ(data.GetDouble("Money", 200), 200);
    EXPECT_FALSE(data.HasKey("Money"));  // reading never creates a key
    data.SetDouble("Money", 0.1 + 0.2);
    // Exact equality holds only because the sum was stored as the text "0.3"; the unrounded sum
    // differs from 0.3.
    EXPECT_EQ(data.GetDouble("Money", 200), 0.3);
    data.SetDouble("Money", 1.0 / 3.0);
    EXPECT_EQ(data.GetString("Money"), "0.333333333333333");
    data.SetString("Money", "not a number");
    sw::LogCapture log;
    EXPECT_DOUBLE_EQ(data.GetDouble("Money", 200), 200);
    EXPECT_EQ(log.Count(sw::LogLevel::Warning), 1u);
}

TEST_F(SaveStore, DeletingAMissingKeyLogsAndChangesNothing) {
    data.SetInt("Keep", 1);
    sw::LogCapture log;
    data.DeleteKey("Nope");
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "不存在数据:Nope,删除失败"));
    data.DeleteKey("Keep");
    EXPECT_FALSE(data.HasKey("Keep"));
    data.SetInt("X", 1);
    data.DeleteAll();
    EXPECT_FALSE(data.HasKey("X"));
}

TEST(SaveKeyNames, PrefixAndIdsJoinWithoutASeparator) {
    EXPECT_EQ(Save::Name(keys::MakeScratchcardCount.info, "Pipeline_2", "Scratchcard_10"),
              "MakeScratchcardCountPipeline_2Scratchcard_10");
    EXPECT_EQ(Save::Name(keys::FoodLevel.info, "Food_3"), "FoodLevelFood_3");
}

}  // namespace
}  // namespace Mirvane
