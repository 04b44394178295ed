// The developer panel: its hidden button, its switches, and the cheats, which read their number
// before they touch the wallet.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "core/DataManager.h"
#include "core/Save.h"
#include "platform/scene/HostQuit.h"
#include "platform/ui/FrameRateDisplay.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PanelHost.h"
#include "platform/ui/Panels.h"
#include "platform/ui/UiText.h"
#include "ui/TaskCheats.h"
#include "ui/UIGM.h"

namespace Mirvane::test {
namespace {

// Common start of the paths handed to Tap for controls inside the panel; C() adds the rest.
constexpr const char* kConnect = "UIGM/objGMPanel/Connect/";

// Each test starts with the panel already open, reached through its own button. A failed ASSERT in
// SetUp makes gtest skip the test body, so the bodies can use gm without checking it.
struct DeveloperPanel : ShellWorld {
    UIGM* gm = nullptr;
    void SetUp() override {
        gm = UIGM::Create();
        ASSERT_NE(gm, nullptr);
        gm->EnableGM(true);  // as a build with the test button on
        ASSERT_TRUE(Tap("UIGM/btnGM"));
        ASSERT_TRUE(gm->objGMPanel->activeSelf());
    }
    std::string C(const std::string& path) { return kConnect + path; }
    // The tap comes first so that the field is the one receiving the pushed text, and the frame
    // after it lets the input be handled. A failed ASSERT here leaves only this helper, not the
    // test that called it.
    void Type(const std::string& field, const std::string& text) {
        ASSERT_TRUE(Tap(C(field)));
        sw::Input::Instance().PushText(text);
        StepFrame();
    }
    std::string Tips() { return gm->txtTips->text(); }
};

TEST_F(DeveloperPanel, TheHiddenButtonIsInvisibleAndStillOpensThePanel) {
    // Alpha 0 hides the button without deactivating it, which is why the tap further down can
    // still land on it.
    auto* fade = gm->btnGM->GetComponent<sw::FadeGroup>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->alpha(), 0);
    gm->HideGMPanel();
    EXPECT_FALSE(gm->objGMPanel->activeSelf());
    ASSERT_TRUE(Tap("UIGM/btnGM"));
    EXPECT_TRUE(gm->objGMPanel->activeSelf());
}

TEST_F(DeveloperPanel, TheSwitchesSayOnAndOffAndDoIt) {
    ASSERT_TRUE(Tap(C("Switches/btnFPS")));
    EXPECT_EQ(gm->txtFPSSwitch->text(), "FPS(<color=green>ON</color>)");
    EXPECT_TRUE(sw::FrameRateDisplay::IsShown());
    ASSERT_TRUE(Tap(C("Switches/btnFPS")));
    EXPECT_EQ(gm->txtFPSSwitch->text(), "FPS(<color=red>OFF</color>)");
    EXPECT_FALSE(sw::FrameRateDisplay::IsShown());

    ASSERT_TRUE(Tap(C("Switches/btnLog")));
    EXPECT_EQ(gm->txtLogSwitch->text(), "Log(<color=green>ON</color>)");
    EXPECT_TRUE(gm->objLogTool->activeSelf());
    // Logged only after the switch has turned the console on; the frame that follows gives it the
    // chance to draw the line.
    sw::log::Info("a line for the console");
    StepFrame();
    EXPECT_EQ(gm->objLogTool->transform()
                  .Find("Content/Line0")
                  ->gameObject()
                  .GetComponent<sw::UiText>()
                  ->text(),
              "a line for the console");  // newest on top

    // The starting state is read rather than assumed, so the test asks for a flip in whichever
    // direction applies.
    const bool adsBefore = gm->isShowAds;
    ASSERT_TRUE(Tap(C("Switches/btnAds")));
    EXPECT_EQ(gm->txtAds->text(), UIGM::SwitchText("广告", !adsBefore));
    EXPECT_EQ(gm->_config->AdOpen, !adsBefore);

    ASSERT_TRUE(Tap(C("View/btnShowUI")));
    EXPECT_FALSE(sw::PanelHost::Instance().interfaceShown());
    EXPECT_EQ(gm->txtHideUI->text(), "显示UI");
    ASSERT_TRUE(Tap(C("View/btnShowUI")));  // the panel itself stays on screen
    EXPECT_TRUE(sw::PanelHost::Instance().interfaceShown());
    EXPECT_EQ(gm->txtHideUI->text(), "隐藏UI");
}

// A typo changes nothing: before, the diamond cheat spent every diamond and then failed to add.
TEST_F(DeveloperPanel, ACheatChangesTheWalletOnlyForANumber) {
    struct Case {
        const char* row;
        const char* field;
        const char* typed;
        double money, diamond, prestige;  // after, from 200 / 30 / 4
        const char* tip;
    };
    const Case cases[] = {
        {"MoneyRow", "Money", "12345", 12345, 30, 4, "钞票设置成功:12345"},
        {"MoneyRow", "Money", "12a45", 200, 30, 4, "钞票设置失败, 不是数字:12a45"},
        {"DiamondRow", "Diamond", "50", 200, 50, 4, "钻石设置成功:50"},
        {"DiamondRow", "Diamond", "5o", 200, 30, 4, "钻石设置失败, 不是数字:5o"},
        {"DiamondRow", "Diamond", "", 200, 30, 4, "钻石设置失败, 不是数字:"},
        {"PrestigeRow", "Prestige", "7.5", 200, 30, 7.5, "声望值设置成功:7.5"},
        {"PrestigeRow", "Prestige", "seven", 200, 30, 4, "声望值设置失败, 不是数字:seven"},
    };
    DataManager& wallet = DataManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        // The wallet is a singleton shared by all the cases. Without this reset the 12345 set by
        // the first case would still be there when the second expects 200.
        wallet.SetMoney(200);
        wallet.SetDiamond(30);
        wallet.SetPrestige(4);
        // The search starts at the panel's own object, so this path lacks the "UIGM/" that the Tap
        // paths begin with.
        auto* field = sw::FindWidget<sw::InputField>(
            gm->gameObject(), std::string("objGMPanel/Connect/") + c.row + "/" + c.field);
        ASSERT_NE(field, nullptr);
        // Rows are used by several cases, so text from the one before must go. It matters most for
        // the empty case: nothing is typed there, and a leftover "5o" would be submitted in its
        // place.
        field->SetText("");
        Type(std::string(c.row) + "/" + c.field, c.typed);
        ASSERT_TRUE(Tap(C(std::string(c.row) + "/btnSet")));
        // All three amounts are compared in every case, so a cheat that changes a neighbouring
        // currency is caught too.
        EXPECT_DOUBLE_EQ(wallet.Money(), c.money);
        EXPECT_DOUBLE_EQ(wallet.Diamond(), c.diamond);
        EXPECT_DOUBLE_EQ(wallet.Prestige(), c.prestige);
        EXPECT_EQ(Tips(), c.tip);
    }
}

