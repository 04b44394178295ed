// The customer's behaviour tasks, run in small trees on a customer that arrives wherever it
// walks one frame later.
#include <gtest/gtest.h>

#include "customers/CarPark.h"
#include "customers/CustomerFixture.h"
#include "platform/base/Log.h"

namespace Mirvane::test {
namespace {

using sw::bt::Status;

struct ParkStandIn final : CarPark {
    Journal* journal;
    explicit ParkStandIn(Journal& j) : journal(&j) { CarParkSlot::Instance().served = this; }
    ~ParkStandIn() override { CarParkSlot::Instance().served = nullptr; }
    void RemoveCar(int index, int order) override {
        journal->push_back("remove car " + std::to_string(index) + "_" + std::to_string(order));
    }
};

TEST_F(Customers, WaitCounterEndsWhenStockArrivesAndExitCounterBuys) {
    Buy("Scratchcard_1");
    NPC* npc = NewCustomer();
    npc->curCountIndex = 0;
    npc->curPointIndex = 2;
    npc->curBuyS_ID = ScratchcardID::Scratchcard_1;
    RunTree(*npc, "<Sequence><WaitCounter waitTime='10'/><ExitCounter/></Sequence>");
    // 2 s of the 10 s wait with nothing in stock: the tree has to be still running, and the
    // standing point (counter 0, point 2) held.
    Step(20);
    EXPECT_EQ(TreeStatus(*npc), Status::Running);
    EXPECT_TRUE(Manager().IsWaitNpc(0, 2));
    Stock(1, "Scratchcard_1", 50);
    // One frame carries the sequence through both tasks: the wait ends on the new stock, then the
    // exit gives the point back and buys 3 cards, leaving 50 - 3 = 47.
    Step(1);
    EXPECT_EQ(TreeStatus(*npc), Status::Success);
    EXPECT_FALSE(Manager().IsWaitNpc(0, 2));
    EXPECT_EQ(npc->buyMap[ScratchcardID::Scratchcard_1], 3);
    EXPECT_EQ(StockOf(1, "Scratchcard_1"), 47);
}

TEST_F(Customers, JudgmentQueueHasCommittedTheCustomerWhenItSucceeds) {
    NPC* npc = NewCustomer();
    // Four leaves a single place, as a queue is full at five. The first customer takes it, so the
    // count is already 5 when its task reports success; the second fails and must leave the count
    // at 5.
    Manager().queueCount[0] = 4;
    RunTree(*npc, "<JudgmentQueue/>");
    Step(1);
    EXPECT_EQ(TreeStatus(*npc), Status::Success);
    EXPECT_EQ(Manager().queueCount[0], 5);
    EXPECT_EQ(npc->QueueCounterNum, 0);

    NPC* late = NewCustomer();
    RunTree(*late, "<JudgmentQueue/>");
    Step(1);
    EXPECT_EQ(TreeStatus(*late), Status::Failure);
    EXPECT_EQ(Manager().queueCount[0], 5);
}

TEST_F(Customers, WanderPathWandersWhileQueuesAreFullAndFailsTheFrameOneFrees) {
    NPC* npc = NewCustomer();
    Manager().queueCount[0] = 5;
    RunTree(*npc, "<WanderPath/>");
    Step(30);
    EXPECT_EQ(TreeStatus(*npc), Status::Running);
    // Serving the head lowers the count from 5 to 4, which opens a place. The task then fails
    // instead of succeeding, and does so on the very next frame.
    Manager().ClaimPrize(0);
    Step(1);
    EXPECT_EQ(TreeStatus(*npc), Status::Failure);
}

TEST_F(Customers, ClearingQueueTakesTwoSecondsDuringTheTutorialAndTheCashierTimeAfter) {
    for (bool tutorial : {true, false}) {
        Save().SetBool(std::string(keys::FinishGuidance.info.name), !tutorial);
        // Reset on each pass, so that the check at the end reads what this pass wrote: the flag is
        // set by a clearing during the tutorial and stays false after it.
        Save().SetBool(std::string(keys::Close.info.name), false);
        NPC* npc = NewCustomer();
        npc->buyMap[ScratchcardID::Scratchcard_1] = 3;
        npc->QueueCounterNum = 0;
        Manager().queueCount[0] = 1;
        RunTree(*npc, "<ClearingQueue win='false'/>");
        const double before = Money();
        const int seconds = tutorial ? 2 : 6;  // Office_5 at level 0: 6 s
        // One frame short of the time, then two more to step past it: 19 and 21 frames for the 2 s
        // case, 59 and 61 for the 6 s one.
        Step(seconds * 10 - 1);
        EXPECT_EQ(TreeStatus(*npc), Status::Running) << tutorial;
        Step(2);
        EXPECT_EQ(TreeStatus(*npc), Status::Success) << tutorial;
        // Food income of 5 plus three cards at 5 each makes 20, the same in both passes: the
        // tutorial shortens the wait, not the bill.
        EXPECT_DOUBLE_EQ(Money() - before, 5 + 3 * 5) << tutorial;
        EXPECT_TRUE(npc->IsPay);
        EXPECT_EQ(Manager().queueCount[0], 0);
        EXPECT_EQ(Save().GetBool(std::string(keys::Close.info.name), false), tutorial);
        npc->RecycleSelf();
    }
}

TEST_F(Customers, APrizeAtTheCashierPaysPrestigeAndNoBill) {
    NPC* npc = NewCustomer();
    npc->Init(1, 0, WinID::Card, false);
    Manager().queueCount[0] = 1;
    RunTree(*npc, "<ClearingQueue win='true'/>");
    const double money = Money();
    const double prestige = DataManager::Instance().Prestige();
    // 7 s outlasts both clearing times, the tutorial's 2 s and the cashier's 6 s.
    Step(70);
    EXPECT_EQ(TreeStatus(*npc), Status::Success);
    EXPECT_DOUBLE_EQ(Money(), money);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Prestige() - prestige, 1);
    EXPECT_FALSE(npc->win);
    // A prize moves the queue on just as a paid bill does, or the customers behind would never
    // advance.
    EXPECT_EQ(Manager().queueHead[0], 1);
}

TEST_F(Customers, ExitQueueNeverSucceedsTheCustomerGoesAndItsCarLeaves) {
    ParkStandIn park(journal);
    NPC* npc = NewCustomer();
    RunTree(*npc, "<ExitQueue/>");
    Step(1);
    EXPECT_EQ(TreeStatus(*npc), Status::Running);
    Step(1);
    EXPECT_FALSE(npc->gameObject().activeSelf());
    EXPECT_NE(TreeStatus(*npc), Status::Success);
    // The whole journal is compared, so a second removal or any other entry would fail the test
    // too. The text is the car's index and order joined by an underscore.
    EXPECT_EQ(journal, (Journal{"remove car 1_0"}));
}

TEST_F(Customers, TasksWithoutACustomerLogTheirNameAndFail) {
    sw::GameObject* stranger = world().CreateGameObject("Stranger");
    auto* bt = stranger->AddComponent<sw::bt::BehaviorTree>();
    std::string error;
    // A selector moves on to its next child when one fails, so a single frame runs all four tasks,
    // and the tree fails once the last of them has.
    bt->SetAsset(sw::bt::TreeLibrary::Parse(
        "<root BTCPP_format='4'><BehaviorTree ID='T'><Selector><BuyScratchcard/>"
        "<ReachPoint l_ID='架子区'/><ReachDance/><Seek TargetId='排队退出点'/></Selector>"
        "</BehaviorTree></root>",
        "test", error));
    // The capture has to exist before the step, since the messages are logged while the tree runs.
    sw::LogCapture log;
    Step(1);
    EXPECT_EQ(bt->status(), Status::Failure);
    EXPECT_TRUE(log.Contains("不存在NPC组件，无法使用BuyScratchcard行为"));
    // The ReachPoint node logs itself as ReachBuyPoint, so the expected text differs from the tag
    // in the tree.
    EXPECT_TRUE(log.Contains("不存在NPC组件，无法使用ReachBuyPoint行为"));
    EXPECT_TRUE(log.Contains("不存在RichMan组件，无法使用ReachDance行为"));
    EXPECT_TRUE(log.Contains("不存在AIComponent组建，无法使用Seek行为"));
}

TEST_F(Customers, TheShippedTreesLoad) {
    sw::Resources::AddSearchDir(std::string(SW_TEST_SOURCE_DIR) + "/assets");
    sw::bt::TreeLibrary::Clear();
    for (const char* tree : {"Customer", "RichMan"})
        EXPECT_NE(sw::bt::TreeLibrary::Load(tree), nullptr) << tree;
    // Search directories are shared by the whole process, so they are dropped here. The loop uses
    // EXPECT, not ASSERT, so this line is reached even when a tree fails to load.
    sw::Resources::ClearSearchDirs();
}

}  // namespace
}  // namespace Mirvane::test
