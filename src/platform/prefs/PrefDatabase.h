#pragma once
// The SQLite file behind the preference store: two tables
//   prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)
//   history(minute INTEGER PRIMARY KEY, record TEXT NOT NULL)
// prefs with kind 0 int, 1 float, 2 string; history one text record per numbered minute (a file
// from before the history has none, and gets it at open). In WAL mode with synchronous NORMAL and
// the automatic checkpoint off (the writer thread checkpoints when it suits it). Keys and values
// are always bound parameters. A connection is used by one thread at a time.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sw {

class PrefDatabase {
public:
    enum class OpenStatus {
        Ok,
        Damaged,  // cannot be opened, is no database, fails quick_check, has a foreign table or
                  // rows that cannot be read
        Busy,     // another process holds it: leave it alone
        Failed,   // anything else (out of memory, no such folder)
    };
    struct OpenOutcome {
        std::unique_ptr<PrefDatabase> db;
        OpenStatus status = OpenStatus::Failed;
        std::string error;
    };

    using RowVisitor = std::function<void(std::string key, PrefValue value)>;
    using HistoryVisitor = std::function<void(int64_t minute, std::string record)>;

    // Opens the file (creating it when missing), hands every row to visit, in key order, and
    // readies the file for writing. An existing file is checked and read through a read-only
    // connection first, so a damaged one is left exactly as it was found; a file with a
    // journal of a cut-off write is then opened read-write so SQLite rolls it back to its last
    // commit. A name that is no regular file (a folder, a named pipe) is Damaged without being
    // opened. A row of unknown kind is skipped with a warning.
    // History rows go to visitHistory, in order, after the prefs.
    static OpenOutcome Open(const std::filesystem::path& file, const RowVisitor& visit,
                            const HistoryVisitor& visitHistory = {});

    struct Key {};  // only Open makes one
    PrefDatabase(Key, sqlite3* db);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // The file opened but cannot be written (permissions).
    bool readOnly() const;

    // Applies the changes in one transaction; on failure rolls back and says why.
    bool Apply(const std::vector<const PrefChange*>& changes, std::string& error);

    // Pages in the write-ahead log after the last commit.
    int walPages() const { return walPages_; }
    // PASSIVE never waits for anyone; TRUNCATE also empties the log file.
    bool Checkpoint(bool truncate, std::string& error);

    // A backup worth restoring: a regular file that passes integrity_check and holds the prefs
    // table. Opens it read-only.
    static bool IsGoodBackup(const std::filesystem::path& file, std::string& error);

    // Copies the whole database into a new file with the backup API.
    bool BackupTo(const std::filesystem::path& file, std::string& error);

    // A consistent copy of another file's last commit (WAL included), made with the backup API
    // through a read-only connection, so the source is never changed: for exports while the
    // game writes, and for imports of a file the player chose. `to` must not exist yet.
    static bool CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::string& error);

    // A save file another copy of the game wrote, checked before it replaces this one: a
    // regular file that passes integrity_check, holds the prefs table with exactly its columns,
    // no table but prefs and history, and only rows of known kinds; every row is handed to the
    // visitors (which may refuse it by answering an error). Opens it read-only.
    using RowCheck = std::function<std::string(const std::string& key, const PrefValue& value)>;
    using HistoryCheck = std::function<std::string(int64_t minute, const std::string& record)>;
    static bool CheckSaveFile(const std::filesystem::path& file, const RowCheck& checkRow,
                              const HistoryCheck& checkHistory, std::string& error);

    // Writes a closed file's write-ahead log into it and removes the log, so nothing is left
    // to replay into a file that takes its name. False when a log remains.
    static bool Settle(const std::filesystem::path& file, std::string& error);

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    bool Prepare(const char* sql, Statement& out, std::string& error);
    bool Exec(const char* sql, std::string& error);
    bool Step(sqlite3_stmt* statement, std::string& error);
    bool ApplyOne(const PrefChange& change, std::string& error);
    std::string Describe(int code) const;
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* db_;
    Statement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
    Statement setRow_, trimRows_, eraseHistory_;
    int walPages_ = 0;
};

}  // namespace sw
