// The start-up steps the boot serves: the managers it makes, the play-start steps it runs, and
// the steps of parts not built yet, which the log names in start-up's order, on every start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/GameStartupSteps.h"
#include "core/AudioManager.h"
#include "core/UIManager.h"
#include "customers/NPCManager.h"
#include "map/MapBuildings.h"
#include "map/UnLockManager.h"
#include "offline/OFFLINEManager.h"
#include "platform/base/Log.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "progression/OfficeManager.h"
#include "progression/PrestigeManager.h"
#include "progression/ResearchManager.h"
#include "shop/CounterManager.h"
#include "shop/FoodStoreManager.h"
#include "stats/IncomeStats.h"
#include "support/GameHarness.h"
#include "support/RulesWorld.h"
#include "tasks/TaskManager.h"
#include "ui/UIGM.h"
#include "ui/UILoading.h"
#include "vehicles/CarManager.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

using Names = std::vector<std::string>;

// The warnings saying a start-up step is not connected, in the order logged.
Names MissingSteps(const sw::LogCapture& log) {
    Names out;
    for (const sw::LogEntry& e : log.Entries()) {
        if (e.level != sw::LogLevel::Warning)
            continue;
        for (const char* kind : {"启动步骤尚未接入:", "世界管理器尚未接入:", "开局步骤尚未接入:"})
            if (e.message.rfind(kind, 0) == 0)
                out.push_back(e.message);
    }
    return out;
}

struct StartupSteps : test::RulesWorld {};

TEST_F(StartupSteps, TheResearchManagerJoinsStartUp) {
    auto run = Run();
    EXPECT_FALSE(ResearchManager::HasInstance());
    EXPECT_TRUE(GameStartupSteps().RunStartupStep(StartupStep::Research));
    EXPECT_TRUE(ResearchManager::HasInstance());
}

TEST(GameStartupSteps, TheShopMakesItsManagersAndNamesTheStepsStillMissingOnEveryStart) {
    const Names missing = {};  // every step is served now
    test::GameHarness game;
    sw::LogCapture log;
    ASSERT_TRUE(game.Boot());
    EXPECT_NE(UIManager::Instance().GetUI<UILoading>(), nullptr);
    game.StepSeconds(3.2);  // play starts when the loading bar is full
    EXPECT_EQ(MissingSteps(log), missing);
    // A new world starts with an empty slot: the next start serves the steps again.
    log.Clear();
    ASSERT_TRUE(game.Restart());
    game.StepSeconds(3.2);
    EXPECT_EQ(MissingSteps(log), missing);
    EXPECT_NE(UIGM::Instance, nullptr);
    EXPECT_TRUE(ResearchManager::HasInstance());
    EXPECT_TRUE(PipelineManager_A::HasInstance());
    EXPECT_TRUE(PipelineManager::HasInstance());
    EXPECT_TRUE(MapManager::HasInstance());
    EXPECT_TRUE(MapBuildings::HasInstance());
    EXPECT_TRUE(UnLockManager::HasInstance());
    EXPECT_TRUE(CounterManager::HasInstance());
    EXPECT_TRUE(FoodStoreManager::HasInstance());
    EXPECT_TRUE(OfficeManager::HasInstance());
    EXPECT_TRUE(PrestigeManager::HasInstance());
    EXPECT_TRUE(TaskManager::HasInstance());
    EXPECT_TRUE(NPCManager::HasInstance());
    EXPECT_TRUE(OFFLINEManager::HasInstance());
    EXPECT_TRUE(UIManager::HasInstance());
    EXPECT_TRUE(CarManager::HasInstance());
    EXPECT_TRUE(IncomeStats::HasInstance());
    EXPECT_EQ(AudioManager::Instance().backend().CurrentMusic(), "YX_bgm");
}

}  // namespace
}  // namespace Mirvane
