#pragma once
// A small shop for the vehicles: the rules world's data folder with the office and a few lines,
// the shipped vehicle templates and trees, and a map holding the car-park board, the parking and
// backing curves and every marker the vehicles drive to, laid out like the shop. Walkable ground
// (graph 1 for the roads, graph 2 for the cart lane) is built on request.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/PoolManager.h"
#include "floor/PointManager.h"
#include "platform/base/Log.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiText.h"
#include "progression/OfficeRecord.h"
#include "support/RulesWorld.h"
#include "vehicles/CarManager.h"
#include "vehicles/ParkingPath.h"
#include "world/MapManager.h"

namespace Mirvane::test {

// The office and a few lines, the shipped vehicle templates and trees.
inline void WriteVehicleData(DataFolder& data) {
    // NpcCreateCount = 6 + the office level.
    data.Write("Office", R"([{"ID": "Office_1", "MaxLevel": 30, "DeafNum": 6, "AddNum": 1}])");
    data.Write("Pipeline", R"([
        {"ID": "Pipeline_1", "UnlockPrice": 0, "InitialEfficiency": 30},
        {"ID": "Pipeline_2", "UnlockPrice": 400, "InitialEfficiency": 40},
        {"ID": "Pipeline_3", "UnlockPrice": 900, "InitialEfficiency": 40},
        {"ID": "Pipeline_4", "UnlockPrice": 9000, "InitialEfficiency": 60}])");
    data.Write("Scratchcard", R"([
        {"ID": "Scratchcard_1", "CounterID": "Counter_1", "FacePrice": 5, "ProduceTime": 1,
         "Odds": 0.2, "UnlockPrice": 0, "ResearchId": "null"},
        {"ID": "Scratchcard_6", "CounterID": "Counter_2", "FacePrice": 8, "ProduceTime": 1,
         "Odds": 0.25, "UnlockPrice": 0, "ResearchId": "null"}])");
    for (const char* file : {"Trees/Car.xml", "Trees/PaperCar.xml", "Trees/Cart.xml",
                             "Prefabs/Car.json", "Prefabs/PaperCar.json", "Prefabs/Cart.json"})
        data.Copy(file);
}

// Where things stand, as in the shop.
inline float RowZ(int row) {
    return -2.0f + 7.5f * static_cast<float>(row - 1);
}
inline float SlotX(int order) {
    return -40.0f + 4.6f * static_cast<float>(order);
}
inline constexpr float kBayZ[2] = {31, 53};
inline float LineZ(int index) {
    constexpr float z[6] = {24, 31, 38, 46, 53, 60};
    return z[index];
}
inline float CounterZ(int index) {
    return -32.0f + 8.4f * static_cast<float>(index);
}

class VehicleWorld : public RulesWorld {
protected:
    VehicleWorld() { WriteVehicleData(data); }

    std::unique_ptr<GameRun> run;
    sw::GameObject* map = nullptr;
    sw::GameObject* board = nullptr;
    sw::GameObject* paths = nullptr;

    // A fresh world and save with the office's customer count (6 or more).
    void Start(int npcCreateCount, bool tutorialFinished = true) {
        run.reset();
        saveStore = std::make_shared<MemorySaveBackend>();
        run = Run();
        GameDataManager& save = GameDataManager::Instance();
        save.SetBool("FinishGuidance", tutorialFinished);
        save.SetBool("FirstCreate", true);
        SetCustomerCount(npcCreateCount);
        BuildMap();
        CarManager::Instance();
    }
    static void SetCustomerCount(int npcCreateCount) {
        OfficeRecord(*OfficeRecord::Find(OfficeID::Office_1)).SetLevel(npcCreateCount - 6);
    }
    sw::World& world() { return run->world(); }
    void Step(double seconds, double dt = 1.0 / 30) { run->StepSeconds(seconds, dt); }
    // Steps until the condition holds or the time runs out; true when it held.
    template <class F>
    bool StepUntil(F done, double seconds, double dt = 1.0 / 30) {
        for (double t = 0; t < seconds; t += dt) {
            if (done())
                return true;
            run->StepSeconds(dt, dt);
        }
        return done();
    }

