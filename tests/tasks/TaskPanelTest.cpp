// The task panel played through its buttons: claiming every task of a stage, the stage chest
// with its first-time finger, and going to a task.
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/Save.h"
#include "core/SoftFinger.h"
#include "core/UIManager.h"
#include "platform/framework/Resources.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panels.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "production/ScratchcardRecord.h"
#include "progression/ResearchItemRecord.h"
#include "support/RulesWorld.h"
#include "support/WidgetTap.h"
#include "tasks/TaskItemUI.h"
#include "tasks/TaskManager.h"
#include "tasks/UITaskPanel.h"

namespace Mirvane {
namespace {

// Occupies the finger slot from construction to destruction. A test must create it before opening
// the panel and keep it alive through the last tap, or the panel's pointing goes unrecorded.
struct FingerStandIn final : SoftFinger {
    std::vector<std::string> pointedAt;
    FingerStandIn() { SoftFingerSlot::Instance().served = this; }
    ~FingerStandIn() override { SoftFingerSlot::Instance().served = nullptr; }
    // Only the target's name is kept, one entry for each call, so the list shows both what was
    // pointed at and how often.
    void PointAt(sw::Transform& target, sw::Vector3, bool) override {
        pointedAt.push_back(target.gameObject().name());
    }
};

struct TaskPanel : test::RulesWorld {
    // Empty until a test assigns Run() to it. Open() and Tap() dereference it, so the run must be
    // started before either is called.
    std::unique_ptr<test::GameRun> run;

