#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameBoot.h"
#include "core/GameEntry.h"
#include "core/UserData.h"

namespace Mirvane {
namespace {

std::string K(std::string_view k) {
    return std::string(k);
}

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
        sw::World world;
        GameDataManager& save = GameDataManager::Instance();
        save.SetDouble("Money", 5000);
        c.store(save);
        GameEntry::GameStart();
        EXPECT_EQ(save.HasKey("Money"), c.keepsMoney) << c.what;
    }
}

TEST(GameStart, UnfinishedLaterTutorialsClearTheirFlags) {
    sw::World world;
    GameDataManager& save = GameDataManager::Instance();
    save.SetInt(K(UserData::FinishGuidance), 1);
    save.SetInt(K(UserData::ResearchGuidance), 1);
    save.SetInt(K(UserData::UnlockResearch), 1);
    save.SetInt(K(UserData::LottoBegin), 1);  // LottoGuidance absent
    save.SetInt(K(UserData::OfficeBegin), 1);
    save.SetInt(K(UserData::ReceiveAward), 1);
    GameEntry::GameStart();
    EXPECT_EQ(save.GetInt(K(UserData::UnlockResearch)), 1);  // its tutorial is done
    EXPECT_EQ(save.GetInt(K(UserData::LottoBegin), 7), 0);
    EXPECT_EQ(save.GetInt(K(UserData::OfficeBegin), 7), 0);
    EXPECT_EQ(save.GetInt(K(UserData::ReceiveAward), 7), 0);
}

TEST(GameEntryStartup, CreatesTheServicesAndRatesTheDevice) {
    sw::World world;
    sw::LogCapture log;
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
    fs::path saveDir = fs::temp_directory_path() / ("sw-boot-" + std::to_string(::getpid()));
    fs::remove_all(saveDir);
    {
        sw::World world;
        BootGame(world, saveDir);
        GameDataManager::Instance().SetInt(K(UserData::FinishGuidance), 1);
        DataManager::Instance().AddMoney(300);
        world.Frame();  // the frame's changes go to the writer
    }                   // the world's end writes what is left
    {
        sw::World world;
        BootGame(world, saveDir);
        EXPECT_DOUBLE_EQ(DataManager::Instance().Money(), 500);
    }
    fs::remove_all(saveDir);
}

}  // namespace
}  // namespace Mirvane
