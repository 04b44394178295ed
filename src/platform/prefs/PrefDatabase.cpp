/*
 * Stores preferences and a history keyed by minute in a SQLite file. Open inspects an existing
 * file through a separate connection, handing its rows to the visitors, and only then opens it for
 * writing, sets up the write-ahead log and tables, and prepares the statements. Apply runs a batch
 * of changes through those statements as one transaction. OnWalCommit notes the log's length in
 * walPages_ and Checkpoint resets it once the log is copied. The backup, check, copy and settle
 * functions open further connections for the files they are given.
 */
#include "platform/prefs/PrefDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/base/Log.h"

namespace sw {
namespace {

// How long SQLite keeps retrying a lock held by another connection before it gives up with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;
// After a checkpoint resets the log, a log file grown past this is cut back.
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit=8388608";

PrefDatabase::OpenStatus StatusOf(int code) {
    // The low byte is the primary code and the bits above it carry detail: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xFF is 5, SQLITE_BUSY. Codes not listed here count as Damaged, which is why
    // Open translates the result again for its writing connection.
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return PrefDatabase::OpenStatus::Busy;
        case SQLITE_NOMEM:
            return PrefDatabase::OpenStatus::Failed;
        default:
            return PrefDatabase::OpenStatus::Damaged;
    }
}

// Runs a pragma that answers one row and returns its text ("ok", "wal").
bool PragmaText(sqlite3* db, const char* sql, std::string& answer, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (code != SQLITE_OK)
        return false;
    code = sqlite3_step(raw);
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(raw, 0);
        // The text belongs to the statement and is gone after sqlite3_finalize, so it is copied
        // first.
        answer = text ? reinterpret_cast<const char*>(text) : "";
        code = SQLITE_OK;
    } else if (code == SQLITE_DONE) {
        // No row is a success as well, but answer then keeps whatever it held before the call.
        code = SQLITE_OK;
    }
    sqlite3_finalize(raw);
    return code == SQLITE_OK;
}

// sqlite3_close_v2 accepts null, and with a statement still open it puts the real close off until
// that statement is finalized. The functions here declare their statements after the connection,
// so that they are destroyed first.
struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

std::string ErrorText(sqlite3* db, int code) {
    std::string message = sqlite3_errstr(code);
    // sqlite3_errmsg describes the latest failed call on the connection, so this must run before
    // another call replaces it. It is added only when it says more than the code's general text,
    // as in "SQL logic error (no such table: prefs)".
    const char* detail = db ? sqlite3_errmsg(db) : nullptr;
    if (detail && message != detail)
        message += std::string(" (") + detail + ")";
    return message;
}

// A connection to a save file that is not the open one, or none with the reason.
std::unique_ptr<sqlite3, ConnectionCloser> OpenFile(const std::filesystem::path& file, int flags,
                                                    std::string& error) {
    sqlite3* raw = nullptr;
    // SQLITE_OPEN_NOMUTEX drops SQLite's own locking of the connection, so two threads must not
    // use it at the same time.
    const int code = sqlite3_open_v2(file.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands back a connection even when opening fails, and that one has to be
    // closed too, so ownership is taken before the code is tested.
    std::unique_ptr<sqlite3, ConnectionCloser> db(raw);
    if (code != SQLITE_OK) {
        error = ErrorText(raw, code);
        db.reset();
    }
    return db;
}

// A save passes SQLite's own integrity check and holds the game's table.
bool IsSoundSave(sqlite3* db, std::string& error) {
    sqlite3_extended_result_codes(db, 1);
    std::string answer;
    int code = SQLITE_OK;
    if (!PragmaText(db, "PRAGMA integrity_check", answer, code)) {
        error = ErrorText(db, code);
        return false;
    }
    if (answer != "ok") {
        error = "integrity_check: " + answer;
        return false;
    }
    sqlite3_stmt* rawSelect = nullptr;
    // Preparing the query is the whole test: SQLite looks up the table and its columns then, so
    // the statement is never stepped.
    code = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &rawSelect,
                              nullptr);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> select(rawSelect);
    if (code != SQLITE_OK) {
        error = "no save table: " + ErrorText(db, code);
        return false;
    }
    return true;
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    // Reading bytes and a length keeps text with a zero byte in it whole. SQLite may give a null
    // pointer for an empty value as well as for NULL; both become an empty string.
    const void* blob = sqlite3_column_blob(s, column);
    return blob ? std::string(static_cast<const char*>(blob),
                              static_cast<size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

bool HasTable(sqlite3* db, const char* name) {
    sqlite3_stmt* raw = nullptr;
    // A query that cannot be prepared counts as no table.
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", -1,
                           &raw, nullptr) != SQLITE_OK)
        return false;
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> select(raw);
    sqlite3_bind_text(raw, 1, name, -1, SQLITE_STATIC);
    return sqlite3_step(raw) == SQLITE_ROW;
}

