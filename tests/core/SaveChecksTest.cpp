// What a read makes of a bad stored value: the key's default, and one line naming the key.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "core/DoubleText.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "core/TimeTool.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
// A mean year of 365.25 days, or 31,557,600 seconds, for times kept in seconds.
constexpr double kYear = 365.25 * 86400;

// Cases plant raw values through the store and read them back through Save, which takes no store
// argument, so both have to reach this one instance. The tests share it, so what one leaves behind
// stays there until the next SetUp empties it.
struct SaveChecks : ::testing::Test {
    sw::World world;
    std::shared_ptr<sw::VirtualWallClock> wall = std::make_shared<sw::VirtualWallClock>();
    GameDataManager& store = GameDataManager::Instance();

    // The clock goes in before a test asks for the time. Save::Get is given no time, so its
    // century check and its research start default agree with NowOle() only if the read takes its
    // now from the same clock.
    void SetUp() override {
        world.time().SetWallClock(wall);
        store.DeleteAll();
    }
    double NowSeconds() const { return TimeTool::NowTime2Double(world.time()); }
    // The same moment as NowSeconds(), but as an OLE date, which counts days from 30 December
    // 1899. Half a day is 0.5 here and 43,200 there, so a case has to offset the one that matches
    // its key.
    double NowOle() const { return TimeTool::LocalSecondsToOleDate(NowSeconds()); }
};

// One row of the table: store plants a value under its raw stored name, and read fetches it
// through the typed key. Read returns a double so that money, levels, flags and a list's length
// share one comparison; an int fits a double exactly. With an empty log the loop looks for a
// fragment of the message.
struct BadValue {
    const char* what;
    std::function<void(GameDataManager&)> store;
    std::function<double()> read;
    double fallback;
    std::string log;  // the one warning expected
};

