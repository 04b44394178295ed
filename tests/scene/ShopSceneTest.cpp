// Loads the shipped shop and checks the contracts the game's rules rely on: every marker name
// the rules build, every pool's template, every named effect, the building areas, and that the
// walkable graphs join what agents walk between.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/RewardFlyIn.h"
#include "floor/PointManager.h"
#include "platform/anim/Animator.h"
#include "platform/framework/Resources.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/Collider.h"
#include "platform/prefab/Prefabs.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "world/CameraManager.h"
#include "world/MainScene.h"
#include "world/MapManager.h"

namespace Mirvane {
namespace {

using nlohmann::json;
using sw::Vector3;

// SW_SOURCE_DIR names the source tree. Without it the paths are relative, so the tests must be
// started from the root of the tree.
std::string SourceDir() {
    const char* dir = std::getenv("SW_SOURCE_DIR");
    return dir ? dir : ".";
}

// Reads the table from disk on each call. A file that can't be opened makes json::parse throw, so
// the test fails there instead of looping over an empty table.
json Table(const std::string& name) {
    std::ifstream in(SourceDir() + "/assets/JsonData/" + name + ".json");
    return json::parse(in);
}

// The desk count follows the rule table, so the scene has to keep up with it: a MaxLevel of 5
// means six desks. With no Office_4 row the result is 0, and the loops over desks then check
// nothing.
int CashierDesks() {
    for (const json& row : Table("Office"))
        if (row["ID"] == "Office_4")
            return row["MaxLevel"].get<int>() + 1;
    return 0;
}

// Every marker name the rules ask PointManager for.
std::vector<std::string> CustomerMarkers() {
    std::vector<std::string> names;
    // Both ends are included, so this asks for 38 markers, 0 to 37.
    for (int i = 0; i <= 37; ++i)
        names.push_back(PointManager::NodeName(NpcArea::顾客路径, i, 0));
    for (int c = 0; c < 6; ++c)
        for (int k = 0; k < 6; ++k)
            names.push_back(PointManager::NodeName(NpcArea::柜台, c, k));
    // Queue markers number the desks from 0 and hold six places each, 0 to 5. The desk effects and
    // desk areas checked further down count from 1.
    for (int q = 0; q < CashierDesks(); ++q)
        for (int k = 0; k <= 5; ++k)
            names.push_back(PointManager::NodeName(NpcArea::排队, q, k));
    names.push_back(PointManager::NodeName(NpcArea::排队退出点, 0, 0));
    // For these three enums the enumerator's own name is the marker name, so adding an enumerator
    // also demands a new marker in the scene.
    for (const auto& e : EnumNames<FoodArea>::kEntries)
        names.emplace_back(e.name);
    for (const auto& e : EnumNames<FunctionArea>::kEntries)
        names.emplace_back(e.name);
    for (const auto& e : EnumNames<RichManArea>::kEntries)
        names.emplace_back(e.name);
    return names;
}

std::vector<std::string> BoardingMarkers() {
    // The first index starts at 1 and the second at 0, which gives 30 names. CarMarkers numbers
    // its stopping places the same way.
    std::vector<std::string> names;
    for (int r = 1; r <= 5; ++r)
        for (int o = 0; o < 6; ++o)
            names.push_back(PointManager::NodeName(NpcArea::上车点, r, o));
    return names;
}

std::vector<std::string> CarMarkers() {
    // The last name is a plain literal, so a change to the pattern in NodeName will not reach it.
    std::vector<std::string> names = {PointManager::NodeName(CarArea::起点, 0, 0),
                                      PointManager::NodeName(CarArea::终点, 0, 0),
                                      PointManager::NodeName(CarArea::检查点, 0, 0), "车子路径_7"};
    for (int r = 1; r <= 5; ++r) {
        names.push_back(PointManager::NodeName(CarArea::中间点, r, 0));
        for (int o = 0; o < 6; ++o)
            names.push_back(PointManager::NodeName(CarArea::停车点, r, o));
    }
    names.push_back(PointManager::NodeName(PaperCarArea::起点, 0));
    names.push_back(PointManager::NodeName(PaperCarArea::终点, 0));
    for (int m = 0; m < 2; ++m)
        names.push_back(PointManager::NodeName(PaperCarArea::倒车点, m));
    return names;
}

std::vector<std::string> CartMarkers() {
    std::vector<std::string> names = {PointManager::NodeName(CartArea::等待点, 0),
                                      PointManager::NodeName(CartArea::员工车子显隐点, 0)};
    for (int i = 0; i < 6; ++i) {
        names.push_back(PointManager::NodeName(CartArea::流水线, i));
        names.push_back(PointManager::NodeName(CartArea::柜台, i));
    }
    return names;
}

// The scene is loaded once and shared by all tests of the suite through static members, so a test
// that moved or removed something would affect those that run after it. A failed load leaves root_
// null, which is why the tests assert it before anything else.
class ShopScene : public ::testing::Test {
protected:
    // The order matters. The data and search directories must be known before anything is loaded,
    // the world must exist before the scene is built in it, and the navigation build reads the
    // loaded scene. If the load fails, navBuilt_ stays false.
    static void SetUpTestSuite() {
        sw::Resources::SetDataDir(SourceDir() + "/assets");
        // The atlases the build drew: interface templates name their sprites.
        sw::Resources::AddSearchDir(std::string(SW_TEST_BINARY_DIR) + "/generated");
        world_ = std::make_unique<sw::World>();
        root_ = LoadMainScene();
        if (root_)
            navBuilt_ = sw::NavSystem::Instance().BuildFromScene();
    }
    // root_ does not own the shop, which goes away with the world. Clearing it keeps the pointer
    // from dangling.
    static void TearDownTestSuite() {
        world_.reset();
        root_ = nullptr;
    }