// Takes the place of the task chain as soon as it is constructed, and records each number it is
// asked for, so a test can tell a refused input from a refused task.
struct TaskStub final : TaskCheats {
    std::vector<int> asked;
    TaskStub() { TaskCheatsSlot::Instance().served = this; }
    std::optional<std::string> JumpToTask(int n) override {
        asked.push_back(n);
        // Numbers above 60 have no task and give nullopt; 5 gives "task_5".
        if (n > 60)
            return std::nullopt;
        return "task_" + std::to_string(n);
    }
};

TEST_F(DeveloperPanel, TheTaskJumpAsksTheTaskChainOnlyForAWholeNumber) {
    Type("TaskRow/TaskID", "5");
    ASSERT_TRUE(Tap(C("TaskRow/btnSet")));
    EXPECT_EQ(Tips(), "任务管理器尚未接入");  // no task chain in this world yet

    // Constructed only now because the first tap had to find no task chain. The field still holds
    // "5", so the next tap on the button needs no typing.
    TaskStub tasks;
    ASSERT_TRUE(Tap(C("TaskRow/btnSet")));
    EXPECT_EQ(tasks.asked, std::vector<int>{5});
    EXPECT_EQ(Tips(), "任务ID设置成功:5");
    EXPECT_EQ(gm->txtTaskID->text(), "当前任务ID:<color=green>task_5</color>");

    // Clears the earlier 5 so that the field holds exactly "5.5".
    gm->TaskID->SetText("");
    Type("TaskRow/TaskID", "5.5");
    ASSERT_TRUE(Tap(C("TaskRow/btnSet")));
    // The count stays at the one earlier request: the text is refused as not whole before
    // JumpToTask is reached.
    EXPECT_EQ(tasks.asked.size(), 1u);  // not asked
    EXPECT_EQ(Tips(), "任务ID设置失败, 不是整数:5.5");
}

// Counts the quit requests instead of acting on them, so the test process lives on to check the
// result.
struct QuitStub final : sw::HostQuit {
    int asked = 0;
    QuitStub() { sw::HostQuitSlot::Instance().served = this; }
    void RequestQuit() override { ++asked; }
};

TEST_F(DeveloperPanel, ClearingTheDataWipesEveryKeyAndQuits) {
    QuitStub host;
    DataManager::Instance().SetMoney(999);
    Save::Set(keys::HasRate, 1);
    // Makes sure there is something to wipe; with an empty store the check after the tap would
    // pass without proving anything.
    ASSERT_FALSE(Save::StoredKeys().empty());
    ASSERT_TRUE(Tap(C("Danger/btnClearData")));
    EXPECT_TRUE(Save::StoredKeys().empty());
    EXPECT_EQ(host.asked, 1);
}

}  // namespace
}  // namespace Mirvane::test
