// The car park's slots, sizes and board, and the car stream.
#include <gtest/gtest.h>

#include "core/LayerID.h"
#include "core/PoolManager.h"
#include "platform/ui/UiText.h"
#include "vehicles/Car.h"
#include "vehicles/CustomerBoost.h"
#include "vehicles/ParkingPath.h"
#include "vehicles/VehicleWorld.h"

namespace Mirvane::test {
namespace {

struct BoostStandIn final : CustomerBoost {
    bool on = true;
    BoostStandIn() { CustomerBoostSlot::Instance().served = this; }
    // Emptying the slot keeps later tests from calling a boost that no longer exists.
    ~BoostStandIn() override { CustomerBoostSlot::Instance().served = nullptr; }
    bool IsBoost() const override { return on; }
};

// BoardShows reads the text on the sign itself, so it can be held against the manager's own
// BoardNumber.
struct CarPark : VehicleWorld {
    // What the sign's number reads.
    std::string BoardShows() const {
        sw::Transform* number = board->transform().Find("BoardText");
        return number ? number->gameObject().GetComponent<sw::UiText>()->text() : "";
    }
};

TEST_F(CarPark, OfficeCustomerCountSetsSizeRowsAndBoard) {
    struct Case {
        int npcCreateCount, level, rows, board;
        float boardZ;
    };
    // The counts sit on both sides of the steps: 6 and 7, 18 and 19. A row holds six slots, so 1,
    // 3 and 5 rows give 6, 18 and 30 on the board.
    for (const Case& c : {Case{6, 1, 1, 6, 0}, Case{7, 2, 3, 18, 16}, Case{18, 2, 3, 18, 16},
                          Case{19, 3, 5, 30, 27.5f}}) {
        SCOPED_TRACE(c.npcCreateCount);
        Start(c.npcCreateCount);
        Cars().InitPark();
        EXPECT_EQ(CarManager::GetLevel(), c.level);
        EXPECT_EQ(Cars().RowCount(), c.rows);
        EXPECT_EQ(Cars().BoardNumber(), c.board);
        EXPECT_EQ(BoardShows(), std::to_string(c.board));
        EXPECT_FLOAT_EQ(board->transform().position().z, c.boardZ);
        EXPECT_FLOAT_EQ(board->transform().position().x, -5);
    }
}

TEST_F(CarPark, SlotsFillRowByRowFromSlotZero) {
    Start(18);
    Cars().InitPark();
    std::vector<std::string> taken;
    // Seven cars fill the six slots of row 1, orders 0 to 5, and then the first slot of row 2.
    for (int i = 0; i < 7; ++i)
        taken.push_back(Name(Cars().FindParkPath()));
    EXPECT_EQ(taken.front(), "ParkingPath_1_0");
    EXPECT_EQ(taken[5], "ParkingPath_1_5");
    EXPECT_EQ(taken[6], "ParkingPath_2_0");
    EXPECT_EQ(Cars().curCount(), 7);
    EXPECT_EQ(Cars().BoardNumber(), 18 - 7);
    EXPECT_EQ(BoardShows(), "11");
}

TEST_F(CarPark, TheOfficeLimitsCarsUnlessTheCustomerBoostRuns) {
    Start(8);
    Cars().InitPark();
    for (int i = 0; i < 8; ++i)
        ASSERT_NE(Cars().FindParkPath(), nullptr) << i;
    // The car park has 18 slots, but the business takes only eight cars.
    EXPECT_EQ(Cars().FindParkPath(), nullptr);
    // The board counts free slots, not the cars the office still allows: 18 - 8 = 10, though no
    // further car gets in.
    EXPECT_EQ(Cars().BoardNumber(), 10);

    // From here the boost runs, and only the 18 slots limit the cars.
    BoostStandIn boost;
    for (int i = 8; i < 18; ++i)
        ASSERT_NE(Cars().FindParkPath(), nullptr) << i;
    EXPECT_EQ(Cars().FindParkPath(), nullptr);
    // The board never shows the boosted limit: capacity minus reserved slots.
    EXPECT_EQ(Cars().BoardNumber(), 0);
    EXPECT_EQ(Cars().curCount(), 18);
}

TEST_F(CarPark, LeavingFreesExactlyItsSlotAndTheLowestFreeSlotIsTakenNext) {
    Start(18);
    Cars().InitPark();
    std::vector<ParkingPath*> slots;
    // Eight cars take all of row 1 and then 2_0 and 2_1.
    for (int i = 0; i < 8; ++i)
        slots.push_back(Cars().FindParkPath());
    Cars().ExitPark(*slots[6]);  // ParkingPath_2_0
    Cars().ExitPark(*slots[2]);  // ParkingPath_1_2
    Cars().ExitPark(*slots[2]);  // freed once only
    EXPECT_EQ(Cars().curCount(), 6);
    EXPECT_EQ(Cars().BoardNumber(), 12);
    for (int o = 0; o < 6; ++o)
        EXPECT_EQ(Cars().IsTaken(1, o), o != 2) << o;
    EXPECT_FALSE(Cars().IsTaken(2, 0));
    EXPECT_TRUE(Cars().IsTaken(2, 1));
    // The search starts from the front each time, so the gaps 1_2 and 2_0 are filled first,
    // whatever order they were freed in. 2_1 is still taken, which leaves 2_2.
    EXPECT_EQ(Name(Cars().FindParkPath()), "ParkingPath_1_2");
    EXPECT_EQ(Name(Cars().FindParkPath()), "ParkingPath_2_0");
    EXPECT_EQ(Name(Cars().FindParkPath()), "ParkingPath_2_2");
}

TEST_F(CarPark, ASlotWithoutItsCurveInTheSceneIsSkippedNotHeld) {
    Start(6);
    world().DestroyImmediate(&paths->transform().Find("ParkingPath_1_1")->gameObject());
    Cars().InitPark();
    // The capture starts after InitPark, so the error it holds comes from the search for a slot.
    sw::LogCapture log;
    EXPECT_EQ(Name(Cars().FindParkPath()), "ParkingPath_1_0");
    EXPECT_EQ(Name(Cars().FindParkPath()), "ParkingPath_1_2");
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "CarManager找不到ParkingPath_1_1的ParkPath"));
    EXPECT_FALSE(Cars().IsTaken(1, 1));
    EXPECT_EQ(Cars().curCount(), 2);
    // The board takes only reserved slots off the capacity, 6 - 2 = 4; the slot without a curve
    // still counts as free.
    EXPECT_EQ(Cars().BoardNumber(), 4);
}