// Hands one row to visit, or skips it with a warning.
void VisitRow(sqlite3_stmt* s, const PrefDatabase::RowVisitor& visit) {
    if (sqlite3_column_type(s, 0) == SQLITE_NULL)
        return;  // only a tool could have written it; no call can reach it
    std::string key(static_cast<const char*>(sqlite3_column_blob(s, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    int64_t kind = sqlite3_column_int64(s, 1);
    switch (kind) {
        case static_cast<int64_t>(PrefKind::Int): {
            // The value column has no declared type, so a 64-bit number can be stored there:
            // 3000000000 is above 2147483647 and is skipped rather than wrapped.
            int64_t v = sqlite3_column_int64(s, 2);
            if (v < std::numeric_limits<int32_t>::min() ||
                v > std::numeric_limits<int32_t>::max()) {
                log::Warning("save key '" + key + "' holds " + std::to_string(v) +
                             ", too large for an int; skipped");
                return;
            }
            visit(std::move(key), PrefValue(static_cast<int32_t>(v)));
            return;
        }
        case static_cast<int64_t>(PrefKind::Float):
            // SQLite keeps a NaN as NULL.
            visit(std::move(key), PrefValue(sqlite3_column_type(s, 2) == SQLITE_NULL
                                                ? std::numeric_limits<float>::quiet_NaN()
                                                : static_cast<float>(sqlite3_column_double(s, 2))));
            return;
        case static_cast<int64_t>(PrefKind::String): {
            const void* blob = sqlite3_column_blob(s, 2);
            size_t size = static_cast<size_t>(sqlite3_column_bytes(s, 2));
            visit(std::move(key), PrefValue(blob ? std::string(static_cast<const char*>(blob), size)
                                                 : std::string()));
            return;
        }
        default:
            log::Warning("save key '" + key + "' has unknown kind " + std::to_string(kind) +
                         "; skipped");
    }
}

// A read-only connection cannot finish what a cut-off write left: a hot rollback journal to
// roll back, or a write-ahead log whose index must be rebuilt.
bool NeedsWriteToRecover(int code) {
    // Both are extended codes. Without sqlite3_extended_result_codes on the connection they would
    // arrive as plain SQLITE_READONLY and the recovery would not start.
    return code == SQLITE_READONLY_ROLLBACK || code == SQLITE_READONLY_RECOVERY;
}

// SQLite opens whatever has the name; a named pipe or a device would block the first read.
bool IsPlainFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // A link is judged by what it points to. A missing file passes, as does a link to nothing, so
    // callers that need the file to exist must find that out themselves.
    auto status = std::filesystem::symlink_status(file, ec);
    if (std::filesystem::is_symlink(status))
        status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status))
        return true;
    error = file.string() + " is not a regular file";
    return false;
}

