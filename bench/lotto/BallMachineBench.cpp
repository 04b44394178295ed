// The cost of one physics step of the lotto stage's ball machine: ten balls in an eight-sided
// cage like the shop's, resting (asleep) between draws or tumbling in the blower during one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "lotto/WindTool.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

// In seconds, so the 100-step warm-ups below each cover two simulated seconds.
constexpr double kStep = 0.02;

// Members are destroyed in reverse order, so the world goes before this handle on its clock. The
// blower pointer is borrowed from an object in that world and must not outlive the Dome.
struct Dome {
    std::shared_ptr<sw::VirtualClock> clock = std::make_shared<sw::VirtualClock>();
    sw::World world;
    WindTool* blower = nullptr;

    explicit Dome(int balls) {
        world.time().SetRealClock(clock);
        sw::PhysicsWorld::Instance();
        auto wall = [&](sw::Vector3 at, float yaw, sw::Vector3 size) {
            sw::GameObject* o = world.CreateGameObject("Wall");
            o->SetLayer(WindTool::kBallLayer);
            o->transform().SetPosition(at);
            o->transform().SetEulerAngles({0, yaw, 0});
            o->AddComponent<sw::BoxCollider>()->SetSize(size);
        };
        // Floor and ceiling slabs, 0.2 thick: the floor's top lies at y = 0 and the ceiling's
        // underside at 1.65.
        wall({0, -0.1f, 0}, 0, {1.9f, 0.2f, 1.9f});
        wall({0, 1.75f, 0}, 0, {1.9f, 0.2f, 1.9f});
        // Yaw takes degrees, sin and cos take radians. Panels centred 0.85 out need about 0.70 of
        // width to close an octagon; 0.75 makes neighbours overlap, leaving no gap at the corners.
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 45;
            const float r = a * 3.14159265f / 180;
            wall({0.85f * std::sin(r), 0.85f, 0.85f * std::cos(r)}, a, {0.75f, 1.9f, 0.2f});
        }
        for (int i = 0; i < balls; ++i) {
            sw::GameObject* ball = world.CreateGameObject("Ball");
            ball->SetLayer(WindTool::kBallLayer);
            const float a = static_cast<float>(i) * 2.4f;
            // Cycles through 0.2, 0.375 and 0.55; at the widest, a ball of radius 0.2 just reaches
            // the panels' inner face at 0.75.
            const float r = 0.2f + 0.35f * static_cast<float>(i % 3) / 2;
            // Integer division stacks seven balls to a layer: 0 to 6 start at y = 0.21, 7 to 9 at
            // 0.62. A fifth layer, from ball 28, would start above the ceiling.
            ball->transform().SetPosition(
                {r * std::cos(a), 0.21f + 0.41f * static_cast<float>(i / 7), r * std::sin(a)});
            ball->AddComponent<sw::SphereCollider>()->SetRadius(0.2f);
            ball->AddComponent<sw::RigidBody>()->SetMass(0.1f);
        }
        sw::GameObject* volume = world.CreateGameObject("WindTool");
        blower = volume->AddComponent<WindTool>();
        blower->Power = 0.035f;
        auto* box = volume->AddComponent<sw::BoxCollider>();
        // With the centre below, this spans y = 0 to 0.8, the lower half of the cage.
        box->SetSize({1.7f, 0.8f, 1.7f});
        box->SetCenter({0, 0.4f, 0});
        box->SetTrigger(true);
        blower->Init();
    }
    void Step(int steps) { world.Step(steps, kStep, clock.get()); }
};

// range(0): 1 while a draw runs (the blower works), 0 between draws.
void BallMachineStep(benchmark::State& state) {
    Dome dome(10);
    dome.Step(100);  // settled
    if (state.range(0) == 1) {
        dome.blower->Work(true);
        dome.Step(100);  // tumbling
    }
    // The balls' state carries over between iterations, and the warm-up above stays untimed.
    for (auto _ : state)
        dome.Step(1);
}
BENCHMARK(BallMachineStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Mirvane

BENCHMARK_MAIN();
