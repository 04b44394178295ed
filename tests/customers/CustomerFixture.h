#pragma once
// A small sales floor for the customer rules: the shop's tables with counter 2's income
// research, an office row per figure, every marker a customer asks for, and pools of
// customers and held cards built in code. The customers have no NavAgent, so every walk is
// refused and counts as arrived at the next movement step: a visit runs frame by frame
// without a navmesh.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PoolManager.h"
#include "core/Save.h"
#include "customers/HeadTips.h"
#include "customers/HoldCard.h"
#include "customers/NPC.h"
#include "customers/NPCManager.h"
#include "floor/PointManager.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/OfficeRecord.h"
#include "shop/ShopFixture.h"
#include "support/TreeFromText.h"

namespace Mirvane::test {

// Counter 2 sells kind 6 at face price 10; counter 1 kinds 1 and 2.
inline constexpr const char* kCustomerCards = R"([
    {"ID": "Scratchcard_1", "CounterID": "Counter_1", "FacePrice": 5, "ResearchId": "null",
     "PipelineName": "ScratchcardL_1"},
    {"ID": "Scratchcard_2", "CounterID": "Counter_1", "FacePrice": 10,
     "ResearchId": "柜台1研究新刮刮乐1", "PipelineName": "ScratchcardL_1"},
    {"ID": "Scratchcard_6", "CounterID": "Counter_2", "FacePrice": 10, "ResearchId": "null",
     "PipelineName": "ScratchcardL_2"}])";

// Counter 1 offers only kinds that must be bought for sale.
inline constexpr const char* kCustomerCounters = R"([
    {"ID": "Counter_1", "UnlockPrice": 0, "ScratchersTypes": [2]},
    {"ID": "Counter_2", "UnlockPrice": 250, "ScratchersTypes": [6]}])";

// Two stores yielding 5 in total.
inline constexpr const char* kCustomerFoods = R"([
    {"ID": "Food_1", "DefaultNum": 3, "AddNum": 1, "MaxLevel": 30, "ResearchId": "null"},
    {"ID": "Food_2", "DefaultNum": 2, "AddNum": 1, "MaxLevel": 30, "ResearchId": "新食品区1"}])";

inline constexpr const char* kCustomerResearch = R"([
    {"ID": "柜台1研究新刮刮乐1", "Duration": 10, "Value": 1},
    {"ID": "柜台2增加柜台收益1", "Duration": 10, "Value": 20},
    {"ID": "柜台2增加柜台收益2", "Duration": 10, "Value": 30},
    {"ID": "新食品区1", "Duration": 10, "Value": 1},
    {"ID": "新食品区3", "Duration": 10, "Value": 1}])";

// Three cards a purchase, no VIPs, one cashier (three at most), a 6 s checkout.
inline constexpr const char* kOffices = R"([
    {"ID": "Office_1", "MaxLevel": 10, "DeafNum": 6, "AddNum": 1, "Type": 1},
    {"ID": "Office_2", "MaxLevel": 10, "DeafNum": 3, "AddNum": 1, "Type": 1},
    {"ID": "Office_3", "MaxLevel": 10, "DeafNum": 0, "AddNum": 0.1, "Type": 1},
    {"ID": "Office_4", "MaxLevel": 2, "DeafNum": 1, "AddNum": 1, "Type": 1},
    {"ID": "Office_5", "MaxLevel": 10, "DeafNum": 6, "AddNum": 0.5, "Type": 2}])";

struct Customers : Shop {
    std::unique_ptr<GameRun> run;
    sw::GameObject* floor = nullptr;

    void SetUp() override {
        Shop::SetUp();
        data.Write("Counter", kCustomerCounters);
        data.Write("Scratchcard", kCustomerCards);
        data.Write("Food", kCustomerFoods);
        data.Write("ResearchItem", kCustomerResearch);
        data.Write("Office", kOffices);
        run = Run();
        Save().SetBool(std::string(keys::FinishGuidance.info.name), true);
        BuildFloor();
        MakePools();
    }
    void TearDown() override { run.reset(); }

    sw::World& world() { return run->world(); }
    void Step(int frames = 1, double dt = 0.1) { run->StepSeconds(frames * dt, dt); }

