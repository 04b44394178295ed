// The history beside the keys: numbered rows in the same frame transactions, trimmed from the
// oldest, surviving a kill exactly as the keys do; and an import that replaces the save only
// with a file that checks out.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "PrefsFixture.h"
#include "platform/prefs/PrefImport.h"

namespace sw::test {
namespace {

constexpr int kKeptRows = 50;           // the child keeps the newest kKeptRows rows
constexpr int kHistoryGuardMs = 60000;  // fails the test instead of hanging on a broken child

// The number makes each record unique, so a row stored under the wrong minute shows up in a
// comparison, and the 200 dots give every row some bulk in the file.
std::string HistoryRecord(int64_t minute) {
    return "minute " + std::to_string(minute) + std::string(200, '.');
}

TEST_F(PrefsTest, HistoryRowsReopenInOrderTrimmedFromTheOldestAndGoWithAWipe) {
    {
        auto store = Open();
        for (int64_t m = 0; m < 10; ++m)
            store->SetHistoryRow(m, HistoryRecord(m));
        // Setting a row that is already there replaces its record, so row 9 still counts once.
        store->SetHistoryRow(9, "rewritten");
        // The bound itself stays: rows 0 to 3 go and rows 4 to 9 remain, which makes the six
        // counted below.
        store->TrimHistoryBefore(4);
        store->SetInt("kept", 1);
        EXPECT_EQ(store->history().size(), 6u);
    }
    {
        // Nothing was flushed by hand. The first store went out of scope above, and closing it has
        // to bring the rows, the trim and the key into the file.
        auto store = Open();
        PrefStore::History expected;
        for (int64_t m = 4; m < 9; ++m)
            expected[m] = HistoryRecord(m);
        expected[9] = "rewritten";
        EXPECT_EQ(store->history(), expected);
        EXPECT_EQ(store->GetInt("kept"), 1);
        // The wipe is the last change before this store closes, so the next open shows whether it
        // reached the file and covered the history as well as the keys.
        store->DeleteAll();
    }
    auto store = Open();
    EXPECT_TRUE(store->history().empty());
    EXPECT_EQ(store->size(), 0u);
}

// A save from before the history opens with its keys and gains the table.
TEST_F(PrefsTest, ASaveWithoutTheHistoryTableOpensAndGainsIt) {
    // No store has been opened here yet, so the folder has to exist before SQLite can create a
    // file in it.
    std::filesystem::create_directories(dir);
    ExecRaw(file(),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
            "INSERT INTO prefs VALUES('Money', 2, '12');");
    {
        auto store = Open();
        ASSERT_EQ(store->openReport().status, PrefStore::OpenStatus::Opened);
        EXPECT_EQ(store->GetString("Money"), "12");
        EXPECT_TRUE(store->history().empty());
        store->SetHistoryRow(0, "first");
    }
    // at() throws on a missing row, so a lost one fails the test. The temporary store lives until
    // the end of the statement, which keeps the reference valid.
    EXPECT_EQ(Open()->history().at(0), "first");
}

// The child writes a frame a batch: the frame's row, a trim keeping kKeptRows rows, and the frame
// number as a key, and reports each frame once the writer has it in the file.
[[noreturn]] void RunHistoryChild(const std::filesystem::path& dir, int reportFd) {
    auto store = PrefStore::Open(dir, {.checkpointPages = 64});
    // Frame numbers carry on from the save the last child left, or from 0 in a new one, so they
    // keep rising across the rounds.
    const int start = store->GetInt("frame", 0);
    uint64_t reported = 0;
    for (int batch = 1; batch < 100000000; ++batch) {
        const int frame = start + batch;
        store->SetHistoryRow(frame, HistoryRecord(frame));
        // Frame 120 trims before 71 and leaves rows 71 to 120, which is 50. Up to frame 50 the
        // bound is 1 or less, and as rows start at 1 nothing is removed.
        store->TrimHistoryBefore(frame - kKeptRows + 1);
        store->SetInt("frame", frame);
        store->Commit();
        // The committed count starts afresh with each opened store, so batch n carries frame start
        // + n. It can trail the batch just handed over and then jump: with start 30, a move from 0
        // to 3 reports 31, 32 and 33.
        for (uint64_t done = store->committedBatch(); reported < done;) {
            int32_t got = start + static_cast<int32_t>(++reported);
            if (write(reportFd, &got, sizeof got) != sizeof got)
                _exit(4);
        }
    }
    _exit(5);
}

// Reads up to `wanted` reports, or with a negative `wanted` everything until the pipe ends. If
// nothing arrives, the caller gets back the `newest` it passed in.
int ReadNewest(int fd, int wanted, int newest) {
    for (int got = 0; wanted < 0 || got < wanted; ++got) {
        // A closed write end also makes poll answer 1, so the end of the pipe goes on to read(),
        // which returns 0. Only a timeout or a poll error counts as a failure here.
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kHistoryGuardMs) != 1) {
            ADD_FAILURE() << "the child stopped reporting";
            return newest;
        }
        int32_t frame = 0;
        ssize_t n = read(fd, &frame, sizeof frame);
        if (n != sizeof frame)
            return newest;
        newest = frame;
    }
    return newest;
}

