// Crowds sent to one place at once, in the shipped shop on its real navmesh: every customer
// must get where it was sent (or, at a counter whose six spots are all taken, give it up)
// within a walk's time, and never by the watchdog's hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/Save.h"
#include "customers/CarPark.h"
#include "customers/NPC.h"
#include "customers/NPCManager.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/framework/Resources.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/GameRun.h"
#include "support/TestData.h"
#include "support/TreeFromText.h"
#include "world/MainScene.h"

namespace Mirvane::test {
namespace {

// Longer than any of these walks, shorter than the watchdog's patience.
constexpr double kWalkBudget = 40;
constexpr double kFrame = 1.0 / 30;

struct QuietPark final : CarPark {
    QuietPark() { CarParkSlot::Instance().served = this; }
    ~QuietPark() override { CarParkSlot::Instance().served = nullptr; }
    void RemoveCar(int, int) override {}
};

class FloorJam : public ::testing::Test {
protected:
    void SetUp() override {
        sw::Resources::SetDataDir(ShippedAssets().string());
        run_ = std::make_unique<GameRun>(
            std::make_shared<MemorySaveBackend>(),
            std::make_shared<sw::VirtualWallClock>(LocalTime(2024, 3, 5, 9, 0, 0)));
        GameDataManager::Instance().SetBool(std::string(keys::FinishGuidance.info.name), true);
        ASSERT_NE(LoadMainScene(), nullptr);
        ASSERT_TRUE(sw::NavSystem::Instance().BuildFromScene());
        park_ = std::make_unique<QuietPark>();
    }
    void TearDown() override {
        park_.reset();
        run_.reset();
    }

    // Customers standing a metre apart in the middle of the sales floor, their own trees
    // switched off so the test gives the orders.
    std::vector<NPC*> Customers(int count) {
        std::vector<NPC*> made;
        for (int i = 0; i < count; ++i) {
            NPC* npc = NPCManager::Instance().CreateNpc(1 + i / 6, i % 6);
            EXPECT_NE(npc, nullptr);
            if (!npc)
                continue;
            npc->bt->SetEnabled(false);
            npc->transform().SetPosition(
                {4.0f + static_cast<float>(i % 5), 0, -12.0f - static_cast<float>(i / 5)});
            made.push_back(npc);
        }
        run_->StepSeconds(kFrame, kFrame);  // the crowd takes up the new places
        return made;
    }

    template <class Done>
    bool StepUntil(Done done, double seconds = kWalkBudget) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done())
                return true;
            run_->StepSeconds(kFrame, kFrame);
        }
        return done();
    }

    static void RunTree(NPC& npc, const std::string& body) {
        RunTreeText(*npc.bt, body);
        npc.bt->SetEnabled(true);
    }

    static int WatchdogMoves() { return PointManager::Instance().watchdogMoves; }

    std::unique_ptr<GameRun> run_;
    std::unique_ptr<QuietPark> park_;
};

