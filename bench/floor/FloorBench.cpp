// The shop floor's logic budget: one frame of the whole game (behaviour trees, walking and
// driving agents, timers, tweens, triggers, six lines animating their jobs) in the shipped shop
// with the car park full. No drawing: this is what a frame costs before the renderer starts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/SaveBackend.h"
#include "core/UserData.h"
#include "customers/NPC.h"
#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/World.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "production/ProductionIds.h"
#include "shop/CounterRecord.h"
#include "vehicles/CarManager.h"
#include "world/MainScene.h"

namespace {

using namespace Mirvane;
constexpr double kFrame = 1.0 / 60;

int ActiveCustomers() {
    int n = 0;
    for (const auto& root : sw::World::Current().roots())
        n += static_cast<int>(root->GetComponentsInChildren<NPC>(false).size());
    return n;
}

// The range is the office level that sets the car park: 1 gives 6 cars, 13 the full 30.
void BM_ShopFrameWithTheCarParkFull(benchmark::State& state) {
    sw::log::SetConsoleLevel(sw::LogLevel::Error);
    sw::Resources::Init(SW_ASSETS_DIR);
    auto clock = std::make_shared<sw::VirtualClock>();
    sw::World world;
    world.time().SetRealClock(clock);
    GameDataManager& save = GameDataManager::Instance();
    save.SetBackend(std::make_unique<MemorySaveBackend>());
    for (std::string_view flag :
         {UserData::FinishGuidance, UserData::FirstCreate, UserData::ResearchGuidance,
          UserData::LottoGuidance, UserData::OfficeGuidance})
        save.SetBool(std::string(flag), true);
    save.SetInt("GetOfficeLevelOffice_1", static_cast<int>(state.range(0)));
    save.SetInt("GetOfficeLevelOffice_4", 3);  // every cashier desk open
    save.SetInt(std::string(UserData::PipelineUnlockLevel), 6);
    save.SetInt(std::string(UserData::CounterUnlockLevel), 6);
    save.SetInt(UserData::Key(UserData::MakeScratchcardCount, "Pipeline_1", "Scratchcard_1"),
                1000000);
    save.SetBool(UserData::Key(UserData::GetPut, "Pipeline_1", "Scratchcard_1"), true);
    LoadMainScene();
    sw::NavSystem::Instance().BuildFromScene();
    world.CreateGameObject("GameEntry")->AddComponent<GameEntry>();
    // Every line runs a long order of its counter's first kind.
    DataManager::Instance().SetMoney(1e12);
    for (int n = 1; n <= 6; ++n) {
        const auto* counter = CounterRecord::Find(static_cast<CounterID>(20000 + n));
        if (!counter)
            continue;
        PipelineManager_A::Instance().SetPaperCount(n - 1, 3);
        EventManager::Instance().Send(EventID::MakeScratchcard,
                                      {MakeID::Begin, static_cast<PipelineID>(80000 + n),
                                       CounterRecord(*counter).ScratchcardIDs().front(), 100000});
    }
    // Fill the car park: cars come every 4 s and stay while their customers shop.
    const CarManager& park = CarManager::Instance();
    for (int frame = 0; frame < 60 * 600 && park.curCount() < park.GetAllowMaxCar(); ++frame)
        world.Step(1, kFrame, clock.get());
    world.Step(60 * 20, kFrame, clock.get());  // and let the crowd spread over the floor
    for (auto _ : state)
        world.Step(1, kFrame, clock.get());
    state.counters["cars"] = park.curCount();
    state.counters["customers"] = ActiveCustomers();
    state.counters["objects"] = static_cast<double>(world.objectCount());
    int running = 0;
    for (int n = 1; n <= 6; ++n)
        running += PipelineManager::Instance().IsRunning(static_cast<PipelineID>(80000 + n));
    state.counters["lines"] = running;
}
BENCHMARK(BM_ShopFrameWithTheCarParkFull)->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