TEST_F(SaveChecks, ABadStoredValueReadsAsItsDefaultWithOneLineNamingTheKey) {
    // Taken once, ahead of the table, because it is both the expected fallback and, as text, the
    // end of the expected message. The read works out its own now later, so the clock must not
    // move enough in between to change a printed digit.
    const double nowOle = NowOle();
    const std::string nowText = DoubleToText(nowOle);
    const BadValue cases[] = {
        // Money and currencies: a finite number or nothing.
        {"NaN money", [](auto& s) { s.SetString("Money", "NaN"); },
         [] { return Save::Get(keys::Money); }, 200,
         "存档数据Money的值\"NaN\"无效(不是有限数), 改用默认值200"},
        {"inf money", [](auto& s) { s.SetString("Money", "inf"); },
         [] { return Save::Get(keys::Money); }, 200,
         "存档数据Money的值\"inf\"无效(不是有限数), 改用默认值200"},
        {"Infinity money", [](auto& s) { s.SetString("Money", "Infinity"); },
         [] { return Save::Get(keys::Money); }, 200,
         "存档数据Money的值\"Infinity\"无效(不是有限数), 改用默认值200"},
        {"1e309 money", [](auto& s) { s.SetString("Money", "1e309"); },
         [] { return Save::Get(keys::Money); }, 200,
         "存档数据Money的值\"1e309\"无效(不是有限数), 改用默认值200"},
        {"money that is no number", [](auto& s) { s.SetString("Money", "12abc"); },
         [] { return Save::Get(keys::Money); }, 200,
         "存档数据Money的值\"12abc\"无效(不是数字), 改用默认值200"},
        {"money stored as an int", [](auto& s) { s.SetInt("Money", 5); },
         [] { return Save::Get(keys::Money); }, 200,
         "存档数据Money的值5无效(应存为文本), 改用默认值200"},
        {"NaN diamonds", [](auto& s) { s.SetString("Diamond", "NaN"); },
         [] { return Save::Get(keys::Diamond); }, 3,
         "存档数据Diamond的值\"NaN\"无效(不是有限数), 改用默认值3"},
        {"negative prestige", [](auto& s) { s.SetString("Prestige", "-1"); },
         [] { return Save::Get(keys::Prestige); }, 0,
         "存档数据Prestige的值\"-1\"无效(小于0), 改用默认值0"},
        // Levels and counts: within their bounds, so nothing added to them overflows.
        {"office level 2^31-1", [](auto& s) { s.SetInt("GetOfficeLevelOffice_4", kIntMax); },
         [] { return Save::Get(keys::GetOfficeLevel, "Office_4"); }, 0,
         "存档数据GetOfficeLevelOffice_4的值2147483647无效(大于10000), 改用默认值0"},
        {"office level above its row's MaxLevel",
         [](auto& s) { s.SetInt("GetOfficeLevelOffice_1", 31); },
         [] {
             // 31 is well under the key's own limit of 10000, so it is the narrower range passed
             // in here that refuses it, and the message quotes 30 as the bound.
             return Save::Get(keys::GetOfficeLevel, "Office_1", Save::Within{0, 30});
         },
         0, "存档数据GetOfficeLevelOffice_1的值31无效(大于30), 改用默认值0"},
        {"lines unlocked 2^31-1", [](auto& s) { s.SetInt("PipelineUnlockLevel", kIntMax); },
         [] { return Save::Get(keys::PipelineUnlockLevel); }, 1,
         "存档数据PipelineUnlockLevel的值2147483647无效(大于10000), 改用默认值1"},
        {"counters unlocked 2^31-1", [](auto& s) { s.SetInt("CounterUnlockLevel", kIntMax); },
         [] { return Save::Get(keys::CounterUnlockLevel); }, 1,
         "存档数据CounterUnlockLevel的值2147483647无效(大于10000), 改用默认值1"},
        {"card stock 2^31-1",
         [](auto& s) { s.SetInt("MakeScratchcardCountPipeline_1Scratchcard_1", kIntMax); },
         [] { return Save::Get(keys::MakeScratchcardCount, "Pipeline_1", "Scratchcard_1"); }, 0,
         "存档数据MakeScratchcardCountPipeline_1Scratchcard_1的值2147483647无效(大于"
         "1000000000), 改用默认值0"},
        {"negative equipment level", [](auto& s) { s.SetInt("EquipmentEquipment_1", -3); },
         [] { return Save::Get(keys::Equipment, "Equipment_1"); }, 1,
         "存档数据EquipmentEquipment_1的值-3无效(小于1), 改用默认值1"},
        {"negative food level", [](auto& s) { s.SetInt("FoodLevelFood_1", -1); },
         [] { return Save::Get(keys::FoodLevel, "Food_1"); }, 0,
         "存档数据FoodLevelFood_1的值-1无效(小于0), 改用默认值0"},
        // Flags: a stored int 1 or 0.
        {"FinishGuidance as text \"1\"", [](auto& s) { s.SetString("FinishGuidance", "1"); },
         [] { return double(Save::Get(keys::FinishGuidance)); }, 0,
         "存档数据FinishGuidance的值\"1\"无效(应存为整数), 改用默认值false"},
        {"FinishGuidance as 2", [](auto& s) { s.SetInt("FinishGuidance", 2); },
         [] { return double(Save::Get(keys::FinishGuidance)); }, 0,
         "存档数据FinishGuidance的值2无效(标志只能是1或0), 改用默认值false"},
        {"vibration as 2", [](auto& s) { s.SetInt("Vibrate", 2); },
         [] { return double(Save::Get(keys::Vibrate)); }, 1,
         "存档数据Vibrate的值2无效(标志只能是1或0), 改用默认值true"},
        // Times: finite and within a century of now; a research start falls back to now.
        {"NaN research start", [](auto& s) { s.SetString("BuildDateRI_1", "NaN"); },
         [] { return Save::Get(keys::BuildDate, "RI_1"); }, nowOle,
         "存档数据BuildDateRI_1的值\"NaN\"无效(不是有限数), 改用默认值" + nowText},
        {"research start 1e300", [](auto& s) { s.SetString("BuildDateRI_1", "1E+300"); },
         [] { return Save::Get(keys::BuildDate, "RI_1"); }, nowOle,
         "存档数据BuildDateRI_1的值\"1E+300\"无效(离现在超过一百年), 改用默认值" + nowText},
        {"research start -1e300", [](auto& s) { s.SetString("BuildDateRI_1", "-1E+300"); },
         [] { return Save::Get(keys::BuildDate, "RI_1"); }, nowOle,
         "存档数据BuildDateRI_1的值\"-1E+300\"无效(离现在超过一百年), 改用默认值" + nowText},
        {"order begun two centuries ago",
         [this](auto& s) {
             // 200 * 31,557,600 is 6,311,520,000 seconds, twice the century allowed. This stamp
             // falls back to 0, unlike a research start, which falls back to now.
             s.SetDouble("MakeScratchcardTimePipeline_1Scratchcard_1", NowSeconds() - 200 * kYear);
         },
         [] { return Save::Get(keys::MakeScratchcardTime, "Pipeline_1", "Scratchcard_1"); }, 0,
         ""},  // the text depends on the zone; checked by prefix below
        {"NaN music volume",
         [](auto& s) { s.SetFloat("AudioMusicVolume", std::numeric_limits<float>::quiet_NaN()); },
         [] { return double(Save::Get(keys::MusicVolume)); }, 1,
         "存档数据AudioMusicVolume的值NaN无效(不是有限数), 改用默认值1"},
        // Records: JSON text.
        {"a line's order list stored as an int",
         [](auto& s) { s.SetInt("GetCardMakePipeline_1", 3); },
         [] { return double(Save::Get(keys::GetCardMake, "Pipeline_1").size()); }, 0,
         "存档数据GetCardMakePipeline_1的值3无效(应存为文本), 改用默认值\"\""},
    };
    for (const auto& c : cases) {
        // Several rows plant the same key, Money for one, as text and as an int, so each starts
        // from an empty store.
        store.DeleteAll();
        c.store(store);
        // Started after the planting, so the count below covers the read alone.
        sw::LogCapture log;
        EXPECT_DOUBLE_EQ(c.read(), c.fallback) << c.what;
        // Entries()[0] needs an entry to exist. Recording the failure and moving on, where an
        // ASSERT would leave the test, still lets the remaining rows run.
        if (log.Entries().size() != 1) {
            ADD_FAILURE() << c.what << ": " << log.Entries().size() << " log lines, not one";
            continue;
        }
        EXPECT_EQ(log.Entries()[0].level, sw::LogLevel::Warning) << c.what;
        if (!c.log.empty())
            EXPECT_EQ(log.Entries()[0].message, c.log) << c.what;
        else
            EXPECT_TRUE(log.Contains("无效(离现在超过一百年), 改用默认值0")) << c.what;
    }
}