// The head leaves while the next ticket is still walking up from far off, and a newcomer who
// drew the ticket after it already stands at the queue's entry. The two must not head for one
// place: the newcomer, nearer the cashier, trades tickets with the walker and goes first, and
// the walker heads for the place behind it.
TEST_F(FloorJam, TheQueueWalksOnWhenThePlaceAheadFreesMidWalk) {
    NPCManager& flow = NPCManager::Instance();
    std::vector<NPC*> c = Customers(3);
    ASSERT_EQ(c.size(), 3u);
    NPC& head = *c[0];
    NPC& walker = *c[1];
    NPC& newcomer = *c[2];
    for (NPC* npc : c) {
        npc->SetReachQueue();
        npc->GetQueueNumber();
    }
    // Newcomer's ticket is drawn later in the story; its number is what matters.
    head.transform().SetPosition(flow.GetQueuePoint(0, head.QueueNum)->Position());
    newcomer.transform().SetPosition(flow.GetReachQueuePoint(0)->Position());
    RunTree(head, "<Queueing/>");
    RunTree(walker, "<Queueing/>");
    run_->StepSeconds(2, kFrame);
    ASSERT_EQ(head.bt->status(), sw::bt::Status::Success);
    ASSERT_FALSE(walker.IsReach) << "the walker should still be on its way";
    ASSERT_EQ(walker.QueueNum, newcomer.QueueNum + 1) << "the walker should have let it ahead";

    flow.ClaimPrize(0);
    head.ReachDoor();
    RunTree(newcomer, "<Queueing/>");
    ASSERT_TRUE(StepUntil([&] {
        return newcomer.bt->status() == sw::bt::Status::Success && walker.IsReach;
    })) << "newcomer at place "
        << newcomer.QueueOrder << (newcomer.IsReach ? " arrived" : " walking") << ", walker at "
        << walker.QueueOrder << (walker.IsReach ? " arrived" : " walking");
    EXPECT_EQ(newcomer.QueueOrder, 0);
    EXPECT_EQ(walker.QueueOrder, 1);
    EXPECT_EQ(flow.TicketHolder(0, newcomer.QueueNum), &newcomer);
    EXPECT_EQ(flow.TicketHolder(0, walker.QueueNum), &walker);
    EXPECT_EQ(WatchdogMoves(), 0);
}

// Ten customers who all drew the same spot first: each ends up alone at a spot of its own,
// or, with all six spots taken, waits a moment and passes the counter.
TEST_F(FloorJam, TenCustomersSentToOneStandingPointSpreadOverTheCounter) {
    std::vector<NPC*> crowd = Customers(10);
    ASSERT_EQ(crowd.size(), 10u);
    for (NPC* npc : crowd) {
        npc->counterIndexs = {0};
        npc->isGetCounterPoints = true;
        npc->randomPointIndex = {2, 0, 1, 3, 4, 5};
        npc->SetScratchcardPos();
    }
    auto settled = [&] {
        return std::all_of(crowd.begin(), crowd.end(), [](NPC* n) { return n->IsReach; });
    };
    ASSERT_TRUE(StepUntil(settled)) << "customers still jostling at the counter";
    std::set<int> spots;
    int passed = 0;
    for (NPC* npc : crowd) {
        if (npc->IsCounterTaken()) {
            ++passed;
            continue;
        }
        EXPECT_TRUE(spots.insert(npc->curPointIndex).second)
            << "two customers at spot " << npc->curPointIndex;
        // On its spot, as the navmesh has it (a marker just off the floor is walked to the
        // nearest floor point).
        const sw::Vector3 d = npc->navAgent()->destination() - npc->transform().position();
        EXPECT_LT(d.x * d.x + d.z * d.z, 0.2f * 0.2f) << npc->DescribeState();
    }
    EXPECT_EQ(spots.size(), 6u);
    EXPECT_EQ(passed, 4);
    EXPECT_EQ(NPCManager::Instance().tally.countersTaken, 4);
    EXPECT_EQ(WatchdogMoves(), 0);

    // Leaving the counter hands the spots back.
    for (NPC* npc : crowd)
        npc->PassCounter();
    for (const auto& [counter, owners] : NPCManager::Instance().pointOwners)
        for (const NPC* owner : owners)
            EXPECT_EQ(owner, nullptr) << "counter " << counter;
}

// Walks from one counter to another along the row of counters, each by a small crowd that
// leaves together. The floor between two desks once led behind them, to the shelves and the
// dead ends beside the cart lane: paths through the sales floor's long strips took that way
// round, and walkers meeting in the gaps between desks stood there for good. Every walk must
// stay on the customers' side of the desks and end at a standing point of the counter.
struct CounterWalk {
    const char* name;
    const char* from;  // the marker the crowd sets off from
    int counter;       // index of the counter it heads for
    friend void PrintTo(const CounterWalk& walk, std::ostream* out) { *out << walk.name; }
};

class FloorJamCounterWalk : public FloorJam, public ::testing::WithParamInterface<CounterWalk> {};