    sw::GameObject* Object(const std::string& name, sw::GameObject* parent,
                           sw::Vector3 position = {}) {
        sw::GameObject* made =
            world().CreateGameObject(name, parent ? &parent->transform() : nullptr);
        made->transform().SetPosition(position);
        return made;
    }
    void Marker(sw::GameObject* points, const std::string& name, float x, float z) {
        Object(name, points, {x, 0, z})->AddComponent<PointNode>();
    }
    ParkingPath* Curve(const std::string& name, const std::array<sw::Vector3, 4>& nodes) {
        sw::GameObject* curve = Object(name, paths);
        for (size_t i = 0; i < nodes.size(); ++i)
            Object("Node_" + std::to_string(i), curve, nodes[i]);
        return curve->AddComponent<ParkingPath>();
    }
    void Surface(int graph, float x0, float z0, float x1, float z1) {
        sw::GameObject* ground =
            Object("Ground_" + std::to_string(graph), map, {(x0 + x1) / 2, 0, (z0 + z1) / 2});
        auto* surface = ground->AddComponent<sw::NavSurface>();
        surface->SetGraph(graph);
        surface->SetSize({x1 - x0, 0, z1 - z0});
    }
    // The roads and the cart lane, walkable.
    void BuildGround() {
        Surface(1, -62, -50, 0, 66);
        Surface(2, 40, -40, 64, 66);
        ASSERT_TRUE(sw::NavSystem::Instance().BuildFromScene());
    }

    void BuildMap() {
        map = world().CreateGameObject("Shop");
        board = Object("CarParkBoard", map, {-5, 0, 0});
        // The sign's number, as the shipped board's world canvas holds it.
        Object("BoardText", board, {-5.3f, 2.7f, 0})->AddComponent<sw::UiText>();
        paths = Object("ParkingPaths", map);
        for (int r = 1; r <= 5; ++r)
            for (int o = 0; o < 6; ++o) {
                float x = SlotX(o), z = RowZ(r);
                Curve(CarManager::GetKey(r, o), {{{x + 5.5f, 0, z - 3.5f},
                                                  {x + 1, 0, z - 3.5f},
                                                  {x, 0, z - 2},
                                                  {x, 0, z + 2.2f}}});
            }
        for (int i = 0; i < 2; ++i) {
            float z = kBayZ[i];
            Curve(CarManager::GetPaperKey(i),
                  {{{-8, 0, z + 7}, {-8, 0, z + 2}, {-6, 0, z}, {-2.2f, 0, z}}});
        }
        sw::GameObject* points = Object("Points", map);
        points->AddComponent<PointManager>();
        Marker(points, "车子出现点", -58, -45);
        Marker(points, "车子消失点", -58, 62);
        Marker(points, "车子检测点", -58, -14);
        Marker(points, "车子路径_7", -50, -10);
        for (int r = 1; r <= 5; ++r) {
            Marker(points, "车子中间点_" + std::to_string(r), -48, RowZ(r) - 3.5f);
            for (int o = 0; o < 6; ++o)
                Marker(points, "停车点_" + std::to_string(r) + "_" + std::to_string(o),
                       SlotX(o) + 5.5f, RowZ(r) - 3.5f);
        }
        Marker(points, "运纸车出现点", -58, 50);
        Marker(points, "运纸车消失点", -58, 64);
        for (int i = 0; i < 2; ++i)
            Marker(points, "运纸车倒车点_" + std::to_string(i), -8, kBayZ[i] + 7);
        for (int i = 0; i < 6; ++i) {
            Marker(points, "流水线" + std::to_string(i + 1) + "交互点", 46.5f, LineZ(i));
            Marker(points, "柜台" + std::to_string(i + 1) + "交互点", 46.5f, CounterZ(i));
        }
        Marker(points, "等待点", 58, 3);
        Marker(points, "员工车子显隐点", 55, -4);
        Object("ParkedCart", map, {56, 0, -5});
        // The office door between the cart's waiting point and the staff cart point.
        sw::GameObject* door = Object("OfficeDoor", map, {56.5f, 0, -0.5f});
        door->SetTag("Door");
        sw::GameObject* sensor = Object("Sensor", door, {56.5f, 1, -0.5f});
        sensor->SetTag("Door");
        auto* trigger = sensor->AddComponent<sw::BoxCollider>();
        trigger->SetTrigger(true);
        trigger->SetSize({5, 2, 2});
        map->AddComponent<MapManager>();
        MapManager::Instance();
    }

    static CarManager& Cars() { return CarManager::Instance(); }
    static std::string Name(ParkingPath* path) { return path ? path->Name() : "none"; }
};

}  // namespace Mirvane::test
