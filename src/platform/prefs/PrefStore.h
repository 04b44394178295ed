#pragma once
// The preference store: typed keys (32-bit ints, floats, strings) kept in prefs.db in the save
// folder. Reads come from an in-memory mirror and never touch the file. Changes are queued and
// handed to a writer thread once a frame (Commit, run by the world's end-of-frame system once
// AttachTo is called); the writer commits each frame in one transaction, so a crash loses at
// most the frames not yet written and never leaves half of one.
//
// Every Get and Set comes from the main thread. A key read as a kind other than the one it
// was stored as answers the default, as a device store does; setting a key replaces its kind.
//
// At open the previous save is copied into backups/ (the newest five are kept). A save that
// cannot be opened or fails its check is renamed aside (never deleted) and logged as an error;
// the newest backup that passes integrity_check takes its place, or, when none does, a fresh
// store starts. A fresh start keeps the newest good backup out of the rotation, so the launches
// after it cannot rotate the last good save away. openReport() tells the game what happened so
// it can inform the player; saving() and backupError() tell it what goes wrong later.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/prefs/PrefDatabase.h"
#include "platform/prefs/PrefValue.h"
#include "platform/prefs/PrefWriter.h"

namespace sw {

class World;

struct PrefStoreOptions {
    int backupsKept = 5;
    // The writer checkpoints once the write-ahead log holds this many pages (4 KiB each).
    int checkpointPages = 1000;
};

class PrefStore {
public:
    static constexpr const char* kFileName = "prefs.db";
    static constexpr const char* kBackupFolder = "backups";

    using Options = PrefStoreOptions;

    enum class OpenStatus {
        Opened,     // an existing save
        Created,    // there was none
        Recovered,  // the save was damaged: moved to `quarantined`, a fresh one started
        Restored,   // the save was damaged: moved to `quarantined`, `restoredFrom` took its place
        Unsaved,    // no file could be written: the store runs in memory and says why
    };
    struct OpenReport {
        OpenStatus status = OpenStatus::Unsaved;
        std::filesystem::path file;
        std::filesystem::path quarantined;
        std::string error;
        std::filesystem::path restoredFrom;  // the backup now in use
        // When that backup was written (its file's time), for telling the player how far back
        // the save went.
        std::filesystem::file_time_type restoredWritten{};
    };

    // Creates the folder if needed. Never fails: the worst case is an Unsaved store.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& saveDir,
                                           Options options = {});

    struct Key {};  // only Open makes one
    explicit PrefStore(Key) {}
    // Detaches from the world and writes everything still queued.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    const OpenReport& openReport() const { return report_; }
    // The save was damaged (moved aside), whether or not a backup took its place.
    bool WasRecovered() const {
        return report_.status == OpenStatus::Recovered || report_.status == OpenStatus::Restored;
    }
    // False while progress does not reach the file: an Unsaved store, or commits failing now.
    bool saving() const { return writer_ && !writer_->failing(); }
    // The launch backup could not be made (a cheap check, for every frame); backupError() says
    // why.
    bool backupFailed() const { return writer_ && writer_->backupFailed(); }
    std::string backupError() const { return writer_ ? writer_->backupError() : std::string(); }

    // Reads ------------------------------------------------------------------------------
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    // Present keys only.
    std::optional<PrefKind> KindOf(std::string_view key) const;
    // Every key, sorted.
    std::vector<std::string> Keys() const;
    size_t size() const { return mirror_.size(); }

    // Changes (queued until the next Commit) -------------------------------------------
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // False, changing nothing, when the key is absent.
    bool DeleteKey(std::string_view key);
    // Empties the history too.
    void DeleteAll();

    // The history: numbered text records beside the keys (the game keeps one a minute of
    // play), in the same frame batches and transactions as the keys.
    using History = std::map<int64_t, std::string>;
    const History& history() const { return history_; }
    void SetHistoryRow(int64_t minute, std::string_view record);
    // Removes every row numbered below `minute`.
    void TrimHistoryBefore(int64_t minute);

    // Writes everything queued, then a consistent copy of the file (the backup API through a
    // connection of its own) to `file`, which must not exist yet. False, with the reason, when
    // the store is Unsaved or the copy fails; a half-written copy is removed.
    bool ExportTo(const std::filesystem::path& file, std::string& error);

    // Hands the changes so far to the writer: a vector swap under a mutex. Answers the number
    // of the newest batch handed over (0 before the first).
    uint64_t Commit();
    // Commits and blocks until the writer has written everything; false when it could not (or
    // when the store is Unsaved). Called at exit and when SIGINT or SIGTERM ends the game.
    bool Flush();
    // The newest batch known to be in the file.
    uint64_t committedBatch() const;
    PrefWriterStats writerStats() const;

    // Commits once a frame from the world's end-of-frame phase until Detach, the store's end
    // or the world's end, whichever comes first.
    void AttachTo(World& world);
    void Detach();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct FrameLink;
    class FrameLinkGuard;

    void Put(std::string_view key, PrefValue value);
    void Start(const std::filesystem::path& saveDir, const Options& options);
    // Puts the newest good backup in place of the (moved) damaged save; false when none is.
    bool RestoreBackup(const std::filesystem::path& backupDir, PrefDatabase::OpenOutcome& outcome);
    void KeepLastGoodBackup(const std::filesystem::path& backupDir);

    OpenReport report_;
    std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>> mirror_;
    History history_;
    std::vector<PrefChange> pending_;
    uint64_t submitted_ = 0;
    std::unique_ptr<PrefWriter> writer_;  // null when Unsaved
    std::shared_ptr<FrameLink> link_;
};

}  // namespace sw