TEST_F(PrefsTest, AKilledGameReopensWithTheHistoryOfItsLastCommittedFrame) {
    int newest = 0;
    for (int wanted : {30, 200, 900}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child's function never returns, so the forked process cannot run on into the
        // parent's checks below.
        if (child == 0) {
            close(fds[0]);
            RunHistoryChild(dir, fds[1]);
        }
        // The parent has to give up its own copy of the write end. While that is open the pipe
        // never ends, and the second ReadNewest would wait until the guard time runs out.
        close(fds[1]);
        newest = ReadNewest(fds[0], wanted, newest);
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is gone, and its locks on the save with it, before this
        // process opens the same files.
        waitpid(child, &status, 0);
        // Reports still in the pipe are for frames already committed, so they raise the number the
        // reopened save has to reach.
        newest = ReadNewest(fds[0], -1, newest);
        close(fds[0]);

        auto store = Open();
        ASSERT_EQ(store->openReport().status, PrefStore::OpenStatus::Opened);
        const int frame = store->GetInt("frame", 0);
        // The save may be ahead of the reports, since the kill can fall between a commit and its
        // report. It may never be behind them.
        EXPECT_GE(frame, newest) << "a committed frame was lost";
        PrefStore::History expected;
        // The range mirrors the child's trim: frame 30 expects rows 1 to 30, frame 230 expects
        // rows 181 to 230. Rows and key share a transaction, so the history must match this very
        // frame.
        for (int m = std::max(1, frame - kKeptRows + 1); m <= frame; ++m)
            expected[m] = HistoryRecord(m);
        ASSERT_EQ(store->history(), expected) << "frame " << frame;
        newest = frame;
    }
}

// Imports -------------------------------------------------------------------------------------

class PrefImportTest : public PrefsTest {
protected:
    // Leaves a closed save with one key and one history row, the state each import starts from.
    void SetUp() override {
        auto store = Open();
        store->SetInt("Coins", 7);
        store->SetHistoryRow(3, "three");
    }
    // Sources lie beside the save folder, not in it, and carry its name as a prefix: folder "a"
    // and name "key.db" give "a-key.db". TearDown finds them by that prefix, along with any
    // journal SQLite leaves next to them.
    std::filesystem::path Source(const std::string& name) const {
        return dir.parent_path() / (dir.filename().string() + "-" + name);
    }
    void TearDown() override {
        for (const auto& entry : std::filesystem::directory_iterator(dir.parent_path()))
            if (entry.path().filename().string().starts_with(dir.filename().string() + "-"))
                std::filesystem::remove_all(entry.path());
    }
    // Answers a refusal for any key named "bad".
    PrefImportChecks Checks() const {
        // An empty answer accepts the entry. Any other text is the reason for refusing it, and the
        // refusal cases look for that text in the import's error.
        return {[](const std::string& key, const PrefValue&) {
                    return key == "bad" ? std::string("a bad key") : std::string();
                },
                [](int64_t, const std::string& record) {
                    return record == "bad" ? std::string("a bad record") : std::string();
                }};
    }
};

