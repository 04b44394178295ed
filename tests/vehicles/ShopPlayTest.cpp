// The shipped shop, started through the harness as the game starts, on a virtual clock: with the
// tutorials over, the cart carries a finished batch from line 1 to counter 1's shelf, cars arrive,
// park, let their customers out and leave when the customers are done, and a paper truck delivers.
#include <gtest/gtest.h>

#include <set>

#include "core/GameDataManager.h"
#include "core/Save.h"
#include "floor/PointManager.h"
#include "platform/framework/Resources.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiText.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "production/PipelineRecord.h"
#include "production/ProductionIds.h"
#include "shop/Handrail.h"
#include "shop/Shelf.h"
#include "support/GameHarness.h"
#include "vehicles/Car.h"
#include "vehicles/CarManager.h"
#include "vehicles/Cart.h"
#include "vehicles/PaperCar.h"
#include "vehicles/ParkingPath.h"
#include "world/MainScene.h"
#include "world/MapManager.h"

namespace Mirvane::test {
namespace {

constexpr double kFrame = 1.0 / 30;

std::vector<Car*> ActiveCars() {
    std::vector<Car*> out;
    for (Car* car : sw::World::Current().persistentRoot().GetComponentsInChildren<Car>(false))
        out.push_back(car);
    return out;
}

TEST(ShopPlay, TheCartDeliversCarsComeAndGoAndTheTruckBringsPaper) {
    GameHarness game;
    // Every tutorial done, and a hundred cards made on line 1, not yet on the shelf.
    const std::string stockKey =
        Save::Name(keys::MakeScratchcardCount.info, "Pipeline_1", "Scratchcard_1");
    game.WriteSave([&](GameDataManager& save) {
        for (std::string_view flag :
             {keys::FinishGuidance.info.name, keys::FirstCreate.info.name,
              keys::ResearchGuidance.info.name, keys::LottoGuidance.info.name,
              keys::OfficeGuidance.info.name})
            save.SetBool(std::string(flag), true);
        save.SetInt(stockKey, 100);
    });
    ASSERT_TRUE(game.Boot());
    GameDataManager& save = GameDataManager::Instance();
    game.StepSeconds(4);  // the loading panel's time, if one runs the play start
    sw::World& world = game.world();

    ASSERT_TRUE(CarManager::HasInstance());
    ASSERT_TRUE(CarManager::Instance().IsCarStreamRunning());
    // The car park's sign reads the free slots on its world canvas.
    sw::GameObject* number = MapManager::Instance().texBoardNumber;
    ASSERT_NE(number, nullptr);
    ASSERT_NE(number->GetComponent<sw::UiText>(), nullptr);
    EXPECT_EQ(number->GetComponent<sw::UiText>()->text(),
              std::to_string(CarManager::Instance().BoardNumber()));
    auto* sign = number->GetComponentInParent<sw::Canvas>();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->mode(), sw::CanvasMode::World);
    const PipelineRecord line(*PipelineRecord::Find(PipelineID::Pipeline_1));
    ASSERT_FALSE(line.IsPut(ScratchcardID::Scratchcard_1));
    EventManager::Instance().Send(EventID::MakeScratchcard, {MakeID::Finish, PipelineID::Pipeline_1,
                                                             ScratchcardID::Scratchcard_1});
    Cart* cart = world.persistentRoot().GetComponentInChildren<Cart>(false);
    ASSERT_NE(cart, nullptr) << "the production manager made no cart";
    // The HUD's paper order: one truck for the one line.
    const int paper = PipelineManager_A::Instance().PaperCount(0);
    CarManager::Instance().PaperCarReady();
    PaperCar* truck = world.persistentRoot().GetComponentInChildren<PaperCar>(false);
    ASSERT_NE(truck, nullptr);

    // The sensors that watch for vehicles: the car-park barrier and the office door.
    Handrail* barrier = nullptr;
    for (const auto& root : world.roots())
        if (!barrier)
            barrier = root->GetComponentInChildren<Handrail>(true);
    ASSERT_NE(barrier, nullptr);
    sw::GameObject* officeDoor = MapManager::Instance().officeDoor;
    ASSERT_NE(officeDoor, nullptr);
    bool barrierOpened = false, doorOpened = false;

