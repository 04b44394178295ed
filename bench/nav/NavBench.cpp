// The navigation budget: building the shop's navmesh, and one frame of the crowd with 70 and
// 300 agents walking to random destinations (a new one as each arrives).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ShopMap.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSystem.h"

namespace sw::bench {
namespace {

// The argument is the cell size in centimetres.
void BM_NavMeshBuild(benchmark::State& state) {
    const NavGeometry map = ShopMap();
    NavBuildSettings settings;
    settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    int polys = 0;
    for (auto _ : state) {
        auto mesh = NavMesh::Build(map, settings);
        polys = mesh ? mesh->polyCount() : 0;
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polys"] = polys;
    state.counters["obstacles"] = static_cast<double>(map.obstacles().size());
}
BENCHMARK(BM_NavMeshBuild)->Arg(20)->Arg(25)->Unit(benchmark::kMillisecond);

// A random point of the shop (customers) or of the grounds (cars).
Vector3 RandomSpot(RandomStream& random, bool indoor) {
    if (indoor)
        return {random.Range(-21.0f, 21.0f), 0, random.Range(-19.0f, 19.0f)};
    const float x = random.Range(-49.0f, 49.0f);
    const float z = random.Range(21.0f, 49.0f);
    return {x, 0, random.Value() < 0.5f ? z : -z};
}

void BM_CrowdFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto clock = std::make_shared<VirtualClock>();
    World world;
    world.time().SetRealClock(clock);
    NavSystem::Instance().Build(ShopMap());
    RandomStream random(42);

    struct Walker {
        NavAgent* agent;
        bool indoor;
        long orderedAt = 0;  // frame of the current order
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < count; ++i) {
        const bool indoor = i % 5 != 0;  // one in five is a car outside
        GameObject* go = world.CreateGameObject("Walker");
        go->transform().SetPosition(RandomSpot(random, indoor));
        auto* agent = go->AddComponent<NavAgent>();
        if (!indoor) {
            agent->SetRadius(1.0f);
            agent->SetSpeed(4.0f);
        }
        walkers.push_back({agent, indoor});
    }
    long arrivals = 0;
    auto retarget = [&] {
        for (Walker& w : walkers)
            if (!w.agent->isMoving()) {
                arrivals += w.agent->reached();
                w.agent->SetDestination(RandomSpot(random, w.indoor),
                                        NavGraphBit(w.indoor ? kIndoor : kOuter));
                w.orderedAt = world.time().frameCount();
            }
    };
    world.AddSystem(SlotAfter(FrameSlot::CrowdStep), retarget);
    world.Step(120, 1.0 / 60.0, clock.get());  // past the first rush of path requests

    arrivals = 0;
    for (auto _ : state)
        world.Step(1, 1.0 / 60.0, clock.get());
    // Walks of a minute or more mean agents stuck in a jam.
    const long minute = 60 * 60;
    state.counters["stuck"] =
        static_cast<double>(std::count_if(walkers.begin(), walkers.end(), [&](const Walker& w) {
            return world.time().frameCount() - w.orderedAt > minute;
        }));
    state.counters["agents"] = NavSystem::Instance().crowdAgentCount();
    state.counters["arrivals"] = static_cast<double>(arrivals);
}
BENCHMARK(BM_CrowdFrame)->Arg(70)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw::bench

int main(int argc, char** argv) {
    sw::log::SetConsoleLevel(sw::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
