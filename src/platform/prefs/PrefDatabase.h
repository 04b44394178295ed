#pragma once
// The SQLite file behind the preference store: one table
//   prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)
// with kind 0 int, 1 float, 2 string, in WAL mode with synchronous NORMAL and the automatic
// checkpoint off (the writer thread checkpoints when it suits it). Keys and values are always
// bound parameters. A connection is used by one thread at a time.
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

    // Opens the file (creating it when missing), hands every row to visit, in key order, and
    // readies the file for writing. An existing file is checked and read through a read-only
    // connection first, so a damaged one is left exactly as it was found; a file with a
    // journal of a cut-off write is then opened read-write so SQLite rolls it back to its last
    // commit. A name that is no regular file (a folder, a named pipe) is Damaged without being
    // opened. A row of unknown kind is skipped with a warning.
    static OpenOutcome Open(const std::filesystem::path& file, const RowVisitor& visit);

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
    int walPages_ = 0;
};

}  // namespace sw
