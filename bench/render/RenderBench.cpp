// Frame time of the renderer at the phone's full resolution (1080 x 1920) on an offscreen GL
// surface: N lit primitives scattered over the view of the game camera at its widest zoom,
// merged as static geometry or drawn instanced, at each quality level (0 primitives: the cost
// of the ground and the screen alone). Each frame ends with glFinish, so the time is the whole
// frame, not just its submission; read the real time, llvmpipe draws on its own threads.
// To see what a feature costs, override the quality level's choice:
//     SW_BENCH_AA=0 (MSAA samples)   SW_BENCH_SHADOWS=0|1|2 (off, hard, soft)
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/GlDevice.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace sw {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;
const Color kPalette[] = {{0.15f, 0.65f, 0.6f, 1},  {1, 0.54f, 0.24f, 1},
                          {1, 0.84f, 0.31f, 1},     {0.79f, 0.55f, 0.36f, 1},
                          {0.9f, 0.22f, 0.21f, 1},  {0.49f, 0.34f, 0.76f, 1},
                          {0.55f, 0.79f, 0.94f, 1}, {0.96f, 0.73f, 0.44f, 1}};

enum class Shapes { Cubes, Mixed };

// One window for the whole program: a GL context is costly to make.
Window* SharedWindow() {
    static std::unique_ptr<Window> window = [] {
        WindowDesc d;
        d.width = kWidth;
        d.height = kHeight;
        d.offscreen = true;
        d.hidden = true;
        std::string error;
        auto w = Window::Create(d, &error);
        if (!w)
            log::Error("no offscreen GL surface: " + error);
        return w;
    }();
    return window.get();
}

struct Scene {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();

    Scene(int count, Shapes shapes, bool isStatic, bool gpu) {
        world->time().SetRealClock(clock);
        RenderScene::Instance().SetScreenSize(kWidth, kHeight);
        if (gpu)
            Renderer::Instance().SetBackend(CreateGlBackend());
        GameObject* camObject = world->CreateGameObject("Camera");
        auto* camera = camObject->AddComponent<Camera>();
        // The widest zoom: the whole shop on the portrait screen.
        camera->SetOrthographicSize(40);
        Quaternion look = Quaternion::Euler(50, 45, 0);
        camObject->transform().SetPositionAndRotation(Vector3{} - look * Vector3::Forward() * 80,
                                                      look);

        auto* ground = world->CreateGameObject("Ground")->AddComponent<MeshRenderer>();
        ground->SetMesh(MeshKind::Plane, {200, 0, 200});
        ground->SetColor({0.55f, 0.76f, 0.29f, 1});
        ground->SetStatic(true);

        RandomStream rng(7);
        const MeshKind kinds[] = {MeshKind::RoundedBox, MeshKind::Cylinder, MeshKind::Sphere,
                                  MeshKind::Cone, MeshKind::Box};
        for (int i = 0; i < count; ++i) {
            // Anywhere in view, so every primitive is drawn.
            Vector2 screen{rng.Range(0.0f, float(kWidth)), rng.Range(0.0f, float(kHeight))};
            Vector3 at = camera->ScreenToPlane(screen).value_or(Vector3{});
            MeshKind kind = shapes == Shapes::Cubes ? MeshKind::Box : kinds[i % 5];
            Vector3 size{rng.Range(0.6f, 1.6f), rng.Range(0.6f, 2.0f), rng.Range(0.6f, 1.6f)};
            if (kind == MeshKind::RoundedBox)
                size = {1.2f, 1.0f, 1.2f};  // a handful of stock sizes, as props are
            GameObject* o = world->CreateGameObject("Prop");
            o->transform().SetLocalPosition(at + Vector3{0, size.y * 0.5f, 0});
            o->transform().SetLocalEulerAngles({0, rng.Range(0.0f, 90.0f), 0});
            auto* r = o->AddComponent<MeshRenderer>();
            r->SetShape({kind, size, 0.15f, 0});
            r->SetColor(kPalette[i % 8]);
            r->SetStatic(isStatic);
        }
    }
    ~Scene() { world.reset(); }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        world->Frame();
    }
};

void BM_Frame(benchmark::State& state) {
    if (!SharedWindow()) {
        state.SkipWithError("no offscreen GL surface");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    const auto tier = static_cast<QualityTier>(state.range(1));
    const bool isStatic = state.range(2) != 0;
    const auto shapes = static_cast<Shapes>(state.range(3));
    Scene scene(count, shapes, isStatic, true);
    Renderer& renderer = Renderer::Instance();
    RenderSettings s = ApplyQuality(renderer.settings(), tier);
    if (const char* aa = std::getenv("SW_BENCH_AA"))
        s.antiAliasing = std::atoi(aa);
    if (const char* sh = std::getenv("SW_BENCH_SHADOWS"))
        s.shadows = static_cast<ShadowQuality>(std::atoi(sh));
    renderer.SetSettings(s);
    for (int i = 0; i < 3; ++i)
        scene.Frame();  // shaders compiled, chunks built
    glFinish();
    for (auto _ : state) {
        scene.Frame();
        glFinish();
    }
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["ktris"] = renderer.stats().triangles / 1000.0;
    state.SetLabel(std::string(ToString(tier)) + (isStatic ? " merged" : " instanced") +
                   (shapes == Shapes::Cubes ? " cubes" : " mixed"));
}

// What the main thread spends gathering a frame (culling, batching, packing instances).
void BM_CollectDrawLists(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), Shapes::Mixed, state.range(1) != 0, false);
    DrawCollector collector;
    Camera* camera = Camera::main();
    RenderSettings settings = ApplyQuality({}, QualityTier::High);
    FramePacket packet;
    for (auto _ : state) {
        packet.Clear();
        collector.Collect(RenderScene::Instance(), *camera, settings, Lighting{}, packet);
        benchmark::DoNotOptimize(packet.instances.data());
    }
    state.SetLabel(state.range(1) ? "merged" : "instanced");
}

void FrameArgs(benchmark::internal::Benchmark* b) {
    for (int count : {0, 500, 3000})
        for (int tier : {0, 1, 2})
            for (int isStatic : {1, 0})
                b->Args({count, tier, isStatic, static_cast<int>(Shapes::Mixed)});
    for (int tier : {0, 1, 2})
        for (int isStatic : {1, 0})
            b->Args({3000, tier, isStatic, static_cast<int>(Shapes::Cubes)});
}

BENCHMARK(BM_Frame)->Apply(FrameArgs)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_CollectDrawLists)->Args({3000, 1})->Args({3000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw

int main(int argc, char** argv) {
    sw::log::SetConsoleLevel(sw::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