// Checks an existing file and reads its rows. The first look is through a read-only
// connection, which never changes the file (no log replay into it, no checkpoint, no header
// rewrite), so a damaged file is left exactly as it was found. Only when that connection
// answers that a cut-off write must be undone first is the file opened read-write, so SQLite
// rolls the journal back to the last commit, as it would for any program.
PrefDatabase::OpenStatus Inspect(const std::filesystem::path& file, bool recover,
                                 const PrefDatabase::RowVisitor& visit,
                                 const PrefDatabase::HistoryVisitor& visitHistory,
                                 std::string& error, int& code) {
    sqlite3* raw = nullptr;
    code = sqlite3_open_v2(
        file.c_str(), &raw,
        (recover ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<sqlite3, ConnectionCloser> db(raw);
    if (code != SQLITE_OK) {
        error = ErrorText(raw, code);
        // SQLite gives no connection at all when it has no memory for one, which says nothing
        // about the file, hence Failed.
        return raw ? StatusOf(code) : PrefDatabase::OpenStatus::Failed;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // A damaged file usually shows itself at the first read; quick_check finds the rest.
    std::string answer;
    if (!PragmaText(raw, "PRAGMA quick_check", answer, code)) {
        error = ErrorText(raw, code);
        return StatusOf(code);
    }
    if (answer != "ok") {
        error = "quick_check: " + answer;
        return PrefDatabase::OpenStatus::Damaged;
    }
    sqlite3_stmt* rawSelect = nullptr;
    code = sqlite3_prepare_v2(raw, "SELECT key, kind, value FROM prefs ORDER BY key", -1,
                              &rawSelect, nullptr);
    // Declared after db, so the statement is finalized before the connection closes.
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> select(rawSelect);
    if (code != SQLITE_OK) {
        // No table yet is a new save; a table of another shape is somebody else's file.
        std::string why = ErrorText(raw, code);
        // The first error text was saved above because this query overwrites the connection's
        // message. An empty file is a valid database without tables: the count is 0 and it passes
        // as a new save.
        if (PragmaText(raw, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", answer,
                       code) &&
            answer == "0")
            return PrefDatabase::OpenStatus::Ok;
        error = why;
        return PrefDatabase::OpenStatus::Damaged;
    }
    // Rows are handed over as they are read, so when a later step fails the visitor has already
    // had the earlier ones, and the caller learns of it from the status.
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW)
        VisitRow(select.get(), visit);
    if (code != SQLITE_DONE) {
        error = ErrorText(raw, code);
        return StatusOf(code);
    }
    code = SQLITE_OK;
    if (!visitHistory || !HasTable(raw, "history"))
        return PrefDatabase::OpenStatus::Ok;  // a save from before the history
    sqlite3_stmt* rawHistory = nullptr;
    code = sqlite3_prepare_v2(raw, "SELECT minute, record FROM history ORDER BY minute", -1,
                              &rawHistory, nullptr);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> history(rawHistory);
    if (code != SQLITE_OK) {
        error = ErrorText(raw, code);
        return PrefDatabase::OpenStatus::Damaged;
    }
    while ((code = sqlite3_step(history.get())) == SQLITE_ROW)
        visitHistory(sqlite3_column_int64(history.get(), 0), ColumnText(history.get(), 1));
    if (code != SQLITE_DONE) {
        error = ErrorText(raw, code);
        return StatusOf(code);
    }
    code = SQLITE_OK;
    return PrefDatabase::OpenStatus::Ok;
}

}  // namespace

void PrefDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// Works in two stages. An existing file is inspected first, and that stage may answer Damaged; the
// writing connection comes second, and its failures are reported as Busy or Failed. A file that
// does not exist goes straight to the second stage, which creates it. out.db is filled in only
// together with Ok.
PrefDatabase::OpenOutcome PrefDatabase::Open(const std::filesystem::path& file,
                                             const RowVisitor& visit,
                                             const HistoryVisitor& visitHistory) {
    OpenOutcome out;
    // SQLite opens the rollback journal and the write-ahead log by these names on its own, so they
    // get the same test as the file.
    for (const char* suffix : {"", "-journal", "-wal"})
        if (!IsPlainFile(file.string() + suffix, out.error)) {
            out.status = OpenStatus::Damaged;
            return out;
        }
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        int code = SQLITE_OK;
        out.status = Inspect(file, false, visit, visitHistory, out.error, code);
        // The SQLite code decides, not the status: StatusOf gives Damaged for a save that was
        // merely cut off, and the two recovery codes tell that case apart.
        if (out.status != OpenStatus::Ok && NeedsWriteToRecover(code)) {
            log::Info("the save " + file.string() + " was cut off mid-write (" + out.error +
                      "); rolling back to its last commit");
            // Inspect does not touch the error text when it succeeds, so the first attempt's
            // message would otherwise stay in the outcome.
            out.error.clear();
            out.status = Inspect(file, true, visit, visitHistory, out.error, code);
        }
        if (out.status != OpenStatus::Ok)
            return out;
    }
    sqlite3* raw = nullptr;
    int code =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // StatusOf would answer Damaged for most codes, but this file has either passed its
        // inspection or is new, so whatever is not Busy becomes Failed.
        out.status = StatusOf(code) == OpenStatus::Busy ? OpenStatus::Busy : OpenStatus::Failed;
        out.error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        sqlite3_close_v2(raw);
        return out;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // The object owns the connection from here on, so the early returns below close it.
    auto db = std::make_unique<PrefDatabase>(Key{}, raw);

    // From here on a failure is no sign of damage (the file passed its check): the store runs
    // without saving rather than move a good save aside.
    auto fail = [&](const std::string& error) {
        out.status = OpenStatus::Failed;
        out.error = error;
        // out belongs to the enclosing function, so without the move the lambda would return a
        // copy of it.
        return std::move(out);
    };
    std::string answer;
    // SQLite answers with the mode it ended up in. Where the log cannot be used that is another
    // mode and not an error, so saving goes on with a warning.
    if (!PragmaText(raw, "PRAGMA journal_mode=WAL", answer, code))
        return fail(db->Describe(code));
    if (answer != "wal")
        log::Warning("the save file " + file.string() + " runs in journal mode " + answer +
                     ", not WAL");
    std::string error;
    // With the write-ahead log, NORMAL syncs at checkpoints instead of at each commit: a power cut
    // may lose the latest commits but leaves the database consistent.
    if (!db->Exec("PRAGMA synchronous=NORMAL", error) || !db->Exec(kJournalSizeLimit, error) ||
        !db->Exec("CREATE TABLE IF NOT EXISTS prefs("
                  "key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)",
                  error) ||
        !db->Exec("CREATE TABLE IF NOT EXISTS history("
                  "minute INTEGER PRIMARY KEY, record TEXT NOT NULL)",
                  error))
        return fail(error);
    // Our own hook replaces the automatic checkpoint (which stalls a commit for many ms).
    sqlite3_wal_autocheckpoint(raw, 0);
    // sqlite3_wal_autocheckpoint uses this same hook slot, so calling it afterwards would remove
    // our hook. SQLite keeps the raw pointer, which stays right when db is moved into out because
    // the object itself does not move.
    sqlite3_wal_hook(raw, &PrefDatabase::OnWalCommit, db.get());

    // The tables must exist by now, since preparing a statement looks them up. BEGIN IMMEDIATE
    // takes the write lock at the start, so a batch that cannot get it fails before its first
    // change.
    if (!db->Prepare("BEGIN IMMEDIATE", db->begin_, error) ||
        !db->Prepare("COMMIT", db->commit_, error) ||
        !db->Prepare("ROLLBACK", db->rollback_, error) ||
        !db->Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                     db->upsert_, error) ||
        !db->Prepare("DELETE FROM prefs WHERE key = ?1", db->erase_, error) ||
        !db->Prepare("DELETE FROM prefs", db->eraseAll_, error) ||
        !db->Prepare("INSERT INTO history(minute, record) VALUES(?1, ?2) "
                     "ON CONFLICT(minute) DO UPDATE SET record = excluded.record",
                     db->setRow_, error) ||
        !db->Prepare("DELETE FROM history WHERE minute < ?1", db->trimRows_, error) ||
        !db->Prepare("DELETE FROM history", db->eraseHistory_, error))
        return fail(error);
    out.db = std::move(db);
    out.status = OpenStatus::Ok;
    return out;
}

