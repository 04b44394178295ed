// Customers in the shipped shop on a virtual clock: created where cars park, they walk the real
// navmesh, buy at counter 1, queue and pay, and winners collect their prizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/Save.h"
#include "customers/CarPark.h"
#include "customers/NPC.h"
#include "customers/NPCManager.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/framework/Resources.h"
#include "platform/nav/NavSystem.h"
#include "production/ProductionIds.h"
#include "shop/FoodStoreManager.h"
#include "support/GameRun.h"
#include "world/MainScene.h"

namespace Mirvane::test {
namespace {

struct Park final : CarPark {
    std::vector<std::string> left;
    Park() { CarParkSlot::Instance().served = this; }
    ~Park() override { CarParkSlot::Instance().served = nullptr; }
    void RemoveCar(int index, int order) override {
        left.push_back(std::to_string(index) + "_" + std::to_string(order));
    }
};

TEST(ShopWalk, CustomersFromParkedCarsBuyQueuePayAndWinnersCollect) {
    sw::Resources::SetDataDir(ShippedAssets());
    auto store = std::make_shared<MemorySaveBackend>();
    GameRun run(store, std::make_shared<sw::VirtualWallClock>(LocalTime(2024, 3, 5, 9, 0, 0)));
    GameDataManager& save = GameDataManager::Instance();
    save.SetBool(std::string(keys::FinishGuidance.info.name), true);
    const std::string stockKey =
        Save::Name(keys::MakeScratchcardCount.info, "Pipeline_1", "Scratchcard_1");
    save.SetInt(stockKey, 200);
    save.SetBool(Save::Name(keys::GetPut.info, "Pipeline_1", "Scratchcard_1"), true);
    ASSERT_NE(LoadMainScene(), nullptr);
    ASSERT_TRUE(sw::NavSystem::Instance().BuildFromScene());
    Park park;

    NPCManager& manager = NPCManager::Instance();
    EventManager::Instance().Send(EventID::LottoStateChange, {false});
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Winer});
    const double money = DataManager::Instance().Money();
    const double prestige = DataManager::Instance().Prestige();

    std::vector<sw::Handle<NPC>> customers;
    for (int order = 0; order < 5; ++order) {
        NPC* npc = manager.CreateNpc(1, order);
        ASSERT_NE(npc, nullptr);
        customers.emplace_back(npc);
        run.StepSeconds(1.5, 1.0 / 30);
    }
    ASSERT_EQ(customers[0]->winID, WinID::Lotto);
    ASSERT_EQ(customers[1]->winID, WinID::Card);

    // Each bill as the cashier computes it, taken the frame the customer pays.
    std::map<int, double> bills;
    auto allGone = [&] {
        bool gone = true;
        for (size_t i = 0; i < customers.size(); ++i) {
            NPC* npc = customers[i].Get();
            if (npc && npc->IsPay && !bills.count(static_cast<int>(i))) {
                double bill = FoodStoreManager::GetExtraIncome();
                for (const auto& [kind, count] : npc->buyMap)
                    bill += NPCManager::GetFacePrice(
                                *DataManager::Instance().GetScratchcardData(kind)) *
                            count;
                bills[static_cast<int>(i)] = static_cast<int>(bill);
            }
            gone = gone && npc && !npc->gameObject().activeSelf();
        }
        return gone;
    };
    int frames = 0;
    for (; frames < 400 * 30 && !allGone(); ++frames)
        run.StepSeconds(1.0 / 30, 1.0 / 30);

    ASSERT_TRUE(allGone()) << "customers still in the shop";
    // They walked the floor: a visit takes a while, not a frame per stop.
    EXPECT_GT(frames, 30 * 30) << frames;
    EXPECT_EQ(bills.size(), 3u);  // the three shoppers; winners pay nothing
    double billed = 0;
    for (const auto& [who, bill] : bills)
        billed += bill;
    EXPECT_GT(billed, 0);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Money() - money, billed);
    EXPECT_LT(save.GetInt(stockKey, 0), 200);
    EXPECT_DOUBLE_EQ(DataManager::Instance().Prestige() - prestige, 2);
    EXPECT_TRUE(save.GetBool(std::string(keys::ReceiveAward.info.name), false));
    EXPECT_EQ(park.left.size(), customers.size());
    for (const auto& [counter, points] : manager.waitMap)
        for (bool held : points)
            EXPECT_FALSE(held) << "counter " << counter;
    for (const auto& [queue, count] : manager.queueCount)
        EXPECT_EQ(count, 0) << "queue " << queue;
    EXPECT_EQ(manager.queueHead[0], 4);  // the card winner and three shoppers were served
}

// Everyone committed to a queue walks to its one entry point to take a ticket, and everyone
// leaving passes the door: a crowd arriving together must still get through, not jostle round
// the point for ever.
TEST(ShopWalk, ACrowdHeadingForTheQueueEntryAllTakeTickets) {
    sw::Resources::SetDataDir(ShippedAssets());
    auto store = std::make_shared<MemorySaveBackend>();
    GameRun run(store, std::make_shared<sw::VirtualWallClock>(LocalTime(2024, 3, 5, 9, 0, 0)));
    GameDataManager::Instance().SetBool(std::string(keys::FinishGuidance.info.name), true);
    ASSERT_NE(LoadMainScene(), nullptr);
    ASSERT_TRUE(sw::NavSystem::Instance().BuildFromScene());
    Park park;
    NPCManager& manager = NPCManager::Instance();
    std::vector<NPC*> crowd;
    for (int order = 0; order < 5; ++order) {
        NPC* npc = manager.CreateNpc(2, order);
        ASSERT_NE(npc, nullptr);
        if (npc->bt)
            npc->bt->SetEnabled(false);  // this test walks them itself
        npc->SetReachQueue();
        npc->SetReachQueuePos();
        crowd.push_back(npc);
    }
    auto ticketed = [&] {
        return std::all_of(crowd.begin(), crowd.end(), [](NPC* n) { return n->IsReachQueue; });
    };
    for (int frame = 0; frame < 120 * 30 && !ticketed(); ++frame)
        run.StepSeconds(1.0 / 30, 1.0 / 30);
    ASSERT_TRUE(ticketed()) << "customers still crowding the queue's entry";
    std::vector<int> tickets;
    for (NPC* npc : crowd)
        tickets.push_back(npc->QueueNum);
    std::sort(tickets.begin(), tickets.end());
    EXPECT_EQ(tickets, (std::vector<int>{0, 1, 2, 3, 4}));

    // Then they all leave by the door at once.
    int through = 0;
    for (NPC* npc : crowd)
        npc->ReachDoor();
    for (int frame = 0; frame < 120 * 30 && through < 5; ++frame) {
        run.StepSeconds(1.0 / 30, 1.0 / 30);
        through = static_cast<int>(
            std::count_if(crowd.begin(), crowd.end(), [](NPC* n) { return n->IsReach; }));
    }
    EXPECT_EQ(through, 5) << "customers still crowding the door";
}

}  // namespace
}  // namespace Mirvane::test
