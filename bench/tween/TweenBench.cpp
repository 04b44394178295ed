// The cost of a frame of live tweens and timers, as a busy shop has them: bobbing icons,
// pulsing buttons, cars on paths, production ticks and cool-downs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/scene/World.h"
#include "platform/timer/Timer.h"
#include "platform/tween/Shortcuts.h"

namespace sw {
namespace {

struct Frame {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    World world;
    Frame() { world.time().SetRealClock(clock); }
    void Step() { world.Step(1, 1.0 / 60, clock.get()); }
};

// range(0) tweens; range(1) = 3 for a mix of moves, scales and paths, 2 for no paths.
void MixedTweens(benchmark::State& state) {
    Frame f;
    const int count = static_cast<int>(state.range(0));
    const int kinds = static_cast<int>(state.range(1));
    const std::vector<Vector3> path = {{4, 0, 0}, {6, 0, 3}, {6, 0, 8}, {2, 0, 10}};
    for (int i = 0; i < count; ++i) {
        Transform& t = f.world.CreateGameObject("T")->transform();
        switch (i % kinds) {
            case 0:
                tween::DOLocalMoveY(t, 1, 0.5f).SetLoops(-1, tween::LoopType::Yoyo);
                break;
            case 1:
                tween::DOScale(t, 1.1f, 0.3f).SetEase(tween::Ease::OutBack).SetLoops(-1);
                break;
            case 2:
                tween::DOPath(t, path, 3, tween::PathType::CatmullRom)
                    .SetLookAt(0.01f)
                    .SetLoops(-1);
                break;
        }
    }
    f.Step();
    for (auto _ : state)
        f.Step();
    state.counters["tweens"] = static_cast<double>(tween::ActiveCount());
}
BENCHMARK(MixedTweens)->Args({0, 3})->Args({300, 3})->Args({300, 2})->Unit(benchmark::kMicrosecond);

void WobbleSequences(benchmark::State& state) {
    Frame f;
    for (int i = 0; i < state.range(0); ++i) {
        Transform& t = f.world.CreateGameObject("T")->transform();
        tween::Sequence s = tween::NewSequence();
        for (float z : {-20.0f, 20.0f, -20.0f, 20.0f, 0.0f})
            s.Append(tween::DOLocalRotate(t, {0, 0, z}, 0.3f).SetEase(tween::Ease::Linear));
        s.AppendInterval(1.5f).SetLoops(-1, tween::LoopType::Yoyo);
    }
    f.Step();
    for (auto _ : state)
        f.Step();
}
BENCHMARK(WobbleSequences)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void Timers(benchmark::State& state) {
    Frame f;
    int ticks = 0;
    for (int i = 0; i < state.range(0); ++i)
        timer::Start({.duration = timer::kForever,
                      .interval = 1,
                      .time = timer::TimeMode::Real,
                      .onUpdate = [&](const timer::Tick&) { ++ticks; }});
    f.Step();
    for (auto _ : state)
        f.Step();
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(Timers)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

// Making and finishing short tweens, as reward icons and pop-ups do: the pool must make this
// cheap once warm.
void ShortLivedTweens(benchmark::State& state) {
    Frame f;
    Transform& t = f.world.CreateGameObject("T")->transform();
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            tween::DOLocalMoveX(t, 1, 1.0f / 60).OnComplete([] {});
        f.Step();
        f.Step();
    }
}
BENCHMARK(ShortLivedTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw

BENCHMARK_MAIN();
