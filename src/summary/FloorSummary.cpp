#include "summary/FloorSummary.h"

#include <nlohmann/json.hpp>

#include "customers/NPC.h"
#include "customers/NPCManager.h"
#include "platform/scene/World.h"
#include "vehicles/Car.h"
#include "vehicles/CarManager.h"

namespace Mirvane {
namespace {

const char* StageName(VisitStage stage) {
    switch (stage) {
        case VisitStage::Arrived: return "arrived";
        case VisitStage::Counters: return "counters";
        case VisitStage::Food: return "food";
        case VisitStage::Lotto: return "lotto";
        case VisitStage::Prize: return "prize";
        case VisitStage::Queue: return "queue";
        case VisitStage::Leaving: return "leaving";
    }
    return "arrived";
}

// Every component of that kind on an active object (the pools live under the persistent root,
// which is one of the roots).
template <class T>
std::vector<T*> Active() {
    std::vector<T*> found;
    for (const auto& root : sw::World::Current().roots())
        for (T* t : root->template GetComponentsInChildren<T>(false))
            found.push_back(t);
    return found;
}

nlohmann::json Cars() {
    int parked = 0, driving = 0;
    for (const Car* car : Active<Car>())
        (car->IsInPark ? parked : driving)++;
    nlohmann::json cars = {{"parked", parked}, {"driving", driving}};
    if (CarManager::HasInstance()) {
        const CarManager& park = CarManager::Instance();
        cars["reserved"] = park.curCount();
        cars["allowed"] = park.GetAllowMaxCar();
    }
    return cars;
}

}  // namespace

void WriteFloorSummary(nlohmann::json& out) {
    nlohmann::json floor;
    floor["cars"] = Cars();
    nlohmann::json stages = nlohmann::json::object();
    for (VisitStage s : {VisitStage::Arrived, VisitStage::Counters, VisitStage::Food,
                         VisitStage::Lotto, VisitStage::Prize, VisitStage::Queue,
                         VisitStage::Leaving})
        stages[StageName(s)] = 0;
    for (const NPC* npc : Active<NPC>())
        stages[StageName(npc->stage)] = stages[StageName(npc->stage)].get<int>() + 1;
    floor["customers"] = std::move(stages);
    if (NPCManager::HasInstance()) {
        const NPCManager& flow = NPCManager::Instance();
        nlohmann::json queues = nlohmann::json::array();
        for (const auto& [queue, count] : flow.queueCount)
            queues.push_back(count);
        floor["queues"] = std::move(queues);
        const NPCManager::Tally& t = flow.tally;
        floor["visits"] = t.customers;
        floor["cards_sold"] = t.cardsSold;
        floor["bills_paid"] = t.billsPaid;
        floor["money_earned"] = t.billed;
        floor["prizes_claimed"] = t.prizesClaimed;
    }
    out["floor"] = std::move(floor);
}

}  // namespace Mirvane
