#pragma once
// The car park and the roads: the rows of slots and who holds them, the stream of customers'
// cars (one every 4 real seconds once the tutorial is over), the sign board with the free slots,
// and the paper trucks the HUD's paper order sends to the two paper machines.
//
// Slots are reserved when a car asks at the check point and freed when it starts to leave;
// nothing is saved, so every start begins with an empty car park. The car park serves the
// customers' CarPark seam (a leaving customer sends its car away) and the production manager's
// CartSpawner (the one cart).
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "customers/CarPark.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Singleton.h"
#include "production/CartSpawner.h"
#include "ui/PaperTruck.h"

class Car;
class Cart;
class PaperCar;
class ParkingPath;

class CarManager : public sw::SingletonComponent<CarManager>,
                   public Mirvane::CarPark,
                   public Mirvane::CartSpawner,
                   public Mirvane::PaperTruck {
public:
    static constexpr int kRowSlots = 6;
    static constexpr int kMaxRows = 5;
    static constexpr float kCarInterval = 4;  // real seconds between two cars
    static constexpr float kPaperCarInterval = 1;

    // Capacity at car-park sizes 1..3: one, three and five rows of six.
    const std::array<int, 3> allowMaxCar{6, 18, 30};

    // Car park ---------------------------------------------------------------------------
    // Car-park size 1..3 from the office's customer count.
    static int GetLevel();
    // Cars the business takes now: the whole car park while the customer boost runs.
    int GetAllowMaxCar() const;
    bool CanUpgrade() const { return true; }
    // The car park at play start: board, rows, paths; the car stream once the tutorial is over.
    void InitPark();
    Car* CreateCar();
    // Reserves the first free slot, row by row; null when full or the business takes no more.
    ParkingPath* FindParkPath();
    ParkingPath* GetParkPath(const std::string& key);
    static std::string GetKey(int index, int order);
    void AddCar(Car& car);
    // The passenger of that slot is done: its car drives out.
    void RemoveCar(int index, int order) override;
    // Frees the path's slot.
    void ExitPark(ParkingPath& path);
    // Moves the board and adds the rows the current size needs.
    void RefreshPark();
    void DoEvent(Mirvane::EventID eventID, const Mirvane::EventArgs& param);

    // Paper trucks -----------------------------------------------------------------------
    // Seconds the HUD's paper order takes to get ready.
    static float GetPaparCarReadyTime();
    // The HUD's paper order: sends the trucks, once the tutorial is over.
    void PaperCarReady();
    // The HUD's paper button, through its seam.
    float GetOrderTime() const override { return GetPaparCarReadyTime(); }
    void SendTruck() override { PaperCarReady(); }
    PaperCar* CreatePaperCar(int index);
    static std::string GetPaperKey(int index);

    // The cart ---------------------------------------------------------------------------
    // Takes the pooled "Cart" at the cart waiting point.
    bool CreateCart() override;

    // State, for the board's followers and the checks ------------------------------------
    int curCount() const { return curCount_; }
    int RowCount() const { return static_cast<int>(carMap.size()); }
    bool IsTaken(int index, int order) const;
    // What the board shows: capacity minus reserved slots.
    int BoardNumber() const { return boardNumber_; }
    Car* ParkedCar(const std::string& key) const;
    bool IsCarStreamRunning() const;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void BuildParkMap();
    void AddRows();
    void MoveBoard(int level);
    void SetBoardText();
    void StartCarStream();
    sw::Routine ICreateCar();
    sw::Routine ISendPaperCar();

    std::map<int, std::array<bool, kRowSlots>> carMap;  // row -> taken slots; rows in order
    std::map<std::string, sw::Handle<ParkingPath>> parkMap;
    std::map<std::string, sw::Handle<Car>> parkedCarMap;
    int curCount_ = 0;
    int boardNumber_ = 0;
    sw::RoutineHandle carStream_;
    std::vector<Mirvane::EventManager::Registration> registrations_;
};