TEST_P(FloorJamCounterWalk, StaysInFrontOfTheDesks) {
    const CounterWalk walk = GetParam();
    PointNode* from = PointManager::Instance().FindNode(walk.from);
    ASSERT_NE(from, nullptr) << walk.from;
    // The desks' middle: a customer beyond it stands behind a counter.
    float desks = 1e9f;
    for (int c = 1; c <= 6; ++c) {
        sw::GameObject* stand = sw::World::Current().Find("CounterStand_" + std::to_string(c));
        ASSERT_NE(stand, nullptr) << c;
        desks = std::min(desks, stand->transform().position().x);
    }
    std::vector<NPC*> crowd = Customers(3);
    ASSERT_EQ(crowd.size(), 3u);
    for (size_t i = 0; i < crowd.size(); ++i)
        crowd[i]->transform().SetPosition(from->Position() +
                                          sw::Vector3{-0.7f * static_cast<float>(i), 0, 0});
    run_->StepSeconds(kFrame, kFrame);
    for (size_t i = 0; i < crowd.size(); ++i) {
        NPC& npc = *crowd[i];
        npc.counterIndexs = {walk.counter};
        npc.isGetCounterPoints = true;
        npc.randomPointIndex = {static_cast<int>(i) * 2};  // spots apart
        npc.SetScratchcardPos();
    }
    float deepest = -1e9f;
    std::string who;
    auto arrived = [&] {
        for (NPC* npc : crowd) {
            const sw::Vector3 at = npc->transform().position();
            if (at.x > deepest) {
                deepest = at.x;
                who = npc->DescribeState();
            }
        }
        return std::all_of(crowd.begin(), crowd.end(), [](NPC* n) { return n->IsReach; });
    };
    EXPECT_TRUE(StepUntil(arrived))
        << "the crowd is still on its way to counter " << walk.counter + 1;
    EXPECT_LT(deepest, desks) << "a customer walked behind the counters, to x " << deepest << " ("
                              << who << ")";
    for (NPC* npc : crowd)
        EXPECT_FALSE(npc->IsCounterTaken()) << npc->DescribeState();
    EXPECT_EQ(WatchdogMoves(), 0);
}

INSTANTIATE_TEST_SUITE_P(AlongTheCounters, FloorJamCounterWalk,
                         ::testing::Values(CounterWalk{"DoorToCounter1", "顾客路径_0", 0},
                                           CounterWalk{"DoorToCounter2", "顾客路径_0", 1},
                                           CounterWalk{"DoorToCounter3", "顾客路径_0", 2},
                                           CounterWalk{"Counter1ToCounter4", "柜台_1_2", 3},
                                           CounterWalk{"Counter1ToCounter6", "柜台_1_2", 5},
                                           CounterWalk{"Counter4ToCounter1", "柜台_4_3", 0},
                                           CounterWalk{"Counter6ToCounter2", "柜台_6_3", 1},
                                           CounterWalk{"Counter6ToCounter1", "柜台_6_3", 0}),
                         [](const ::testing::TestParamInfo<CounterWalk>& walk) {
                             return walk.param.name;
                         });

// Every paying customer visits every food area at its one interaction point.
TEST_F(FloorJam, TwentyCustomersAtOneFoodPointAllGetServed) {
    std::vector<NPC*> crowd = Customers(20);
    ASSERT_EQ(crowd.size(), 20u);
    PointNode* food = NPCManager::Instance().GetFoodPoint(1);
    ASSERT_NE(food, nullptr);
    for (NPC* npc : crowd) {
        npc->foodPoints = {food};
        npc->SetFoodPos();
    }
    auto served = [&] {
        return std::all_of(crowd.begin(), crowd.end(), [](NPC* n) { return n->IsReach; });
    };
    const auto waiting = [&] {
        return std::count_if(crowd.begin(), crowd.end(), [](NPC* n) { return !n->IsReach; });
    };
    ASSERT_TRUE(StepUntil(served)) << waiting() << " customers still crowding the food point";
    EXPECT_EQ(WatchdogMoves(), 0);
}

}  // namespace
}  // namespace Mirvane::test
