// Shared variables: set from outside, read and written by nodes, typed.
#include "TestNodes.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace sw::bt::test {
namespace {

class BlackboardTest : public TreeTest {
protected:
    // As a fixture member the world outlives the trees, which are locals of the test bodies and
    // whose variables refer to its objects.
    World world;
};

TEST_F(BlackboardTest, ValuesSetFromOutsideReachNodesAndNodeWritesComeBack) {
    auto tree =
        Make("<NameOf target='{target}' seen='{seen}'/>",
             "<Variable name='target' type='object'/><Variable name='seen' type='string'/>");
    ASSERT_TRUE(tree);
    GameObject* first = world.CreateGameObject("Counter_1");
    GameObject* second = world.CreateGameObject("Counter_2");

    // An object variable takes a plain pointer here and a Handle further down.
    ASSERT_TRUE(tree->blackboard().Set("target", first));
    EXPECT_EQ(tree->Tick(0.1f), Status::Success);
    EXPECT_EQ(tree->blackboard().Get<std::string>("seen"), "Counter_1");

    // The node reads the variable as it is now, not as it was when the tree was made.
    ASSERT_TRUE(tree->blackboard().Set("target", Handle<GameObject>(second)));
    // A finished tree keeps its answer until it is reset, so without this the next Tick would
    // return the old Success and NameOf would not run again.
    tree->Reset();
    tree->Tick(0.1f);
    EXPECT_EQ(tree->blackboard().Get<std::string>("seen"), "Counter_2");

    // The variable is left as it was. The handle in it now reads as null, which sends NameOf down
    // its Failure branch.
    world.DestroyImmediate(second);
    tree->Reset();
    EXPECT_EQ(tree->Tick(0.1f), Status::Failure) << "a freed object reads as null";

    // A live object goes in first, so that the Failure below can come only from the nullptr and
    // not from the dead handle left by the step before.
    ASSERT_TRUE(tree->blackboard().Set("target", first));
    ASSERT_TRUE(tree->blackboard().Set("target", nullptr));
    tree->Reset();
    EXPECT_EQ(tree->Tick(0.1f), Status::Failure) << "emptied";
}

TEST_F(BlackboardTest, AComponentVariableReadsBackAsTheTypeAskedFor) {
    auto tree = Make("<HasAgent agent='{agent}' home='{home}'/>",
                     "<Variable name='agent' type='agent'/><Variable name='home' type='object'/>");
    ASSERT_TRUE(tree);
    GameObject* customer = world.CreateGameObject("Customer");
    Agent* agent = customer->AddComponent<Agent>();
    Crate* crate = world.CreateGameObject("Crate")->AddComponent<Crate>();

    // Storing a Crate in an agent variable is accepted, since the component's class matters only
    // on reading. Asked for as Handle<Agent> it is not alive, and asked for as Handle<Crate> it is
    // the same crate again.
    ASSERT_TRUE(tree->blackboard().Set("agent", crate));
    EXPECT_EQ(tree->Tick(0.1f), Status::Failure) << "a Crate is not an Agent";
    EXPECT_FALSE(tree->blackboard().Get<Handle<Agent>>("agent")->IsAlive());
    EXPECT_EQ(tree->blackboard().Get<Handle<Crate>>("agent")->Get(), crate);

    ASSERT_TRUE(tree->blackboard().Set("agent", agent));
    tree->Reset();
    EXPECT_EQ(tree->Tick(0.1f), Status::Success);
    // HasAgent stored the agent's own object in home, which is the customer.
    EXPECT_EQ(tree->blackboard().Get<Handle<GameObject>>("home")->Get(), customer);
}

TEST_F(BlackboardTest, NamesAndTypesTheTreeDoesNotDeclareAreRefused) {
    auto tree =
        Make("<Countdown left='{left}'/>",
             "<Variable name='left' type='int' value='4'/><Variable name='label' type='string'/>");
    ASSERT_TRUE(tree);
    Blackboard& board = tree->blackboard();
    LogCapture log;
    // The five refusals are a misspelt name, a fraction for an int, text for an int, an object for
    // a string and null for an int. Each logs one error, which the count below relies on.
    EXPECT_FALSE(board.Set("lft", 3));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no variable \"lft\""));
    EXPECT_FALSE(board.Set("left", 2.5));
    EXPECT_FALSE(board.Set("left", "three"));
    EXPECT_FALSE(board.Set("label", world.CreateGameObject("x")));
    EXPECT_FALSE(board.Set("left", nullptr));
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
    EXPECT_EQ(board.Get<int>("left"), 4) << "a refused value changes nothing";
    // Reading is as strict as writing: the int 4 is not converted to a float, and both a wrong
    // type and an unknown name give nullopt.
    EXPECT_EQ(board.Get<float>("left"), std::nullopt);
    EXPECT_EQ(board.Get<int>("lft"), std::nullopt);
    EXPECT_TRUE(board.Set("label", "Counter_3"));  // text of any string kind
    EXPECT_EQ(board.Get<std::string>("label"), "Counter_3");
}

TEST_F(BlackboardTest, DeclaredValuesStartEveryInstance) {
    auto asset = ParseOrFail(TreeXml("<Countdown left='{left}'/>",
                                     "<Variable name='left' type='int' value='2'/>"
                                     "<Variable name='speed' type='float' value='2.5'/>"
                                     "<Variable name='vip' type='bool' value='true'/>"
                                     "<Variable name='door' type='string' value='顾客路径_0'/>"));
    ASSERT_TRUE(asset);
    Tree one(asset, nullptr);
    // One Countdown check takes left from 2 to 1 in this instance. The second tree is built only
    // afterwards, so its 2 shows that the write did not reach the asset they share.
    one.Tick(0.1f);
    EXPECT_EQ(one.blackboard().Get<int>("left"), 1);
    Tree two(asset, nullptr);
    EXPECT_EQ(two.blackboard().Get<int>("left"), 2) << "instances do not share values";
    EXPECT_EQ(two.blackboard().Get<float>("speed"), 2.5f);
    EXPECT_EQ(two.blackboard().Get<bool>("vip"), true);
    EXPECT_EQ(two.blackboard().Get<std::string>("door"), "顾客路径_0");
    EXPECT_EQ(two.blackboard().size(), 4u);
}

}  // namespace
}  // namespace sw::bt::test
