#include "summary/FloorSummary.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "customers/IncomeBoost.h"
#include "customers/NPC.h"
#include "customers/NPCManager.h"
#include "floor/PointManager.h"
#include "lotto/LottoStageManager.h"
#include "platform/scene/World.h"
#include "production/AutoFillBoost.h"
#include "progression/ShopaholicBoost.h"
#include "vehicles/Car.h"
#include "vehicles/CarManager.h"
#include "vehicles/CustomerBoost.h"
#include "world/CameraManager.h"

namespace Mirvane {
namespace {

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
    nlohmann::json waits = nlohmann::json::object();
    for (VisitStage s : kVisitStages) {
        stages[VisitStageName(s)] = 0;
        waits[VisitStageName(s)] = 0.0;
    }
    const double now = sw::World::Current().time().time();
    for (const NPC* npc : Active<NPC>()) {
        const char* name = VisitStageName(npc->stage);
        stages[name] = stages[name].get<int>() + 1;
        // Longest time any customer has spent in its current stage: a floor that jams shows
        // as waits that grow without end.
        waits[name] =
            std::max(waits[name].get<double>(), std::round((now - npc->stageSince) * 10) / 10);
    }
    floor["customers"] = std::move(stages);
    floor["longest_waits"] = std::move(waits);
    if (PointManager::HasInstance())
        floor["watchdog_moves"] = PointManager::Instance().watchdogMoves;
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
        floor["left_empty_handed"] = t.leftEmptyHanded;
        floor["counters_taken"] = t.countersTaken;
        // Padded to the end of the run, so tens without a bill show as zeros.
        std::vector<int> tens = t.billsPerTenMinutes;
        tens.resize(std::max(tens.size(), static_cast<size_t>(std::ceil(now / 600 - 1e-6))), 0);
        floor["bills_per_ten_minutes"] = tens;
        nlohmann::json averages = nlohmann::json::object();
        for (VisitStage stage : kVisitStages) {
            const auto i = static_cast<size_t>(stage);
            averages[VisitStageName(stage)] =
                t.stageCount[i] ? std::round(t.stageSeconds[i] / t.stageCount[i] * 10) / 10 : 0.0;
        }
        averages["visit"] =
            t.visitsDone ? std::round(t.visitSeconds / t.visitsDone * 10) / 10 : 0.0;
        floor["average_seconds"] = std::move(averages);
        const double hours = now / 3600;
        floor["visits_per_hour"] = hours > 0 ? std::round(t.customers / hours * 10) / 10 : 0.0;
    }
    // The rewarded boosts running now (the customer boost shows in cars.allowed too).
    floor["boosts"] = {{"customers", IsCustomerBoost()},
                       {"purchases_doubled", IsShopaholicBoost()},
                       {"checkout_doubled", IsIncomeBoost()},
                       {"paper_auto_filling", IsAutoFilling()}};
    if (LottoStageManager::HasInstance()) {
        const LottoStageManager& stage = LottoStageManager::Instance();
        floor["lotto"] = {{"running", stage.IsLottoStageing()},
                          {"seconds_left", std::round(stage.RemianLottoTime)},
                          {"tickets", stage.JionCount()},
                          {"ticket_price", stage.Price()},
                          {"house_share_percent", stage.Odds()},
                          {"share_collectable", stage.CanAcceptPrize()},
                          {"share", stage.ProfitPrice()}};
    }
    out["floor"] = std::move(floor);
    // Where the player's view stands and whether it answers a drag: a shop the player cannot
    // pan to its counters stops selling as surely as one out of paper.
    if (CameraManager::HasInstance()) {
        const CameraManager& camera = CameraManager::Instance();
        const sw::Vector3 at = camera.transform().position();
        out["camera"] = {{"position", {at.x, at.y, at.z}},
                         {"touch", camera.IsEnableCameraTouch()},
                         {"pans", camera.IsEnableCameraMove()}};
    }
}

}  // namespace Mirvane
