/*
 * Hands out parking slots and keeps three views of them: carMap says which are taken, parkMap
 * finds a slot's curve by key, and parkedCarMap finds the car standing there. InitPark must run
 * before the first car asks, as there are no rows until then. FindParkPath reserves a slot, AddCar
 * files the car once it has reversed in, RemoveCar sends it off and ExitPark frees the slot.
 * curCount_ has to match the taken flags in carMap, since the limit check and the sign board are
 * worked out from it.
 */
#include "vehicles/CarManager.h"

#include "core/LayerID.h"
#include "core/PoolManager.h"
#include "core/Save.h"
#include "core/TutorialFlags.h"
#include "floor/PointManager.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiText.h"
#include "progression/OfficeManager.h"
#include "vehicles/Car.h"
#include "vehicles/Cart.h"
#include "vehicles/CustomerBoost.h"
#include "vehicles/ParkingPath.h"
#include "world/MapManager.h"

using namespace Mirvane;

namespace {}  // namespace

void CarManager::Init() {
    EventManager& events = EventManager::Instance();
    for (EventID id : {EventID::FinishGuidance, EventID::Upgrade})
        registrations_.push_back(events.Register(id, [this](int key, const EventArgs& param) {
            DoEvent(static_cast<EventID>(key), param);
        }));
    CarParkSlot::Instance().served = this;
    CartSpawnerSlot::Instance().served = this;
    PaperTruckSlot::Instance().served = this;
}

void CarManager::OnDestroy() {
    // Lets go of a seam only while it still points here, so another manager that has taken it over
    // keeps it.
    if (CarParkSlot::HasInstance() && CarParkSlot::Instance().served == this)
        CarParkSlot::Instance().served = nullptr;
    if (CartSpawnerSlot::HasInstance() && CartSpawnerSlot::Instance().served == this)
        CartSpawnerSlot::Instance().served = nullptr;
    if (PaperTruckSlot::HasInstance() && PaperTruckSlot::Instance().served == this)
        PaperTruckSlot::Instance().served = nullptr;
    if (!EventManager::HasInstance())
        return;
    for (const auto& r : registrations_)
        EventManager::Instance().UnRegister(r);
    registrations_.clear();
}

// Car park ----------------------------------------------------------------------------------

int CarManager::GetLevel() {
    return OfficeManager::CarParkLevel(OfficeManager::NpcCreateCount());
}

// Size 2 under the boost reads entry 2 - 1 and gives 18; without the boost the customer count
// itself is the limit.
int CarManager::GetAllowMaxCar() const {
    if (IsCustomerBoost())
        return allowMaxCar[static_cast<size_t>(GetLevel() - 1)];
    return OfficeManager::NpcCreateCount();
}

void CarManager::InitPark() {
    int level = GetLevel();
    MoveBoard(level);
    // Cleared first because AddRows keeps the rows it finds, along with their taken flags.
    carMap.clear();
    AddRows();
    BuildParkMap();
    parkedCarMap.clear();
    curCount_ = 0;
    if (FirstTutorialFinished())
        StartCarStream();
    SetBoardText();
}

void CarManager::AddRows() {
    // Rows join in order and stay: 1; 2 and 3 from size 2; 4 and 5 at size 3.
    const int rows = GetLevel() >= 3 ? 5 : GetLevel() == 2 ? 3 : 1;
    // try_emplace leaves an existing row alone, so cars keep their reservations through an
    // upgrade; going from size 2 to 3 adds just rows 4 and 5.
    for (int row = 1; row <= rows; ++row)
        carMap.try_emplace(row, std::array<bool, kRowSlots>{});
}

// The paths' names are the keys, so a slot's curve must be named as GetKey spells it, such as
// ParkingPath_2_5; of two with the same name the later one wins. The paper trucks look up their
// "Backing_" paths in this map too.
void CarManager::BuildParkMap() {
    parkMap.clear();
    for (ParkingPath* path :
         MapManager::Instance().gameObject().GetComponentsInChildren<ParkingPath>(true))
        parkMap[path->Name()] = path;
}

void CarManager::MoveBoard(int level) {
    MapManager& map = MapManager::Instance();
    if (!map.board)
        return;
    sw::Vector3 place = MapManager::kBoardPos[static_cast<size_t>(level - 1)];
    map.board->transform().SetPosition(map.transform().TransformPoint(place));
}

void CarManager::SetBoardText() {
    // The board shows the car park's free slots, never the boosted limit.
    boardNumber_ = allowMaxCar[static_cast<size_t>(GetLevel() - 1)] - curCount_;
    MapManager& map = MapManager::Instance();
    if (!map.texBoardNumber)
        return;
    if (auto* text = map.texBoardNumber->GetComponent<sw::UiText>())
        text->SetText(std::to_string(boardNumber_));
}