PrefDatabase::PrefDatabase(Key, sqlite3* db) : db_(db) {}

PrefDatabase::~PrefDatabase() {
    // Members are destroyed after this body has run, so the statements are released by hand first.
    // With one left open, sqlite3_close_v2 would put off the close, and the checkpoint with it.
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    erase_.reset();
    eraseAll_.reset();
    setRow_.reset();
    trimRows_.reset();
    eraseHistory_.reset();
    // Closing the last connection checkpoints the log into the file and removes it.
    sqlite3_close_v2(db_);
}

bool PrefDatabase::readOnly() const {
    // SQLite may fall back to read-only when a file opened for writing is write-protected, and the
    // open still succeeds; this is how to notice. The answer is 1 for read-only, 0 for writable
    // and -1 for an unknown database name.
    return sqlite3_db_readonly(db_, "main") == 1;
}

// Applies the whole batch in its given order or none of it; error tells why it failed.
bool PrefDatabase::Apply(const std::vector<const PrefChange*>& changes, std::string& error) {
    if (!Step(begin_.get(), error))
        return false;
    for (const PrefChange* change : changes)
        if (!ApplyOne(*change, error)) {
            // The rollback gets a string of its own, so the caller sees the error that stopped the
            // batch and not one from the clean-up.
            std::string ignored;
            Step(rollback_.get(), ignored);
            return false;
        }
    if (!Step(commit_.get(), error)) {
        std::string ignored;
        // A failed COMMIT can leave the transaction open, for instance when the file is busy, or
        // SQLite may have rolled it back already. Autocommit is off only while a transaction is
        // open, and one left open would make the next BEGIN fail.
        if (!sqlite3_get_autocommit(db_))
            Step(rollback_.get(), ignored);
        return false;
    }
    return true;
}

