// Tree files read by name from the data folder, and the errors a bad file gives.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestNodes.h"
#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/scene/World.h"

namespace sw::bt::test {
namespace {

namespace fs = std::filesystem;

// Gives each test its own data folder, so files written by one test, or by another process running
// at the same time, are not seen by the next. The library is cleared at both ends because it
// remembers trees and refusals by name, and the tests reuse names such as "Cart" and "Bad".
class TreeFiles : public TreeTest {
protected:
    void SetUp() override {
        // This override hides the base version, which has to be called so that Probe and the other
        // test nodes are registered before a file is parsed.
        TreeTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Names of parameterised tests contain slashes, such as "Load/BadTrees" and
        // "AreRefusedNamingFileAndLine/BadValue". Left in, they would make nested folders, and
        // TearDown would remove only the innermost one.
        for (char& c : name)
            if (c == '/')
                c = '_';
        dir_ = fs::temp_directory_path() / ("sw-bt-" + std::to_string(::getpid()) + "-" + name);
        fs::create_directories(dir_ / "Trees");
        Resources::SetDataDir(dir_);
        TreeLibrary::Clear();
    }
    void TearDown() override {
        TreeLibrary::Clear();
        fs::remove_all(dir_);
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be loaded straight away.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / "Trees" / (name + ".xml")) << text;
    }

    fs::path dir_;
};

// A file whose line 3 declares variables and whose line 5 is the node under test.
std::string BadFile(const std::string& node, const std::string& variables = "") {
    return "<root BTCPP_format=\"4\">\n"
           "  <BehaviorTree ID=\"Bad\">\n"
           "    <Blackboard>" +
           variables +
           "</Blackboard>\n"
           "    <Sequence>\n"
           "      " +
           node +
           "\n"
           "    </Sequence>\n"
           "  </BehaviorTree>\n"
           "</root>\n";
}

// One faulty file, together with the line and the wording its refusal has to log.
struct ErrorCase {
    const char* name;
    std::string file;
    // Counted from 1, and expected directly after the file name in the message.
    int line;
    // Matched as a part of the message, so the rest of its wording may change.
    const char* says;
};

class BadTrees : public TreeFiles, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(BadTrees, AreRefusedNamingFileAndLine) {
    Write("Bad", GetParam().file);
    LogCapture log;
    EXPECT_EQ(TreeLibrary::Load("Bad"), nullptr);
    std::string where = "Trees/Bad.xml:" + std::to_string(GetParam().line) + ": ";
    // The check for an empty list keeps the failure text from reading entry 0 when nothing was
    // logged.
    EXPECT_TRUE(log.Contains(LogLevel::Error, where))
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
    EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().says))
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
}

// Here delay is a string so that binding it to the float attribute of Wait fails on its type. The
// int n serves the case where a plain field refuses to be bound at all.
const char* kDelay =
    "<Variable name=\"delay\" type=\"string\"/><Variable name=\"n\" type=\"int\"/>";

