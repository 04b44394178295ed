// What a frame of behaviour trees costs: 70 agents (a full shop) running an eleven-node tree
// shaped like a customer's visit, ticked on their own and through the world's frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/NodeRegistry.h"
#include "platform/bt/TreeLibrary.h"
#include "platform/scene/World.h"

namespace sw::bt {
namespace {

constexpr int kAgents = 70;
constexpr double kFrame = 1.0 / 60;

// Walks for a number of frames, as a move order does until the agent arrives.
class Walk : public Action {
public:
    static void Declare(NodeSpec<Walk>& s) { s.Field("frames", &Walk::frames_); }

protected:
    void OnStart() override { left_ = frames_.Get(); }
    Status OnUpdate() override { return --left_ > 0 ? Status::Running : Status::Success; }

private:
    Shared<int> frames_ = 30;
    int left_ = 0;
};

class InStock : public Condition {
public:
    static void Declare(NodeSpec<InStock>& s) { s.Field("stock", &InStock::stock_); }

protected:
    bool Check() override { return stock_.Get() > 0; }

private:
    Shared<int> stock_;
};

class Buy : public Action {
public:
    static void Declare(NodeSpec<Buy>& s) { s.Field("stock", &Buy::stock_); }

protected:
    Status OnUpdate() override {
        stock_.Set(stock_.Get() - 1);
        return Status::Success;
    }

private:
    Shared<int> stock_;
};

class IsVip : public Condition {
public:
    static void Declare(NodeSpec<IsVip>& s) { s.Field("vip", &IsVip::vip_); }

protected:
    bool Check() override { return vip_.Get(); }

private:
    Shared<bool> vip_;
};

constexpr const char* kVisit = R"(<root BTCPP_format="4">
  <BehaviorTree ID="Visit">
    <Blackboard>
      <Variable name="stock" type="int" value="2"/>
      <Variable name="walk" type="int" value="20"/>
      <Variable name="vip" type="bool"/>
      <Variable name="target" type="object"/>
    </Blackboard>
    <Repeat num_cycles="-1">
      <Sequence>
        <Walk frames="{walk}"/>
        <Selector>
          <Sequence>
            <InStock stock="{stock}"/>
            <Buy stock="{stock}"/>
          </Sequence>
          <Wait seconds="0.5"/>
        </Selector>
        <ForceSuccess><Inverter><IsVip vip="{vip}"/></Inverter></ForceSuccess>
      </Sequence>
    </Repeat>
  </BehaviorTree>
</root>)";

std::shared_ptr<const TreeAsset> VisitTree() {
    NodeRegistry::Register<Walk>("Walk");
    NodeRegistry::Register<InStock>("InStock");
    NodeRegistry::Register<Buy>("Buy");
    NodeRegistry::Register<IsVip>("IsVip");
    std::string error;
    auto asset = TreeLibrary::Parse(kVisit, "Trees/Visit.xml", error);
    if (!asset)
        log::Error(error);
    return asset;
}

// Agents at different points of their visit, as in a running shop.
void Stagger(Blackboard& board, int i) {
    board.Set("walk", 10 + i % 25);
    board.Set("stock", i % 3);
    board.Set("vip", i % 7 == 0);
}

void BM_TickSeventyTrees(benchmark::State& state) {
    log::SetConsoleEnabled(false);
    auto asset = VisitTree();
    std::vector<std::unique_ptr<Tree>> trees;
    for (int i = 0; i < kAgents; ++i) {
        trees.push_back(std::make_unique<Tree>(asset, nullptr));
        Stagger(trees.back()->blackboard(), i);
    }
    for (auto _ : state) {
        for (auto& t : trees)
            t->Tick(static_cast<float>(kFrame));
        benchmark::ClobberMemory();
    }
    state.counters["nodes/tree"] = static_cast<double>(asset->nodes.size());
    state.counters["trees"] = kAgents;
}
BENCHMARK(BM_TickSeventyTrees)->Unit(benchmark::kMicrosecond);

// The whole frame of a world whose 70 agents each carry a BehaviorTree component, against the
// same world without trees: the difference is the trees' share of a frame.
void RunWorld(benchmark::State& state, bool withTrees) {
    log::SetConsoleEnabled(false);
    auto asset = VisitTree();
    World world;
    auto clock = std::make_shared<VirtualClock>();
    world.time().SetRealClock(clock);
    for (int i = 0; i < kAgents; ++i) {
        GameObject* agent = world.CreateGameObject("Customer_" + std::to_string(i));
        if (!withTrees)
            continue;
        auto* bt = agent->AddComponent<BehaviorTree>();
        bt->SetAsset(asset);
        Stagger(bt->tree()->blackboard(), i);
    }
    for (auto _ : state)
        world.Step(1, kFrame, clock.get());
}

void BM_WorldFrameSeventyAgentsWithTrees(benchmark::State& state) {
    RunWorld(state, true);
}
void BM_WorldFrameSeventyAgentsWithoutTrees(benchmark::State& state) {
    RunWorld(state, false);
}
BENCHMARK(BM_WorldFrameSeventyAgentsWithTrees)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrameSeventyAgentsWithoutTrees)->Unit(benchmark::kMicrosecond);

// Handing a pooled agent its tree: one instance from the parsed form.
void BM_InstantiateTree(benchmark::State& state) {
    auto asset = VisitTree();
    for (auto _ : state) {
        Tree tree(asset, nullptr);
        benchmark::DoNotOptimize(tree.nodeCount());
    }
}
BENCHMARK(BM_InstantiateTree)->Unit(benchmark::kMicrosecond);

// Reading and checking the file, done once per run.
void BM_ParseTree(benchmark::State& state) {
    VisitTree();
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(TreeLibrary::Parse(kVisit, "Trees/Visit.xml", error));
}
BENCHMARK(BM_ParseTree)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw::bt

BENCHMARK_MAIN();
