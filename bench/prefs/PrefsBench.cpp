// What saving costs the frame: the main thread's share of a frame that changed 50 keys (over
// thousands of frames, the writer's checkpoints included), how fast the writer thread empties
// its queue, and what reads from the mirror cost. The save folder is a temporary one, or
// $SW_BENCH_DIR when set (to measure another disk).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/prefs/PrefStore.h"

namespace sw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeysPerFrame = 50;

// A fresh save folder per benchmark run, removed afterwards.
struct SaveFolder {
    fs::path path;
    explicit SaveFolder(const char* name) {
        const char* base = std::getenv("SW_BENCH_DIR");
        path = (base ? fs::path(base) : fs::temp_directory_path()) /
               ("sw-bench-prefs-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(path);
    }
    ~SaveFolder() { fs::remove_all(path); }
};

// The keys a busy frame touches: counts and flags as ints, money as text, like the game's.
std::vector<std::string> FrameKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeysPerFrame; ++i)
        keys.push_back("MakeScratchcardCountPipeline_" + std::to_string(i % 6 + 1) +
                       "Scratchcard_" + std::to_string(i));
    return keys;
}

void ChangeKeys(PrefStore& store, const std::vector<std::string>& keys, int frame) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i % 5 == 0)
            store.SetString(keys[i], std::to_string(frame * 1.37 + static_cast<double>(i)));
        else
            store.SetInt(keys[i], frame * kKeysPerFrame + static_cast<int>(i));
    }
}

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    size_t index = static_cast<size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

void SpinUntil(Clock::time_point until) {
    while (Clock::now() < until) {
    }
}

// One iteration is one frame: 50 changed keys, then the hand-over to the writer. The frame's
// pace is the argument in microseconds (0: flat out, so the writer is always behind and busy).
// Counters give the hand-over alone and the whole frame's save work, in microseconds.
void BM_FrameCommit(benchmark::State& state) {
    log::SetConsoleEnabled(false);
    SaveFolder folder("commit");
    auto store = PrefStore::Open(folder.path);
    const auto keys = FrameKeys();
    const auto pace = std::chrono::microseconds(state.range(0));
    std::vector<double> commitUs;
    std::vector<double> frameUs;
    commitUs.reserve(static_cast<size_t>(state.max_iterations));
    frameUs.reserve(static_cast<size_t>(state.max_iterations));
    int frame = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        ChangeKeys(*store, keys, ++frame);
        auto handOver = Clock::now();
        store->Commit();
        auto end = Clock::now();
        commitUs.push_back(std::chrono::duration<double, std::micro>(end - handOver).count());
        frameUs.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (pace.count() > 0)
            SpinUntil(start + pace);
    }
    store->Flush();
    PrefWriterStats stats = store->writerStats();
    state.counters["commit_median_us"] = Percentile(commitUs, 0.5);
    state.counters["commit_p99_us"] = Percentile(commitUs, 0.99);
    state.counters["commit_p999_us"] = Percentile(commitUs, 0.999);
    state.counters["commit_max_us"] = Percentile(commitUs, 1.0);
    state.counters["frame_median_us"] = Percentile(frameUs, 0.5);
    state.counters["frame_p99_us"] = Percentile(frameUs, 0.99);
    state.counters["checkpoints"] = static_cast<double>(stats.checkpoints);
    state.counters["writer_longest_checkpoint_ms"] = stats.longestCheckpointMs;
    state.counters["writer_longest_txn_ms"] = stats.longestTransactionMs;
    state.counters["transactions"] = static_cast<double>(stats.transactions);
}
BENCHMARK(BM_FrameCommit)->Arg(0)->Arg(1000)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The writer's rate, from hand-over to committed, per changed key. An iteration hands over
// `frames` frames of 50 keys (the argument) and waits until the writer has them in the file:
// with 1 that is one transaction per frame; with 100 the writer folds frames that queue up
// into fewer transactions, as it does when a checkpoint holds it up.
void BM_WriterThroughput(benchmark::State& state) {
    log::SetConsoleEnabled(false);
    SaveFolder folder("throughput");
    auto store = PrefStore::Open(folder.path);
    const int frames = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        for (int f = 0; f < frames; ++f) {
            ++frame;
            // 2,000 frames' worth of distinct keys: the table settles at 100,000 rows.
            for (int i = 0; i < kKeysPerFrame; ++i)
                store->SetInt("Key" + std::to_string(frame % 2000) + "_" + std::to_string(i),
                              frame);
            store->Commit();
        }
        store->Flush();
    }
    state.SetItemsProcessed(state.iterations() * frames * kKeysPerFrame);
    state.counters["transactions"] = static_cast<double>(store->writerStats().transactions);
    state.counters["checkpoints"] = static_cast<double>(store->writerStats().checkpoints);
}
BENCHMARK(BM_WriterThroughput)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 10,000 reads of present keys, as the game reads its records' keys on every access.
void BM_MirroredReads(benchmark::State& state) {
    log::SetConsoleEnabled(false);
    SaveFolder folder("reads");
    auto store = PrefStore::Open(folder.path);
    constexpr int kReads = 10000;
    std::vector<std::string> keys;
    for (int i = 0; i < kReads; ++i) {
        keys.push_back("ResearchLv" + std::to_string(i));
        store->SetInt(keys.back(), i);
    }
    store->Flush();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& key : keys)
            sum += store->GetInt(key, -1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_MirroredReads)->Unit(benchmark::kMicrosecond);

// Start-up: opening a save of 2,000 keys (check, read into the mirror, ready for writing).
// The launch backup runs on the writer thread and is not part of it.
void BM_OpenSave(benchmark::State& state) {
    log::SetConsoleEnabled(false);
    SaveFolder folder("open");
    {
        auto store = PrefStore::Open(folder.path, {.backupsKept = 1});
        for (int i = 0; i < 2000; ++i)
            store->SetString("GetCardMakePipeline_" + std::to_string(i),
                             R"({"ID":"Pipeline_1","Count":12,"Time":3.5})");
    }
    for (auto _ : state) {
        auto started = Clock::now();
        auto store = PrefStore::Open(folder.path, {.backupsKept = 1});
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());
        benchmark::DoNotOptimize(store->size());
    }
}
BENCHMARK(BM_OpenSave)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sw

BENCHMARK_MAIN();