    std::set<Car*> parked;
    sw::Handle<Car> leaving;
    bool delivered = false, carLeft = false, unloaded = false, truckLeft = false;
    auto done = [&] { return delivered && carLeft && truckLeft && barrierOpened && doorOpened; };
    for (int frame = 0; frame < 300 * 30 && !done(); ++frame) {
        game.StepSeconds(kFrame, kFrame);
        barrierOpened = barrierOpened || barrier->count > 0;
        doorOpened = doorOpened || officeDoor->transform().localEulerAngles().y > 1;
        unloaded = unloaded || truck->FinishBack;
        truckLeft = truckLeft || (unloaded && !truck->gameObject().activeInHierarchy());
        delivered = delivered || line.IsPut(ScratchcardID::Scratchcard_1);
        for (Car* car : ActiveCars())
            if (car->IsInPark)
                parked.insert(car);
        // A parked car whose customer is done drives out and goes back to the pool.
        if (!leaving && !parked.empty()) {
            for (Car* car : ActiveCars())
                if (parked.count(car) && !car->IsInPark)
                    leaving = car;
        }
        if (leaving && !leaving->gameObject().activeInHierarchy())
            carLeft = true;
    }
    EXPECT_TRUE(delivered) << "the batch never reached counter 1's shelf";
    EXPECT_TRUE(PipelineManager::Instance().FinishedBatches(PipelineID::Pipeline_1).empty());
    EXPECT_TRUE(save.GetBool(std::string(keys::PutCard.info.name)));
    EXPECT_FALSE(parked.empty()) << "no car parked";
    EXPECT_TRUE(carLeft) << "no parked car left";
    EXPECT_TRUE(truckLeft) << "the paper truck did not unload and leave";
    EXPECT_TRUE(barrierOpened) << "no car ever passed the car-park barrier";
    EXPECT_TRUE(doorOpened) << "the cart never opened the office door";
    EXPECT_GT(PipelineManager_A::Instance().PaperCount(0), paper);
    // Customers bought from the shelf the cart filled, and the shelf shows its stacks.
    EXPECT_LT(save.GetInt(stockKey, 0), 100);
    Shelf* shelf = nullptr;
    for (const auto& root : world.roots())
        for (Shelf* s : root->GetComponentsInChildren<Shelf>(true))
            if (s->c_ID == CounterID::Counter_1)
                shelf = s;
    ASSERT_NE(shelf, nullptr);
    ASSERT_FALSE(shelf->map[0].empty());
    int shown = 0;
    for (sw::GameObject* stack : shelf->map[0][0])
        shown += stack->activeInHierarchy() ? 1 : 0;
    EXPECT_GE(shown, 1) << "counter 1's shelf shows no stack of cards";
}

// Every curve starts where the vehicle stops before reversing, and ends on the outer grounds
// with a drive from there to the road's end.
TEST(ShopPlay, EveryParkingAndBackingCurveJoinsTheRoads) {
    sw::Resources::SetDataDir(ShippedAssets());
    sw::World world;
    sw::GameObject* shop = LoadMainScene();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(sw::NavSystem::Instance().BuildFromScene());
    const sw::NavMesh& mesh = *sw::NavSystem::Instance().navMesh();
    const sw::NavGraphMask outdoors = GraphMask(PathRange::外围);
    PointManager& points = PointManager::Instance();
    struct Curve {
        std::string name, stop, exit;
    };
    std::vector<Curve> curves;
    for (int r = 1; r <= 5; ++r)
        for (int o = 0; o < 6; ++o)
            curves.push_back({CarManager::GetKey(r, o),
                              PointManager::NodeName(CarArea::停车点, r, o),
                              PointManager::NodeName(CarArea::终点, 0, 0)});
    for (int m = 0; m < 2; ++m)
        curves.push_back({CarManager::GetPaperKey(m),
                          PointManager::NodeName(PaperCarArea::倒车点, m),
                          PointManager::NodeName(PaperCarArea::终点, 0)});
    for (const Curve& c : curves) {
        sw::Transform* t = shop->transform().Find(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        auto* path = t->gameObject().GetComponent<ParkingPath>();
        ASSERT_NE(path, nullptr) << c.name;
        const auto& pts = path->Path();
        ASSERT_EQ(pts.size(), 100u) << c.name;
        EXPECT_LT(sw::Vector3::Distance(pts.front(), points.FindNode(c.stop)->Position()), 0.1f)
            << c.name;
        EXPECT_TRUE(mesh.GraphsAt(pts.back()) & outdoors) << c.name;
        EXPECT_TRUE(mesh.IsReachable(pts.back(), points.FindNode(c.exit)->Position(), outdoors))
            << c.name;
    }
}

}  // namespace
}  // namespace Mirvane::test