    void SetUp() override {
        for (const char* table :
             {"Task", "Equipment", "Food", "Scratchcard", "Research", "ResearchItem", "Office",
              "Counter", "Pipeline", "PlayerInfo", "Localization"})
            data.Copy(std::string("JsonData/") + table + ".json");
        data.Copy("Panels/UITaskPanel.json");
        data.Copy("Prefabs/TaskItemUI.json");
        // Search folders are static state shared by the whole process. Clearing them first keeps a
        // folder added by an earlier test from being searched here.
        sw::Resources::ClearSearchDirs();
        sw::Resources::AddSearchDir(test::GeneratedAssets());
    }
    // Every task of the shipped first stage already done in the shop, none claimed.
    void StartWithStageOneDone() {
        run = Run();
        TaskManager& tasks = TaskManager::Instance();
        for (const TaskRecord& task : tasks.GetStateTaskDatas()) {
            const TaskData& t = task.data();
            switch (t.Type) {
                // This kind is counted by the task manager itself, which reports the total through
                // NpcCount(). The other kinds depend on shop state and are prepared in MakeReady.
                case 9:
                    tasks.AddNpcCount(t.NeedCount);
                    break;
                default:
                    MakeReady(t);
            }
        }
        // Checked in a second pass, once everything is prepared. A fatal failure here ends this
        // helper, not the test that called it.
        for (const TaskRecord& task : tasks.GetStateTaskDatas())
            ASSERT_TRUE(task.IsReady2Complete()) << task.data().ID;
    }
    // Writes the wanted state straight into the save or the records instead of buying anything. It
    // returns void because FAIL() can only be used in a void function.
    static void MakeReady(const TaskData& t) {
        DataManager& tables = DataManager::Instance();
        switch (t.Type) {
            case 2:
                Save::Set(keys::Equipment, t.TargetID, t.NeedCount);
                break;
            case 4:
                Save::Set(keys::FoodLevel, t.TargetID, t.NeedCount);
                break;
            case 6:
                ScratchcardRecord(*tables.GetScratchcardData(t.TargetID)).SetIsUnLock(true);
                break;
            case 8: {
                // Takes what follows the '#', so "a#b" gives "b". Without a '#', find returns
                // npos, adding 1 wraps it to 0, and the whole string is kept.
                std::string item = t.TargetID.substr(t.TargetID.find('#') + 1);
                ResearchItemRecord(*tables.GetResearchItemData(item)).SetLevel(1);
                break;
            }
            default:
                FAIL() << "the first stage grew a task of kind " << t.Type;
        }
    }
    UITaskPanel* Open() {
        auto* panel = UIManager::Instance().OpenUI<UITaskPanel>(UILevel::PopUp);
        // The slide is played out before the panel is returned, so callers look up and tap widgets
        // that have come to rest. The pointer is passed on unchecked, and each test asserts it.
        run->StepSeconds(1, 1.0 / 30);  // slides up
        return panel;
    }
    void Tap(const sw::GameObject& widget) { test::TapWidget(*run, widget.transform()); }
    // Null means that the path leads nowhere or that the object, or a parent of it, is inactive.
    // The tests use it to ask whether a widget is showing.
    static const sw::GameObject* Find(const UIBase& panel, const char* path) {
        sw::Transform* t = panel.transform().Find(path);
        return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
    }
};

TEST_F(TaskPanel, ClaimingEveryTaskOfTheStageOpensTheChestWhichStartsTheNextStage) {
    StartWithStageOneDone();
    FingerStandIn finger;
    UITaskPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const size_t stageSize = TaskManager::Instance().GetStateTaskDatas().size();
    ASSERT_EQ(panel->items().size(), stageSize);
    EXPECT_EQ(Find(*panel, "Bg/Stage/btnStateBox"), nullptr);

    // The log starts after the panel is open, so it holds only the rewards sent by the taps below.
    test::EventLog rewards(EventID::AddReward);
    double money = 0;
    // A claimed row leaves the list, so the next one is always at the front. The assertion on the
    // row count also keeps the loop finite: a tap that removes nothing ends the test.
    while (!panel->items().empty()) {
        TaskItemUI* row = panel->items().front();
        // Taken before the tap, because the row is gone from the list afterwards while the task is
        // still read for its ID and completion.
        const TaskData& task = *row->task();
        EXPECT_EQ(row->transform().Find("btnGo")->gameObject().activeSelf(), false);
        if (task.RewardType == 1)
            money += task.Reward;
        const sw::GameObject* claim = &row->transform().Find("btnClaim")->gameObject();
        const size_t before = panel->items().size();
        Tap(*claim);
        ASSERT_EQ(panel->items().size(), before - 1) << task.ID;
        EXPECT_TRUE(TaskRecord(task).IsCompleted());
    }
    double claimedMoney = 0;
    // The first event argument is the reward type and the second the amount. Only type 1 is
    // summed, matching the rows added up in the loop.
    for (const EventArgs& r : rewards.sent)
        if (r[0].As<int>() == 1)
            claimedMoney += r[1].As<double>();
    EXPECT_DOUBLE_EQ(claimedMoney, money);
    EXPECT_EQ(panel->completeCount, static_cast<int>(stageSize));

    const sw::GameObject* chest = Find(*panel, "Bg/Stage/btnStateBox");
    ASSERT_NE(chest, nullptr);
    // One entry in all: the claims themselves never called the finger, and the chest did so once.
    EXPECT_EQ(finger.pointedAt, (std::vector<std::string>{"btnStateBox"}));
    // Dropping the claim rewards lets the size check below count the chest's reward alone.
    rewards.sent.clear();
    Tap(*chest);
    EXPECT_EQ(TaskManager::Instance().CurrentState(), 2);
    ASSERT_EQ(rewards.sent.size(), 1u);
    EXPECT_EQ(rewards.sent[0][0].As<int>(), 2);
    EXPECT_DOUBLE_EQ(rewards.sent[0][1].As<double>(), 10);
    EXPECT_FALSE(panel->items().empty());  // the second stage's rows
    // The count fed to the first stage's tasks does not carry over into the second.
    EXPECT_EQ(TaskManager::NpcCount(), 0);
}

TEST_F(TaskPanel, AStageAllClaimedShowsTheChestAtOnceAndTheFingerOnlyTheFirstTime) {
    StartWithStageOneDone();
    // Claims through the manager without any panel, so the panel's first opening already finds
    // nothing left to claim.
    for (const TaskRecord& task : TaskManager::Instance().GetStateTaskDatas())
        TaskManager::Instance().CompleteTask(task.data());
    FingerStandIn finger;
    // Both openings share one run and one finger, so the single entry expected after the loop
    // proves that the second opening did not point again.
    for (int opening = 0; opening < 2; ++opening) {
        UITaskPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->items().empty());
        EXPECT_NE(Find(*panel, "Bg/Stage/btnStateBox"), nullptr);
        EXPECT_EQ(Find(*panel, "Bg/Stage/btnProgressBox"), nullptr);
        Tap(*Find(*panel, "Bg/btnClose"));
        run->StepSeconds(0.5, 1.0 / 30);
        EXPECT_EQ(UIManager::Instance().GetUI<UITaskPanel>(), nullptr);
    }
    EXPECT_EQ(finger.pointedAt.size(), 1u);
}

TEST_F(TaskPanel, TheLastChestClosesThePanelAndEndsTheChain) {
    // Replaces the copied table with a single task in a single stage, which makes the first chest
    // also the last. It is written before Run() so that the game starts with it.
    data.Write("Task", R"([{"ID": "task_1", "Describe": "Task_1_Describe", "Type": 9,
        "TargetID": "null", "NeedCount": 1, "RewardType": 1, "Reward": 25, "SkillID": "null",
        "StateID": 1}])");
    run = Run();
    TaskManager::Instance().AddNpcCount(1);
    TaskManager::Instance().CompleteTask(*DataManager::Instance().GetTaskData("task_1"));
    UITaskPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Created after the task is claimed, so the event it records comes from the chest tap and not
    // from the claim.
    test::EventLog ended(EventID::CompleteAllTask);
    Tap(*Find(*panel, "Bg/Stage/btnStateBox"));
    EXPECT_TRUE(TaskManager::Instance().IsCompleteAllTask());
    EXPECT_EQ(ended.sent.size(), 1u);
    EXPECT_EQ(UIManager::Instance().GetUI<UITaskPanel>(), nullptr);
    EXPECT_EQ(TaskManager::Instance().GetFirstTaskData(), nullptr);
}

}  // namespace
}  // namespace Mirvane