    // A missing marker gives a point a million units out on x and z, so a walk to it fails as an
    // ordinary expectation instead of through a null pointer. Whether the marker exists is settled
    // by the test that counts names.
    Vector3 At(const std::string& name) {
        PointNode* node = PointManager::Instance().FindNode(name);
        return node ? node->Position() : Vector3{1e6f, 0, 1e6f};
    }
    // Asserted per pair so a failure names both ends.
    void ExpectWalk(const std::string& from, const std::string& to, PathRange range) {
        const sw::NavMesh* mesh = sw::NavSystem::Instance().navMesh();
        // A fatal assertion leaves this helper but not the calling test, which goes on to its next
        // pair.
        ASSERT_NE(mesh, nullptr);
        EXPECT_TRUE(mesh->IsReachable(At(from), At(to), GraphMask(range)))
            << from << " -> " << to << " on graph " << static_cast<int>(range);
    }

    // world_ owns the objects; root_ just points into it.
    static inline std::unique_ptr<sw::World> world_;
    static inline sw::GameObject* root_ = nullptr;
    static inline bool navBuilt_ = false;
};

TEST_F(ShopScene, LoadsWithItsManagers) {
    ASSERT_NE(root_, nullptr);
    EXPECT_TRUE(PointManager::HasInstance());
    EXPECT_TRUE(MapManager::HasInstance());
    EXPECT_TRUE(CameraManager::HasInstance());
    EXPECT_TRUE(navBuilt_);
}

TEST_F(ShopScene, EveryMarkerTheRulesAskForExistsExactlyOnce) {
    ASSERT_NE(root_, nullptr);
    // Indexing the map adds an absent name with a count of 0, so a missing marker reports 0 and a
    // doubled one reports 2, both under the marker's name.
    std::map<std::string, int> count;
    for (PointNode* node : PointManager::Instance().Nodes())
        ++count[node->gameObject().name()];
    for (auto* list : {&CustomerMarkers, &BoardingMarkers, &CarMarkers, &CartMarkers})
        for (const std::string& name : (*list)())
            EXPECT_EQ(count[name], 1) << name;
    // The validator counts desks by their queue entries.
    EXPECT_EQ(count[PointManager::NodeName(NpcArea::排队, CashierDesks(), 5)], 0);
}

TEST_F(ShopScene, EverySlotAndBayHasItsFourNodeCurve) {
    ASSERT_NE(root_, nullptr);
    // Two bay curves and 5 times 6 slot curves make 32 paths, looked up from the shop's root.
    std::vector<std::string> names = {"Backing_0_0", "Backing_1_1"};
    for (int r = 1; r <= 5; ++r)
        for (int o = 0; o < 6; ++o)
            names.push_back("ParkingPath_" + std::to_string(r) + "_" + std::to_string(o));
    const sw::NavMesh* mesh = sw::NavSystem::Instance().navMesh();
    ASSERT_NE(mesh, nullptr);
    for (const std::string& name : names) {
        sw::Transform* path = root_->transform().Find(name);
        ASSERT_NE(path, nullptr) << name;
        // This has to be fatal, because the loop below takes children 0 and 3 without checking
        // that they exist.
        ASSERT_EQ(path->childCount(), 4) << name;
        // A vehicle joins the road's crowd at either end of its curve: both stand on the
        // outer grounds, or the vehicle would jump to the nearest road as it joins.
        for (int end : {0, 3}) {
            const Vector3 at = path->GetChild(end)->position();
            // The mask test asks for the outer graph among those at this spot. The node may stand
            // on other graphs too.
            EXPECT_TRUE(mesh->GraphsAt(at) & GraphMask(PathRange::外围))
                << name << " node " << end << " at " << at.x << ", " << at.z;
        }
    }
}

TEST_F(ShopScene, EveryNamedEffectExists) {
    ASSERT_NE(root_, nullptr);
    std::vector<std::string> names = {
        "TV", "Lotto", "Photo", "PowerBallFinish", "Office", "CardFinish_1", "TX_Pr_Unlockpower"};
    for (int d = 1; d <= CashierDesks(); ++d)
        names.push_back("Guitai_" + std::to_string(d));
    // Four prefixes for six numbers give 24 effects, from Fan_1 to Printing_6.
    for (int n = 1; n <= 6; ++n)
        for (const char* prefix : {"Fan_", "Stamp_", "Coloring_", "Printing_"})
            names.push_back(prefix + std::to_string(n));
    // Food and equipment effects carry the bare row ID, while the counters and lines below add a
    // suffix: Counter_2 becomes Counter_2_Unlock, the name played when that counter is bought.
    for (const char* table : {"Food", "Equipment"})
        for (const json& row : Table(table))
            names.push_back(row["ID"].get<std::string>());
    for (const json& row : Table("Counter"))
        names.push_back(row["ID"].get<std::string>() + "_Unlock");
    for (const json& row : Table("Pipeline"))  // line 1 comes with the factory
        if (row["ID"].get<std::string>() != "Pipeline_1")
            names.push_back(row["ID"].get<std::string>() + "_Unlock");
    for (const std::string& name : names)
        EXPECT_TRUE(MapManager::Instance().HasParticle(name)) << name;
}

TEST_F(ShopScene, BuildingAreasAreClickableByNameAndKind) {
    ASSERT_NE(root_, nullptr);
    MapManager& map = MapManager::Instance();
    struct Area {
        std::string table;  // one area per row, named by the row's ID
        LayerID kind;
    };
    for (const Area& area : {Area{"Counter", LayerID::架子区}, Area{"Pipeline", LayerID::流水线区},
                             Area{"Food", LayerID::食品区}}) {
        // The running number ties table order to the scene: the first row's area must have
        // numberID 1, the second 2. Reordering rows without renumbering the areas fails here.
        int number = 0;
        for (const json& row : Table(area.table)) {
            LayerBase* layer = map.GetLayer(row["ID"].get<std::string>());
            ASSERT_NE(layer, nullptr) << row["ID"];
            EXPECT_EQ(layer->layerID, area.kind) << row["ID"];
            EXPECT_EQ(static_cast<int>(layer->numberID), ++number) << row["ID"];
            // Looking up by kind and number must return the same object as looking up by name, so
            // two areas that claim the same kind and number are noticed.
            EXPECT_EQ(map.GetLayer(area.kind, layer->numberID), layer);
        }
    }
    for (LayerID kind : {LayerID::办公室, LayerID::乐透台, LayerID::中奖台})
        EXPECT_NE(map.GetLayer(kind, NumberID::One), nullptr) << static_cast<int>(kind);
    for (int d = 1; d <= CashierDesks(); ++d)
        EXPECT_NE(map.GetLayer(LayerID::柜台区, static_cast<NumberID>(d)), nullptr);
    ASSERT_NE(map.GetLayer("Office"), nullptr);
    // This covers all registered areas, including those no table names. Each needs the shared
    // physics layer and a box collider.
    for (LayerBase* layer : map.layers()) {
        EXPECT_EQ(layer->gameObject().layer(), LayerBase::kPhysicsLayer)
            << layer->gameObject().name();
        EXPECT_NE(layer->gameObject().GetComponent<sw::BoxCollider>(), nullptr);
    }
}

TEST_F(ShopScene, BuildingsHaveACameraPosition) {
    ASSERT_NE(root_, nullptr);
    MapManager& map = MapManager::Instance();
    // A zero offset stands for no view, so the buildings below must differ from it.
    const Vector3 zero{};
    for (LayerID kind : {LayerID::架子区, LayerID::流水线区})
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(map.GetOffSet(kind, i) == zero) << static_cast<int>(kind) << " " << i;
    // Every machine has its own view, on its own line: Equipment_K flies to index K - 1.
    for (int k = 1; k <= 30; ++k) {
        const Vector3 view = map.GetOffSet(LayerID::流水线装备, k - 1);
        // Five machines share a line. For k = 7 the view index is 6 and the line index is (7 - 1)
        // / 5 = 1, the second line. Integer division keeps k = 6 to 10 on that line.
        const Vector3 line = map.GetOffSet(LayerID::流水线区, (k - 1) / 5);
        EXPECT_FALSE(view == zero) << "Equipment_" << k;
        EXPECT_NEAR(view.z, line.z, 1.5f) << "Equipment_" << k << " is viewed from another line";
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(map.GetOffSet(LayerID::食品区, i) == zero) << i;
    EXPECT_FALSE(map.GetOffSet(LayerID::办公室, 0) == zero);
    EXPECT_FALSE(map.GetOffSet(LayerID::乐透台, 0) == zero);
    // Here zero is the expected answer: the desks have no camera view of their own.
    EXPECT_TRUE(map.GetOffSet(LayerID::柜台区, 0) == zero);
}

TEST_F(ShopScene, CustomersCanWalkFromEveryCarToEveryPlaceTheyVisit) {
    ASSERT_NE(root_, nullptr);
    // The door serves as a hub. Checking each boarding point to the door and the door to each
    // place covers the whole trip without testing all pairs.
    const std::string door = PointManager::NodeName(NpcArea::顾客路径, 0, 0);
    for (const std::string& boarding : BoardingMarkers())
        ExpectWalk(boarding, door, PathRange::室内);
    for (const std::string& place : CustomerMarkers())
        ExpectWalk(door, place, PathRange::室内);
}

TEST_F(ShopScene, CarsAndTrucksDriveTheOuterGrounds) {
    ASSERT_NE(root_, nullptr);
    // One start serves for cars and paper trucks alike, so the trucks' own start, end and
    // reversing points must lie on the same connected ground as the cars' road.
    const std::string start = PointManager::NodeName(CarArea::起点, 0, 0);
    for (const std::string& place : CarMarkers())
        ExpectWalk(start, place, PathRange::外围);
}

TEST_F(ShopScene, TheCartKeepsToItsLanes) {
    ASSERT_NE(root_, nullptr);
    const sw::NavMesh* mesh = sw::NavSystem::Instance().navMesh();
    ASSERT_NE(mesh, nullptr);
    const std::string home = PointManager::NodeName(CartArea::等待点, 0);
    // Reachability shows that the places join up. The two graph checks then look at the spot
    // itself, which must be on the lanes and must not be shared with the customers' floor.
    for (const std::string& place : CartMarkers()) {
        ExpectWalk(home, place, PathRange::手推车);
        // On the lanes and off the customers' floor.
        sw::NavGraphMask graphs = mesh->GraphsAt(At(place));
        EXPECT_TRUE(graphs & GraphMask(PathRange::手推车)) << place;
        EXPECT_FALSE(graphs & GraphMask(PathRange::室内)) << place;
    }
    // And the customers' places are not on the lanes.
    for (const std::string& place : CustomerMarkers())
        EXPECT_FALSE(mesh->GraphsAt(At(place)) & GraphMask(PathRange::手推车)) << place;
}

TEST_F(ShopScene, EveryPoolTemplateLoads) {
    ASSERT_NE(root_, nullptr);
    // Empty lists are allowed and mean that the template just has to instantiate.
    struct Pool {
        std::string name;
        std::vector<std::string> children;  // paths that must exist
        std::vector<std::string> clips;
    };
    // Shared by the NPC and Cart templates, so a clip added here is demanded of both.
    const std::vector<std::string> people = {
        "walk",  "idle",     "run",  "jump",     "push",       "sit",       "dance",
        "lotto", "walkHold", "wait", "idleHold", "walkHold_1", "walkScrape"};
    std::vector<Pool> pools = {
        {"NPC", {"Modles/VIP", "Hold", "Scrape", "WinTicket", "Medal", "Bubble"}, people},
        {"Car", {"Modle/Body_7"}, {"run"}},
        {"Cart", {"Cards/Card_6", "PushCar", "CardBox"}, people},
        {"PaperCar", {"Modle"}, {"run"}},
        {"PaperLeft", {"Holder/Paper_5"}, {"Paper", "PaperOut"}},
        {"PaperRight", {"Holder/Paper_5"}, {"Paper", "PaperOut"}},
        {"ScratchcardMake", {"Root/Modle_1", "Root/Modle_2"}, {"ScratchcardMake"}},
        {"RichMan", {"Modles"}, {"walk", "dance"}},
        {"UnlockWorldUI", {}, {}},
        {"TX_AddMoney", {}, {}},
        {"TX_AddDiamond", {}, {}},
    };
    // A set, because several rows may name the same face and the swapped name below can equal the
    // original.
    std::set<std::string> faces;
    for (const json& row : Table("Scratchcard")) {
        // Each face needs two templates: the name as written and a copy with every capital L
        // turned into H. A name like Face_L_1 would also ask for Face_H_1; a name without an L is
        // stored once.
        std::string name = row["PipelineName"];
        faces.insert(name);
        for (char& c : name)
            if (c == 'L')
                c = 'H';
        faces.insert(name);
    }
    for (const std::string& face : faces)
        pools.push_back({face, {}, {}});
    for (const Pool& pool : pools) {
        // The instances are not destroyed here. They stay in the shared world until the suite is
        // torn down.
        sw::GameObject* object = sw::Prefabs::Instantiate(pool.name);
        ASSERT_NE(object, nullptr) << pool.name;
        for (const std::string& path : pool.children)
            EXPECT_NE(object->transform().Find(path), nullptr) << pool.name << "/" << path;
        // The animator is looked up on the template's root, and its absence matters just for pools
        // that list clips, since the assertion sits inside the clip loop.
        auto* animator = object->GetComponent<sw::Animator>();
        for (const std::string& clip : pool.clips) {
            ASSERT_NE(animator, nullptr) << pool.name;
            EXPECT_TRUE(animator->HasState(clip)) << pool.name << " " << clip;
        }
    }
    // The reward icons are interface pictures for the fly-in, which the pointer passes through.
    for (const char* icon : {"TX_AddMoney", "TX_AddDiamond"}) {
        sw::GameObject* object = sw::Prefabs::Instantiate(icon);
        ASSERT_NE(object, nullptr) << icon;
        EXPECT_NE(object->GetComponent<Mirvane::RewardIcon>(), nullptr) << icon;
        auto* rect = object->GetComponent<sw::RectTransform>();
        ASSERT_NE(rect, nullptr) << icon;
        EXPECT_EQ(rect->sizeDelta(), (sw::Vector2{96, 96})) << icon;
        auto* image = object->GetComponent<sw::UiImage>();
        ASSERT_NE(image, nullptr) << icon;
        EXPECT_FALSE(image->raycastTarget()) << icon;
        EXPECT_TRUE(static_cast<bool>(image->sprite())) << icon;
    }
    // Thirteen outfits after the shadow, then the VIP; seven car bodies from child 2.
    sw::GameObject* npc = sw::Prefabs::Instantiate("NPC");
    // One shadow, thirteen outfits and one VIP make 15 children.
    EXPECT_EQ(npc->transform().Find("Modles")->childCount(), 15);
    sw::GameObject* car = sw::Prefabs::Instantiate("Car");
    // Seven bodies starting at child 2 take indices 2 to 8, so there are nine children. An extra
    // child in front of them would shift the bodies.
    EXPECT_EQ(car->transform().Find("Modle")->childCount(), 9);
}

TEST_F(ShopScene, LinesCarryTheirAnimationsAndTiers) {
    ASSERT_NE(root_, nullptr);
    for (int n = 1; n <= 6; ++n) {
        sw::Transform* line = root_->transform().Find("Line_" + std::to_string(n));
        ASSERT_NE(line, nullptr) << n;
        // Animators sit at three levels, each with its own states: Wheel on the line, Fan on its
        // Machinery, and the Part states on the single pieces.
        EXPECT_TRUE(line->gameObject().GetComponent<sw::Animator>()->HasState("Wheel"));
        sw::Transform* machinery = line->Find("Machinery");
        ASSERT_NE(machinery, nullptr);
        EXPECT_TRUE(machinery->gameObject().GetComponent<sw::Animator>()->HasState("Fan"));
        for (const char* piece : {"Wheel", "Coloring", "Fan", "Printing", "Stamp"}) {
            sw::Transform* p = machinery->Find(piece);
            ASSERT_NE(p, nullptr) << piece;
            EXPECT_EQ(p->childCount(), 4) << piece;
            // Each piece needs all six states, Part_1 to Part_6, although it has four children.
            // The two counts are independent.
            for (int k = 1; k <= 6; ++k)
                EXPECT_TRUE(p->gameObject().GetComponent<sw::Animator>()->HasState(
                    "Part_" + std::to_string(k)));
        }
        for (const char* child : {"Outline", "Hole", "CardPlace", "CreateParent"})
            EXPECT_NE(line->Find(child), nullptr) << child;
    }
}

// The executable reads the scene while its window opens; what it builds is the same shop.
TEST(ShopScenePrefetch, BuildsTheSameShopAsAReadAtOnce) {
    // This test does not use the ShopScene fixture, so it sets the directories itself and also
    // works when run alone.
    sw::Resources::SetDataDir(SourceDir() + "/assets");
    sw::Resources::AddSearchDir(std::string(SW_TEST_BINARY_DIR) + "/generated");
    // The counts live outside the blocks because each world ends with its block. That way the two
    // shops never exist together and neither adds to the other's count.
    size_t direct = 0, prefetched = 0;
    {
        sw::World world;
        ASSERT_NE(LoadMainScene(), nullptr);
        direct = world.objectCount();
    }
    {
        sw::World world;
        // Must come before LoadMainScene, or this block would repeat the direct load above.
        PrefetchMainScene();
        sw::GameObject* shop = LoadMainScene();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->name(), "Shop");
        prefetched = world.objectCount();
    }
    // Without a lower bound, two almost empty worlds would also pass the comparison below.
    EXPECT_GT(direct, 1000u);
    EXPECT_EQ(prefetched, direct);
}

}  // namespace
}  // namespace Mirvane
