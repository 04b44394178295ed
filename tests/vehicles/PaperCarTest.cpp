// The HUD's paper order: how many trucks come, which machine each serves, and a truck's visit
// driven by the shipped PaperCar tree.
#include <gtest/gtest.h>

#include "core/Save.h"
#include "production/PipelineManager_A.h"
#include "vehicles/PaperCar.h"
#include "vehicles/VehicleWorld.h"

namespace Mirvane::test {
namespace {

// Orders paper trucks and steps the world to see how many appear, which machine and bay each one
// gets, and how long its visit lasts. PaperCarReady stands for the whole order, with its delayed
// second truck, while CreatePaperCar makes one truck for a chosen machine. Tests that only count
// trucks do without BuildGround; those that follow a visit call it before InitPark and set the
// stock before the truck is made. The fixture has no SetUp of its own: each test calls Start,
// which lets the case loops begin anew for every case.
class PaperTrucks : public VehicleWorld {
protected:
    static void UnlockLines(int count) {
        GameDataManager::Instance().SetInt(std::string(keys::PipelineUnlockLevel.info.name), count);
    }
    static std::vector<PaperCar*> Trucks() {
        std::vector<PaperCar*> out;
        for (PaperCar* truck :
             sw::World::Current().persistentRoot().GetComponentsInChildren<PaperCar>(false))
            out.push_back(truck);
        return out;
    }
    // Paper stock of a machine's three lines.
    static void FillMachine(int machine, int stock) {
        // Lines are numbered straight through the machines: machine 0 has 0, 1 and 2, machine 1
        // has 3, 4 and 5.
        for (int k = 0; k < 3; ++k)
            PipelineManager_A::Instance().SetPaperCount(machine * 3 + k, stock);
    }
};

TEST_F(PaperTrucks, FourLinesOrMoreBringASecondTruckForMachineOneASecondLater) {
    struct Case {
        int lines;
        std::vector<int> machines;
    };
    // Three lines all belong to machine 0. The fourth has index 3, the first of machine 1, so it
    // brings the second truck; six lines fill machine 1 and add no third.
    for (const Case& c : {Case{3, {0}}, Case{4, {0, 1}}, Case{6, {0, 1}}}) {
        SCOPED_TRACE(c.lines);
        Start(6);
        UnlockLines(c.lines);
        Cars().InitPark();
        EXPECT_FLOAT_EQ(CarManager::GetPaparCarReadyTime(), 22);
        Cars().PaperCarReady();
        ASSERT_EQ(Trucks().size(), 1u);
        EXPECT_EQ(Trucks()[0]->MachineIndex, 0);
        EXPECT_EQ(Trucks()[0]->path.Get(), Cars().GetParkPath("Backing_0_0"));
        // The checks at 0.9 s and 1.1 s bracket the one-second delay.
        Step(0.9);
        EXPECT_EQ(Trucks().size(), 1u);
        Step(0.2);
        std::vector<int> machines;
        for (PaperCar* truck : Trucks())
            machines.push_back(truck->MachineIndex);
        EXPECT_EQ(machines, c.machines);
        if (machines.size() == 2) {
            EXPECT_EQ(Trucks()[1]->path.Get(), Cars().GetParkPath("Backing_1_1"));
        }
        // Long enough for a late extra truck to show itself.
        Step(3);
        EXPECT_EQ(Trucks().size(), c.machines.size());
    }
}

TEST_F(PaperTrucks, TheTutorialsPaperOrderSendsNoTruck) {
    Start(6, false);
    UnlockLines(4);
    Cars().InitPark();
    EXPECT_FLOAT_EQ(CarManager::GetPaparCarReadyTime(), 20);
    Cars().PaperCarReady();
    // Goes well past the one-second delay, so a second truck would be noticed too; four lines
    // would otherwise bring two.
    Step(3);
    EXPECT_TRUE(Trucks().empty());
}

TEST_F(PaperTrucks, UnloadingTakesHalfASecondARollAndFullLinesLeaveAfterTheWait) {
    struct Case {
        int stock;      // of each of machine 0's three lines (level 1: 4 is full)
        double unload;  // seconds from the end of the curve to FinishBack
    };
    // With 4 in stock nothing is missing and unloading takes no time. With 3, each of the three
    // lines lacks one roll: 3 x 0.5 s = 1.5 s.
    for (const Case& c : {Case{4, 0.0}, Case{3, 1.5}}) {
        SCOPED_TRACE(c.stock);
        Start(6);
        UnlockLines(3);
        BuildGround();
        Cars().InitPark();
        FillMachine(0, c.stock);
        PaperCar* truck = Cars().CreatePaperCar(0);
        ASSERT_NE(truck, nullptr);
        const sw::Vector3 bayEnd = Cars().GetParkPath("Backing_0_0")->Path().back();
        auto atBay = [&] {
            return sw::Vector3::Distance(truck->transform().position(), bayEnd) < 0.05f;
        };
        ASSERT_TRUE(StepUntil(atBay, 60));
        EXPECT_LT(truck->transform().forward().x, -0.9f);  // reversed in
        double unloaded = 0;
        // Each check that finds FinishBack unset adds one 1/30 s frame, and the comma expression
        // then yields false to keep stepping. About 45 such checks make 1.5 s; if the flag is
        // already set, the sum stays 0.
        ASSERT_TRUE(
            StepUntil([&] { return truck->FinishBack || (unloaded += 1.0 / 30, false); }, 5));
        EXPECT_NEAR(unloaded, c.unload, 0.1);
        // It waits its second at the bay, then drives off and goes back to the pool.
        Step(0.8);
        // Still there 0.8 s after unloading and gone by 1.3 s, which brackets the one-second wait.
        EXPECT_TRUE(atBay());
        Step(0.5);
        EXPECT_FALSE(atBay());
        ASSERT_TRUE(StepUntil([&] { return !truck->gameObject().activeInHierarchy(); }, 60));
    }
}

TEST_F(PaperTrucks, ABayMissingFromTheSceneIsLoggedAndTheTruckStillDelivers) {
    Start(6);
    UnlockLines(4);
    BuildGround();
    // Removed after the ground is built but before InitPark, so the park is set up without this
    // bay.
    world().DestroyImmediate(&paths->transform().Find("Backing_1_1")->gameObject());
    Cars().InitPark();
    FillMachine(1, 4);
    // Capturing starts after InitPark, so the error found below comes from making the truck.
    sw::LogCapture log;
    PaperCar* truck = Cars().CreatePaperCar(1);
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "CarManager找不到Backing_1_1的ParkPath"));
    EXPECT_EQ(truck->path.Get(), nullptr);
    // Even with a null path the truck must end its visit and go inactive.
    EXPECT_TRUE(StepUntil([&] { return !truck->gameObject().activeInHierarchy(); }, 90));
}

}  // namespace
}  // namespace Mirvane::test
