/*
 * Opens saves that are damaged, locked or impossible to create, and checks what the store reports,
 * what it leaves on disk and whether play can go on. The damage cases share one test body: each
 * prepares the folder, then the body opens a store there and compares the file moved aside with
 * the bytes read beforehand. Other tests count launch backups or use a second SQLite connection to
 * hold a lock. Where errors are counted, the log capture starts after the setup, so only the step
 * under test is counted. A store has to be closed before its folder is opened again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "PrefsFixture.h"
#include "platform/base/Log.h"

namespace sw::test {
namespace {

namespace fs = std::filesystem;
using Status = PrefStore::OpenStatus;

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string Garbage(size_t size) {
    return RandomBytes(size, 1234);
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores. The damage function can rely on the folder being there already.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& dir)> damage;
};

class PrefsDamageTest : public PrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PrefsDamageTest, ADamagedSaveIsMovedAsideAndAFreshOneStarts) {
    fs::create_directories(dir);
    GetParam().damage(dir);
    // A folder has no bytes to compare, so for that case only its still being a folder is checked
    // after the move.
    const bool wasFolder = fs::is_directory(file());
    const std::string before = wasFolder ? "" : ReadBytes(file());
    // The log has to be read before the store opens, because opening moves it away together with
    // the damaged file.
    const bool hadLog = fs::exists(dir / "prefs.db-wal");
    const std::string logBefore = hadLog ? ReadBytes(dir / "prefs.db-wal") : "";

    LogCapture log;
    auto store = Open();
    ASSERT_TRUE(store->WasRecovered()) << store->openReport().error;
    const fs::path moved = store->openReport().quarantined;
    EXPECT_EQ(moved.parent_path(), dir);
    EXPECT_TRUE(moved.filename().string().starts_with("prefs-damaged-")) << moved;
    EXPECT_FALSE(store->openReport().error.empty());
    ASSERT_TRUE(fs::exists(moved));  // never deleted
    if (wasFolder) {
        EXPECT_TRUE(fs::is_directory(moved));
    } else {
        // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of the failure message.
        EXPECT_TRUE(ReadBytes(moved) == before) << "the damaged file was changed";
    }
    if (hadLog) {
        EXPECT_TRUE(ReadBytes(fs::path(moved.string() + "-wal")) == logBefore)
            << "the damaged file's log was changed";
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, moved.string()));

    // The fresh store works and is a plain save from now on; the damaged one is no backup.
    EXPECT_EQ(store->size(), 0u);
    store->SetInt("Money", 7);
    EXPECT_TRUE(store->Flush());
    // Closing the store first lets its writer finish, so the look for a backup folder and the
    // reopening both see the final state.
    store.reset();
    EXPECT_FALSE(fs::exists(dir / PrefStore::kBackupFolder));
    auto reopened = Open();
    EXPECT_EQ(reopened->openReport().status, Status::Opened);
    EXPECT_EQ(reopened->GetInt("Money"), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefsDamageTest,
    ::testing::Values(
        DamageCase{"GarbageWithALog",
                   [](const fs::path& d) {
                       WriteBytes(d / "prefs.db", Garbage(8192));
                       WriteBytes(d / "prefs.db-wal", Garbage(4096));
                   }},
        DamageCase{"Text", [](const fs::path& d) { WriteBytes(d / "prefs.db", "not a save\n"); }},
        DamageCase{"Empty", [](const fs::path& d) { WriteBytes(d / "prefs.db", ""); }},
        DamageCase{"BrokenPage",
                   [](const fs::path& d) {
                       {
                           auto store = PrefStore::Open(d);
                           // The 3000 rows hold at least 27,000 bytes of text, so the range
                           // overwritten below, 16384 to 20479, lies inside the file.
                           for (int i = 0; i < 3000; ++i)
                               store->SetString("key" + std::to_string(i), "value");
                       }
                       // A good backup left here could be restored, and the test expects an empty
                       // store and no backup folder.
                       fs::remove_all(d / PrefStore::kBackupFolder);
                       // Opening for both reading and writing keeps the existing contents; an
                       // output stream alone would empty the file.
                       std::fstream f(d / "prefs.db",
                                      std::ios::binary | std::ios::in | std::ios::out);
                       // The first four 4096-byte blocks stay intact, so the file still begins
                       // with a valid SQLite header and the damage only shows further in.
                       f.seekp(4 * 4096);
                       const std::string page(4096, '\xFF');
                       f.write(page.data(), static_cast<std::streamsize>(page.size()));
                   }},
        DamageCase{"ForeignTable",
                   [](const fs::path& d) {
                       // This is a sound database whose prefs table has the wrong columns, so the
                       // layout has to be checked and not just the file's integrity.
                       ExecRaw(d / "prefs.db",
                               "CREATE TABLE prefs(a, b); INSERT INTO prefs "
                               "VALUES(1, 2)");
                   }},
        DamageCase{"AFolderInItsPlace",
                   [](const fs::path& d) { fs::create_directories(d / "prefs.db" / "x"); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PrefsTest, EachLaunchBacksUpThePreviousSaveAndTheNewestFiveAreKept) {
    for (int launch = 1; launch <= 7; ++launch) {
        auto store = Open();
        EXPECT_EQ(store->openReport().status, launch == 1 ? Status::Created : Status::Opened);
        store->SetInt("launch", launch);
    }
    std::vector<fs::path> backups;
    for (const auto& entry : fs::directory_iterator(dir / PrefStore::kBackupFolder))
        backups.push_back(entry.path());
    // Directory order is unspecified, so the names are sorted, which also puts the backups in the
    // order they were made.
    std::sort(backups.begin(), backups.end());
    ASSERT_EQ(backups.size(), 5u);
    // The backup made at launch k holds launch k-1's save: the oldest kept is launch 2's.
    for (size_t i = 0; i < backups.size(); ++i) {
        EXPECT_TRUE(backups[i].filename().string().starts_with("prefs-")) << backups[i];
        EXPECT_EQ(backups[i].extension(), ".db");
        // Launches 2 to 7 back up saves 1 to 6, and the first of these is dropped. Index 0
        // therefore holds "2" and index 4 holds "6".
        EXPECT_EQ(ReadRaw(backups[i]),
                  (std::vector<RawRow>{{"launch", 0, "integer", std::to_string(i + 2)}}))
            << backups[i];
    }
}

TEST_F(PrefsTest, WithoutAWritableFolderTheStoreRunsInMemoryAndSaysSo) {
    // A regular file takes the folder's own path, so the folder cannot be created, whatever rights
    // the test runs with.
    WriteBytes(dir, "a file where the folder should be");
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->openReport().status, Status::Unsaved);
    EXPECT_FALSE(store->openReport().error.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    store->SetInt("Money", 3);
    EXPECT_EQ(store->GetInt("Money"), 3);
    EXPECT_FALSE(store->Flush());
    fs::remove(dir);
}

// A save another process is using is healthy: it must be left where it is.
TEST_F(PrefsTest, ASaveHeldByAnotherConnectionIsNotMovedAside) {
    Open()->SetInt("Money", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // The open transaction keeps other connections out of the save. Its row is never committed, so
    // the rollback below leaves the save as it was.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "INSERT INTO prefs VALUES('held', 0, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->openReport().status, Status::Unsaved);
    EXPECT_TRUE(store->openReport().quarantined.empty());
    EXPECT_TRUE(fs::exists(file()));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The store that ran unsaved has to be gone before the save is opened again to show that Money
    // is unchanged.
    store.reset();
    EXPECT_EQ(Open()->GetInt("Money"), 1);
}

// A frame the writer could not commit (here: another connection holds the write lock) is
// not lost: it goes out with the next one, and the failure is reported once.
TEST_F(PrefsTest, AFrameThatCannotBeWrittenIsRetriedWithTheNextOne) {
    auto store = Open();
    store->SetInt("first", 1);
    ASSERT_TRUE(store->Flush());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // This takes the write lock without changing anything. The store is already open by now, so
    // only its next commit is blocked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    store->SetInt("blocked", 2);
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->committedBatch(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store->SetInt("after", 3);
    EXPECT_TRUE(store->Flush());
    // The count goes from 1 straight to 3, because the blocked second batch is written together
    // with the third.
    EXPECT_EQ(store->committedBatch(), 3u);
    store.reset();
    // The rows come in key order, not in the order they were set, and the blocked one is among
    // them.
    EXPECT_EQ(ReadRaw(file()), (std::vector<RawRow>{{"after", 0, "integer", "3"},
                                                    {"blocked", 0, "integer", "2"},
                                                    {"first", 0, "integer", "1"}}));
}

}  // namespace
}  // namespace sw::test