Car* CarManager::CreateCar() {
    PointNode* start = PointManager::Instance().FindNode(CarArea::起点, 0, 0);
    if (!start)
        return nullptr;
    return PoolManager::Instance().CreateObj<Car>("Car", start->Position());
}

ParkingPath* CarManager::FindParkPath() {
    // The limit can stop a car while slots are empty: at a limit of 4, with slots 0 to 3 of row 1
    // reserved, the next car is refused although 4 and 5 are free.
    if (curCount_ >= GetAllowMaxCar())
        return nullptr;
    for (auto& [row, slots] : carMap) {
        for (int order = 0; order < kRowSlots; ++order) {
            if (slots[static_cast<size_t>(order)])
                continue;
            // A slot the scene has no curve for (logged) is never handed out, so it cannot
            // stay reserved by a car that never parks in it.
            ParkingPath* path = GetParkPath(GetKey(row, order));
            if (!path)
                continue;
            slots[static_cast<size_t>(order)] = true;
            ++curCount_;
            SetBoardText();
            return path;
        }
    }
    return nullptr;
}

ParkingPath* CarManager::GetParkPath(const std::string& key) {
    auto it = parkMap.find(key);
    if (it != parkMap.end() && it->second)
        return it->second.Get();
    sw::log::Error("CarManager找不到" + key + "的ParkPath");
    return nullptr;
}

std::string CarManager::GetKey(int index, int order) {
    return "ParkingPath_" + std::to_string(index) + "_" + std::to_string(order);
}

void CarManager::AddCar(Car& car) {
    if (ParkingPath* path = car.path.Get())
        parkedCarMap[GetKey(path->Index(), path->Order())] = &car;
}

// Leaves the slot reserved: carMap changes when the car's own ExitPark runs.
void CarManager::RemoveCar(int index, int order) {
    auto it = parkedCarMap.find(GetKey(index, order));
    if (it == parkedCarMap.end()) {
        sw::log::Warning("CarManager找不到停在" + GetKey(index, order) + "的车");
        return;
    }
    Car* car = it->second.Get();
    // The car is read out first because erasing invalidates the iterator. With the entry gone, a
    // second call for this slot ends in the warning above.
    parkedCarMap.erase(it);
    if (car)
        car->CarOutPark();
}

void CarManager::ExitPark(ParkingPath& path) {
    auto row = carMap.find(path.Index());
    if (row == carMap.end() || path.Order() < 0 || path.Order() >= kRowSlots)
        return;
    bool& taken = row->second[static_cast<size_t>(path.Order())];
    if (!taken)
        return;  // already free: a slot is never given back twice
    taken = false;
    --curCount_;
    SetBoardText();
}

// Reservations carry over: with 4 slots taken, growing from size 1 to 2 changes the board from 6 -
// 4 = 2 to 18 - 4 = 14.
void CarManager::RefreshPark() {
    MoveBoard(GetLevel());
    AddRows();
    SetBoardText();
}

void CarManager::DoEvent(EventID eventID, const EventArgs& param) {
    switch (eventID) {
        // Starts the stream that InitPark held back during the tutorial.
        case EventID::FinishGuidance:
            StartCarStream();
            break;
        case EventID::Upgrade:
            if (param[0].As<LayerID>() == LayerID::办公室)
                RefreshPark();
            break;
        default:
            break;
    }
}

void CarManager::StartCarStream() {
    if (IsCarStreamRunning())
        return;  // one stream, however often it is asked for
    carStream_ = StartCoroutine(ICreateCar());
}

// The handle of a routine that has ended counts as not running, so StartCarStream can start a new
// one.
bool CarManager::IsCarStreamRunning() const {
    return carStream_ && world().routines().IsRunning(carStream_);
}

// Sends the first car before the first wait and carries on when CreateCar returns null. Free slots
// are not looked at here; a car learns at the check point whether it may park.
sw::Routine CarManager::ICreateCar() {
    for (;;) {
        CreateCar();
        co_await sw::WaitForSecondsRealtime(kCarInterval);
    }
}

// State -------------------------------------------------------------------------------------

bool CarManager::IsTaken(int index, int order) const {
    auto row = carMap.find(index);
    return row != carMap.end() && order >= 0 && order < kRowSlots &&
           row->second[static_cast<size_t>(order)];
}

// Also null for a reserved slot whose car is still on its way, since AddCar runs after the
// reversing.
Car* CarManager::ParkedCar(const std::string& key) const {
    auto it = parkedCarMap.find(key);
    return it == parkedCarMap.end() ? nullptr : it->second.Get();
}

// The cart ----------------------------------------------------------------------------------

bool CarManager::CreateCart() {
    PointNode* home = PointManager::Instance().FindNode(CartArea::等待点, 0);
    if (!home)
        return false;
    return PoolManager::Instance().CreateObj<Cart>("Cart", home->Position()) != nullptr;
}
