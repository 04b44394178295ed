/*
 * Writes queued batches to the database on its own thread, so the submitting thread does not wait
 * for the disk. Submit numbers each batch into inbox_; Run makes the launch backup, then
 * repeatedly takes everything waiting, folds it and applies it in one transaction. mutex_ guards
 * the inbox, spare vectors, counters and backup error, and is released during disk work. Changes
 * from a failed write stay in retry_ and join the next round.
 */
#include "platform/prefs/PrefWriter.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/prefs/PrefFiles.h"

namespace sw {
namespace {

using Ms = std::chrono::duration<double, std::milli>;
// Caps how many emptied vectors are kept for reuse after a burst of batches.
constexpr size_t kSpareBatches = 8;

// The changes that decide the file's final state, in order: the last DeleteAll, then the
// last change of each key and of each history row after it, and every trim (one a minute).
std::vector<PrefChange*> Fold(std::vector<std::vector<PrefChange>>& batches) {
    // Walks from newest to oldest, so the first change met for a key or row is the one that
    // counts. For a=1, trim 10, a=2, b=3 it collects b=3, a=2 and trim 10, skips a=1, then
    // reverses the list. The pointers refer into batches, which must not be altered while they are
    // in use.
    std::vector<PrefChange*> kept;
    // Set and Delete share this set, so whichever came last for a key wins.
    std::unordered_set<std::string_view> seen;
    std::unordered_set<int64_t> seenRows;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        for (auto change = batch->rbegin(); change != batch->rend(); ++change) {
            if (change->type == PrefChange::Type::DeleteAll) {
                // Anything older would be wiped anyway, so the walk ends here; after the reversal
                // DeleteAll comes first.
                kept.push_back(&*change);
                std::reverse(kept.begin(), kept.end());
                return kept;
            }
            if (change->type == PrefChange::Type::TrimRows)
                kept.push_back(&*change);
            else if (change->type == PrefChange::Type::SetRow) {
                if (seenRows.insert(change->row).second)
                    kept.push_back(&*change);
            } else if (seen.insert(change->key).second)
                kept.push_back(&*change);
        }
    }
    // Order matters between rows and trims: setting row 5 and then trimming below 10 must remove
    // it, while the opposite order must keep it.
    std::reverse(kept.begin(), kept.end());
    return kept;
}

}  // namespace

// The page limit is raised to at least 1, since at 0 the checkpoint test would pass even with an
// empty log. The thread makes the backup without holding the mutex, so batches can be submitted
// meanwhile.
PrefWriter::PrefWriter(std::unique_ptr<PrefDatabase> db, int checkpointPages,
                       std::optional<Backup> backup)
    : db_(std::move(db)),
      checkpointPages_(std::max(checkpointPages, 1)),
      backup_(std::move(backup)),
      thread_([this] { Run(); }) {}

PrefWriter::~PrefWriter() {
    {
        // Set under the mutex so the thread cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

// Takes the caller's changes and hands back an empty vector, reusing a spare's storage when there
// is one. Numbers are given under the same lock as the push, so they follow inbox order.
uint64_t PrefWriter::Submit(std::vector<PrefChange>& batch) {
    uint64_t number;
    {
        std::lock_guard lock(mutex_);
        inbox_.push_back(std::move(batch));
        number = ++submitted_;
        if (spare_.empty()) {
            batch = {};
        } else {
            batch = std::move(spare_.back());
            spare_.pop_back();
        }
    }
    wake_.notify_one();
    return number;
}

bool PrefWriter::WaitFor(uint64_t batch) {
    std::unique_lock lock(mutex_);
    // attempted_ advances after failures too, so a full disk cannot block the caller forever. If
    // batches 4 and 5 fail together, attempted_ is 5 and committed stays 3, and waiting for 5
    // answers false. When batch 6 succeeds it carries their changes, so committed becomes 6.
    done_.wait(lock, [&] { return attempted_ >= batch; });
    return committed() >= batch;
}

PrefWriterStats PrefWriter::stats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

std::string PrefWriter::backupError() const {
    std::lock_guard lock(mutex_);
    return backupError_;
}

void PrefWriter::Run() {
    MakeBackup();
    std::vector<std::vector<PrefChange>> work;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !inbox_.empty(); });
        if (inbox_.empty())
            break;  // stopping, and everything is written
        work.swap(inbox_);
        // Read under the same lock as the swap, so it is exactly the number of the last batch in
        // work.
        uint64_t upTo = submitted_;
        lock.unlock();

        auto started = std::chrono::steady_clock::now();
        size_t written = 0;
        bool ok = Write(work, written);
        double took = Ms(std::chrono::steady_clock::now() - started).count();
        for (auto& batch : work)
            batch.clear();  // frees the batch's text here, not on the main thread

        lock.lock();
        for (auto& batch : work)
            if (spare_.size() < kSpareBatches && batch.capacity() > 0)
                spare_.push_back(std::move(batch));
        work.clear();
        attempted_ = upTo;
        if (ok) {
            committed_.store(upTo, std::memory_order_release);
            ++stats_.transactions;
            stats_.changesWritten += written;
            stats_.longestTransactionMs = std::max(stats_.longestTransactionMs, took);
        } else {
            ++stats_.failures;
        }
        // Waiters are released before the checkpoint, so a flush does not wait for it. The lock is
        // dropped because MaybeCheckpoint takes it itself for the counters.
        done_.notify_all();
        lock.unlock();
        MaybeCheckpoint();
        lock.lock();
    }
    lock.unlock();
    std::string error;
    if (!db_->Checkpoint(true, error))
        log::Warning("save checkpoint at close failed: " + error);
    // Closed on this thread, so once the destructor's join returns the database is closed as well.
    db_.reset();
}

