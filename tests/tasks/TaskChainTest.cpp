// The task chain: what each kind of task measures, claiming, the stage chest, the rating prompt
// and the end of the chain.
#include <gtest/gtest.h>

#include <functional>

#include "core/DataManager.h"
#include "core/Save.h"
#include "core/UIManager.h"
#include "production/ScratchcardRecord.h"
#include "progression/OfficeRecord.h"
#include "progression/ResearchItemRecord.h"
#include "shop/FoodRecord.h"
#include "support/RulesWorld.h"
#include "tasks/PanelProbe.h"
#include "tasks/TaskManager.h"
#include "ui/HudTasks.h"
#include "ui/UIFiveStar.h"

namespace Mirvane {
namespace {

// Runs the task manager on a small task table written by each test, over the shipped tables of the
// shop. The world is a member of this derived fixture, so it is destroyed before the store, the
// clock and the data folder in the base.
struct TaskChain : test::RulesWorld {
    std::unique_ptr<test::GameRun> run;

    void SetUp() override {
        for (const char* table : {"Equipment", "Food", "Scratchcard", "Research", "ResearchItem",
                                  "Office", "Counter", "Pipeline", "PlayerInfo"})
            data.Copy(std::string("JsonData/") + table + ".json");
        test::WritePanelTemplate(data, "UIFiveStar");  // the real panel, on a bare template
    }
    // Starts the game on a task table of the given rows.
    void Start(const std::string& rows) {
        // Written before the world starts, since the tables are loaded by the time Run returns.
        data.Write("Task", "[" + rows + "]");
        run = Run();
        ASSERT_TRUE(DataManager::Instance().loaded());
    }
    static std::string Row(int n, int type, const std::string& target, int need, int stage,
                           const std::string& skill = "null") {
        // Builds one JSON row. A target or skill of "null" ends up in quotes, so it is the text
        // null and not a JSON null. The reward is the same in every row because these tests look
        // at progress, not payment.
        return R"({"ID": "task_)" + std::to_string(n) + R"(", "Describe": "Task_)" +
               std::to_string(n) + R"(_Describe", "Type": )" + std::to_string(type) +
               R"(, "TargetID": ")" + target + R"(", "NeedCount": )" + std::to_string(need) +
               R"(, "RewardType": 1, "Reward": 25, "SkillID": ")" + skill + R"(", "StateID": )" +
               std::to_string(stage) + "}";
    }
    static TaskRecord Task(int n) {
        // The lookup is dereferenced unchecked, so row n must be in the table given to Start. Each
        // call makes a new record from the running world's data.
        return TaskRecord(*DataManager::Instance().GetTaskData("task_" + std::to_string(n)));
    }
};