    void Marker(const std::string& name) {
        sw::GameObject* m = world().CreateGameObject(name, &floor->transform());
        m->AddComponent<PointNode>();
    }
    void BuildFloor() {
        floor = world().CreateGameObject("Floor");
        floor->AddComponent<PointManager>();
        for (int i = 0; i <= 37; ++i)
            Marker(PointManager::NodeName(NpcArea::顾客路径, i, 0));
        for (int c = 0; c < 6; ++c)
            for (int k = 0; k < 6; ++k)
                Marker(PointManager::NodeName(NpcArea::柜台, c, k));
        for (int q = 0; q < 3; ++q)
            for (int k = 0; k <= 5; ++k)
                Marker(PointManager::NodeName(NpcArea::排队, q, k));
        Marker("排队退出点");
        Marker("上车点_1_0");
        for (const auto& e : EnumNames<FoodArea>::kEntries)
            Marker(std::string(e.name));
        Marker("中奖点交互点");
        Marker("乐透台交互点");
    }

    static sw::GameObject* Child(sw::GameObject& parent, const std::string& name,
                                 bool active = true) {
        sw::GameObject* c = parent.world().CreateGameObject(name, &parent.transform());
        c->SetActive(active);
        return c;
    }
    // The customer template's parts, as the generated one names them.
    static NPC* MakeCustomer(sw::Transform& parent) {
        sw::GameObject* npc = parent.gameObject().world().CreateGameObject("NPC", &parent);
        sw::GameObject* models = Child(*npc, "Modles");
        Child(*models, "Shadow");
        for (int i = 1; i <= NPC::kModelCount; ++i)
            Child(*models, "Body_" + std::to_string(i), i == 1);
        Child(*models, "VIP", false);
        Child(*npc, "Hold", false);
        Child(*npc, "Scrape", false);
        Child(*npc, "WinTicket", false);
        Child(*npc, "Medal", false);
        // The bubble's widgets, found by HeadTips when it wakes: the fill under the bar, the
        // face two below its bubble, the texts under theirs, a fade over the prestige.
        sw::GameObject* tips = Child(*npc, "Bubble");
        Child(*Child(*tips, "Progress", false), "Fill")->AddComponent<sw::UiImage>();
        Child(*Child(*Child(*tips, "Emoji", false), "Pop"), "Face")->AddComponent<sw::UiImage>();
        Child(*Child(*tips, "Msg", false), "Txt")->AddComponent<sw::UiText>();
        sw::GameObject* prestige = Child(*tips, "Prestige", false);
        prestige->AddComponent<sw::FadeGroup>();
        Child(*prestige, "Txt")->AddComponent<sw::UiText>();
        tips->AddComponent<HeadTips>();
        npc->AddComponent<sw::bt::BehaviorTree>();
        return npc->AddComponent<NPC>();
    }
    void MakePools() {
        PoolManager& pools = PoolManager::Instance();
        pools.CreateNewPool("NPC", 0, [](sw::Transform& parent) { return MakeCustomer(parent); });
        for (const char* name : {"ScratchcardH_1", "ScratchcardH_2"})
            pools.CreateNewPool(name, 0, [](sw::Transform& parent) -> PoolObj* {
                return parent.gameObject()
                    .world()
                    .CreateGameObject("Card", &parent)
                    ->AddComponent<HoldCard>();
            });
    }

    // Puts stock of a kind on the shelf of line n (and buys the kind for sale).
    static void Stock(int line, std::string_view card, int count) {
        const std::string p = "Pipeline_" + std::to_string(line);
        Buy(card);
        Save().SetInt(Save::Name(keys::MakeScratchcardCount.info, p, card), count);
        Save().SetBool(Save::Name(keys::GetPut.info, p, card), true);
    }
    static int StockOf(int line, std::string_view card) {
        return Save().GetInt(
            Save::Name(keys::MakeScratchcardCount.info, "Pipeline_" + std::to_string(line), card),
            0);
    }
    static NPCManager& Manager() { return NPCManager::Instance(); }
    static NPC* NewCustomer() { return Manager().CreateNpc(1, 0); }

    // Runs the tree text on the customer from the next frame.
    static void RunTree(NPC& npc, const std::string& body) {
        RunTreeText(*npc.gameObject().GetComponent<sw::bt::BehaviorTree>(), body);
    }
    static sw::bt::Status TreeStatus(NPC& npc) {
        return npc.gameObject().GetComponent<sw::bt::BehaviorTree>()->status();
    }
};

}  // namespace Mirvane::test
