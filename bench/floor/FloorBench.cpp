// The shop floor's logic budget: one frame of the whole game (behaviour trees, walking and
// driving agents, timers, tweens, triggers, six lines animating their jobs, the ball machine
// blowing through a lotto draw) in the shipped shop at its busiest. No drawing: this is what a
// frame costs before the renderer starts.
//
// BM_ShopFrameWithTheCarParkFull: the office level that sets the car park (1: 6 cars, 13: the
// full 30), counter 1 stocked, no food areas, no draw, no boosts: how the floor grows with its
// cars.
// BM_WholeShopFrame: every line making, every counter stocked, the six food areas, four
// cashiers, the car park full, a lotto draw running and the four boosts on. Its argument is the
// passengers each car brings: the car park holds 30 cars at most, so 2 and 4 passengers are
// twice and four times the customers on the same floor (the first one back drives the car
// off; the others leave on foot).
//
// Under valgrind the timed frames are a fixed count and the only ones instrumented, so
// instruction counts per frame repeat from run to run on a busy machine:
//     valgrind --tool=callgrind --instr-atstart=no build/bench/bench/bench_floor
//         --benchmark_filter=WholeShopFrame/passengers:1
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "boot/GameStartupSteps.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/Save.h"
#include "core/SaveBackend.h"
#include "customers/IncomeBoost.h"
#include "customers/NPC.h"
#include "customers/NPCManager.h"
#include "floor/PointManager.h"
#include "lotto/LottoStageManager.h"
#include "lotto/LottoTasks.h"
#include "platform/base/Log.h"
#include "platform/framework/Resources.h"
#include "platform/loaders/ParticleDrawing.h"
#include "platform/nav/NavSystem.h"
#include "platform/scene/World.h"
#include "production/AutoFillBoost.h"
#include "production/PipelineManager.h"
#include "production/PipelineManager_A.h"
#include "production/ProductionIds.h"
#include "progression/ShopaholicBoost.h"
#include "shop/CounterRecord.h"
#include "vehicles/CarManager.h"
#include "vehicles/CustomerBoost.h"
#include "world/CameraTasks.h"
#include "world/MainScene.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

using namespace Mirvane;
constexpr double kFrame = 1.0 / 60;
constexpr int kLines = 6;
constexpr int kProfiledFrames = 600;  // ten seconds of play under valgrind

int ActiveCustomers() {
    int n = 0;
    for (const auto& root : sw::World::Current().roots())
        n += static_cast<int>(root->GetComponentsInChildren<NPC>(false).size());
    return n;
}

PipelineID Line(int n) {
    return static_cast<PipelineID>(80000 + n);
}

struct ShopSetup {
    int officeLevel = 13;
    int lines = 1;             // lines running, from the first; each stocks its own counter
    bool wholeShop = false;    // food areas, the lotto draw and the boosts
    int passengersPerCar = 1;  // customers each arriving car lets out
};

// The shipped shop on a virtual clock, stepped a frame at a time.
class Shop {
public:
    explicit Shop(const ShopSetup& setup) : setup_(setup) {
        world_.time().SetRealClock(clock_);
        WriteSave();
        // As the game starts (StartGame), on a save held in memory.
        GameStartupSteps::Serve();
        RegisterCameraTasks();
        RegisterLottoTasks();
        LoadMainScene();
        sw::NavSystem::Instance().BuildFromScene();
        sw::InstallParticleDrawing(world_);
        world_.CreateGameObject("GameEntry")->AddComponent<GameEntry>();
        DataManager::Instance().SetMoney(1e12);
        StartLines();
    }

    // Fills the car park (cars come every 4 s and stay while their customers shop), lets the
    // crowd spread over the floor, then turns the boosts on and opens a draw that runs through the
    // timed frames.
    void FillTheFloor() {
        const CarManager& park = CarManager::Instance();
        for (int frame = 0; frame < 60 * 600 && park.curCount() < park.GetAllowMaxCar(); ++frame)
            Step();
        for (int frame = 0; frame < 60 * 20; ++frame)
            Step();
        if (setup_.wholeShop)
            TurnBoostsOn();
        drawing_ = setup_.wholeShop;
        KeepADrawRunning();
        visitsBefore_ = NPCManager::Instance().tally.visitsDone;
    }

    void Step() {
        world_.Step(1, kFrame, clock_.get());
        LetOutPassengers();
        KeepADrawRunning();
    }

