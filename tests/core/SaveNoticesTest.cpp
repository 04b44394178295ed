/*
 * Puts a save folder into a chosen state, opens the store on it and checks what SaveNotices tells
 * the player and writes to the summary. A case runs in a fixed order: prepare, open, OnSaveOpened,
 * a flushed write, an optional disturbance, then Poll, and a second Poll must add nothing.
 * SaveNotices is one shared instance, so the expected counts hold only if no notice is carried
 * over from the case before. A separate test backdates a backup to check the time quoted after a
 * restore.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/SaveNotices.h"
#include "platform/base/Log.h"
#include "platform/prefs/PrefFiles.h"
#include "platform/scene/World.h"

namespace Mirvane {
namespace {

namespace fs = std::filesystem;

// Clears the path but does not create it: the store is opened on a missing folder, and one case
// puts a plain file at this very path.
fs::path SaveDir(const std::string& tag) {
    fs::path d = fs::temp_directory_path() / ("sw-notices-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(d);
    return d;
}

void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The store is a temporary that is gone when the statement ends, so each call is one whole run of
// open, write and close. Two in a row leave a backup to restore from.
void Launch(const fs::path& dir, int n) {
    sw::PrefStore::Open(dir)->SetInt("launch", n);
}

// What the player is told about a save prepared one way, in the frame after it opened.
struct NoticeCase {
    const char* name;
    std::function<void(const fs::path&)> prepare;
    // During the first frame, with the store open (another connection taking the lock, say).
    std::function<void(const fs::path&, sw::PrefStore&)> duringPlay;
    const char* status;
    std::vector<std::string> notices;  // a fragment of each, in order
    bool saving;
};

class SaveNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(SaveNoticeTest, ThePlayerIsToldOnceAndTheSummarySaysSo) {
    const NoticeCase& c = GetParam();
    fs::path dir = SaveDir(c.name);
    c.prepare(dir);
    sw::World world;
    sw::LogCapture log;
    auto store = sw::PrefStore::Open(dir);
    SaveNotices& notices = SaveNotices::Instance();
    notices.OnSaveOpened(*store);
    store->SetInt("played", 1);
    store->Flush();  // the launch backup has been tried by now
    if (c.duringPlay)
        c.duringPlay(dir, *store);
    notices.Poll(*store);

    std::vector<std::string> told = notices.TakePending();
    // An ASSERT, because the loop below runs over told and indexes c.notices with the same i.
    ASSERT_EQ(told.size(), c.notices.size()) << (told.empty() ? "" : told[0]);
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_NE(told[i].find(c.notices[i]), std::string::npos) << told[i];
        EXPECT_TRUE(log.Contains(sw::LogLevel::Warning, told[i]));  // logged until the HUD shows it
    }
    notices.Poll(*store);
    EXPECT_TRUE(notices.TakePending().empty()) << "told twice";
    EXPECT_EQ(notices.saving(), c.saving);

    nlohmann::json summary;
    notices.WriteSummary(summary);
    EXPECT_EQ(summary["save"]["status"], c.status);
    EXPECT_EQ(summary["save"]["saving"], c.saving);
    EXPECT_EQ(summary["save"]["notices"].size(), c.notices.size());
    // The store is let go first, so that its folder is not deleted from under it.
    store.reset();
    fs::remove_all(dir);
}

void DestroySave(const fs::path& dir) {
    // 8192 bytes of x lack the header every SQLite file starts with, so the save can't be read as
    // a database.
    Write(dir / sw::PrefStore::kFileName, std::string(8192, 'x'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveNoticeTest,
    ::testing::Values(
        NoticeCase{"Opened", [](const fs::path& d) { Launch(d, 1); }, nullptr, "opened", {}, true},
        NoticeCase{"Restored",
                   [](const fs::path& d) {
                       Launch(d, 1);
                       Launch(d, 2);
                       DestroySave(d);
                   },
                   nullptr,
                   "restored",
                   {"已恢复到 "},
                   true},
        NoticeCase{"DamagedWithoutABackup",
                   [](const fs::path& d) {
                       fs::create_directories(d);
                       DestroySave(d);
                   },
                   nullptr,
                   "recovered",
                   {"已重新开始"},
                   true},
        NoticeCase{"NoFolderToWriteIn",
                   [](const fs::path& d) { Write(d, "a file where the folder should be"); },
                   nullptr,
                   "unsaved",
                   {"本次进度不会保存"},
                   false},
        NoticeCase{"BackupsCannotBeWritten",
                   [](const fs::path& d) {
                       Launch(d, 1);
                       Write(d / sw::PrefStore::kBackupFolder, "not a folder");
                   },
                   nullptr,
                   "opened",
                   {"存档备份失败"},
                   true},
        NoticeCase{"CommitsFail",
                   [](const fs::path& d) { Launch(d, 1); },
                   [](const fs::path& d, sw::PrefStore& store) {
                       sqlite3* other = nullptr;
                       sqlite3_open((d / sw::PrefStore::kFileName).c_str(), &other);
                       // BEGIN IMMEDIATE takes SQLite's single write lock at once, so the flush
                       // below can't commit while this connection holds it. The lock is released
                       // before the test calls Poll, which must still report the failed save.
                       sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                       store.SetInt("blocked", 1);
                       store.Flush();
                       sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
                       sqlite3_close(other);
                   },
                   "opened",
                   {"进度暂时没有保存"},
                   false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SaveNotices, TheRestoredNoticeSaysFromWhen) {
    fs::path dir = SaveDir("when");
    Launch(dir, 1);
    Launch(dir, 2);
    auto backup = sw::preffiles::ListBackups(dir / sw::PrefStore::kBackupFolder).at(0).path;
    // 2021-03-04 05:06 local time.
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 121 and 2 mean March 2021. With tm_isdst at
    // -1, mktime works out daylight saving itself.
    local.tm_year = 121;
    local.tm_mon = 2;
    local.tm_mday = 4;
    local.tm_hour = 5;
    local.tm_min = 6;
    local.tm_isdst = -1;
    auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // The notice is expected to quote the backup file's modification time, so that is set here,
    // converted to the clock that file times use. Only afterwards is the main save destroyed,
    // which makes the next Open turn to this backup.
    fs::last_write_time(backup, std::chrono::file_clock::from_sys(when));
    DestroySave(dir);

    sw::World world;
    auto store = sw::PrefStore::Open(dir);
    SaveNotices::Instance().OnSaveOpened(*store);
    auto told = SaveNotices::Instance().TakePending();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("已恢复到 2021-03-04 05:06 的备份"), std::string::npos) << told[0];
    store.reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Mirvane