// Runs before the first batch is applied, so the copy holds the save as it was at launch. Old
// backups are pruned only after the new one succeeds, so a failure costs none of them.
void PrefWriter::MakeBackup() {
    if (!backup_)
        return;
    std::error_code ec;
    std::filesystem::create_directories(backup_->folder, ec);
    auto target = preffiles::NextBackupPath(backup_->folder, preffiles::Clock::now());
    std::string error;
    if (ec || !db_->BackupTo(target, error)) {
        // A half-written copy is no backup; the older ones stay as they are.
        std::string ignored;
        if (!ec)
            preffiles::RemoveWithCompanions(target, ignored);
        std::string why =
            "could not back up the save to " + target.string() + ": " + (ec ? ec.message() : error);
        log::Error(why);
        std::lock_guard lock(mutex_);
        // The text is stored before the flag is raised, so a caller that sees backupFailed finds
        // the reason.
        backupError_ = why;
        backupFailed_.store(true, std::memory_order_release);
        return;
    }
    preffiles::PruneBackups(backup_->folder, backup_->keep);
}

// One transaction for every waiting batch (and the changes of any that failed before).
bool PrefWriter::Write(std::vector<std::vector<PrefChange>>& batches, size_t& written) {
    // Failed changes go in front as the oldest, so newer ones win in Fold: a kept a=1 gives way to
    // a new a=2.
    if (!retry_.empty())
        batches.insert(batches.begin(), std::move(retry_));
    retry_.clear();
    std::vector<PrefChange*> changes = Fold(batches);
    // Apply gets read-only pointers, while changes stays mutable so a failure can move the
    // contents into retry_.
    std::vector<const PrefChange*> apply(changes.begin(), changes.end());
    std::string error;
    if (db_->Apply(apply, error)) {
        if (reportedFailure_)
            log::Info("the save is being written again");
        reportedFailure_ = false;
        failing_.store(false, std::memory_order_release);
        // Counts changes after folding, so a key set ten times in one round adds one.
        written = changes.size();
        return true;
    }
    // Keep only what decides the final state (so retries do not grow without end) and try
    // again with the next batch; say so once, not every frame.
    for (PrefChange* change : changes)
        retry_.push_back(std::move(*change));
    failing_.store(true, std::memory_order_release);
    if (!reportedFailure_)
        log::Error("could not write the save: " + error +
                   "; progress is not being saved (retrying each frame)");
    reportedFailure_ = true;
    return false;
}

void PrefWriter::MaybeCheckpoint() {
    if (db_->walPages() < checkpointPages_)
        return;
    auto started = std::chrono::steady_clock::now();
    std::string error;
    bool ok = db_->Checkpoint(false, error);
    double took = Ms(std::chrono::steady_clock::now() - started).count();
    if (!ok) {
        log::Warning("save checkpoint failed: " + error);
        return;
    }
    // Locked only once the checkpoint is over, so Submit and stats are not held up by it.
    std::lock_guard lock(mutex_);
    ++stats_.checkpoints;
    stats_.longestCheckpointMs = std::max(stats_.longestCheckpointMs, took);
}

}  // namespace sw