// The other side of the table above: the value is kept and nothing is logged. An absent key also
// gives its default, 200 for Money, but silently, which sets it apart from a bad value.
TEST_F(SaveChecks, GoodAndAbsentValuesReadQuietly) {
    struct Good {
        const char* what;
        std::function<void(GameDataManager&)> store;
        std::function<double()> read;
        double expected;
    };
    // 80 * 365.25 is 29,220 days, inside the century. The date is stored as text, so its row
    // expects the value after the same trip through DoubleToText and TextToDouble, in case digits
    // are lost.
    const double startedLongAgo = NowOle() - 80 * 365.25;
    // The winner rows pass 7 as their own default. It differs from both stored values, so neither
    // row can pass by falling back.
    const Good cases[] = {
        {"absent money", [](auto&) {}, [] { return Save::Get(keys::Money); }, 200},
        // Spending is never refused, so a balance below zero is one the game wrote.
        {"overspent money", [](auto& s) { s.SetString("Money", "-40"); },
         [] { return Save::Get(keys::Money); }, -40},
        {"the largest money", [](auto& s) { s.SetString("Money", "1.79769313486231E+308"); },
         [] { return Save::Get(keys::Money); }, 1.79769313486231E+308},
        {"a flag", [](auto& s) { s.SetInt("FinishGuidance", 1); },
         [] { return double(Save::Get(keys::FinishGuidance)); }, 1},
        {"a research start 80 years back",
         [startedLongAgo](auto& s) { s.SetDouble("BuildDateRI_1", startedLongAgo); },
         [] { return Save::Get(keys::BuildDate, "RI_1"); },
         *TextToDouble(DoubleToText(startedLongAgo))},
        {"a top office level", [](auto& s) { s.SetInt("GetOfficeLevelOffice_1", 30); },
         [] {
             // The upper end belongs to the range: 30 is kept here, while 31 is refused in the
             // table above.
             return Save::Get(keys::GetOfficeLevel, "Office_1", Save::Within{0, 30});
         },
         30},
        {"a winner cycle that never closes",
         [](auto& s) { s.SetInt("GetWinnerPipeline_1Scratchcard_1", kIntMax); },
         [] { return Save::GetOr(keys::GetWinner, "Pipeline_1", "Scratchcard_1", 7); }, kIntMax},
        {"a winner cycle just closed",
         [](auto& s) { s.SetInt("GetWinnerPipeline_1Scratchcard_1", -2); },
         [] { return Save::GetOr(keys::GetWinner, "Pipeline_1", "Scratchcard_1", 7); }, -2},
    };
    for (const auto& c : cases) {
        store.DeleteAll();
        c.store(store);
        sw::LogCapture log;
        EXPECT_DOUBLE_EQ(c.read(), c.expected) << c.what;
        EXPECT_TRUE(log.Entries().empty()) << c.what;
    }
}

