// The vehicle task nodes: each names itself when its agent lacks the component it drives, and
// the creating tasks hand what they made to their tree.
#include <gtest/gtest.h>

#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLibrary.h"
#include "vehicles/Car.h"
#include "vehicles/CartTasks.h"
#include "vehicles/PaperCar.h"
#include "vehicles/VehicleNodes.h"
#include "vehicles/VehicleWorld.h"

namespace Mirvane::test {
namespace {

// Runs vehicle task nodes one at a time, outside their shipped trees, and checks the errors they
// log, the attribute values they accept and what they write to the blackboard. Run wraps a node's
// XML in a minimal tree, parses it, attaches it to a new bare object and steps one frame, then
// returns the tree so that its variables and status can be read. The nodes have to be registered
// before anything is parsed, and the park set up before a creating task asks for a vehicle.
class VehicleTasks : public VehicleWorld {
protected:
    void SetUp() override {
        RegisterVehicleNodes();
        Start(6);
        Cars().InitPark();
    }
    // A tree of one node on a bare object, ticked once.
    sw::bt::BehaviorTree* Run(const std::string& node, const std::string& variables = "") {
        std::string error;
        auto asset = sw::bt::TreeLibrary::Parse(
            "<root BTCPP_format=\"4\"><BehaviorTree ID=\"T\"><Blackboard>" + variables +
                "</Blackboard>" + node + "</BehaviorTree></root>",
            "T.xml", error);
        // ASSERT_NE can't be used in a function that returns a value, so a parse failure is
        // recorded here and the run goes on.
        EXPECT_NE(asset, nullptr) << error;
        auto* tree = world().CreateGameObject("Bare")->AddComponent<sw::bt::BehaviorTree>();
        tree->SetAsset(asset);
        // A single frame, so that a node reporting an error gets one chance to do so; the error
        // count in the first test relies on it.
        Step(1.0 / 30);
        return tree;
    }
};

TEST_F(VehicleTasks, ATaskOnAnAgentWithoutItsVehicleNamesItself) {
    struct Case {
        const char* node;
        const char* message;
    };
    // The first six nodes need a Car, the next four a PaperCar and the last four a Cart.
    // Attributes are filled in with valid values, since a bad one would fail in the parser before
    // the node ever ran.
    const Case cases[] = {
        {"<ReachCheck/>", "不存在Car组件，无法使用ReachCheck行为"},
        {"<JudgmentCanIn/>", "不存在Car组件，无法使用JudgmentCanIn行为"},
        {"<ReachMiddle corner=\"true\"/>", "不存在Car组件，无法使用ReachMiddle行为"},
        {"<ReachPark/>", "不存在Car组件，无法使用ReachPark行为"},
        {"<JudgmentInPark needInPark=\"true\"/>", "不存在Car组件，无法使用JudgmentInPark行为"},
        {"<ExitPark/>", "不存在Car组件，无法使用ExitPark行为"},
        {"<ReachBacking/>", "不存在PaperCar组件，无法使用ReachBacking行为"},
        {"<Backing/>", "不存在PaperCar组件，无法使用Backing行为"},
        {"<PaperTransport awaitTime=\"2\"/>", "不存在PaperCar组件，无法使用PaperTransport行为"},
        {"<ExitTransport/>", "不存在PaperCar组件，无法使用ExitTransport行为"},
        {"<WaitPipeline/>", "不存在Cart组件，无法使用WaitPipeline行为"},
        {"<CartSetPos area=\"柜台\" outPush=\"true\"/>", "不存在Cart组件，无法使用CartSetPos行为"},
        {"<CartInteraction area=\"1\" waitTime=\"1.5\"/>",
         "不存在Cart组件，无法使用CartInteraction行为"},
        {"<JudgmentCartPos/>", "不存在Cart组件，无法使用JudgmentCartPos行为"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        sw::LogCapture log;
        Run(c.node);
        // The message ends with the name of the agent's object, which Run always calls "Bare".
        EXPECT_TRUE(log.Contains(sw::LogLevel::Error, std::string(c.message) + ": Bare"));
        // Exactly one error: the missing component is reported once, and nothing else goes wrong.
        EXPECT_EQ(log.Count(sw::LogLevel::Error), 1u);
    }
}

TEST_F(VehicleTasks, ACartPlaceIsReadByNameOrNumberAndAnythingElseIsRefused) {
    std::string error;
    auto bad = sw::bt::TreeLibrary::Parse(
        "<root BTCPP_format=\"4\"><BehaviorTree ID=\"T\"><CartSetPos area=\"门口\"/>"
        "</BehaviorTree></root>",
        "T.xml", error);
    // An unknown place is refused while parsing, before any agent exists: no asset comes back, and
    // the error names the attribute.
    EXPECT_EQ(bad, nullptr);
    EXPECT_NE(error.find("area"), std::string::npos) << error;
    CartArea area{};
    EXPECT_TRUE(ParseCartArea("员工车子显隐点", area));
    EXPECT_EQ(area, CartArea::员工车子显隐点);
    EXPECT_TRUE(ParseCartArea("2", area));
    EXPECT_EQ(area, CartArea::等待点);
    // Being a number is not enough: 4 matches no place, so it is refused like an unknown name.
    EXPECT_FALSE(ParseCartArea("4", area));
}

TEST_F(VehicleTasks, CreatingTasksPutTheirVehicleInTheTreesTarget) {
    // The two tasks fill different kinds of variable: CreateCar stores a handle to the game
    // object, CreatePaperCar a handle to the PaperCar component itself.
    sw::bt::BehaviorTree* cars = Run("<CreateCar/>", "<Variable name=\"target\" type=\"object\"/>");
    auto car = cars->GetVariable<sw::Handle<sw::GameObject>>("target");
    // Two things can be absent: the variable under that type, and the object its handle points to.
    ASSERT_TRUE(car && car->Get());
    EXPECT_NE((*car)->GetComponent<Car>(), nullptr);
    EXPECT_EQ(cars->status(), sw::bt::Status::Success);

    sw::bt::BehaviorTree* trucks =
        Run("<CreatePaperCar/>", "<Variable name=\"target\" type=\"component\"/>");
    auto truck = trucks->GetVariable<sw::Handle<PaperCar>>("target");
    ASSERT_TRUE(truck && truck->Get());
    // The node names no machine, and the truck is given machine 0 and that machine's bay.
    EXPECT_EQ((*truck)->MachineIndex, 0);
    EXPECT_EQ((*truck)->path.Get(), Cars().GetParkPath("Backing_0_0"));
}

}  // namespace
}  // namespace Mirvane::test