TEST_F(CarPark, AnOfficeUpgradeGrowsTheCarParkAndMovesTheBoard) {
    Start(6);
    Cars().InitPark();
    for (int i = 0; i < 6; ++i)
        Cars().FindParkPath();
    EXPECT_EQ(Cars().FindParkPath(), nullptr);
    // The new count alone changes nothing: the park grows only when the office's own Upgrade event
    // arrives.
    SetCustomerCount(7);
    // Another building's upgrade leaves the car park alone.
    EventManager::Instance().Send(EventID::Upgrade, {LayerID::流水线区, PipelineID::Pipeline_1});
    EXPECT_EQ(Cars().RowCount(), 1);
    EventManager::Instance().Send(EventID::Upgrade, {LayerID::办公室});
    EXPECT_EQ(Cars().RowCount(), 3);
    EXPECT_FLOAT_EQ(board->transform().position().z, 16);
    EXPECT_EQ(Cars().BoardNumber(), 18 - 6);
    // With row 1 full and a limit of 7, the one further car goes to the first slot of the new
    // rows.
    EXPECT_EQ(Name(Cars().FindParkPath()), "ParkingPath_2_0");
    // The six parked cars keep their slots.
    EXPECT_TRUE(Cars().IsTaken(1, 5));
}

TEST_F(CarPark, PathsAreFoundByNameInactiveOnesIncludedAndAMissIsLogged) {
    Start(6);
    paths->transform().Find("Backing_1_1")->gameObject().SetActive(false);
    Cars().InitPark();
    ASSERT_NE(Cars().GetParkPath("Backing_1_1"), nullptr);
    // The two numbers in the name become Index and Order, so ParkingPath_2_4 is row 2, slot 4.
    EXPECT_EQ(Cars().GetParkPath("Backing_1_1")->Index(), 1);
    EXPECT_EQ(Cars().GetParkPath("Backing_1_1")->Order(), 1);
    EXPECT_EQ(Cars().GetParkPath("ParkingPath_2_4")->Index(), 2);
    EXPECT_EQ(Cars().GetParkPath("ParkingPath_2_4")->Order(), 4);
    sw::LogCapture log;
    EXPECT_EQ(Cars().GetParkPath("ParkingPath_9_9"), nullptr);
    EXPECT_TRUE(log.Contains(sw::LogLevel::Error, "CarManager找不到ParkingPath_9_9的ParkPath"));
}

