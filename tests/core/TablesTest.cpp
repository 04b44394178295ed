/*
 * Checks the loading and lookup of the game's tables, settings and translations against a small
 * data folder written for each test. The fixture writes the files and points the resource system
 * at them, then each test builds its own World and asks the managers for data. A test that needs a
 * damaged or absent file changes the folder before it builds that World. Lookups that miss are
 * checked for both their fallback result and what they log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/LocalizationManager.h"
#include "platform/framework/Resources.h"

namespace Mirvane {
namespace {

namespace fs = std::filesystem;

// A tiny data folder: a few rows per table, enough to show each rule.
struct Tables : ::testing::Test {
    // The process id and the test name keep folders apart when several test processes run at once.
    fs::path dir = fs::temp_directory_path() /
                   ("sw-tables-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
    // No World is built here, so a test body can still overwrite or remove a file before anything
    // is loaded from it.
    void SetUp() override {
        // These tables have no rows but are valid JSON. They have to exist, since one table that
        // fails to parse is enough to make loaded() false.
        for (const char* t : {"Ads", "Equipment", "Food", "LottoStage", "Office", "Pipeline",
                              "PlayerInfo", "Research", "ResearchUI", "Scratchcard"})
            Write(std::string("JsonData/") + t + ".json", "[]");
        // The first row spells a field in lower case, the second carries a field the record does
        // not know, and neither has a ResearchId. All three must be tolerated.
        Write("JsonData/Counter.json",
              R"([{"ID": "Counter_1", "unlockprice": 100, "ScratchersTypes": [1, 2]},
                                           {"ID": "Counter_2", "UnlockPrice": 900, "Surprise": true}])");
        Write("JsonData/Task.json", R"([{"ID": "task_1", "Type": 3, "NeedCount": 2}])");
        // Rows "a" and "b" share a study and a building but differ in StudyType, so a lookup that
        // ignored the type would stop at "a". Row "c" is the only one in study 2.
        Write("JsonData/ResearchItem.json", R"([
            {"ID": "a", "StudyID": 1, "StudyType": 2, "Index": 0, "BuildingID": {"Type": 1, "ID": "Counter_1"}},
            {"ID": "b", "StudyID": 1, "StudyType": 1, "Index": 3, "BuildingID": {"Type": 1, "ID": "Counter_1"},
             "Condition": [{"Type": 2, "ID": "Counter_1", "Target": 1}]},
            {"ID": "c", "StudyID": 2, "StudyType": 2, "Index": 1, "BuildingID": {"Type": 1, "ID": "Counter_2"}}])");
        // The German text is present but empty and there is no Dutch column, which gives two
        // separate reasons to fall back to English.
        Write("JsonData/Localization.json", R"([
            {"Key": "Counter_1_Name", "English": "Corner Kiosk", "Chinese": "街角小铺", "German": ""},
            {"Key": "dup", "English": "first"}, {"Key": "dup", "English": "second", "Chinese": "第二"}])");
        Write("Configs/GameConfig.json", "{}");
        Write("Configs/TestConfig.json", "{}");
        sw::Resources::SetDataDir(dir);
    }
    // Each World is a local of its test body, so it is already destroyed when the folder is
    // removed.
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(Tables, RowsMatchFieldsWithoutRegardToCaseAndAreFoundByIdOrMember) {
    sw::World world;
    DataManager& data = DataManager::Instance();
    EXPECT_TRUE(data.loaded());
    ASSERT_EQ(data.GetAllCounterData().size(), 2u);
    const CounterData* byMember = data.GetCounterData(CounterID::Counter_1);
    EXPECT_EQ(byMember, data.GetCounterData("Counter_1"));  // the same shared object
    EXPECT_EQ(byMember->UnlockPrice, 100);                  // from "unlockprice"
    EXPECT_EQ(byMember->ScratchersTypes, (std::vector<int>{1, 2}));
    EXPECT_EQ(data.GetCounterData("Counter_2")->ResearchId, "");  // missing: zero value
}

TEST_F(Tables, AMissLogsTheIdAndTheRecordType) {
    sw::World world;
    sw::LogCapture log;
    EXPECT_EQ(DataManager::Instance().GetTaskData("task_0"), nullptr);
    EXPECT_TRUE(
        log.Contains(sw::LogLevel::Warning, "找不到ID为<color=red>task_0</color>的TaskData数据"));
    EXPECT_EQ(DataManager::Instance().GetFoodData(FoodID::Food_7), nullptr);
}

TEST_F(Tables, ResearchLookups) {
    sw::World world;
    DataManager& data = DataManager::Instance();
    // Study 1 matches rows "a" and "b" in table order, so items[1] is "b", the one that has a
    // Condition.
    auto items = data.GetResearchItemDatasByID(1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->Condition.at(0).Target, 1);
    // Skips "a" (right building, wrong kind) and finds "b".
    EXPECT_EQ(data.GetResearchItemDataByType("Counter_1", 1)->ID, "b");
    EXPECT_EQ(data.GetResearchItemDataByType("Counter_9", 1), nullptr);
    // The index counts only within its own study: row "b" holds index 3 in study 1, while study 2
    // has just index 1.
    EXPECT_TRUE(data.CheckHasIndex(1, 3));
    EXPECT_FALSE(data.CheckHasIndex(2, 3));
}

TEST_F(Tables, ABrokenTableIsReportedAndTheOthersStillLoad) {
    // The JSON breaks off in the middle of a row. The other tables are independent of it, so the
    // single task row is still there afterwards.
    Write("JsonData/Food.json", "[{\"ID\": ");
    sw::World world;
    sw::LogCapture log;
    DataManager& data = DataManager::Instance();
    EXPECT_FALSE(data.loaded());
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "Food"));
    EXPECT_EQ(data.GetAllTaskData().size(), 1u);
}

TEST_F(Tables, SettingsKeepTheirDefaultsAndAMissingFileIsLogged) {
    fs::remove(dir / "Configs/GameConfig.json");
    sw::World world;
    sw::LogCapture log;
    ConfigManager& config = ConfigManager::Instance();
    TestConfig* test = config.GetConfig<TestConfig>();
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(test->ShowTestButton);  // "{}" keeps the defaults
    EXPECT_FALSE(test->AdOpen);
    // A file that is absent gives a null config and an error, unlike the empty object above, which
    // gives a config filled with defaults.
    EXPECT_EQ(config.GetConfig<GameConfig>(), nullptr);
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "配置文件GameConfig加载失败:"));
}

TEST_F(Tables, LocalizationPicksTheColumnAndFallsBack) {
    sw::World world;
    LocalizationManager& loc = LocalizationManager::Instance();
    EXPECT_EQ(loc.GetValue("Counter_1_Name", SystemLanguage::ChineseSimplified), "街角小铺");
    EXPECT_EQ(loc.GetValue("Counter_1_Name", SystemLanguage::Chinese), "街角小铺");
    EXPECT_EQ(loc.GetValue("Counter_1_Name", SystemLanguage::German),
              "Corner Kiosk");  // empty: English
    EXPECT_EQ(loc.GetValue("Counter_1_Name", SystemLanguage::Dutch), "Corner Kiosk");
    EXPECT_EQ(loc.GetValue("dup", SystemLanguage::Chinese), "第二");  // the last duplicate wins
    EXPECT_EQ(loc.GetValue("", SystemLanguage::English), "");
    sw::LogCapture log;
    // An unknown key comes back as its own text, so the player still sees something, and the miss
    // is logged once as an error.
    EXPECT_EQ(loc.GetValue("不能越级解锁", SystemLanguage::English), "不能越级解锁");
    EXPECT_EQ(log.Count(sw::LogLevel::Error), 1u);
}

TEST_F(Tables, ChangingTheLanguageIsRememberedAndAnnounced) {
    sw::World world;
    LocalizationManager& loc = LocalizationManager::Instance();
    int told = 0;
    // Registered before the change, since the count must be exactly one once ChangeLanguage
    // returns.
    EventManager::Instance().Register(EventID::LanguageChanged,
                                      [&](int, const EventArgs&) { ++told; });
    loc.ChangeLanguage(SystemLanguage::Chinese);
    EXPECT_EQ(told, 1);
    // No language is passed here, so the result shows that the change reached the current language
    // as well as the stored one.
    EXPECT_EQ(AsLocalization("Counter_1_Name"), "街角小铺");
    EXPECT_EQ(LocalizationManager::StoredLanguage(), SystemLanguage::Chinese);
}

}  // namespace
}  // namespace Mirvane
