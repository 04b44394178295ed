// A car's visit on walkable roads, driven by the shipped Car tree: arrive, reverse into the
// first free slot, let the passenger out, drive out when the passenger is done, leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Save.h"
#include "platform/nav/NavAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "vehicles/Car.h"
#include "vehicles/ParkingPath.h"
#include "vehicles/VehicleWorld.h"

namespace Mirvane::test {
namespace {

class CarVisit : public VehicleWorld {
protected:
    // During the tutorial no stream runs, so the test's car is the only one.
    void SetUp() override {
        Start(6, false);
        BuildGround();
        Cars().InitPark();
    }
    static bool Parked(Car* car) {
        return car->IsInPark && CarManager::Instance().ParkedCar("ParkingPath_1_0") == car;
    }
    static bool Gone(Car* car) { return !car->gameObject().activeInHierarchy(); }
};

TEST_F(CarVisit, ACarReversesIntoTheFirstSlotLetsItsPassengerOutThenLeaves) {
    Car* car = Cars().CreateCar();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Parked(car); }, 90));
    EXPECT_TRUE(Cars().IsTaken(1, 0));
    // At the end of its slot's curve, its back to the slot's end: it came in backwards.
    ParkingPath* slot = Cars().GetParkPath("ParkingPath_1_0");
    EXPECT_LT(sw::Vector3::Distance(car->transform().position(), slot->Path().back()), 0.05f);
    EXPECT_LT(car->transform().forward().z, -0.9f);
    // The tutorial waits for its customer to get out.
    EXPECT_TRUE(GameDataManager::Instance().GetBool(std::string(keys::GetOff.info.name)));

    Step(5);  // the passenger shops; the car waits
    EXPECT_TRUE(Parked(car));
    Cars().RemoveCar(1, 0);
    Step(0.2);
    EXPECT_FALSE(car->IsInPark);
    EXPECT_FALSE(Cars().IsTaken(1, 0));
    EXPECT_EQ(Cars().ParkedCar("ParkingPath_1_0"), nullptr);
    EXPECT_EQ(Cars().BoardNumber(), 6);
    ASSERT_TRUE(StepUntil([&] { return Gone(car); }, 90));
    // It got to the end point before going back to the pool.
    EXPECT_LT(sw::Vector3::Distance(car->transform().position(),
                                    PointManager::Instance().FindNode("车子消失点")->Position()),
              1.0f);
}

TEST_F(CarVisit, ACarThatFindsNoSlotDrivesStraightOn) {
    for (int i = 0; i < 6; ++i)
        Cars().FindParkPath();
    Car* car = Cars().CreateCar();
    ASSERT_NE(car, nullptr);
    bool everParked = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            everParked = everParked || car->IsInPark;
            return Gone(car);
        },
        120));
    EXPECT_FALSE(everParked);
    EXPECT_EQ(Cars().curCount(), 6);
}

// Cars reach the end of the road bunched up (a car every 4 s, and the ones that found no slot
// catch up); every one of them must still leave the map rather than jostle at its end.
TEST_F(CarVisit, CarsReachingTheEndTogetherAllLeave) {
    for (int i = 0; i < 6; ++i)
        Cars().FindParkPath();
    std::vector<Car*> cars;
    for (int i = 0; i < 10; ++i) {
        cars.push_back(Cars().CreateCar());
        ASSERT_NE(cars.back(), nullptr);
        Step(1);
    }
    EXPECT_TRUE(StepUntil(
        [&] { return std::all_of(cars.begin(), cars.end(), [](Car* c) { return Gone(c); }); },
        180));
}

TEST_F(CarVisit, AHandedOutCarShowsOneOfItsSevenBodies) {
    Car* car = Cars().CreateCar();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->modle, nullptr);
    int shown = 0;
    for (int i = Car::kFirstBody; i < Car::kFirstBody + Car::kBodyCount; ++i)
        shown += car->modle->GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(car->modle->GetChild(car->BodyIndex())->gameObject().activeSelf());
    EXPECT_TRUE(car->particle && car->particle->IsPlaying());
}

}  // namespace
}  // namespace Mirvane::test
