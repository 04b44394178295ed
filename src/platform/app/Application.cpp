#include "platform/app/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/framework/Resources.h"

namespace sw {
namespace {
std::atomic<bool> gQuitSignal{false};
extern "C" void OnQuitSignal(int) {
    gQuitSignal.store(true);
}
}  // namespace

bool QuitSignalled() {
    return gQuitSignal.load();
}

void InstallQuitSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

Application::Application(AppOptions options) : options_(std::move(options)) {
    saveDir_ = options_.saveDir.empty() ? DefaultSaveDir() : options_.saveDir;
    if (options_.seed)
        random::SeedAll(*options_.seed);
    world_ = std::make_unique<World>();
    if (options_.headless) {
        virtualClock_ = std::make_shared<VirtualClock>();
        virtualWall_ = std::make_shared<VirtualWallClock>();
        world_->time().SetRealClock(virtualClock_);
        world_->time().SetWallClock(virtualWall_);
    }
}

Application::~Application() = default;

int Application::Run() {
    if (!Resources::Init(options_.dataDir))
        return 1;
    InstallQuitSignals();
    if (setup_)
        setup_(*this);
    if (!options_.headless) {
        // The window arrives with the renderer; until then a windowed launch plays headless.
        log::Info("no window back end in this build yet: running a headless session");
        if (!options_.seconds)
            options_.seconds = 60.0;
        options_.summary = true;
    }
    return RunHeadless();
}

int Application::RunHeadless() {
    auto wallStart = std::chrono::steady_clock::now();
    const double limit = options_.seconds.value_or(-1);
    while (!quitRequested_ && !QuitSignalled()) {
        if (limit >= 0 && world_->time().unscaledTime() + kHeadlessStep * 0.5 > limit)
            break;
        if (virtualClock_)
            virtualClock_->Advance(kHeadlessStep);
        if (virtualWall_)
            virtualWall_->Advance(kHeadlessStep);
        world_->Frame();
    }
    double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (options_.summary)
        PrintSummary(wall);
    return 0;
}

void Application::PrintSummary(double wallSeconds) const {
    nlohmann::json j;
    j["frames"] = world_->time().frameCount();
    j["game_seconds"] = world_->time().time();
    j["real_seconds"] = world_->time().unscaledTime();
    j["wall_seconds"] = wallSeconds;
    j["headless"] = options_.headless;
    j["objects"] = world_->objectCount();
    for (const auto& w : summaryWriters_)
        w(j);
    std::printf("%s\n", j.dump().c_str());
    std::fflush(stdout);
}

}  // namespace sw