TEST_F(CarPark, TheCurveHasAHundredPointsEndingJustShortOfItsLastNode) {
    Start(6);
    const std::array<sw::Vector3, 4> nodes{{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {8, 0, 8}}};
    ParkingPath* path = Curve("ParkingPath_1_9", nodes);
    const auto& points = path->Path();
    // Point i lies at t = i / 100, so the last one is at 0.99 and the end node is never reached;
    // here it stops about 0.17 short.
    ASSERT_EQ(points.size(), 100u);
    EXPECT_EQ(points.front(), nodes[0]);
    sw::Vector3 last = ParkingPath::Bezier(nodes, 0.99f);
    EXPECT_NEAR(points.back().x, last.x, 1e-4);
    EXPECT_NEAR(points.back().z, last.z, 1e-4);
    EXPECT_GT(sw::Vector3::Distance(points.back(), nodes[3]), 0.05f);
    // Half way along t the curve is at the cubic's midpoint.
    EXPECT_NEAR(points[50].x, (0 + 3 * 4 + 3 * 4 + 8) / 8.0f, 1e-4);
    EXPECT_NEAR(points[50].z, (0 + 0 + 3 * 4 + 8) / 8.0f, 1e-4);
}

// Counts the cars the pool hands out.
int CarsOnTheRoad() {
    int count = 0;
    // Cars are looked for below the persistent root, and only those active together with all their
    // parents count.
    for (Car* car : sw::World::Current().persistentRoot().GetComponentsInChildren<Car>(false))
        count += car->gameObject().activeInHierarchy() ? 1 : 0;
    return count;
}

TEST_F(CarPark, NoCarComesBeforeTheTutorialEndsThenOneEveryFourRealSeconds) {
    Start(6, false);
    Cars().InitPark();
    Step(20);
    EXPECT_EQ(CarsOnTheRoad(), 0);
    EXPECT_FALSE(Cars().IsCarStreamRunning());

    // The flag is saved before the event goes out, so that whoever handles it already finds the
    // tutorial finished.
    GameDataManager::Instance().SetBool("FinishGuidance", true);
    EventManager::Instance().Send(EventID::FinishGuidance);
    EventManager::Instance().Send(EventID::FinishGuidance);  // one stream all the same
    EXPECT_EQ(CarsOnTheRoad(), 1);
    // Real time drives it: a stopped game clock does not stop the cars coming.
    world().time().SetTimeScale(0);
    // The first car came at once; 8.1 s bring two more, at 4 and 8 s, which makes three. A second
    // stream would have doubled them.
    Step(8.1);
    EXPECT_EQ(CarsOnTheRoad(), 3);
}

TEST_F(CarPark, TheStreamStartsAtPlayStartOnceTheTutorialIsOver) {
    Start(6, true);
    EXPECT_FALSE(Cars().IsCarStreamRunning());
    // With the tutorial already over, InitPark itself starts the stream and no event is needed;
    // the first car comes in the same call.
    Cars().InitPark();
    EXPECT_TRUE(Cars().IsCarStreamRunning());
    EXPECT_EQ(CarsOnTheRoad(), 1);
}

}  // namespace
}  // namespace Mirvane::test
