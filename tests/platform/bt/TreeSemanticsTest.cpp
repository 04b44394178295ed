// How the built-in nodes run their children, tick by tick.
#include <string>
#include <utility>
#include <vector>

#include "TestNodes.h"

namespace sw::bt::test {
namespace {

// Lists the ids of the started probes in order. The prefix "start " is six characters long, so
// "start a" yields "a". Nodes that write no journal, such as IsSet, do not show up.
std::vector<std::string> Started() {
    std::vector<std::string> ids;
    // With position 0, rfind tests only the beginning of the entry, so it works as a prefix check.
    for (const auto& e : Journal())
        if (e.rfind("start ", 0) == 0)
            ids.push_back(e.substr(6));
    return ids;
}

// Whatever is neither Running nor Success becomes 'F'.
char Letter(Status s) {
    return s == Status::Running ? 'R' : (s == Status::Success ? 'S' : 'F');
}

// One tick of trees whose leaves all answer at once.
struct InstantCase {
    const char* name;
    const char* body;
    Status expected;
    // Probe ids in the order they started. A child missing from the list was skipped, which is how
    // an early stop is told from a full run with the same answer.
    std::vector<std::string> started;
};

class InstantTrees : public TreeTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantTrees, AnswerAndVisitOrder) {
    // Make answers null when the XML does not parse, so the pointer is checked before the tick.
    auto tree = Make(GetParam().body);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Tick(0.1f), GetParam().expected);
    EXPECT_EQ(Started(), GetParam().started);
}

