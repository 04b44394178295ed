/*
 * Checks how PointManager builds scene object names from area enums and indices, finds the marker
 * bearing a name, and steps registered movers. Each test gets its own world with the manager on a
 * root object, and markers hang under that root. A found marker is remembered under its name, so
 * the order of lookups and renames decides what a test proves.
 */
#include <gtest/gtest.h>

#include "floor/PointManager.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

struct Points : ::testing::Test {
    sw::World world;
    // Initialisers run in declaration order: the world must come before root, and root before the
    // manager component.
    sw::GameObject* root = world.CreateGameObject("Points");
    PointManager* manager = root->AddComponent<PointManager>();

    PointNode* Marker(const std::string& name, sw::Transform* parent = nullptr) {
        auto* go = world.CreateGameObject(name, parent ? parent : &root->transform());
        return go->AddComponent<PointNode>();
    }
};

TEST_F(Points, TypedLookupsBuildTheSceneNames) {
    struct Case {
        std::string built, expected;
    };
    // Indices are picked so a wrong shift shows: 排队 with (1, 5) gives 2_5, only the first index
    // raised by one, while 顾客路径 with (0, 9) drops the 9.
    const Case cases[] = {
        {PointManager::NodeName(NpcArea::柜台, 0, 0), "柜台_1_0"},
        {PointManager::NodeName(NpcArea::上车点, 2, 3),
         "上车点_2_3"},  // no shift on boarding points
        {PointManager::NodeName(NpcArea::排队, 1, 5), "排队_2_5"},
        {PointManager::NodeName(NpcArea::顾客路径, 0, 9), "顾客路径_0"},
        {PointManager::NodeName(NpcArea::排队退出点, 3, 3), "排队退出点"},
        {PointManager::NodeName(CarArea::起点, 0, 0), "车子出现点"},
        {PointManager::NodeName(CarArea::中间点, 4, 0), "车子中间点_4"},
        {PointManager::NodeName(CarArea::停车点, 2, 5), "停车点_2_5"},
        {PointManager::NodeName(CarArea::检查点, 0, 0), "车子检测点"},
        {PointManager::NodeName(PaperCarArea::倒车点, 1), "运纸车倒车点_1"},
        {PointManager::NodeName(PaperCarArea::终点, 1), "运纸车消失点"},
        {PointManager::NodeName(CartArea::柜台, 0), "柜台1交互点"},  // no underscore for carts
        {PointManager::NodeName(CartArea::流水线, 5), "流水线6交互点"},
        {PointManager::NodeName(CartArea::员工车子显隐点, 0), "员工车子显隐点"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected);
}

TEST_F(Points, FindsMarkersInSceneOrderIncludingInactiveOnesAndCachesHits) {
    PointNode* first = Marker("柜台_1_0");
    sw::GameObject* group = world.CreateGameObject("Group", &root->transform());
    PointNode* nested = Marker("卷纸区交互点", &group->transform());
    Marker("柜台_1_0");  // a duplicate later in scene order
    nested->gameObject().SetActive(false);
    group->SetActive(false);
    EXPECT_EQ(&PointManager::Instance(), manager);
    EXPECT_EQ(manager->FindNode(NpcArea::柜台, 0, 0), first);
    EXPECT_EQ(manager->FindNode(FoodArea::卷纸区交互点), nested);
    // The duplicate still bears the old name, so a fresh search would return it; getting `first`
    // back proves the cache answered.
    first->gameObject().SetName("renamed");
    EXPECT_EQ(manager->FindNode("柜台_1_0"), first);  // served from the cache for ever after
}

TEST_F(Points, AMissIsLoggedOnEveryRequest) {
    Marker("等待点");
    sw::LogCapture log;
    EXPECT_EQ(manager->FindNode("nowhere"), nullptr);
    EXPECT_EQ(manager->FindNode("nowhere"), nullptr);
    // Two requests give two errors, so a miss is not remembered the way a hit is.
    EXPECT_EQ(log.Count(sw::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("找不到名为:<color=red>nowhere</color>的路径节点"));
    EXPECT_NE(manager->FindNode(CartArea::等待点, 0), nullptr);
}

struct Walker : MoveAgent {
    int steps = 0;
    void OnMoveUpdate() override { ++steps; }
};

TEST_F(Points, MoversAreSteppedOnceAFrameInTheBatch) {
    PointManager::Instance();
    Walker a, b;
    manager->AddMover(&a);
    manager->AddMover(&b);
    manager->AddMover(&a);  // joining twice changes nothing
    world.Frame();
    manager->RemoveMover(&b);
    world.Frame();
    // Two frames give a two steps; a second registration would have made it four. b left after the
    // first frame and stays at one.
    EXPECT_EQ(a.steps, 2);
    EXPECT_EQ(b.steps, 1);
}

}  // namespace
}  // namespace Mirvane
