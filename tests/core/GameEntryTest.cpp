/*
 * Start-up is run here against a save prepared in advance, to pin which keys survive it. Each test
 * builds a sw::World before it touches the save, then reaches the save through
 * GameDataManager::Instance(). The wipe tests put Money beside the first-tutorial flag, call
 * GameEntry::GameStart() and look at the remaining keys or the captured warnings. The last two go
 * further out: one adds the GameEntry component itself, the other boots two worlds in turn on one
 * directory, so the second reads what the first wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameBoot.h"
#include "core/GameEntry.h"
#include "core/Save.h"
#include "platform/base/Log.h"

namespace Mirvane {
namespace {

// Makes the owned copy explicitly, because a string_view does not convert to std::string by
// itself.
std::string K(std::string_view k) {
    return std::string(k);
}

// Only the integer 1 counts as finished. With 2, with 0 or with no key at all, Money goes too.
TEST(GameStart, AnUnfinishedFirstTutorialWipesEveryKey) {
    struct Case {
        const char* what;
        void (*store)(GameDataManager&);
        bool keepsMoney;
    };
    const Case cases[] = {
        {"finished", [](GameDataManager& s) { s.SetInt("FinishGuidance", 1); }, true},
        {"stored as 2", [](GameDataManager& s) { s.SetInt("FinishGuidance", 2); }, false},
        {"stored as 0", [](GameDataManager& s) { s.SetInt("FinishGuidance", 0); }, false},
        {"absent", [](GameDataManager&) {}, false},
    };
    for (const auto& c : cases) {
        // The world lives for one pass of the loop, so it is destroyed before the next case builds
        // its own.
        sw::World world;
        GameDataManager& save = GameDataManager::Instance();
        save.SetDouble("Money", 5000);
        c.store(save);
        GameEntry::GameStart();
        EXPECT_EQ(save.HasKey("Money"), c.keepsMoney) << c.what;
    }
}

TEST(GameStart, TheWipeSaysWhatItDeletesAndWhy) {
    struct Case {
        const char* what;
        void (*store)(GameDataManager&);
        std::vector<std::string> warnings;
    };
    // The keys are not listed in the order they were stored: the test stores Money first and the
    // flag second.
    const std::string wipeBoth =
        "第一段引导未完成(FinishGuidance不为1), 清除存档的全部2个键: "
        "FinishGuidance, Money";
    const Case cases[] = {
        {"finished", [](GameDataManager& s) { s.SetInt("FinishGuidance", 1); }, {}},
        {"stored as 2",
         [](GameDataManager& s) { s.SetInt("FinishGuidance", 2); },
         {"存档数据FinishGuidance的值2无效(标志只能是1或0), 改用默认值false", wipeBoth}},
        {"stored as text \"1\"",
         [](GameDataManager& s) { s.SetString("FinishGuidance", "1"); },
         {"存档数据FinishGuidance的值\"1\"无效(应存为整数), 改用默认值false", wipeBoth}},
        {"stored as 0", [](GameDataManager& s) { s.SetInt("FinishGuidance", 0); }, {wipeBoth}},
        {"absent",
         [](GameDataManager&) {},
         {"第一段引导未完成(FinishGuidance不为1), 清除存档的全部1个键: Money"}},
    };
    for (const auto& c : cases) {
        sw::World world;
        GameDataManager& save = GameDataManager::Instance();
        // The expected text counts and names every key, so anything else in the save would break
        // the match.
        save.DeleteAll();
        save.SetDouble("Money", 5000);
        c.store(save);
        // Capturing starts after the store step, so only what GameStart logs is compared.
        sw::LogCapture log;
        GameEntry::GameStart();
        std::vector<std::string> warnings;
        for (const sw::LogEntry& entry : log.Entries())
            if (entry.level == sw::LogLevel::Warning)
                warnings.push_back(entry.message);
        // Compares number and order as well as text. An invalid value gives two warnings, first
        // the fallback to false and then the wipe; a stored 0 is a valid flag and gives the wipe
        // alone.
        EXPECT_EQ(warnings, c.warnings) << c.what;
    }
    // A first launch has nothing to wipe and says nothing.
    sw::World world;
    GameDataManager::Instance().DeleteAll();
    sw::LogCapture log;
    GameEntry::GameStart();
    EXPECT_EQ(log.Count(sw::LogLevel::Warning), 0u);
}

TEST(GameStart, UnfinishedLaterTutorialsClearTheirFlags) {
    sw::World world;
    GameDataManager& save = GameDataManager::Instance();
    // The first tutorial has to be finished, or the whole save would be wiped and the single flags
    // could not be told apart.
    save.SetInt(K(keys::FinishGuidance.info.name), 1);
    save.SetInt(K(keys::ResearchGuidance.info.name), 1);
    save.SetInt(K(keys::UnlockResearch.info.name), 1);
    save.SetInt(K(keys::LottoBegin.info.name), 1);  // LottoGuidance absent
    save.SetInt(K(keys::OfficeBegin.info.name), 1);
    save.SetInt(K(keys::ReceiveAward.info.name), 1);
    GameEntry::GameStart();
    EXPECT_EQ(save.GetInt(K(keys::UnlockResearch.info.name)), 1);  // its tutorial is done
    // The default of 7 separates a flag reset to 0 from a deleted key, which would read back as 7.
    EXPECT_EQ(save.GetInt(K(keys::LottoBegin.info.name), 7), 0);
    EXPECT_EQ(save.GetInt(K(keys::OfficeBegin.info.name), 7), 0);
    EXPECT_EQ(save.GetInt(K(keys::ReceiveAward.info.name), 7), 0);
}

TEST(GameEntryStartup, CreatesTheServicesAndRatesTheDevice) {
    sw::World world;
    sw::LogCapture log;
    // No frame is stepped after this, so everything checked below has to happen while the
    // component is being added.
    world.CreateGameObject("GameEntry")->AddComponent<GameEntry>();
    EXPECT_EQ(GameEntry::targetFrameRate(), 60);
    EXPECT_TRUE(GameDataManager::HasInstance());
    EXPECT_TRUE(DataManager::HasInstance());
    EXPECT_TRUE(LocalizationManager::HasInstance());
    EXPECT_TRUE(log.Contains(sw::LogLevel::Info, "最终设备评级:"));
    EXPECT_TRUE(log.Contains("world managers created"));
}

TEST(GameBoot, ProgressSurvivesARestartOnceTheFirstTutorialIsDone) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path saveDir = fs::temp_directory_path() / ("sw-boot-" + std::to_string(::getpid()));
    fs::remove_all(saveDir);
    {
        sw::World world;
        BootGame(world, saveDir);
        // Without this flag the second boot would treat the tutorial as unfinished and wipe the
        // money.
        GameDataManager::Instance().SetInt(K(keys::FinishGuidance.info.name), 1);
        DataManager::Instance().AddMoney(300);
        world.Frame();  // the frame's changes go to the writer
    }                   // the world's end writes what is left
    {
        sw::World world;
        BootGame(world, saveDir);
        // 500 is the 300 added above plus 200 the save must already have held after the first
        // boot.
        EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 500);
    }
    fs::remove_all(saveDir);
}

}  // namespace
}  // namespace Mirvane