// Binds one change to its prepared statement and runs it inside the transaction Apply has begun.
// SetRow needs a string in the change's value, as std::get throws for another type.
bool PrefDatabase::ApplyOne(const PrefChange& change, std::string& error) {
    const std::string& key = change.key;
    switch (change.type) {
        case PrefChange::Type::DeleteAll:
            // Both deletes belong to the same transaction, so the preferences and the history
            // vanish together.
            return Step(eraseAll_.get(), error) && Step(eraseHistory_.get(), error);
        case PrefChange::Type::SetRow: {
            const auto& text = std::get<std::string>(change.value);
            sqlite3_bind_int64(setRow_.get(), 1, change.row);
            // SQLITE_STATIC makes SQLite use the text in place without copying it. That holds
            // because the change outlives Step, which clears the bindings before it returns.
            sqlite3_bind_text(setRow_.get(), 2, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
            return Step(setRow_.get(), error);
        }
        case PrefChange::Type::TrimRows:
            // The given minute itself is kept: a row of 100 deletes 99 and below and leaves 100.
            sqlite3_bind_int64(trimRows_.get(), 1, change.row);
            return Step(trimRows_.get(), error);
        case PrefChange::Type::Delete:
            sqlite3_bind_text(erase_.get(), 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            return Step(erase_.get(), error);
        case PrefChange::Type::Set:
            break;
    }
    sqlite3_stmt* s = upsert_.get();
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The stored kind is the variant's index, and the readers compare it with PrefKind. The two
    // orders must stay in step, and changing either would misread existing saves.
    sqlite3_bind_int(s, 2, static_cast<int>(change.value.index()));
    if (const auto* i = std::get_if<int32_t>(&change.value)) {
        sqlite3_bind_int(s, 3, *i);
    } else if (const auto* f = std::get_if<float>(&change.value)) {
        // Each float fits a double exactly, so narrowing it again on reading gives the same number
        // back.
        sqlite3_bind_double(s, 3, static_cast<double>(*f));
    } else {
        const auto& text = std::get<std::string>(change.value);
        sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return Step(s, error);
}

bool PrefDatabase::Checkpoint(bool truncate, std::string& error) {
    int logPages = 0;
    int done = 0;
    // PASSIVE copies what it can without waiting for readers; TRUNCATE waits for them and then
    // cuts the log to zero length. If a reader lets only 25 of 40 pages through, the call still
    // succeeds but walPages_ keeps its value. Outside WAL mode both counts are -1, and it is
    // reset.
    int code = sqlite3_wal_checkpoint_v2(
        db_, nullptr, truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, &logPages,
        &done);
    if (code != SQLITE_OK) {
        error = Describe(code);
        return false;
    }
    // Everything copied: the next commit starts the log again from its beginning.
    if (done >= logPages)
        walPages_ = 0;
    return true;
}

bool PrefDatabase::IsGoodBackup(const std::filesystem::path& file, std::string& error) {
    if (!IsPlainFile(file, error))
        return false;
    // Read-only without the create flag, so a missing file, which IsPlainFile lets through, fails
    // here and is not created.
    std::unique_ptr<sqlite3, ConnectionCloser> db = OpenFile(file, SQLITE_OPEN_READONLY, error);
    return db && IsSoundSave(db.get(), error);
}

bool PrefDatabase::BackupTo(const std::filesystem::path& file, std::string& error) {
    sqlite3* target = nullptr;
    int code =
        sqlite3_open_v2(file.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) {
        // Replaces whatever the target holds with a copy of the open database, read through this
        // connection, so commits still in the write-ahead log are included.
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
        if (backup) {
            // The -1 copies all pages in a single step. The results of both calls can go unread
            // because sqlite3_backup_finish leaves the outcome in the target connection, where
            // sqlite3_errcode picks it up.
            sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
        code = sqlite3_errcode(target);
    }
    if (code != SQLITE_OK)
        error = target ? sqlite3_errmsg(target) : sqlite3_errstr(code);
    sqlite3_close_v2(target);
    return code == SQLITE_OK;
}

bool PrefDatabase::Prepare(const char* sql, Statement& out, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long, so it avoids
    // drawing on the small memory pool meant for short-lived ones.
    int code = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    if (code != SQLITE_OK) {
        error = Describe(code);
        return false;
    }
    return true;
}

bool PrefDatabase::Exec(const char* sql, std::string& error) {
    Statement statement;
    return Prepare(sql, statement, error) && Step(statement.get(), error);
}

// Steps a statement that answers no rows we need, then readies it for the next use.
bool PrefDatabase::Step(sqlite3_stmt* statement, std::string& error) {
    int code = sqlite3_step(statement);
    // Done after a failure as well, because a statement in mid-run refuses new bindings. The reset
    // keeps the failed step's error in the connection, so Describe still finds its message.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);  // the bound text belongs to a batch about to be freed
    if (code == SQLITE_DONE || code == SQLITE_ROW)
        return true;
    error = Describe(code);
    return false;
}

std::string PrefDatabase::Describe(int code) const {
    return ErrorText(db_, code);
}

int PrefDatabase::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    // SQLite passes the total number of pages now in the log, not those this commit added, so the
    // count is replaced and not summed. A return value other than SQLITE_OK would make the commit
    // that called the hook report an error.
    static_cast<PrefDatabase*>(self)->walPages_ = pages;
    return SQLITE_OK;
}

// Copies through SQLite's backup interface, so the target also gets commits that sit in the
// source's write-ahead log, which a plain copy of the file would leave behind.
bool PrefDatabase::CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to,
                                std::string& error) {
    std::error_code ec;
    if (!IsPlainFile(from, error))
        return false;
    // IsPlainFile accepts a missing file, so it is caught here with a clearer message than
    // SQLite's.
    if (!std::filesystem::exists(from, ec)) {
        error = "no such file: " + from.string();
        return false;
    }
    sqlite3* rawSource = nullptr;
    int code = sqlite3_open_v2(from.c_str(), &rawSource, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                               nullptr);
    std::unique_ptr<sqlite3, ConnectionCloser> source(rawSource);
    if (code != SQLITE_OK) {
        error = ErrorText(rawSource, code);
        return false;
    }
    sqlite3_busy_timeout(rawSource, kBusyTimeoutMs);
    sqlite3* rawTarget = nullptr;
    code =
        sqlite3_open_v2(to.c_str(), &rawTarget,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<sqlite3, ConnectionCloser> target(rawTarget);
    if (code != SQLITE_OK) {
        error = ErrorText(rawTarget, code);
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(rawTarget, "main", rawSource, "main");
    if (!backup) {
        error = ErrorText(rawTarget, sqlite3_errcode(rawTarget));
        return false;
    }
    code = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    // SQLITE_DONE is the one good answer: SQLITE_OK would mean that pages are still to be copied.
    // The code is kept from the step, before the backup was finished.
    if (code != SQLITE_DONE) {
        // The source's own error says more ("file is not a database").
        error = ErrorText(code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? rawSource : rawTarget,
                          code);
        return false;
    }
    return true;
}

namespace {

// The column names of a table, in order.
std::vector<std::string> ColumnsOf(sqlite3* db, const std::string& table) {
    std::vector<std::string> names;
    sqlite3_stmt* raw = nullptr;
    std::string sql = "SELECT name FROM pragma_table_info(?1)";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return names;
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> select(raw);
    sqlite3_bind_text(raw, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(raw) == SQLITE_ROW)
        names.push_back(ColumnText(raw, 0));
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Reads one prefs row as the store would; an error for a row the store would skip.
std::string ReadCheckedRow(sqlite3_stmt* s, std::string& key, PrefValue& value) {
    // These tests mirror the ones in VisitRow and must change along with them, or a file could
    // pass the check here and then lose rows when it is opened.
    if (sqlite3_column_type(s, 0) == SQLITE_NULL)
        return "a row without a key";
    key = ColumnText(s, 0);
    int64_t kind = sqlite3_column_int64(s, 1);
    switch (kind) {
        case static_cast<int64_t>(PrefKind::Int): {
            int64_t v = sqlite3_column_int64(s, 2);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return "key '" + key + "' holds " + std::to_string(v) + ", too large for an int";
            value = static_cast<int32_t>(v);
            return {};
        }
        case static_cast<int64_t>(PrefKind::Float):
            value = sqlite3_column_type(s, 2) == SQLITE_NULL
                        ? std::numeric_limits<float>::quiet_NaN()
                        : static_cast<float>(sqlite3_column_double(s, 2));
            return {};
        case static_cast<int64_t>(PrefKind::String):
            value = ColumnText(s, 2);
            return {};
        default:
            return "key '" + key + "' has unknown kind " + std::to_string(kind);
    }
}

// Whether a table has exactly these columns, in order; else the reason in error.
bool HasColumns(sqlite3* db, const char* table, const std::vector<std::string>& expected,
                std::string& error) {
    const std::vector<std::string> found = ColumnsOf(db, table);
    // Stricter than the query in IsSoundSave, which accepts a table with extra columns or another
    // order: (key, value, kind) passes there and is refused here.
    if (found == expected)
        return true;
    error = std::string("its ") + table + " table has the columns (" + Joined(found) + "), not (" +
            Joined(expected) + ")";
    return false;
}

// Steps through a query's rows, each checked by check (the reason it is wrong, or nothing); stops
// at the first wrong row or read error, with the reason in error.
template <class Check>
bool EachRow(sqlite3* db, const char* sql, std::string& error, Check check) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> rows(raw);
    if (code != SQLITE_OK) {
        error = ErrorText(db, code);
        return false;
    }
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        // An empty answer means the row is good, so error is empty again after each good row.
        error = check(raw);
        if (!error.empty())
            return false;
    }
    if (code != SQLITE_DONE) {
        error = ErrorText(db, code);
        return false;
    }
    return true;
}

}  // namespace

// Goes from the whole to the parts: file type, integrity, table names, columns, then the rows. It
// stops at the first failure with the reason in error. Either row check may be left empty; the
// rows are then still read, so read errors are found.
bool PrefDatabase::CheckSaveFile(const std::filesystem::path& file, const RowCheck& checkRow,
                                 const HistoryCheck& checkHistory, std::string& error) {
    // One connection for every check: the file is opened once.
    if (!IsPlainFile(file, error))
        return false;
    std::unique_ptr<sqlite3, ConnectionCloser> db = OpenFile(file, SQLITE_OPEN_READONLY, error);
    if (!db || !IsSoundSave(db.get(), error))
        return false;
    sqlite3* raw = db.get();
    sqlite3_stmt* rawTables = nullptr;
    // Names starting with the seven characters sqlite_ are reserved for SQLite's own tables, such
    // as sqlite_stat1, and do not count as foreign. Views are listed too, so an extra view is
    // refused like an extra table.
    sqlite3_prepare_v2(raw,
                       "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND "
                       "substr(name, 1, 7) != 'sqlite_' ORDER BY name",
                       -1, &rawTables, nullptr);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> tables(rawTables);
    // A save without a history table is accepted, as Inspect accepts it; the flag decides whether
    // that table's columns and rows are checked.
    bool history = false;
    while (rawTables && sqlite3_step(rawTables) == SQLITE_ROW) {
        std::string name = ColumnText(rawTables, 0);
        if (name == "history") {
            history = true;
        } else if (name != "prefs") {
            error = "it holds a table that is not the game's: " + name;
            return false;
        }
    }
    if (!HasColumns(raw, "prefs", {"key", "kind", "value"}, error))
        return false;
    if (history && !HasColumns(raw, "history", {"minute", "record"}, error))
        return false;
    const bool rowsGood = EachRow(
        raw, "SELECT key, kind, value FROM prefs ORDER BY key", error, [&](sqlite3_stmt* row) {
            std::string key;
            PrefValue value;
            std::string wrong = ReadCheckedRow(row, key, value);
            // The condition is the whole of wrong.empty() && checkRow. Without a checkRow the
            // result is wrong itself, which is empty for a row that could be read.
            return wrong.empty() && checkRow ? checkRow(key, value) : wrong;
        });
    if (!rowsGood || !history)
        return rowsGood;
    return EachRow(
        raw, "SELECT minute, record, typeof(minute) FROM history", error, [&](sqlite3_stmt* row) {
            return checkHistory ? checkHistory(sqlite3_column_int64(row, 0), ColumnText(row, 1))
                                : std::string();
        });
}

// Moves the contents of the write-ahead log into the file, so that the file alone holds the whole
// save. No other connection may have it open: the log is removed when the last one closes, and a
// log still there is reported as a failure.
bool PrefDatabase::Settle(const std::filesystem::path& file, std::string& error) {
    {
        // The block closes this connection before the test for the log below; with the connection
        // still open the log would still be there. Without the create flag a missing file is an
        // error.
        std::unique_ptr<sqlite3, ConnectionCloser> db =
            OpenFile(file, SQLITE_OPEN_READWRITE, error);
        if (!db)
            return false;
        sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
        std::string answer;
        int code = SQLITE_OK;
        if (!PragmaText(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)", answer, code)) {
            error = ErrorText(db.get(), code);
            return false;
        }
    }  // the last connection's close removes the log
    std::error_code ec;
    if (std::filesystem::exists(file.string() + "-wal", ec)) {
        error = "its write-ahead log stayed behind";
        return false;
    }
    return true;
}

}  // namespace sw
