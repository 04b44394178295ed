// The main HUD in the whole game: it opens with the play start, and its buttons answer taps
// of the real pointer at their place on the screen.
#include "core/CameraTouch.h"
#include "core/GameDataManager.h"
#include "core/LocalizationManager.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "platform/base/Log.h"
#include "support/GameHarness.h"
#include "ui/HudFixture.h"

namespace Mirvane::test {
namespace {

constexpr const char* kHud = "[Persistent]/UiRoot/CommonLevel/UIMain";

std::string HudWidget(const std::string& path) {
    return std::string(kHud) + "/Bg/" + path;
}

GameHarness& FinishedTutorial(GameHarness& game) {
    game.WriteSave([](GameDataManager& save) { save.SetBool("FinishGuidance", true); });
    return game;
}

// The loading bar fills for 3 s; the HUD opens when it closes.
::testing::AssertionResult BootToHud(GameHarness& game) {
    if (auto booted = FinishedTutorial(game).Boot(); !booted)
        return booted;
    if (!game.StepUntil([] { return UIManager::Instance().GetUI<UIMain>() != nullptr; }, 5))
        return ::testing::AssertionFailure() << "no HUD 5 s after start";
    game.StepSeconds(GameHarness::kFrame);
    return ::testing::AssertionSuccess();
}

TEST(HudPlay, TheHudOpensOnTheCommonLevelWithThePlayStartAndTheCameraTakesTouches) {
    GameHarness game;
    ASSERT_TRUE(BootToHud(game));
    EXPECT_NE(UIManager::Instance().GetUI<UIMain>(), nullptr);
    EXPECT_TRUE(game.WidgetRect(kHud));
    EXPECT_TRUE(UIManager::Instance().AllPopUI.empty());  // not a pop-up
    EXPECT_TRUE(IsCameraTouchOn());
    EXPECT_TRUE(game.WidgetRect(HudWidget("rtPaper/bntPaper")));  // its late set-up ran
}

TEST(HudPlay, TheSettingsButtonOpensTheSettingsPanel) {
    GameHarness game;
    ASSERT_TRUE(BootToHud(game));
    ASSERT_TRUE(game.TapWidget(HudWidget("bntSettines")));
    game.StepSeconds(0.2);
    EXPECT_NE(UIManager::Instance().GetUI("UISettingPanel"), nullptr);
    EXPECT_EQ(UIManager::Instance().GetAllTopUICount(), 1);
}

TEST(HudPlay, TwoQuickPaperTapsOrderOneTruckAndTipOnce) {
    StandInTruck truck;
    StandInTasks tasks;
    GameHarness game;
    ASSERT_TRUE(BootToHud(game));
    PaperTruckSlot::Instance().served = &truck;
    HudTasksSlot::Instance().served = &tasks;
    const std::string paperButton = HudWidget("rtPaper/bntPaper");

    ASSERT_TRUE(game.TapWidget(paperButton));
    game.StepSeconds(0.2);
    EXPECT_EQ(truck.sent, 1);
    EXPECT_EQ(TipsManager::Instance().alpha(), 0);  // the first order needs no tip
    ASSERT_TRUE(game.TapWidget(paperButton));
    game.StepSeconds(0.2);
    EXPECT_EQ(truck.sent, 1);
    EXPECT_EQ(tasks.paperOrders, 1);
    EXPECT_EQ(TipsManager::Instance().message(),
              LocalizationManager::Instance().GetValue("订单正在预定中"));
    EXPECT_GT(TipsManager::Instance().alpha(), 0);
}

}  // namespace
}  // namespace Mirvane::test