// Writes through the typed keys and reads the raw store by full name, so that the name and the
// stored kind are both checked without help from Save::Get.
TEST_F(SaveChecks, WritesUseTheDeclaredEncoding) {
    Save::Set(keys::FinishGuidance, true);
    // As doubles, 0.1 + 0.2 is 0.30000000000000004; at 15 significant digits it becomes the text
    // 0.3.
    Save::Set(keys::Money, 0.1 + 0.2);
    Save::Set(keys::Equipment, "Equipment_2", 4);
    // IDs follow the key's name in the order given, with nothing between: GetPut, Pipeline_2 and
    // Scratchcard_10 make GetPutPipeline_2Scratchcard_10.
    Save::Set(keys::GetPut, "Pipeline_2", "Scratchcard_10", true);
    EXPECT_EQ(store.GetInt("FinishGuidance", 7), 1);
    EXPECT_EQ(store.GetString("Money"), "0.3");
    EXPECT_EQ(store.GetInt("EquipmentEquipment_2"), 4);
    EXPECT_EQ(store.GetInt("GetPutPipeline_2Scratchcard_10"), 1);
}

// Names that arrive as plain text are checked against the declared flags: an unknown one, or one
// of another kind, writes nothing, and reading the unknown one gives false.
TEST_F(SaveChecks, TreesTouchOnlyDeclaredFlags) {
    sw::LogCapture log;
    SetTrueFlag("GetOff");
    EXPECT_TRUE(IsFlagTrue("GetOff"));
    SetTrueFlag("NoSuchFlag");
    EXPECT_FALSE(IsFlagTrue("NoSuchFlag"));
    EXPECT_FALSE(store.HasKey("NoSuchFlag"));
    SetTrueFlag("Money");  // declared, but not a flag
    EXPECT_EQ(store.GetString("Money", "absent"), "absent");
    // Three calls are refused, two for NoSuchFlag and one for Money, but a name is reported only
    // the first time.
    EXPECT_EQ(log.Count(sw::LogLevel::Error), 2u);  // once per name
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "行为树标志NoSuchFlag不是已声明的存档布尔键"));
}

}  // namespace
}  // namespace Mirvane