TEST_F(TaskChain, EachKindMeasuresItsPartOfTheShop) {
    struct Case {
        const char* what;
        int type;
        const char* target;
        int need;
        std::function<void()> makeReady;
    };
    // Refers to the Instance function, not to the manager it returns. Each tables() call therefore
    // finds the manager of the current world, although the cases are built before any world has
    // started.
    auto& tables = DataManager::Instance;
    const Case cases[] = {
        {"the third line", 1, "Pipeline_3", 1,
         [] {
             Save::Set(keys::PipelineUnlockLevel, 2);
             // This kind counts yes or no, not lines: it stays at 0 until the third line is open
             // and then reads 1, which is all it needs.
             EXPECT_EQ(Task(1).CurCount(), 0);  // two lines are not three
             Save::Set(keys::PipelineUnlockLevel, 3);
         }},
        {"equipment level", 2, "Equipment_1", 2,
         [] { Save::Set(keys::Equipment, "Equipment_1", 2); }},
        {"a food store researched", 3, "Food_2", 1,
         [&] {
             // The task names the food, but the level is set on the research item that the food's
             // ResearchId points to.
             const FoodData* food = tables().GetFoodData("Food_2");
             ResearchItemRecord(*tables().GetResearchItemData(food->ResearchId)).SetLevel(1);
         }},
        {"food store level", 4, "Food_1", 3,
         [&] { FoodRecord(*tables().GetFoodData("Food_1")).SetLevel(3); }},
        {"the second counter", 5, "Counter_2", 1, [] { Save::Set(keys::CounterUnlockLevel, 2); }},
        {"a card kind bought", 6, "Scratchcard_2", 1,
         [&] {
             ScratchcardRecord(*tables().GetScratchcardData("Scratchcard_2")).SetIsUnLock(true);
         }},
        {"office level", 7, "Office_1", 2,
         [] { OfficeRecord(*OfficeRecord::Find(OfficeID::Office_1)).SetLevel(2); }},
        {"research done", 8, "柜台1#柜台1研究新刮刮乐1", 1,
         [&] {
             // The target joins two names with #, and the second one is the research item.
             ResearchItemRecord(*tables().GetResearchItemData("柜台1研究新刮刮乐1")).SetLevel(1);
         }},
        {"customers", 9, "null", 3, [] { TaskManager::Instance().AddNpcCount(3); }},
        {"paper orders", 10, "null", 2, [] { TaskManager::SetPaperCount(2); }},
        {"prizes", 11, "null", 1, [] { TaskManager::Instance().AddWinCount(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the levels and counters of the case before, which could otherwise make this task
        // ready from the start.
        saveStore->DeleteAll();
        Start(Row(1, c.type, c.target, c.need, 1));
        EXPECT_FALSE(Task(1).IsReady2Complete());
        c.makeReady();
        EXPECT_EQ(Task(1).CurCount(), c.need);
        EXPECT_TRUE(Task(1).IsReady2Complete());
        // Start assigns to run, which would build the next world while the old one still existed.
        // Ending it here keeps one world at a time.
        run.reset();
    }
}

TEST_F(TaskChain, AKindOutsideTheTableOrAMissingTargetNeverMoves) {
    // Kind 12 lies past the eleven kinds tried above, and Equipment_99 stands for a target that
    // does not exist. Both must read 0 rather than fail, and the 50 customers added below must not
    // leak into the unknown kind.
    Start(Row(1, 12, "null", 1, 1) + "," + Row(2, 2, "Equipment_99", 1, 1));
    TaskManager::Instance().AddNpcCount(50);
    EXPECT_EQ(Task(1).CurCount(), 0);
    EXPECT_EQ(Task(2).CurCount(), 0);
}

TEST_F(TaskChain, ClaimingMovesTheBarOnAndTheChestStartsTheNextStageFromZero) {
    // Tasks 1 and 3 both count customers but belong to different stages, so the counter has to
    // start again between them. Task 2 completes the first stage.
    Start(Row(1, 9, "null", 2, 1) + "," + Row(2, 11, "null", 1, 1) + "," + Row(3, 9, "null", 5, 2));
    TaskManager& tasks = TaskManager::Instance();
    EXPECT_EQ(tasks.MaxState, 2);
    ASSERT_EQ(tasks.GetStateTaskDatas().size(), 2u);
    EXPECT_EQ(tasks.GetFirstTaskData()->ID, "task_1");

    tasks.AddNpcCount(2);
    tasks.AddWinCount(1);
    // No task here asks for paper; the count is set so that the chest can be seen to clear it as
    // well.
    TaskManager::SetPaperCount(4);
    test::EventLog refreshes(EventID::RefreshTaskUI);
    tasks.CompleteTask(Task(1).data());
    EXPECT_TRUE(Task(1).IsCompleted());
    // The key is spelled out, so a change to the saved name, which would lose players' progress,
    // fails here.
    EXPECT_EQ(saveStore->GetInt("TaskIDtask_1", 0), 1);
    EXPECT_EQ(refreshes.sent.size(), 1u);
    EXPECT_EQ(tasks.GetFirstTaskData()->ID, "task_2");
    tasks.CompleteTask(Task(2).data());
    // Stage 2 already has a row, but the stage does not move on until its chest is claimed.
    EXPECT_EQ(tasks.GetFirstTaskData(), nullptr);  // the chest waits

    tasks.CompleteStateTask();
    EXPECT_EQ(tasks.CurrentState(), 2);
    EXPECT_EQ(saveStore->GetInt("TaskStateID", 0), 2);
    // One refresh for each of the two claims and one for the chest.
    EXPECT_EQ(refreshes.sent.size(), 3u);
    EXPECT_EQ(TaskManager::NpcCount(), 0);
    EXPECT_EQ(TaskManager::PaperCount(), 0);
    EXPECT_EQ(TaskManager::WinCount(), 0);
    EXPECT_EQ(tasks.GetFirstTaskData()->ID, "task_3");
    EXPECT_FALSE(tasks.IsCompleteAllTask());

    tasks.CompleteTask(Task(3).data());
    tasks.CompleteStateTask();  // the last chest ends the chain
    EXPECT_TRUE(tasks.IsCompleteAllTask());
    EXPECT_EQ(tasks.GetFirstTaskData(), nullptr);
    EXPECT_TRUE(Task(1).IsCompleted());  // earlier claims stay
}

TEST_F(TaskChain, TheHudReadsTheStageAndCountsItsPaperOrders) {
    Start(Row(1, 10, "null", 1, 1) + "," + Row(2, 9, "null", 5, 1) + "," + Row(3, 9, "null", 1, 2));
    TaskManager& manager = TaskManager::Instance();
    HudTasks* hud = HudTasksSlot::Instance().served;
    ASSERT_NE(hud, nullptr);
    // The HUD gets values, not live records, so the test asks again after each change instead of
    // reading this one.
    std::optional<HudTask> first = hud->GetFirstTaskData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ID, "task_1");
    EXPECT_EQ(first->Describe, "Task_1_Describe");
    EXPECT_FALSE(first->IsReady2Complete);

    hud->AddPaperCount();  // the player ordered paper
    EXPECT_EQ(TaskManager::PaperCount(), 1);
    std::vector<HudTask> stage = hud->GetStateTaskDatas();
    // The third row belongs to stage 2 and is left out.
    ASSERT_EQ(stage.size(), 2u);
    EXPECT_TRUE(stage[0].IsReady2Complete);
    EXPECT_FALSE(stage[1].IsReady2Complete);

    manager.CompleteTask(Task(1).data());
    EXPECT_EQ(hud->GetFirstTaskData()->ID, "task_2");
    EXPECT_TRUE(hud->GetStateTaskDatas()[0].IsCompleted);
    EXPECT_FALSE(hud->IsCompleteAllTask());
    // One past the last stage is how the chain says it is finished.
    manager.SetCurrentState(3);
    EXPECT_TRUE(hud->IsCompleteAllTask());
    EXPECT_FALSE(hud->GetFirstTaskData());
}

TEST_F(TaskChain, TheRatingPromptFollowsStagesTwoFiveAndTenUntilThePlayerHasRated) {
    std::string rows;
    // One task for each of eleven stages, so that stage 10 is followed by another and is not also
    // the end of the chain.
    for (int stage = 1; stage <= 11; ++stage)
        rows += (stage > 1 ? "," : "") + Row(stage, 9, "null", 1, stage);
    Start(rows);
    TaskManager& tasks = TaskManager::Instance();
    auto prompting = [] { return UIManager::Instance().GetUI<UIFiveStar>() != nullptr; };
    std::vector<int> prompted;
    for (int stage = 1; stage <= 11; ++stage) {
        // The stage is completed without claiming its task, so the loop's number and the current
        // stage rise together.
        tasks.CompleteStateTask();
        if (prompting())
            prompted.push_back(stage);
        // Without this, the prompt opened after stage 2 would still be found after stages 3 and 4.
        UIManager::Instance().CloseAllTopUI();
    }
    EXPECT_EQ(prompted, (std::vector<int>{2, 5, 10}));

    Save::Set(keys::HasRate, 1);  // rated from the store page
    // Back to a stage that prompted above, so only the saved rating can explain the silence.
    tasks.SetCurrentState(5);
    tasks.CompleteStateTask();
    EXPECT_FALSE(prompting());
}

TEST_F(TaskChain, TheDevelopersJumpCompletesEverythingBeforeTheTask) {
    std::string rows;
    // Integer division puts two tasks in each stage: 1 and 2 in stage 1, 3 and 4 in stage 2, 5 and
    // 6 in stage 3.
    for (int n = 1; n <= 6; ++n)
        rows += (n > 1 ? "," : "") + Row(n, 9, "null", 1, (n + 1) / 2);
    Start(rows);
    TaskManager& tasks = TaskManager::Instance();
    tasks.AddNpcCount(7);
    tasks.CompleteTask(Task(6).data());  // a later claim is undone by the jump
    EXPECT_EQ(tasks.JumpToTask(5), "task_5");
    // Tasks 1 to 4 are complete although none was claimed, while 5 and 6 are open, the claim on 6
    // being taken back. The stage becomes that of task 5, which is 3, and the seven customers are
    // cleared.
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Task(n).IsCompleted(), n < 5) << n;
    EXPECT_EQ(tasks.CurrentState(), 3);
    EXPECT_EQ(TaskManager::NpcCount(), 0);

    EXPECT_EQ(tasks.JumpToTask(99), std::nullopt);  // a typo leaves the chain as it was
    EXPECT_EQ(tasks.CurrentState(), 3);
    EXPECT_TRUE(Task(4).IsCompleted());
}

}  // namespace
}  // namespace Mirvane
