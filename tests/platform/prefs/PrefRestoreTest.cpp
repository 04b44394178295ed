// A save must come through what a cut-off write, a damaged file or a wandering clock leaves:
// journals are rolled back to the last commit, a damaged save is replaced by its newest good
// backup, and the backups themselves are kept in order and not rotated away by fresh starts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>

#include "PrefsFixture.h"
#include "platform/base/Log.h"
#include "platform/prefs/PrefFiles.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;
using Status = PrefStore::OpenStatus;

std::string MarkedGarbage(size_t size, unsigned seed = 99) {
    std::string bytes = RandomBytes(size, seed);
    bytes[0] = 'G';  // a journal whose first byte is 0 is no journal to SQLite
    return bytes;
}

class PrefsRestoreTest : public PrefsTest {
protected:
    fs::path backups() const { return dir / PrefStore::kBackupFolder; }

    // A launch that leaves "launch" = n in the save (and, from the second on, backs up the
    // previous launch's save).
    void Launch(int n) {
        auto store = Open();
        ASSERT_NE(store->openReport().status, Status::Unsaved) << store->openReport().error;
        store->SetInt("launch", n);
        ASSERT_TRUE(store->Flush());
    }

    // The "launch" each backup holds, oldest first.
    std::vector<int> BackedUpLaunches() const {
        std::vector<int> launches;
        for (const auto& backup : preffiles::ListBackups(backups())) {
            auto rows = ReadRaw(backup.path, "key = 'launch'");
            launches.push_back(rows.empty() ? -1 : std::stoi(rows[0].text));
        }
        return launches;
    }
};

// The child of the hot-journal test: in rollback-journal mode, with a cache so small that
// changed pages spill into the file before the commit, rewrites the save and dies mid-write.
[[noreturn]] void DieMidTransaction(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        _exit(3);
    const char* sql =
        "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; BEGIN;"
        "UPDATE prefs SET value = 200 WHERE key = 'Money';"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
        " INSERT INTO prefs SELECT 'torn' || i, 2, printf('%0200d', i) FROM n;";
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        _exit(4);
    _exit(0);  // no COMMIT, no close: the journal stays hot
}