    void Report(benchmark::State& state) const {
        const CarManager& park = CarManager::Instance();
        state.counters["cars"] = park.curCount();
        state.counters["customers"] = ActiveCustomers();
        state.counters["objects"] = static_cast<double>(world_.objectCount());
        int running = 0;
        for (int n = 1; n <= kLines; ++n)
            running += PipelineManager::Instance().IsRunning(Line(n));
        state.counters["lines"] = running;
        // Proof that the timed frames served: visits ended during them, and nobody stuck.
        state.counters["visits"] = NPCManager::Instance().tally.visitsDone - visitsBefore_;
        state.counters["watchdog"] = PointManager::Instance().watchdogMoves;
        state.counters["lotto"] = LottoStageManager::Instance().IsLottoStageing();
        state.counters["boosts"] =
            IsCustomerBoost() + IsAutoFilling() + IsShopaholicBoost() + IsIncomeBoost();
    }

private:
    void WriteSave() {
        GameDataManager& save = GameDataManager::Instance();
        save.SetBackend(std::make_unique<MemorySaveBackend>());
        for (std::string_view flag :
             {keys::FinishGuidance.info.name, keys::FirstCreate.info.name,
              keys::ResearchGuidance.info.name, keys::LottoGuidance.info.name,
              keys::OfficeGuidance.info.name, keys::LottoBegin.info.name})
            save.SetBool(std::string(flag), true);
        save.SetInt("GetOfficeLevelOffice_1", setup_.officeLevel);
        save.SetInt("GetOfficeLevelOffice_4", 3);  // every cashier desk open
        save.SetInt(std::string(keys::PipelineUnlockLevel.info.name), kLines);
        save.SetInt(std::string(keys::CounterUnlockLevel.info.name), kLines);
        for (int n = 1; n <= setup_.lines; ++n) {
            const std::string line = "Pipeline_" + std::to_string(n);
            const std::string card = "Scratchcard_" + std::to_string(5 * (n - 1) + 1);
            save.SetInt(Save::Name(keys::MakeScratchcardCount.info, line, card), 1000000);
            save.SetBool(Save::Name(keys::GetPut.info, line, card), true);
        }
        if (setup_.wholeShop)
            for (int food = 1; food <= 6; ++food)
                save.SetInt("ResearchLv新食品区" + std::to_string(food), 1);
    }

    // Every line runs a long order of its counter's first kind, with paper in its feeder.
    void StartLines() {
        for (int n = 1; n <= kLines; ++n) {
            const auto* counter = CounterRecord::Find(static_cast<CounterID>(20000 + n));
            if (!counter)
                continue;
            PipelineManager_A::Instance().SetPaperCount(n - 1, 3);
            EventManager::Instance().Send(
                EventID::MakeScratchcard,
                {MakeID::Begin, Line(n), CounterRecord(*counter).ScratchcardIDs().front(), 100000});
        }
    }

    // The HUD clears the boosts when it starts; they run as after four watched adverts.
    static void TurnBoostsOn() {
        Save::Set(keys::GetIsBoost, true);
        Save::Set(keys::GetAutoFilling, true);
        Save::Set(keys::GetIsShop, true);
        Save::Set(keys::GetIncomeRemainTime, 1000000);
    }

    // A draw lasts five minutes of play; two seconds of timed frames run longer than that, so
    // the next draw opens as soon as one ends and every timed frame has the ball machine at work.
    void KeepADrawRunning() const {
        if (drawing_ && !LottoStageManager::Instance().IsLottoStageing())
            LottoStageManager::Instance().OpenLottoStage();
    }

    // Each customer the game lets out of a car brings its fellow passengers along.
    void LetOutPassengers() {
        NPCManager& flow = NPCManager::Instance();
        const int arrived = flow.tally.customers;
        if (arrived == seenArrivals_)
            return;
        for (int extra = 0; extra < (setup_.passengersPerCar - 1) * (arrived - seenArrivals_);
             ++extra)
            if (const NPC* first = lastArrival())
                flow.CreateNpc(first->CarIndex, first->CarOrder);
        seenArrivals_ = flow.tally.customers;
    }

    // The customer who stepped out of a car this frame.
    static const NPC* lastArrival() {
        const double now = sw::World::Current().time().time();
        for (const auto& root : sw::World::Current().roots())
            for (const NPC* npc : root->GetComponentsInChildren<NPC>(false))
                if (npc->stage == VisitStage::Arrived && npc->stageSince == now)
                    return npc;
        return nullptr;
    }

    // Before the world: it finds the shipped data as it starts.
    static bool FindTheData() {
        sw::log::SetConsoleLevel(sw::LogLevel::Error);
        sw::Resources::Init(SW_ASSETS_DIR);
        return true;
    }

    ShopSetup setup_;
    bool dataFound_ = FindTheData();
    std::shared_ptr<sw::VirtualClock> clock_ = std::make_shared<sw::VirtualClock>();
    sw::World world_;
    int seenArrivals_ = 0;
    int visitsBefore_ = 0;
    bool drawing_ = false;  // the timed frames keep a lotto draw running
};

void RunFrames(benchmark::State& state, const ShopSetup& setup) {
    Shop shop(setup);
    shop.FillTheFloor();
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state)
        shop.Step();
    CALLGRIND_STOP_INSTRUMENTATION;
    shop.Report(state);
}

// Timed for two seconds; a fixed count of frames under valgrind, which runs fifty times slower.
void Timed(benchmark::internal::Benchmark* b) {
    if (RUNNING_ON_VALGRIND)
        b->Iterations(kProfiledFrames);
    else
        b->MinTime(2);
}

void BM_ShopFrameWithTheCarParkFull(benchmark::State& state) {
    RunFrames(state, {.officeLevel = static_cast<int>(state.range(0))});
}
BENCHMARK(BM_ShopFrameWithTheCarParkFull)->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond);

void BM_WholeShopFrame(benchmark::State& state) {
    RunFrames(
        state,
        {.lines = kLines, .wholeShop = true, .passengersPerCar = static_cast<int>(state.range(0))});
}
BENCHMARK(BM_WholeShopFrame)
    ->ArgName("passengers")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Apply(Timed)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
