// The component: one tick per frame on game time, switched off and on with its object.
#include <functional>

#include "TestNodes.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneFixture.h"

namespace sw::bt::test {
namespace {

class BehaviorTreeTest : public sw::test::SceneTest {
protected:
    void SetUp() override {
        RegisterTestNodes();
        Journal().clear();
    }
    // Gives the component its tree but does not tick it, so the first tick comes with the next
    // Step.
    BehaviorTree* Run(const std::string& body, const std::string& variables = "") {
        agent = world.CreateGameObject("Customer");
        auto* bt = agent->AddComponent<BehaviorTree>();
        bt->SetAsset(ParseOrFail(TreeXml(body, variables)));
        return bt;
    }
    GameObject* agent = nullptr;
};

TEST_F(BehaviorTreeTest, TicksOncePerFrameOnScaledGameTime) {
    auto* bt =
        Run("<Parallel><Probe id='a' ticks='-1'/><Sequence><Wait seconds='1'/><Probe "
            "id='done'/></Sequence>"
            "</Parallel>");
    world.time().SetTimeScale(2);
    // 31 frames reach 31/32 s, just short of the one-second wait, and frame 32 reaches it exactly.
    // Powers of two keep the sum free of rounding.
    Step(31, 1.0 / 64);  // 1/32 game seconds a frame
    EXPECT_EQ(Count("update a"), 31);
    EXPECT_EQ(Count("start done"), 0);
    Step(1, 1.0 / 64);
    EXPECT_EQ(Count("start done"), 1);
    // The sequence has finished, but the endless probe keeps the Parallel running.
    EXPECT_EQ(bt->status(), Status::Running);
}

// Two ways to switch a tree off: the component itself, or its object (a pooled agent going back).
struct SwitchCase {
    const char* name;
    std::function<void(BehaviorTree&, bool on)> set;
};

class SwitchedTrees : public BehaviorTreeTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchedTrees, OffHaltsTheRunningNodeAndOnRestartsFromTheRoot) {
    auto* bt = Run("<Sequence><Probe id='a'/><Probe id='b' ticks='-1'/></Sequence>",
                   "<Variable name='target' type='object'/>");
    // Probe a succeeds and b starts within the first tick, so three steps give b three updates.
    Step(3);
    GameObject* counter = world.CreateGameObject("Counter_1");
    ASSERT_TRUE(bt->SetVariable("target", counter));
    GetParam().set(*bt, false);
    // Checked before another Step, so the halt has to happen inside the switching call itself.
    EXPECT_EQ(Count("halt b"), 1) << "halted at once";
    Step(5);
    EXPECT_EQ(Count("update b"), 3) << "a switched-off tree does not tick";

    GetParam().set(*bt, true);
    Step(1);
    EXPECT_EQ(Count("start a"), 2) << "back at the root";
    EXPECT_EQ(Count("start b"), 2);
    EXPECT_EQ(Count("setup a"), 1) << "set-up is once per tree instance";
    EXPECT_EQ(bt->GetVariable<Handle<GameObject>>("target")->Get(), counter)
        << "variables are kept";
}

INSTANTIATE_TEST_SUITE_P(
    Component, SwitchedTrees,
    ::testing::Values(SwitchCase{"Component", [](BehaviorTree& bt, bool on) { bt.SetEnabled(on); }},
                      SwitchCase{"Object",
                                 [](BehaviorTree& bt, bool on) { bt.gameObject().SetActive(on); }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(BehaviorTreeTest, ANodeMaySwitchItsOwnTreeOffMidTick) {
    // The Parallel updates a first, then SwitchOff disables the component while the tree is still
    // inside its tick. Both children have answered Running by then, so each is owed one halt.
    auto* bt = Run("<Parallel><Probe id='a' ticks='-1'/><SwitchOff/></Parallel>");
    Step(1);
    EXPECT_FALSE(bt->enabled());
    EXPECT_EQ(Count("halt a"), 1) << "halted once the tick was over";
    EXPECT_EQ(Count("halt switch"), 1)
        << "including the node that asked, though it answered Running";
    Step(3);
    EXPECT_EQ(Count("update a"), 1);
    bt->SetEnabled(true);
    Step(1);
    EXPECT_EQ(Count("start a"), 2);
    EXPECT_EQ(Count("start switch"), 2) << "restarted, not resumed";
}

TEST_F(BehaviorTreeTest, ANodeMayHandItsComponentAnotherTree) {
    // Filled before the Step that runs Replace, because its OnUpdate hands over whatever Next()
    // holds at that moment.
    Replace::Next() = ParseOrFail(TreeXml("<Probe id='next' ticks='-1'/>"));
    auto* bt = Run("<Parallel><Probe id='a' ticks='-1'/><Replace/></Parallel>");
    Step(1);
    EXPECT_EQ(Count("halt a"), 1);
    // The new tree is not ticked in the frame that swapped it in, so only these two steps count as
    // updates of "next".
    Step(2);
    EXPECT_EQ(Count("start next"), 1);
    EXPECT_EQ(Count("update next"), 2);
    EXPECT_EQ(Count("update a"), 1);
    EXPECT_EQ(&bt->tree()->asset(), Replace::Next().get());
    // Next() is a function static that outlives the test, so it is emptied here to release the
    // asset.
    Replace::Next().reset();
}

TEST_F(BehaviorTreeTest, AFinishedTreeWaitsForARestart) {
    auto* bt = Run("<Probe id='a'/>");
    // Four frames but one start: a finished tree does not loop by itself.
    Step(4);
    EXPECT_EQ(bt->status(), Status::Success);
    EXPECT_EQ(Count("start a"), 1);
    bt->Restart();
    Step(1);
    EXPECT_EQ(Count("start a"), 2);
}

TEST_F(BehaviorTreeTest, VariablesNeedALoadedTree) {
    // With neither SetAsset nor Load called there is no blackboard to reach, so writing answers
    // false with an error naming the object, and reading answers nullopt.
    auto* bt = world.CreateGameObject("Car")->AddComponent<BehaviorTree>();
    LogCapture log;
    EXPECT_FALSE(bt->SetVariable("target", 1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Car has no behaviour tree"));
    EXPECT_EQ(bt->GetVariable<int>("target"), std::nullopt);
    Step(2);  // and ticking nothing is fine
}

}  // namespace
}  // namespace sw::bt::test