// In GenericElementsNameTheirType the attribute ID picks the node type while the lower-case id is
// the probe's own field. Its IsSet is false, which stops the Sequence before b. In
// ConditionsFeedSelectors the two failing leaves leave no journal entry, so only a is listed
// although it is the third child.
INSTANTIATE_TEST_SUITE_P(
    Composites, InstantTrees,
    ::testing::Values(
        InstantCase{
            "SequenceStopsAtFirstFailure",
            "<Sequence><Probe id='a'/><Probe id='b' fail='true'/><Probe id='c'/></Sequence>",
            Status::Failure,
            {"a", "b"}},
        InstantCase{"SequenceSucceedsWhenAllDo",
                    "<Sequence><Probe id='a'/><Probe id='b'/></Sequence>",
                    Status::Success,
                    {"a", "b"}},
        InstantCase{
            "SelectorStopsAtFirstSuccess",
            "<Selector><Probe id='a' fail='true'/><Probe id='b'/><Probe id='c'/></Selector>",
            Status::Success,
            {"a", "b"}},
        InstantCase{"FallbackFailsWhenAllDo",
                    "<Fallback><Probe id='a' fail='true'/><Probe id='b' fail='true'/></Fallback>",
                    Status::Failure,
                    {"a", "b"}},
        InstantCase{"InverterSwapsTheAnswer",
                    "<Inverter><Probe id='a'/></Inverter>",
                    Status::Failure,
                    {"a"}},
        InstantCase{"ForceSuccessHidesAFailure",
                    "<ForceSuccess><Probe id='a' fail='true'/></ForceSuccess>",
                    Status::Success,
                    {"a"}},
        InstantCase{"ForceFailureHidesASuccess",
                    "<ForceFailure><Probe id='a'/></ForceFailure>",
                    Status::Failure,
                    {"a"}},
        InstantCase{"GenericElementsNameTheirType",
                    "<Sequence><Action ID='Probe' id='a'/><Condition ID='IsSet' flag='false'/>"
                    "<Probe id='b'/></Sequence>",
                    Status::Failure,
                    {"a"}},
        InstantCase{"ConditionsFeedSelectors",
                    "<Selector><IsSet flag='false'/><AlwaysFailure/><Probe id='a'/></Selector>",
                    Status::Success,
                    {"a"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Trees followed over several ticks: the letters are each tick's answer.
struct TickCase {
    const char* name;
    const char* body;
    // Declarations put into the tree's Blackboard, or empty when nothing is bound.
    const char* variables;
    // The length also sets how many ticks are run: "RRS" stands for three.
    std::string answers;
    std::vector<std::pair<std::string, long>> counts;  // journal entries after the last tick
};

// Serves both the Decorators and the Parallel cases below, which differ only in their trees.
class TickedTrees : public TreeTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickedTrees, AnswersEachTick) {
    auto tree = Make(GetParam().body, GetParam().variables);
    ASSERT_TRUE(tree);
    std::string answers;
    // Each tick is 0.125 s, a power of two that adds up without rounding, so waiting 0.5 s takes
    // exactly four ticks and 0.25 s takes two.
    for (size_t i = 0; i < GetParam().answers.size(); ++i)
        answers += Letter(tree->Tick(0.125f));
    EXPECT_EQ(answers, GetParam().answers);
    for (const auto& [entry, count] : GetParam().counts)
        EXPECT_EQ(Count(entry), count) << entry;
}

// A Repeat answers Running after each cycle except the last, so three instant cycles read "RRS".
// With ticks='1' the child needs two updates per cycle, and two cycles read "RRRS" with four
// updates. Countdown from 3 goes 2, 1, 0 and succeeds on its third check: that gives "RRS", or
// "RF" when only two attempts are allowed. Under the Inverter the same third check becomes the
// failure that RepeatUntilFailure waits for, and it answers Success.
INSTANTIATE_TEST_SUITE_P(
    Decorators, TickedTrees,
    ::testing::Values(
        TickCase{"RepeatRunsOneCyclePerTick",
                 "<Repeat num_cycles='3'><Probe id='a'/></Repeat>",
                 "",
                 "RRS",
                 {{"start a", 3}}},
        TickCase{"RepeatWaitsForARunningChild",
                 "<Repeat num_cycles='2'><Probe id='a' ticks='1'/></Repeat>",
                 "",
                 "RRRS",
                 {{"start a", 2}, {"update a", 4}}},
        TickCase{"RepeatForever",
                 "<Repeat num_cycles='-1'><Probe id='a'/></Repeat>",
                 "",
                 "RRRRRR",
                 {{"start a", 6}}},
        TickCase{"RepeatStopsAtAFailure",
                 "<Repeat num_cycles='5'><Probe id='a' fail='true'/></Repeat>",
                 "",
                 "F",
                 {{"start a", 1}}},
        TickCase{"RepeatNoneSucceedsAtOnce",
                 "<Repeat num_cycles='0'><Probe id='a'/></Repeat>",
                 "",
                 "S",
                 {{"start a", 0}}},
        TickCase{"RepeatUntilSuccess",
                 "<RepeatUntilSuccess><Countdown left='3'/></RepeatUntilSuccess>",
                 "",
                 "RRS",
                 {}},
        TickCase{"RepeatUntilSuccessGivesUp",
                 "<RepeatUntilSuccess num_attempts='2'><Countdown left='3'/></RepeatUntilSuccess>",
                 "",
                 "RF",
                 {}},
        TickCase{
            "RepeatUntilFailureEndsInSuccess",
            "<RepeatUntilFailure><Inverter><Countdown left='3'/></Inverter></RepeatUntilFailure>",
            "",
            "RRS",
            {}},
        TickCase{"WaitCountsGameTime", "<Wait seconds='0.5'/>", "", "RRRS", {}},
        TickCase{"WaitReadsABoundDuration",
                 "<Wait seconds='{delay}'/>",
                 "<Variable name='delay' type='float' value='0.25'/>",
                 "RS",
                 {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Mostly three children: one succeeds at once, one fails at once, one runs forever.
INSTANTIATE_TEST_SUITE_P(
    Parallel, TickedTrees,
    ::testing::Values(
        TickCase{"OneSuccessIsEnough",
                 "<Parallel success_count='1'><Probe id='a'/><Probe id='b' fail='true'/>"
                 "<Probe id='c' ticks='-1'/></Parallel>",
                 "",
                 "SSS",
                 {{"halt c", 1}, {"start c", 1}}},
        TickCase{"ByDefaultOneFailureFails",
                 "<Parallel><Probe id='a'/><Probe id='b' fail='true'/><Probe id='c' "
                 "ticks='-1'/></Parallel>",
                 "",
                 "F",
                 {{"halt c", 1}}},
        TickCase{"FinishedChildrenAreNotTickedAgain",
                 "<Parallel success_count='2' failure_count='2'><Probe id='a'/><Probe id='b' "
                 "fail='true'/>"
                 "<Probe id='c' ticks='-1'/></Parallel>",
                 "",
                 "RRRR",
                 {{"update a", 1}, {"update b", 1}, {"update c", 4}, {"halt c", 0}}},
        TickCase{"FailsOnceSuccessIsOutOfReach",
                 "<Parallel success_count='-1' failure_count='3'><Probe id='a'/><Probe id='b' "
                 "fail='true'/>"
                 "<Probe id='c' ticks='-1'/></Parallel>",
                 "",
                 "F",
                 {{"halt c", 1}}},
        TickCase{"WaitsForTheSlowestChild",
                 "<Parallel><Probe id='a' ticks='1'/><Probe id='b' ticks='3'/></Parallel>",
                 "",
                 "RRRS",
                 {{"start a", 1}, {"update a", 2}, {"update b", 4}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TreeTest, ARunningNodeResumesOnTheNextTickWithoutRestarting) {
    auto tree =
        Make("<Sequence><Probe id='a'/><Probe id='b' ticks='2'/><Probe id='c'/></Sequence>");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Tick(0.1f), Status::Running);
    // Set-up covers the whole tree up front, including c, which is not reached yet. Then a
    // finishes and b starts within the same tick.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"setup a", "setup b", "setup c", "start a",
                                                   "update a", "start b", "update b"}));
    Journal().clear();
    EXPECT_EQ(tree->Tick(0.1f), Status::Running);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update b"}));
    Journal().clear();
    EXPECT_EQ(tree->Tick(0.1f), Status::Success);
    // With ticks='2' b answers Running twice and succeeds on its third update, and c runs in what
    // is left of that tick.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"update b", "start c", "update c"}));
}

TEST_F(TreeTest, ASelectorResumesAtItsRunningChild) {
    auto tree = Make("<Selector><Probe id='a' fail='true'/><Probe id='b' ticks='2'/></Selector>");
    ASSERT_TRUE(tree);
    // Tick 1 fails a and starts b, and ticks 2 and 3 go straight back to b. Had the Selector begun
    // again from the top, a would have been updated more than once.
    EXPECT_EQ(TickN(*tree, 3), Status::Success);
    EXPECT_EQ(Count("update a"), 1);
    EXPECT_EQ(Count("start b"), 1);
}

TEST_F(TreeTest, SetUpRunsOncePerTreeInstance) {
    auto asset =
        ParseOrFail(TreeXml("<Sequence><Probe id='a'/><Probe id='b' ticks='-1'/></Sequence>"));
    ASSERT_TRUE(asset);
    Tree one(asset, nullptr);
    Tree two(asset, nullptr);
    EXPECT_TRUE(Journal().empty()) << "set-up waits for the first tick";
    TickN(one, 3);
    TickN(two, 1);
    // Only this instance is reset, so b is halted once in total. The three starts of a are the
    // first run of each tree and this one's second run.
    one.Reset();
    TickN(one, 2);
    EXPECT_EQ(Count("setup a"), 2);  // one per instance, not per start
    EXPECT_EQ(Count("setup b"), 2);
    EXPECT_EQ(Count("start a"), 3);
    EXPECT_EQ(Count("halt b"), 1);
}

TEST_F(TreeTest, AFinishedTreeStaysFinishedUntilReset) {
    auto tree = Make("<Probe id='a' ticks='1'/>");
    ASSERT_TRUE(tree);
    EXPECT_EQ(TickN(*tree, 2), Status::Success);
    // The probe needed two updates to finish. These three ticks repeat the stored Success without
    // reaching it, so the update count stays at 2.
    EXPECT_EQ(TickN(*tree, 3), Status::Success);
    EXPECT_EQ(Count("update a"), 2);
    tree->Reset();
    EXPECT_EQ(tree->Tick(0.1f), Status::Running);
    EXPECT_EQ(Count("start a"), 2);
}

TEST_F(TreeTest, ResetHaltsTheRunningBranchDeepestFirst) {
    auto tree =
        Make("<Sequence><Probe id='a'/><Inverter><Probe id='b' ticks='-1'/></Inverter></Sequence>");
    ASSERT_TRUE(tree);
    // Afterwards a is finished and b is running below the Inverter, so Reset has to pass through
    // the decorator to find the node to halt.
    TickN(*tree, 2);
    tree->Reset();
    EXPECT_EQ(Count("halt b"), 1);
    tree->Reset();  // nothing runs any more
    EXPECT_EQ(Count("halt b"), 1);
    // The tick after a reset begins at the first child again instead of returning to b.
    tree->Tick(0.1f);
    EXPECT_EQ(Count("start a"), 2);
}

TEST_F(TreeTest, SubTreesShareVariablesByNameOrAsRemapped) {
    // The first Drain names no variable and so works on Main's left. The second one maps its left
    // to other, so the same sub-tree counts down a different number. Drain declares left without a
    // value, and the 2 declared in Main stands.
    const char* xml = R"(<root BTCPP_format="4" main_tree_to_execute="Main">
  <BehaviorTree ID="Main">
    <Blackboard>
      <Variable name="left" type="int" value="2"/>
      <Variable name="other" type="int" value="5"/>
    </Blackboard>
    <Sequence>
      <SubTree ID="Drain"/>
      <SubTree ID="Drain" left="{other}"/>
    </Sequence>
  </BehaviorTree>
  <BehaviorTree ID="Drain">
    <Blackboard><Variable name="left" type="int"/></Blackboard>
    <RepeatUntilSuccess><Countdown left="{left}"/></RepeatUntilSuccess>
  </BehaviorTree>
</root>)";
    auto asset = ParseOrFail(xml);
    ASSERT_TRUE(asset);
    Tree tree(asset, nullptr);
    // Only Main's two variables exist. The left declared in Drain refers to one of them in each
    // use and adds no storage of its own.
    EXPECT_EQ(tree.blackboard().size(), 2u);
    std::string answers;
    for (int i = 0; i < 6; ++i)
        answers += Letter(tree.Tick(0.1f));
    // Tick 1 takes left to 1. Tick 2 takes it to 0 and goes on to bring other from 5 to 4. Ticks 3
    // to 6 count other down to 0, and the last of them answers Success.
    EXPECT_EQ(answers, "RRRRRS");  // the second drain starts in the tick the first ends
    EXPECT_EQ(tree.blackboard().Get<int>("left"), 0);
    EXPECT_EQ(tree.blackboard().Get<int>("other"), 0);
}

}  // namespace
}  // namespace sw::bt::test