INSTANTIATE_TEST_SUITE_P(
    Load, BadTrees,
    ::testing::Values(
        ErrorCase{"UnknownNode", BadFile("<Sequenze/>"), 5, "unknown node type \"Sequenze\""},
        ErrorCase{"UnknownAttribute", BadFile("<Wait secs=\"1\"/>"), 5,
                  "\"Wait\" has no attribute \"secs\""},
        ErrorCase{"UnknownVariableType",
                  BadFile("<Probe/>", "<Variable name=\"t\" type=\"vector\"/>"), 3,
                  "unknown variable type \"vector\""},
        ErrorCase{"BadValue", BadFile("<Wait seconds=\"soon\"/>"), 5, "bad value \"soon\""},
        ErrorCase{"BadVariableValue",
                  BadFile("<Probe/>", "<Variable name=\"n\" type=\"int\" value=\"x\"/>"), 3,
                  "bad value \"x\" for int variable"},
        ErrorCase{"UndeclaredVariable", BadFile("<Wait seconds=\"{later}\"/>"), 5, "\"later\""},
        ErrorCase{"VariableOfAnotherType", BadFile("<Wait seconds=\"{delay}\"/>", kDelay), 5,
                  "needs a float variable"},
        ErrorCase{"HandleGivenAsText", BadFile("<NameOf target=\"Counter\"/>"), 5,
                  "must be bound to a variable"},
        ErrorCase{"PlainFieldBound",
                  BadFile("<Repeat num_cycles=\"{n}\"><Probe/></Repeat>", kDelay), 5,
                  "takes a value, not a variable"},
        ErrorCase{"MissingRequiredAttribute", BadFile("<Wait/>"), 5,
                  "needs the attribute \"seconds\""},
        ErrorCase{"LeafWithChildren", BadFile("<Probe>\n<Probe/></Probe>"), 5, "takes no children"},
        ErrorCase{"DecoratorWithTwoChildren", BadFile("<Inverter><Probe/><Probe/></Inverter>"), 5,
                  "exactly one child"},
        ErrorCase{"ParallelThresholdTooHigh",
                  BadFile("<Parallel success_count=\"3\"><Probe/><Probe/></Parallel>"), 5,
                  "success_count 3"},
        ErrorCase{"UnknownSubTree", BadFile("<SubTree ID=\"Nowhere\"/>"), 5,
                  "unknown sub-tree \"Nowhere\""},
        ErrorCase{"NotWellFormed", BadFile("<Probe>"), 5, "not well-formed"},
        ErrorCase{"SubTreeIncludingItself",
                  "<root BTCPP_format=\"4\" main_tree_to_execute=\"Bad\">\n"
                  "<BehaviorTree ID=\"Bad\"><SubTree ID=\"Loop\"/></BehaviorTree>\n"
                  "<BehaviorTree ID=\"Loop\">\n"
                  "  <Sequence><SubTree ID=\"Loop\"/></Sequence>\n"
                  "</BehaviorTree>\n"
                  "</root>\n",
                  3, "includes itself"},
        ErrorCase{"SubTreeDisagreeingOnAType",
                  "<root BTCPP_format=\"4\" main_tree_to_execute=\"Bad\">\n"
                  "<BehaviorTree ID=\"Bad\"><Blackboard><Variable name=\"t\" "
                  "type=\"int\"/></Blackboard>\n"
                  "  <SubTree ID=\"Sub\"/></BehaviorTree>\n"
                  "<BehaviorTree ID=\"Sub\"><Blackboard>\n"
                  "  <Variable name=\"t\" type=\"object\"/></Blackboard><Probe/></BehaviorTree>\n"
                  "</root>\n",
                  5, "variable \"t\" is declared object here but int"},
        ErrorCase{
            "VariableOfASiblingSubTree",
            "<root BTCPP_format=\"4\" main_tree_to_execute=\"Bad\">\n"
            "<BehaviorTree ID=\"Bad\"><Sequence><SubTree ID=\"A\"/><SubTree ID=\"B\"/></Sequence>"
            "</BehaviorTree>\n"
            "<BehaviorTree ID=\"A\"><Blackboard><Variable name=\"x\" "
            "type=\"float\"/></Blackboard>\n"
            "  <Wait seconds=\"{x}\"/></BehaviorTree>\n"
            "<BehaviorTree ID=\"B\">\n"
            "  <Wait seconds=\"{x}\"/></BehaviorTree>\n"
            "</root>\n",
            6, "variable \"x\" (attribute \"seconds\" of \"Wait\") is not declared"},
        ErrorCase{"NoMainTreeChosen",
                  "<root BTCPP_format=\"4\">\n<BehaviorTree ID=\"A\"><Probe/></BehaviorTree>\n"
                  "<BehaviorTree ID=\"B\"><Probe/></BehaviorTree>\n</root>\n",
                  1, "no main_tree_to_execute"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// One tick finishes fetch and leaves the tree running inside carry, so a later restart has exactly
// one node to halt.
constexpr const char* kCart = R"(<root BTCPP_format="4" main_tree_to_execute="Cart">
  <BehaviorTree ID="Cart">
    <Blackboard><Variable name="target" type="object"/></Blackboard>
    <Sequence><Probe id="fetch"/><Probe id="carry" ticks="-1"/></Sequence>
  </BehaviorTree>
</root>)";

TEST_F(TreeFiles, ATreeIsParsedOnceAndEveryAgentRunsItsOwnInstance) {
    Write("Cart", kCart);
    auto first = TreeLibrary::Load("Cart");
    ASSERT_TRUE(first);
    Write("Cart", BadFile("<Sequenze/>"));  // the parsed form is kept: the file is not read again
    // This compares pointers: the second Load has to return the very same asset, not an equal one.
    EXPECT_EQ(TreeLibrary::Load("Cart"), first);

    World world;
    auto* a = world.CreateGameObject("CartA")->AddComponent<BehaviorTree>();
    auto* b = world.CreateGameObject("CartB")->AddComponent<BehaviorTree>();
    ASSERT_TRUE(a->Load("Cart"));
    ASSERT_TRUE(b->Load("Cart"));
    // Both components point at one asset, while each has its own Tree holding the running state.
    EXPECT_EQ(&a->tree()->asset(), &b->tree()->asset());
    // Ticked directly instead of through the world's frame, which puts both trees inside carry
    // before one of them is restarted.
    a->tree()->Tick(0.1f);
    b->tree()->Tick(0.1f);
    a->Restart();
    // The journal is shared by both trees, so a count of 1 covers a's halt and rules out one from
    // b.
    EXPECT_EQ(Count("halt carry"), 1) << "restarting one agent's tree leaves the other running";
    EXPECT_TRUE(b->tree()->node(0).IsRunning());
}

TEST_F(TreeFiles, AMissingTreeIsAnErrorAndAFixedFileLoadsAfterAClear) {
    LogCapture log;
    EXPECT_EQ(TreeLibrary::Load("Cart"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trees/Cart.xml"));
    Write("Cart", BadFile("<Sequenze/>"));
    // Clearing before the load makes sure that the nullptr comes from the bad node in the new
    // file, not from the earlier failure.
    TreeLibrary::Clear();
    EXPECT_EQ(TreeLibrary::Load("Cart"), nullptr);
    Write("Cart", kCart);
    // The file on disk is good by now, but Load still answers from memory. Picking up a corrected
    // file therefore takes a Clear first.
    EXPECT_EQ(TreeLibrary::Load("Cart"), nullptr) << "the refusal is remembered";
    TreeLibrary::Clear();
    EXPECT_NE(TreeLibrary::Load("Cart"), nullptr);
}

TEST_F(TreeFiles, ARefusedTreeIsLoggedOnceWithItsBadValueCutShort) {
    // The "x" makes the value an invalid number and, with the 100000 digits, 100001 bytes long.
    // That is the size the message has to state.
    std::string huge(100000, '9');
    Write("Cart", BadFile("<Wait seconds=\"x" + huge + "\"/>"));
    LogCapture log;
    World world;
    // Every one of the fifty loads has to fail, yet only the first reports it. The others meet the
    // remembered refusal and stay silent.
    for (int agent = 0; agent < 50; ++agent)
        EXPECT_FALSE(world.CreateGameObject("Cart")->AddComponent<BehaviorTree>()->Load("Cart"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "fifty agents, one message";
    ASSERT_FALSE(log.Entries().empty());
    const std::string& message = log.Entries().front().message;
    EXPECT_NE(message.find("Trees/Cart.xml:5"), std::string::npos) << message;
    EXPECT_NE(message.find("(100001 bytes)"), std::string::npos) << message;
    EXPECT_LT(message.size(), 400u) << "the bad value is quoted cut short";
}

TEST_F(TreeFiles, SubTreesMayComeFromTheirOwnFiles) {
    // Main hands its door to the sub-tree under the name "to". Walk declares that variable without
    // a value, so the 0.25 s it waits can come only from door.
    Write("Main",
          TreeXml("<Sequence><SubTree ID=\"Walk\" to=\"{door}\"/><Probe id=\"pay\"/></Sequence>",
                  "<Variable name=\"door\" type=\"float\" value=\"0.25\"/>"));
    Write("Walk", TreeXml("<Wait seconds=\"{to}\"/>", "<Variable name=\"to\" type=\"float\"/>"));
    auto asset = TreeLibrary::Load("Main");
    ASSERT_TRUE(asset);
    // The including file is listed first, followed by the file it pulled in.
    EXPECT_EQ(asset->files, (std::vector<std::string>{"Trees/Main.xml", "Trees/Walk.xml"}));
    Tree tree(asset, nullptr);
    // Two ticks of 0.125 s add up to exactly 0.25 s. The second one ends the wait and also runs
    // pay, because the Sequence moves on within the same tick.
    EXPECT_EQ(TickN(tree, 1, 0.125f), Status::Running);
    EXPECT_EQ(TickN(tree, 1, 0.125f), Status::Success)
        << "the sub-tree waited the includer's 0.25 s";
    EXPECT_EQ(Count("start pay"), 1);

    // An error inside the other file names that file.
    TreeLibrary::Clear();
    Write("Walk", TreeXml("<Wlak/>", "<Variable name=\"to\" type=\"float\"/>"));
    LogCapture log;
    EXPECT_EQ(TreeLibrary::Load("Main"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trees/Walk.xml:4: unknown node type \"Wlak\""))
        << (log.Entries().empty() ? "" : log.Entries()[0].message);
}

}  // namespace
}  // namespace sw::bt::test
