/*
 * Keeps typed keys and history rows in memory and passes their changes to a background writer.
 * Start fills the mirrors from the file, falling back from a damaged save to a backup, then to a
 * new store, and to memory alone when the file cannot be used. Setters change a mirror at once and
 * append to pending_; Commit hands that queue over as a numbered batch, and Flush waits for it. A
 * null writer_ marks the memory-only state, so it is tested before each use. AttachTo ties Commit
 * to a world's frames through a link that either side may outlive.
 */
#include "platform/prefs/PrefStore.h"

#include <algorithm>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/prefs/PrefDatabase.h"
#include "platform/prefs/PrefFiles.h"
#include "platform/scene/World.h"

namespace sw {
namespace fs = std::filesystem;

namespace {

// Opens the file and fills the mirrors (left empty when the file is refused).
template <class Map>
PrefDatabase::OpenOutcome OpenAndLoad(const fs::path& file, Map& mirror,
                                      PrefStore::History& history) {
    mirror.clear();
    history.clear();
    auto outcome = PrefDatabase::Open(
        file,
        [&](std::string key, PrefValue value) {
            mirror.insert_or_assign(std::move(key), std::move(value));
        },
        [&](int64_t minute, std::string record) { history[minute] = std::move(record); });
    // Rows arrive one at a time through the callbacks, so a load that fails partway may have
    // filled part of the mirrors; clearing again keeps half a save from being served.
    if (outcome.status != PrefDatabase::OpenStatus::Ok) {
        mirror.clear();
        history.clear();
    }
    return outcome;
}

// The newest good backup first.
std::vector<preffiles::BackupFile> NewestFirst(const fs::path& backupDir) {
    // This only orders the list; whether a backup is good is left to the caller's IsGoodBackup
    // test.
    auto backups = preffiles::ListBackups(backupDir);
    std::reverse(backups.begin(), backups.end());
    return backups;
}

// Copies a backup into the save's place (through a temporary name, so a cut-off copy never
// passes for a save).
bool CopyInto(const fs::path& backup, const fs::path& file, std::string& error) {
    fs::path partial(file.string() + ".restoring");
    std::error_code ec;
    fs::remove(partial, ec);
    // The comma expression runs the rename and then tests ec. A failed copy short-circuits past
    // it, so a partial file never gets the save's name.
    if (!fs::copy_file(backup, partial, fs::copy_options::overwrite_existing, ec) ||
        (fs::rename(partial, file, ec), ec)) {
        // The message is taken before the cleanup below overwrites ec.
        error = ec.message();
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace

// Shared by the store and the guard inside the world, so whichever is destroyed second still finds
// valid memory.
struct PrefStore::FrameLink {
    World* world = nullptr;  // cleared when either side goes
    uint64_t system = 0;
};

// Lives in the world, so the store learns when the world is gone.
class PrefStore::FrameLinkGuard final : public WorldService {
public:
    explicit FrameLinkGuard(std::shared_ptr<FrameLink> link) : link_(std::move(link)) {}
    ~FrameLinkGuard() override { link_->world = nullptr; }

private:
    std::shared_ptr<FrameLink> link_;
};

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& saveDir, Options options) {
    auto store = std::make_unique<PrefStore>(Key{});
    store->Start(saveDir, options);
    return store;
}

// Settles the report, the mirrors and the writer. Each early return through unsaved leaves writer_
// null, which is what makes the store run in memory; the writer is created only at the very end.
void PrefStore::Start(const fs::path& saveDir, const Options& options) {
    report_.file = saveDir / kFileName;
    const fs::path& file = report_.file;
    const fs::path backupDir = saveDir / kBackupFolder;
    auto unsaved = [&](const std::string& why) {
        report_.status = OpenStatus::Unsaved;
        report_.error = why;
        log::Error("the save " + file.string() + " cannot be written (" + why +
                   "); progress will not be kept");
    };

    std::error_code ec;
    fs::create_directories(saveDir, ec);
    if (ec)
        return unsaved("cannot create the save folder: " + ec.message());
    // symlink_status looks at the name itself, so a link whose target is missing still counts as
    // an existing save.
    bool existed = fs::exists(fs::symlink_status(file, ec));

    // SQLite takes an empty file for a new database, but a save is never empty: a zero-length
    // prefs.db is what a cut-off write or a full disk leaves. Moving it aside keeps it from
    // being backed up over a good backup.
    PrefDatabase::OpenOutcome outcome;
    if (existed && fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec) {
        mirror_.clear();
        history_.clear();
        outcome.status = PrefDatabase::OpenStatus::Damaged;
        outcome.error = "the file is empty";
    } else {
        outcome = OpenAndLoad(file, mirror_, history_);
    }
    if (outcome.status == PrefDatabase::OpenStatus::Damaged) {
        // Copied now because RestoreBackup overwrites outcome with the result of its own attempts.
        std::string why = outcome.error;
        std::string moveError;
        // The damaged file must leave its name before anything else is put there. If it cannot be
        // moved, no restore is tried and the file stays where it is.
        report_.quarantined = preffiles::Quarantine(file, preffiles::Clock::now(), moveError);
        if (report_.quarantined.empty())
            return unsaved(why + "; " + moveError);
        report_.error = why;
        if (RestoreBackup(backupDir, outcome)) {
            report_.status = OpenStatus::Restored;
            log::Error("the save " + file.string() + " was damaged (" + why +
                       "); it was moved to " + report_.quarantined.string() + " and the backup " +
                       report_.restoredFrom.string() + " was restored");
        } else {
            // The name is free again, so this open starts a new database there and replaces
            // whatever outcome the failed restores left.
            outcome = OpenAndLoad(file, mirror_, history_);
            if (outcome.status != PrefDatabase::OpenStatus::Ok)
                return unsaved(outcome.error);
            report_.status = OpenStatus::Recovered;
            log::Error("the save " + file.string() + " was damaged (" + why +
                       "); it was moved to " + report_.quarantined.string() +
                       " and a new save was started (no backup passed its check)");
        }
    } else if (outcome.status != PrefDatabase::OpenStatus::Ok) {
        return unsaved(outcome.error);
    } else {
        report_.status = existed ? OpenStatus::Opened : OpenStatus::Created;
        if (!existed)
            KeepLastGoodBackup(backupDir);
    }
    // The values already loaded stay readable in the mirrors; only writing is given up. This also
    // overrides a Restored or Recovered status set above.
    if (outcome.db->readOnly())
        return unsaved("the file is read-only");

    // Only a save that opened normally is backed up at launch. After a restore or a fresh start a
    // new copy would just push an older backup out: with five kept, numbered 1 to 5, adding 6
    // removes 1.
    std::optional<PrefWriter::Backup> backup;
    if (report_.status == OpenStatus::Opened)
        backup = PrefWriter::Backup{backupDir, options.backupsKept};
    writer_ = std::make_unique<PrefWriter>(std::move(outcome.db), options.checkpointPages,
                                           std::move(backup));
}

// Tries backups from newest to oldest until one passes its check, is copied and opens as the save.
// It relies on Start having moved the damaged file and its companions away first. Backups are
// copied, not moved, so the folder keeps them.
bool PrefStore::RestoreBackup(const fs::path& backupDir, PrefDatabase::OpenOutcome& outcome) {
    const fs::path& file = report_.file;
    for (const preffiles::BackupFile& backup : NewestFirst(backupDir)) {
        std::string why;
        if (!PrefDatabase::IsGoodBackup(backup.path, why)) {
            log::Warning("the save backup " + backup.path.string() + " cannot be restored: " + why);
            continue;
        }
        std::error_code ec;
        // Read from the backup itself, since the copy is a new file with its own time.
        auto written = fs::last_write_time(backup.path, ec);
        if (!CopyInto(backup.path, file, why)) {
            log::Warning("could not restore the save backup " + backup.path.string() + ": " + why);
            continue;
        }
        outcome = OpenAndLoad(file, mirror_, history_);
        if (outcome.status == PrefDatabase::OpenStatus::Ok) {
            report_.restoredFrom = backup.path;
            report_.restoredWritten = written;
            return true;
        }
        log::Warning("the restored save backup " + backup.path.string() +
                     " did not open: " + outcome.error);
        // Clears the name and any log beside it, so the next backup, or the new store Start opens,
        // does not inherit them.
        preffiles::RemoveWithCompanions(file, why);
    }
    return false;
}

// Runs only when no save existed. It stops at the newest backup that passes the check, even if
// setting that one aside fails, and a failure is only logged because the new store can work
// without it.
void PrefStore::KeepLastGoodBackup(const fs::path& backupDir) {
    for (const preffiles::BackupFile& backup : NewestFirst(backupDir)) {
        std::string why;
        if (!PrefDatabase::IsGoodBackup(backup.path, why))
            continue;
        fs::path kept = preffiles::KeepBackup(backup, why);
        if (kept.empty())
            log::Warning("could not keep the save backup " + backup.path.string() +
                         " out of the rotation: " + why);
        else if (!backup.kept)
            log::Info("a new save starts beside older backups; " + kept.string() +
                      " is kept out of the rotation");
        return;
    }
}

PrefStore::~PrefStore() {
    // Detaching first means no frame can call Commit on a store being destroyed. Flush then queues
    // and waits for the last changes, and the reset joins the writer thread, which closes the
    // database.
    Detach();
    Flush();
    writer_.reset();
}

int32_t PrefStore::GetInt(std::string_view key, int32_t defaultValue) const {
    // The map's transparent hash lets a string_view be looked up without building a std::string.
    auto it = mirror_.find(key);
    if (it == mirror_.end())
        return defaultValue;
    const auto* value = std::get_if<int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = mirror_.find(key);
    if (it == mirror_.end())
        return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = mirror_.find(key);
    if (it != mirror_.end())
        if (const auto* value = std::get_if<std::string>(&it->second))
            return *value;
    return std::string(defaultValue);
}

bool PrefStore::HasKey(std::string_view key) const {
    return mirror_.find(key) != mirror_.end();
}

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(mirror_.size());
    for (const auto& [key, value] : mirror_)
        keys.push_back(key);
    // The mirror is unordered, so sorting is what makes the result repeatable.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::optional<PrefKind> PrefStore::KindOf(std::string_view key) const {
    auto it = mirror_.find(key);
    if (it == mirror_.end())
        return std::nullopt;
    // The sw:: is needed: inside the class the plain name finds this member, not the free
    // function.
    return sw::KindOf(it->second);
}

void PrefStore::SetInt(std::string_view key, int32_t value) {
    Put(key, PrefValue(value));
}

void PrefStore::SetFloat(std::string_view key, float value) {
    Put(key, PrefValue(value));
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    Put(key, PrefValue(std::string(value)));
}

// The one path for all key setters. The mirror changes immediately, so a read right after a set
// sees the new value, while the file follows with a later batch.
void PrefStore::Put(std::string_view key, PrefValue value) {
    auto it = mirror_.find(key);
    if (it == mirror_.end()) {
        mirror_.emplace(std::string(key), value);
    } else {
        // A differing kind also counts as a change: int 1 over float 1.0 is queued, int 1 over int
        // 1 is not.
        if (SameValue(it->second, value))
            return;  // the file already has it (or will, once the queue is written)
        it->second = value;
    }
    pending_.push_back(PrefChange{PrefChange::Type::Set, std::string(key), std::move(value)});
}

bool PrefStore::DeleteKey(std::string_view key) {
    auto it = mirror_.find(key);
    if (it == mirror_.end())
        return false;
    mirror_.erase(it);
    // The value is left empty; the key alone identifies what to delete.
    pending_.push_back(PrefChange{PrefChange::Type::Delete, std::string(key), {}});
    return true;
}

void PrefStore::DeleteAll() {
    mirror_.clear();
    history_.clear();
    pending_.clear();  // nothing queued before matters any more
    // Batches already handed over are not touched here; the writer drops their older changes when
    // it meets this one.
    pending_.push_back(PrefChange{PrefChange::Type::DeleteAll, {}, {}});
}

void PrefStore::SetHistoryRow(int64_t minute, std::string_view record) {
    // try_emplace inserts only when the minute is absent; otherwise it leaves the stored text
    // alone and points to it for the comparison below.
    auto [it, added] = history_.try_emplace(minute, record);
    if (!added) {
        if (it->second == record)
            return;
        it->second = std::string(record);
    }
    PrefChange change{PrefChange::Type::SetRow, {}, PrefValue(std::string(record))};
    change.row = minute;
    pending_.push_back(std::move(change));
}

void PrefStore::TrimHistoryBefore(int64_t minute) {
    // lower_bound makes the limit exclusive: with rows 8, 9, 10 and 12, trimming before 10 erases
    // 8 and 9 and keeps 10.
    auto end = history_.lower_bound(minute);
    if (end == history_.begin())
        return;  // nothing that old: the file has nothing to trim either
    history_.erase(history_.begin(), end);
    PrefChange change{PrefChange::Type::TrimRows, {}, {}};
    change.row = minute;
    pending_.push_back(std::move(change));
}

bool PrefStore::ExportTo(const fs::path& file, std::string& error) {
    // The copy is made from the file, not the mirrors, so everything queued has to be written
    // first. A store that opened normally has no report error, hence the general message when its
    // commits fail.
    if (!Flush()) {
        error = report_.error.empty() ? "the save is not being written" : report_.error;
        return false;
    }
    std::error_code ec;
    if (fs::exists(fs::symlink_status(file, ec))) {
        error = file.string() + " exists already";
        return false;
    }
    if (PrefDatabase::CopyDatabase(report_.file, file, error))
        return true;
    std::string ignored;
    preffiles::RemoveWithCompanions(file, ignored);
    return false;
}

uint64_t PrefStore::Commit() {
    // Returning the last number lets Flush wait for a batch handed over earlier even when nothing
    // new is queued.
    if (pending_.empty())
        return submitted_;
    if (!writer_) {
        // Without a writer the queue would grow for the whole session. The mirrors already hold
        // the values, and the numbering still advances.
        pending_.clear();
        return ++submitted_;
    }
    submitted_ = writer_->Submit(pending_);
    return submitted_;
}

bool PrefStore::Flush() {
    uint64_t batch = Commit();
    if (!writer_)
        return false;
    return writer_->WaitFor(batch);
}

uint64_t PrefStore::committedBatch() const {
    return writer_ ? writer_->committed() : 0;
}

PrefWriterStats PrefStore::writerStats() const {
    return writer_ ? writer_->stats() : PrefWriterStats{};
}

void PrefStore::AttachTo(World& world) {
    // Drops the previous world's system first, so the store is never committed from two worlds.
    Detach();
    // A new link for each attachment: the old world's guard keeps its own, so that world ending
    // later cannot clear this one.
    link_ = std::make_shared<FrameLink>();
    link_->world = &world;
    link_->system = world.AddSystem(FrameSlot::SaveCommit, [this] { Commit(); });
    world.AddService(std::make_unique<FrameLinkGuard>(link_));
}

void PrefStore::Detach() {
    // A null world means it was destroyed first and its system went with it, so there is nothing
    // to remove.
    if (link_ && link_->world)
        link_->world->RemoveSystem(link_->system);
    link_.reset();
}

}  // namespace sw