TEST_F(PrefImportTest, AGoodFileReplacesTheSaveAndTheOldOneIsBackedUp) {
    std::filesystem::path other = Source("other");
    {
        auto store = PrefStore::Open(other);
        store->SetInt("Coins", 99);
        store->SetHistoryRow(8, "eight");
    }
    PrefImportOutcome outcome = ImportSave(dir, other / PrefStore::kFileName, Checks());
    ASSERT_TRUE(outcome.ok) << outcome.error;
    ASSERT_FALSE(outcome.backup.empty());
    auto store = Open();
    EXPECT_EQ(store->GetInt("Coins"), 99);
    EXPECT_EQ(store->history(), (PrefStore::History{{8, "eight"}}));
    EXPECT_FALSE(std::filesystem::exists(file().string() + ".importing"));
    // The save from before, as it was, under a name the launch rotation never prunes.
    EXPECT_TRUE(outcome.backup.filename().string().starts_with(kImportBackupStem));
    // SetUp saved a single key, so the backup's first row is Coins with the old 7, not the
    // imported 99.
    EXPECT_EQ(ReadRaw(outcome.backup).at(0).text, "7");
}

TEST_F(PrefImportTest, AnythingElseIsRefusedAndTheSaveStaysByteForByte) {
    const std::filesystem::path noise = Source("noise.db");
    WriteBytes(noise, RandomBytes(8192, 1));
    const std::filesystem::path foreign = Source("foreign.db");
    ExecRaw(foreign,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
            "CREATE TABLE scores(name TEXT, points INTEGER);");
    const std::filesystem::path columns = Source("columns.db");
    ExecRaw(columns, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);");
    const std::filesystem::path noTable = Source("empty.db");
    ExecRaw(noTable, "CREATE TABLE other(x);");
    // From here on the tables have the right shape and a single row is wrong, so the import has to
    // look at the contents to refuse the file.
    const std::filesystem::path badKind = Source("kind.db");
    ExecRaw(badKind,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
            "INSERT INTO prefs VALUES('Coins', 7, 1);");
    const std::filesystem::path badKey = Source("key.db");
    ExecRaw(badKey,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
            "INSERT INTO prefs VALUES('bad', 0, 1);");
    const std::filesystem::path badRecord = Source("record.db");
    ExecRaw(badRecord,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
            "CREATE TABLE history(minute INTEGER PRIMARY KEY, record TEXT NOT NULL);"
            "INSERT INTO history VALUES(1, 'bad');");
    const std::filesystem::path folder = Source("folder");
    std::filesystem::create_directories(folder);
    // `says` is a piece of the expected error. It shows that a source was refused for its own
    // fault and not for some other reason.
    struct Case {
        const char* what;
        std::filesystem::path source;
        const char* says;
    } cases[] = {
        {"not SQLite", noise, "is not a save file"},
        {"a foreign table", foreign, "scores"},
        {"other columns", columns, "columns"},
        {"no prefs table", noTable, "no save table"},
        {"a row of unknown kind", badKind, "unknown kind"},
        {"a value the game refuses", badKey, "a bad key"},
        {"a history record the game refuses", badRecord, "a bad record"},
        {"the save itself", file(), "the current save itself"},
        {"the save by another path", dir / "." / PrefStore::kFileName, "the current save itself"},
        {"a missing file", Source("missing.db"), "there is no file"},
        {"a folder", folder, "not a regular file"},
    };
    const std::string before = ReadBytes(file());
    for (const Case& c : cases) {
        PrefImportOutcome outcome = ImportSave(dir, c.source, Checks());
        EXPECT_FALSE(outcome.ok) << c.what;
        EXPECT_NE(outcome.error.find(c.says), std::string::npos) << c.what << ": " << outcome.error;
        EXPECT_EQ(ReadBytes(file()), before) << c.what;
        EXPECT_FALSE(std::filesystem::exists(file().string() + ".importing")) << c.what;
        // SetUp was the first launch and had no earlier save to back up, so a backup folder here
        // could only come from the refused import.
        EXPECT_FALSE(std::filesystem::exists(dir / PrefStore::kBackupFolder)) << c.what;
    }
    EXPECT_EQ(Open()->GetInt("Coins"), 7);
}

}  // namespace
}  // namespace sw::test
