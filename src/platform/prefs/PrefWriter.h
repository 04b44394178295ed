#pragma once
// The thread that owns the save file once it is open. The main thread hands it each frame's
// changes as one batch (a vector swap under a mutex); the writer commits whatever batches are
// waiting in one transaction, so a crash loses at most the frames not yet committed and never
// leaves half a frame. Checkpoints and the launch backup run here too, never on a frame.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/PrefDatabase.h"
#include "platform/prefs/PrefValue.h"

namespace sw {

struct PrefWriterStats {
    uint64_t transactions = 0;
    uint64_t changesWritten = 0;  // after folding repeated changes of a key
    uint64_t checkpoints = 0;
    uint64_t failures = 0;
    double longestTransactionMs = 0;
    double longestCheckpointMs = 0;
};

class PrefWriter {
public:
    struct Backup {
        std::filesystem::path folder;
        int keep = 5;
    };

    // Starts the thread. `backup`, when given, is made before anything is written.
    PrefWriter(std::unique_ptr<PrefDatabase> db, int checkpointPages, std::optional<Backup> backup);
    // Writes everything handed over, checkpoints, closes the file.
    ~PrefWriter();
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    // Main thread: takes the batch and leaves an empty (recycled) vector in its place.
    // Answers the batch's number; batches are numbered 1, 2, 3...
    uint64_t Submit(std::vector<PrefChange>& batch);
    // Blocks until the writer has tried every batch up to `batch`; true when they are committed.
    bool WaitFor(uint64_t batch);
    // The newest batch known to be in the file.
    uint64_t committed() const { return committed_.load(std::memory_order_acquire); }
    PrefWriterStats stats() const;
    // True from a failed commit until one succeeds again: progress is not reaching the file.
    bool failing() const { return failing_.load(std::memory_order_acquire); }
    // The launch backup could not be made; backupError() says why.
    bool backupFailed() const { return backupFailed_.load(std::memory_order_acquire); }
    std::string backupError() const;

private:
    void Run();
    void MakeBackup();
    bool Write(std::vector<std::vector<PrefChange>>& batches, size_t& written);
    void MaybeCheckpoint();

    std::unique_ptr<PrefDatabase> db_;
    const int checkpointPages_;
    std::optional<Backup> backup_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the writer waits for batches
    std::condition_variable done_;  // flushers wait for the writer
    std::vector<std::vector<PrefChange>> inbox_;
    std::vector<std::vector<PrefChange>> spare_;  // emptied batches, capacity kept
    uint64_t submitted_ = 0;
    uint64_t attempted_ = 0;
    bool stop_ = false;
    PrefWriterStats stats_;
    std::atomic<uint64_t> committed_{0};
    std::atomic<bool> failing_{false};
    std::atomic<bool> backupFailed_{false};
    std::string backupError_;  // under mutex_

    // Writer thread only.
    std::vector<PrefChange> retry_;  // what a failed transaction must repeat
    bool reportedFailure_ = false;

    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace sw