TEST_F(PrefsRestoreTest, AHotJournalIsRolledBackToTheLastCommit) {
    {
        auto store = Open();
        store->SetInt("Money", 482);
    }
    const std::string committed = ReadBytes(file());
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        DieMidTransaction(file());
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_GT(fs::file_size(dir / "prefs.db-journal"), 0u);
    ASSERT_NE(ReadBytes(file()), committed) << "the cut-off write never reached the file";

    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->openReport().status, Status::Opened) << store->openReport().error;
    EXPECT_TRUE(store->openReport().quarantined.empty());
    EXPECT_EQ(store->GetInt("Money"), 482);
    EXPECT_FALSE(store->HasKey("torn1"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(fs::exists(dir / "prefs.db-journal"));
}

TEST_F(PrefsRestoreTest, AJournalOfRandomBytesBesideAGoodSaveChangesNothing) {
    Launch(1);
    {
        auto store = Open();
        store->SetInt("Money", 482);
    }
    WriteBytes(dir / "prefs.db-journal", MarkedGarbage(4096));
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->openReport().status, Status::Opened) << store->openReport().error;
    EXPECT_EQ(store->GetInt("Money"), 482);
    EXPECT_EQ(store->GetInt("launch"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(PrefsRestoreTest, ADestroyedSaveComesBackFromItsNewestGoodBackup) {
    for (int n = 1; n <= 4; ++n)
        Launch(n);
    auto list = preffiles::ListBackups(backups());
    ASSERT_EQ(BackedUpLaunches(), (std::vector<int>{1, 2, 3}));
    // The newest backup is damaged too: the one before it is the newest good one.
    WriteBytes(list.back().path, MarkedGarbage(8192, 1));
    const std::string destroyed = MarkedGarbage(16384, 2);
    WriteBytes(file(), destroyed);

    LogCapture log;
    auto store = Open();
    ASSERT_EQ(store->openReport().status, Status::Restored) << store->openReport().error;
    EXPECT_TRUE(store->WasRecovered());
    EXPECT_EQ(store->GetInt("launch"), 2);
    EXPECT_EQ(store->openReport().restoredFrom, list[1].path);
    EXPECT_EQ(store->openReport().restoredWritten, fs::last_write_time(list[1].path));
    EXPECT_EQ(ReadBytes(store->openReport().quarantined), destroyed);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, list[1].path.string()));
    // The restored save is a save like any other, and its backups are all still there.
    store->SetInt("after", 1);
    ASSERT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(preffiles::ListBackups(backups()).size(), 3u);
    auto reopened = Open();
    EXPECT_EQ(reopened->openReport().status, Status::Opened);
    EXPECT_EQ(reopened->GetInt("after"), 1);
}

TEST_F(PrefsRestoreTest, WithNoGoodBackupADestroyedSaveStartsAfresh) {
    Launch(1);
    Launch(2);
    for (const auto& backup : preffiles::ListBackups(backups()))
        ExecRaw(backup.path, "DROP TABLE prefs; CREATE TABLE other(x)");  // sound, not ours
    WriteBytes(file(), MarkedGarbage(8192));
    auto store = Open();
    EXPECT_EQ(store->openReport().status, Status::Recovered);
    EXPECT_EQ(store->size(), 0u);
}

TEST_F(PrefsRestoreTest, FreshStartsNeverRotateAwayTheLastGoodBackup) {
    for (int n = 1; n <= 3; ++n)
        Launch(n);  // backups of launches 1 and 2
    fs::remove(file());
    for (int n = 4; n <= 12; ++n)
        Launch(n);  // launch 4 starts afresh; the later ones back up the new game
    std::vector<int> launches = BackedUpLaunches();
    ASSERT_EQ(launches.size(), 6u) << "the rotation of five and the kept one";
    EXPECT_EQ(launches[0], 2) << "the last good save from before the fresh start";
    EXPECT_EQ(std::vector<int>(launches.begin() + 1, launches.end()),
              (std::vector<int>{7, 8, 9, 10, 11}));
    // A second fresh start keeps the newest backup of the second game instead.
    fs::remove(file());
    Launch(13);
    launches = BackedUpLaunches();
    EXPECT_EQ(launches, (std::vector<int>{2, 7, 8, 9, 10, 11}));
    auto list = preffiles::ListBackups(backups());
    EXPECT_FALSE(list[0].kept);
    EXPECT_TRUE(list.back().kept);
}

TEST_F(PrefsRestoreTest, BackupsAreOrderedBySequenceWhateverTheClockSays) {
    fs::create_directories(backups());
    using namespace std::chrono;
    const auto noon = preffiles::Clock::now();
    // The clock goes back a day, then a year, then forward again.
    const preffiles::Clock::time_point stamps[] = {noon, noon - hours(24), noon - hours(24 * 365),
                                                   noon + hours(1), noon - hours(2)};
    std::vector<fs::path> made;
    for (auto when : stamps) {
        fs::path next = preffiles::NextBackupPath(backups(), when);
        WriteBytes(next, "backup " + std::to_string(made.size()));
        made.push_back(next);
    }
    WriteBytes(backups() / "prefs-20240101-120000.000000.db", "an older naming");
    std::vector<fs::path> listed;
    for (const auto& backup : preffiles::ListBackups(backups()))
        listed.push_back(backup.path);
    ASSERT_EQ(listed.size(), 6u);
    EXPECT_EQ(listed[0].filename(), "prefs-20240101-120000.000000.db");
    EXPECT_EQ(std::vector<fs::path>(listed.begin() + 1, listed.end()), made);

    preffiles::PruneBackups(backups(), 2);
    listed.clear();
    for (const auto& backup : preffiles::ListBackups(backups()))
        listed.push_back(backup.path);
    EXPECT_EQ(listed, (std::vector<fs::path>{made[3], made[4]}));
}

TEST_F(PrefsRestoreTest, APrunedOrMovedSaveTakesItsJournalsAlong) {
    fs::create_directories(backups());
    fs::path old = preffiles::NextBackupPath(backups(), preffiles::Clock::now());
    WriteBytes(old, "old");
    for (const char* suffix : preffiles::kCompanions)
        WriteBytes(old.string() + suffix, suffix);
    WriteBytes(preffiles::NextBackupPath(backups(), preffiles::Clock::now()), "new");
    preffiles::PruneBackups(backups(), 1);
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        EXPECT_FALSE(fs::exists(old.string() + suffix)) << suffix;

    fs::create_directories(file());  // no file at all: a folder
    WriteBytes(dir / "prefs.db-journal", "journal");
    auto store = Open();
    ASSERT_EQ(store->openReport().status, Status::Recovered);
    EXPECT_EQ(ReadBytes(store->openReport().quarantined.string() + "-journal"), "journal");
}

TEST_F(PrefsRestoreTest, ANamedPipeInPlaceOfTheSaveIsMovedAsideWithoutWaiting) {
    Launch(1);
    Launch(2);
    fs::remove(file());
    ASSERT_EQ(mkfifo(file().c_str(), 0600), 0);
    alarm(20);  // a start-up that waits for a writer on the pipe fails here instead of hanging
    auto store = Open();
    alarm(0);
    ASSERT_EQ(store->openReport().status, Status::Restored) << store->openReport().error;
    EXPECT_TRUE(fs::is_fifo(store->openReport().quarantined));
    EXPECT_EQ(store->GetInt("launch"), 1);
}

TEST_F(PrefsRestoreTest, ABackupThatCannotBeWrittenIsReportedNotSkipped) {
    Launch(1);
    WriteBytes(backups(), "a file where the backups go");  // unwritable even for root
    LogCapture log;
    auto store = Open();
    ASSERT_EQ(store->openReport().status, Status::Opened);
    ASSERT_TRUE(store->Flush());  // the backup is made before the first write
    store->SetInt("x", 1);
    ASSERT_TRUE(store->Flush());
    EXPECT_TRUE(store->backupFailed());
    EXPECT_NE(store->backupError().find(backups().string()), std::string::npos)
        << store->backupError();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not back up the save"));
    EXPECT_TRUE(store->saving());  // the save itself is fine
}

TEST_F(PrefsRestoreTest, FailedCommitsSayTheGameIsNotBeingSavedUntilOneWorks) {
    auto store = Open();
    store->SetInt("first", 1);
    ASSERT_TRUE(store->Flush());
    EXPECT_TRUE(store->saving());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store->SetInt("blocked", 2);
    EXPECT_FALSE(store->Flush());
    EXPECT_FALSE(store->saving());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not being saved"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store->SetInt("after", 3);
    EXPECT_TRUE(store->Flush());
    EXPECT_TRUE(store->saving());
}

}  // namespace
}  // namespace sw::test
